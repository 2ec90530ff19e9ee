package puzzle.harness;

import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/**
 * The helpers that every generated stand-in method calls: record the call, then answer it from the
 * script. One helper per result type.
 */
public final class Host {
    static {
        Device.install();
        UserDefaults.install();
        SecureUserDefaults.install();
    }

    private Host() {}

    private static Object call(String cls, String method, String desc, Object[] args) {
        Calls.record(cls, method, desc, args);
        return Script.resolve(cls, method, desc, args);
    }

    public static void callVoid(String cls, String method, String desc, Object[] args) {
        call(cls, method, desc, args);
    }

    public static boolean callBoolean(String cls, String method, String desc, Object[] args) {
        return (Boolean) call(cls, method, desc, args);
    }

    public static int callInt(String cls, String method, String desc, Object[] args) {
        return (Integer) call(cls, method, desc, args);
    }

    public static long callLong(String cls, String method, String desc, Object[] args) {
        return (Long) call(cls, method, desc, args);
    }

    public static float callFloat(String cls, String method, String desc, Object[] args) {
        return (Float) call(cls, method, desc, args);
    }

    public static double callDouble(String cls, String method, String desc, Object[] args) {
        return (Double) call(cls, method, desc, args);
    }

    public static String callString(String cls, String method, String desc, Object[] args) {
        return (String) call(cls, method, desc, args);
    }

    /**
     * The methods a class declares, as a JSON array of {"name", "desc", "static", "native"}; null when
     * the class cannot be loaded. Lets a test compare the loaded stand-ins with the boundary tables.
     */
    public static String describe(String className) {
        Class<?> c;
        try {
            c = Class.forName(className.replace('/', '.'), false, Host.class.getClassLoader());
        } catch (ClassNotFoundException e) {
            return null;
        }
        List<Object> out = new ArrayList<>();
        for (Method m : c.getDeclaredMethods()) {
            StringBuilder desc = new StringBuilder("(");
            for (Class<?> p : m.getParameterTypes()) {
                desc.append(Values.descriptorOf(p));
            }
            desc.append(')').append(Values.descriptorOf(m.getReturnType()));
            Map<String, Object> entry = new LinkedHashMap<>();
            entry.put("name", m.getName());
            entry.put("desc", desc.toString());
            entry.put("static", Modifier.isStatic(m.getModifiers()));
            entry.put("native", Modifier.isNative(m.getModifiers()));
            out.add(entry);
        }
        return Json.write(out);
    }
}
