package puzzle.harness;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.LinkedHashMap;
import java.util.Map;
import java.util.TreeMap;

/**
 * The SDK's key-value store as the Java side keeps it: a typed map, written to "NBUserDefault.json" in
 * the writable directory on every change (a temporary file, then a rename). An absent key, or a key
 * read as another type than the one written, answers the caller's default. A file that cannot be read
 * (damaged, of the wrong shape, or nested too deep) is moved aside under the first free name
 * "NBUserDefault.json.damaged-N", so an earlier copy is never replaced, and the store starts empty.
 */
public final class UserDefaults {
    static final String FILE_NAME = "NBUserDefault.json";

    private static final Map<String, Object> values = new TreeMap<>();
    private static Path file;

    private UserDefaults() {}

    static void install() {
        Script.setBuiltin("userDefault", UserDefaults::answer);
    }

    /** Reads the store of a writable directory; a missing or unreadable file gives an empty store. */
    @SuppressWarnings("unchecked")
    public static synchronized void open(String directory) {
        values.clear();
        file = directory.isEmpty() ? null : Paths.get(directory, FILE_NAME);
        if (file == null || !Files.isRegularFile(file)) {
            return;
        }
        try {
            Object parsed = Json.parse(new String(Files.readAllBytes(file), StandardCharsets.UTF_8));
            if (!(parsed instanceof Map)) {
                throw new IllegalArgumentException("not an object");
            }
            for (Map.Entry<String, Object> e : ((Map<String, Object>) parsed).entrySet()) {
                Object typed = typed(e.getValue());
                if (typed != null) {
                    values.put(e.getKey(), typed);
                }
            }
        } catch (IOException | IllegalArgumentException | ClassCastException e) {
            values.clear();
            // The file is named, its contents never: they are the player's data.
            keepAside(e instanceof Json.Malformed ? ((Json.Malformed) e).reason() : e.getMessage());
        }
    }

    // Kept aside under a name of its own, so that neither the next write nor a later damaged start
    // replaces what may still be recovered.
    private static void keepAside(String why) {
        for (int n = 1; n <= 1000; n++) {
            Path aside = file.resolveSibling(FILE_NAME + ".damaged-" + n);
            if (Files.exists(aside, LinkOption.NOFOLLOW_LINKS)) {
                continue;
            }
            try {
                Files.move(file, aside);
                System.err.println("[java] " + FILE_NAME + " unreadable (" + why + "), kept as " + aside
                    + "; starting empty");
                return;
            } catch (IOException moved) {
                System.err.println("[java] " + FILE_NAME + " unreadable (" + why + "), cannot keep it aside ("
                    + moved.getMessage() + "); starting empty, values kept in memory only");
                break;
            }
        }
        file = null; // a write would replace the only copy
    }

    /** Seeds the store from a JSON object of key to {"type": bool|int|float|double|string, "value": v}. */
    @SuppressWarnings("unchecked")
    public static synchronized void seed(String json) {
        for (Map.Entry<String, Object> e : ((Map<String, Object>) Json.parse(json)).entrySet()) {
            Object typed = typed(e.getValue());
            if (typed == null) {
                throw new IllegalArgumentException("bad seed entry " + e.getKey());
            }
            values.put(e.getKey(), typed);
        }
        save();
    }

    /** The whole store in the seed form. */
    public static synchronized String dump() {
        Map<String, Object> out = new LinkedHashMap<>();
        for (Map.Entry<String, Object> e : values.entrySet()) {
            out.put(e.getKey(), entry(e.getValue()));
        }
        return Json.write(out);
    }

    @SuppressWarnings("unchecked")
    private static Object typed(Object entry) {
        if (!(entry instanceof Map)) {
            return null;
        }
        Map<String, Object> m = (Map<String, Object>) entry;
        Object v = m.get("value");
        switch (String.valueOf(m.get("type"))) {
            case "bool":
                return v instanceof Boolean ? v : null;
            case "int":
                return v instanceof Number ? (Object) ((Number) v).intValue() : null;
            case "float":
                return v instanceof Number ? (Object) ((Number) v).floatValue() : null;
            case "double":
                return v instanceof Number ? (Object) ((Number) v).doubleValue() : null;
            case "string":
                return v instanceof String ? v : null;
            default:
                return null;
        }
    }

    private static Map<String, Object> entry(Object v) {
        Map<String, Object> m = new LinkedHashMap<>();
        String type = v instanceof Boolean ? "bool"
            : v instanceof Integer         ? "int"
            : v instanceof Float           ? "float"
            : v instanceof Double          ? "double"
                                           : "string";
        m.put("type", type);
        m.put("value", v instanceof Float ? (Object) (double) (Float) v : v);
        return m;
    }

    private static synchronized Object answer(String method, Object[] args) {
        String key = (String) args[0];
        Object given = args[1];
        if (method.startsWith("get")) {
            Object stored = key == null ? null : values.get(key);
            if (stored == null) {
                return given;
            }
            if (given == null) {
                return stored instanceof String ? stored : null;
            }
            return stored.getClass() == given.getClass() ? stored : given;
        }
        if (key == null) {
            return null;
        }
        if (given == null) {
            values.remove(key);
        } else {
            values.put(key, given);
        }
        save();
        return null;
    }

    private static void save() {
        if (file == null) {
            return;
        }
        try {
            AtomicFiles.replace(file, dump());
        } catch (IOException e) {
            System.err.println("[java] cannot write " + file + ": " + e.getMessage());
        }
    }
}
