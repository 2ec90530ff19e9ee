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
    /** "Class.method" to the indexes of its arguments that records mask. */
    private static Map<String, java.util.Set<Integer>> secrets;

    private StandInRegistry() {}

    private static synchronized void load() {
        if (classes != null) {
            return;
        }
        Map<String, String> names = new HashMap<>();
        Map<String, java.util.Set<Integer>> masked = new HashMap<>();
        try {
            Class<?> c = Class.forName("puzzle.harness.StandIns");
            for (String[] row : (String[][]) c.getField("CLASSES").get(null)) {
                names.put(row[0], row[1]);
            }
            defaults = (String[][]) c.getField("DEFAULTS").get(null);
            for (String[] row : (String[][]) c.getField("SECRETS").get(null)) {
                masked.computeIfAbsent(row[0] + "." + row[1], k -> new java.util.HashSet<>())
                    .add(Integer.parseInt(row[2]));
            }
        } catch (ReflectiveOperationException e) {
            names.clear();
            masked.clear();
            defaults = new String[0][];
        }
        classes = names;
        secrets = masked;
    }

    static String[][] defaults() {
        load();
        return defaults;
    }

    /** The indexes of a method's arguments whose values records and traces mask; empty for most. */
    static java.util.Set<Integer> secretArguments(String cls, String method) {
        load();
        return secrets.getOrDefault(cls + "." + method, java.util.Collections.emptySet());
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
