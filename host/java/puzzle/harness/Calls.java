package puzzle.harness;

import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/** The record of every stand-in call, in order, read by the C++ side as one JSON text. */
public final class Calls {
    private static final List<Map<String, Object>> records = new ArrayList<>();
    private static long sequence;
    private static boolean trace;
    private static java.util.Set<String> printed = java.util.Collections.emptySet();

    private Calls() {}

    static synchronized void record(String cls, String method, String desc, Object[] args) {
        Map<String, Object> r = new LinkedHashMap<>();
        r.put("seq", ++sequence);
        r.put("cls", cls);
        r.put("method", method);
        r.put("desc", desc);
        r.put("thread", Thread.currentThread().getName());
        r.put("args", masked(cls, method, Values.record(args)));
        records.add(r);
        if (trace || printed.contains(cls)) {
            System.err.println("[java] " + cls + "." + method + Json.write(r.get("args")));
        }
    }

    /** A secret argument (a value of the secure store) shows as its mask; a null or empty one as it is. */
    static final String MASK = "(secret)";

    private static java.util.List<Object> masked(String cls, String method, java.util.List<Object> args) {
        for (int index : StandInRegistry.secretArguments(cls, method)) {
            if (index < args.size() && args.get(index) != null && !"".equals(args.get(index))) {
                args.set(index, MASK);
            }
        }
        return args;
    }

    /** Every call since the last drain, and forgets them. */
    public static synchronized String drainJson() {
        String json = Json.write(records);
        records.clear();
        return json;
    }

    public static synchronized String peekJson() {
        return Json.write(records);
    }

    public static synchronized void clear() {
        records.clear();
    }

    /** Prints the calls of these classes to stderr as they happen (the desktop host's sandbox). */
    public static synchronized void setPrinted(java.util.Set<String> classes) {
        printed = classes;
    }

    /** Prints every call to stderr as it happens (the desktop host's --trace-java). */
    public static synchronized void setTrace(boolean on) {
        trace = on;
    }
}
