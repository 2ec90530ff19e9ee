package puzzle.harness;

import java.util.HashMap;
import java.util.Map;

/**
 * The generated table of stand-ins (class StandIns), reached by reflection, so that the harness also
 * runs with a class path that holds no stand-in at all: then every lookup of the native side misses.
 */
final class StandInRegistry {
    /** Simple name to binary name of every stand-in. */
    private static Map<String, String> classes;
    private static String[][] defaults;

    private StandInRegistry() {}

    private static synchronized void load() {
        if (classes != null) {
            return;
        }
        Map<String, String> names = new HashMap<>();
        try {
            Class<?> c = Class.forName("puzzle.harness.StandIns");
            for (String[] row : (String[][]) c.getField("CLASSES").get(null)) {
                names.put(row[0], row[1]);
            }
            defaults = (String[][]) c.getField("DEFAULTS").get(null);
        } catch (ReflectiveOperationException e) {
            names.clear();
            defaults = new String[0][];
        }
        classes = names;
    }

    static String[][] defaults() {
        load();
        return defaults;
    }

    /** The stand-in class of a simple name, loaded by the application class loader; null when absent. */
    static Class<?> find(String simpleName) {
        load();
        String name = classes.get(simpleName);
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
