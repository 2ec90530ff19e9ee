package puzzle.harness;

import java.lang.reflect.Field;
import java.util.HashMap;
import java.util.Map;

/**
 * The generated table of stand-ins (class StandIns), reached by reflection, so that the harness also
 * runs with a class path that holds no stand-in at all: then every lookup of the native side misses.
 */
final class StandInRegistry {
    private static String[][] classes;
    private static String[][] defaults;

    private StandInRegistry() {}

    private static synchronized void load() {
        if (classes != null) {
            return;
        }
        try {
            Class<?> c = Class.forName("puzzle.harness.StandIns");
            Field fc = c.getField("CLASSES");
            Field fd = c.getField("DEFAULTS");
            classes = (String[][]) fc.get(null);
            defaults = (String[][]) fd.get(null);
        } catch (ReflectiveOperationException e) {
            classes = new String[0][];
            defaults = new String[0][];
        }
    }

    static String[][] defaults() {
        load();
        return defaults;
    }

    /** Simple name to binary name of every stand-in. */
    static Map<String, String> classes() {
        load();
        Map<String, String> out = new HashMap<>();
        for (String[] row : classes) {
            out.put(row[0], row[1]);
        }
        return out;
    }

    /** The stand-in class of a simple name, loaded by the application class loader; null when absent. */
    static Class<?> find(String simpleName) {
        String name = classes().get(simpleName);
        if (name == null) {
            return null;
        }
        try {
            return Class.forName(name, true, StandInRegistry.class.getClassLoader());
        } catch (ClassNotFoundException e) {
            return null;
        }
    }
}
