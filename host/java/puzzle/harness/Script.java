package puzzle.harness;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.LinkedList;
import java.util.List;
import java.util.Map;

/**
 * What each stand-in method answers. In order: a queued one-shot answer, the default a case set, a
 * behaviour (the desktop host's sandbox, or a harness behaviour named by the table), the table's
 * default, and last the neutral value of the result type. An answer is a JSON value of the result
 * type, {"throw": text} to throw a RuntimeException, or {"value": v, "then": [reactions]}; a
 * reaction {"cls": c, "method": m, "args": [...], "thread": name} calls a stand-in native afterwards
 * from a Java thread, where an argument {"arg": n} copies the call's argument n and "${n}" inside a
 * text is replaced by it.
 */
public final class Script {
    /** Answers a call in place of the table; returns a Java value or a JSON value of the result type. */
    public interface Behaviour {
        Object answer(String method, Object[] args);
    }

    private static final Map<String, LinkedList<Object>> once = new HashMap<>();
    private static final Map<String, Object> defaults = new HashMap<>();
    private static final Map<String, List<Object>> reactions = new HashMap<>();
    private static final Map<String, Behaviour> behaviours = new HashMap<>();
    private static final Map<String, Behaviour> builtins = new HashMap<>();
    private static Map<String, Object> tableDefaults;

    private Script() {}

    private static String key(String cls, String method) {
        return cls + "." + method;
    }

    public static synchronized void answer(String cls, String method, String json) {
        defaults.put(key(cls, method), Json.parse(json));
    }

    public static synchronized void answerOnce(String cls, String method, String json) {
        once.computeIfAbsent(key(cls, method), k -> new LinkedList<>()).add(Json.parse(json));
    }

    public static synchronized void throwOnce(String cls, String method) {
        answerOnce(cls, method, "{\"throw\":\"scripted failure of " + cls + "." + method + "\"}");
    }

    @SuppressWarnings("unchecked")
    public static synchronized void react(String cls, String method, String json) {
        reactions.put(key(cls, method), (List<Object>) Json.parse(json));
    }

    public static synchronized void setBehaviour(String cls, String method, Behaviour b) {
        behaviours.put(key(cls, method), b);
    }

    static synchronized void setBuiltin(String name, Behaviour b) {
        builtins.put(name, b);
    }

    /** Forgets everything a case scripted; the table's defaults and the behaviours stay. */
    public static synchronized void reset() {
        once.clear();
        defaults.clear();
        reactions.clear();
    }

    private static Map<String, Object> table() {
        if (tableDefaults == null) {
            tableDefaults = new HashMap<>();
            for (String[] row : StandInRegistry.defaults()) {
                String value = row[3];
                tableDefaults.put(key(row[0], row[1]), value.startsWith("@") ? value : Json.parse(value));
            }
        }
        return tableDefaults;
    }

    /** Answers one recorded call: the value to return, after scheduling its reactions. */
    @SuppressWarnings("unchecked")
    static Object resolve(String cls, String method, String desc, Object[] args) {
        Object answer;
        Behaviour behaviour = null;
        List<Object> then = new ArrayList<>();
        synchronized (Script.class) {
            String k = key(cls, method);
            LinkedList<Object> queue = once.get(k);
            if (queue != null && !queue.isEmpty()) {
                answer = queue.poll();
            } else if (defaults.containsKey(k)) {
                answer = defaults.get(k);
            } else if (behaviours.containsKey(k)) {
                behaviour = behaviours.get(k);
                answer = null;
            } else {
                answer = table().get(k);
                if (answer instanceof String && ((String) answer).startsWith("@")) {
                    behaviour = builtins.get(((String) answer).substring(1));
                    answer = null;
                }
            }
            List<Object> persistent = reactions.get(k);
            if (persistent != null) {
                then.addAll(persistent);
            }
        }
        if (behaviour != null) {
            answer = behaviour.answer(method, args);
        }
        if (answer instanceof Map) {
            Map<String, Object> m = (Map<String, Object>) answer;
            if (m.containsKey("then")) {
                then.addAll(0, (List<Object>) m.get("then"));
            }
            if (m.containsKey("throw")) {
                schedule(then, args);
                throw new RuntimeException(String.valueOf(m.get("throw")));
            }
            if (m.containsKey("value") || m.containsKey("then")) {
                answer = m.get("value");
            }
        }
        schedule(then, args);
        String ret = Values.returnType(desc);
        if (ret.equals("V")) {
            return null;
        }
        if (answer == null && !ret.equals("Ljava/lang/String;")) {
            return Values.neutral(ret);
        }
        return Values.convert(answer, ret);
    }

    @SuppressWarnings("unchecked")
    private static void schedule(List<Object> then, Object[] callArgs) {
        for (Object r : then) {
            Map<String, Object> reaction = (Map<String, Object>) r;
            List<Object> args = new ArrayList<>();
            Object given = reaction.get("args");
            if (given != null) {
                for (Object a : (List<Object>) given) {
                    args.add(substitute(a, callArgs));
                }
            }
            String cls = (String) reaction.get("cls");
            String method = (String) reaction.get("method");
            String thread = (String) reaction.get("thread");
            if (thread != null) {
                JavaThreads.onThread(thread, () -> Natives.invoke(cls, method, args));
            } else {
                JavaThreads.post(() -> Natives.invoke(cls, method, args));
            }
        }
    }

    @SuppressWarnings("unchecked")
    private static Object substitute(Object a, Object[] callArgs) {
        if (a instanceof Map && ((Map<String, Object>) a).get("arg") instanceof Number) {
            int n = ((Number) ((Map<String, Object>) a).get("arg")).intValue();
            return n < callArgs.length ? callArgs[n] : null;
        }
        if (a instanceof String) {
            String s = (String) a;
            for (int n = 0; n < callArgs.length; n++) {
                s = s.replace("${" + n + "}", String.valueOf(callArgs[n]));
            }
            return s;
        }
        return a;
    }
}
