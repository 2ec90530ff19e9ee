package puzzle.harness;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.HashMap;
import java.util.HashSet;
import java.util.Map;
import java.util.Set;
import java.util.TimeZone;

/** The device facts that are not fixed values: the writable path, meta-data, time zone, texts. */
public final class Device {
    private static volatile String writablePath = "";
    private static volatile String assetRoot = "";
    private static final Map<String, String> metaData = new HashMap<>();
    private static final Set<String> installed = new HashSet<>();
    private static Map<String, String> strings;

    private Device() {}

    static void install() {
        Script.setBuiltin("writablePath", (m, a) -> writablePath);
        Script.setBuiltin("timeZoneOffset",
            (m, a) -> (long) (TimeZone.getDefault().getOffset(System.currentTimeMillis()) / 1000));
        Script.setBuiltin("metaData", (m, a) -> {
            synchronized (metaData) {
                return a[0] == null ? "" : metaData.getOrDefault((String) a[0], "");
    }
});
Script.setBuiltin("localizedString", (m, a) -> localizedString((String) a[0]));
Script.setBuiltin("installedApps", (m, a) -> {
    synchronized (installed) {
        return a[0] != null && installed.contains((String) a[0]);
}
});
}

/** The writable directory, without a trailing slash (the SDK appends one). */
public static void setWritablePath(String path) {
    while (path.length() > 1 && path.endsWith("/")) {
        path = path.substring(0, path.length() - 1);
    }
    writablePath = path;
}

public static String writablePath() {
    return writablePath;
}

public static void setAssetRoot(String root) {
    synchronized (Device.class) {
        assetRoot = root;
        strings = null;
    }
}

public static void setMetaData(String key, String value) {
    synchronized (metaData) {
        if (value == null) {
            metaData.remove(key);
        } else {
            metaData.put(key, value);
        }
    }
}

public static void clearMetaData() {
    synchronized (metaData) {
        metaData.clear();
    }
}

/** Whether the app of a package counts as installed on the device (none does at first). */
public static void setInstalled(String packageName, boolean isInstalled) {
    synchronized (installed) {
        if (isInstalled) {
            installed.add(packageName);
        } else {
            installed.remove(packageName);
        }
    }
}

public static void clearInstalled() {
    synchronized (installed) {
        installed.clear();
    }
}

/** From "strings.json" (a flat object of key to text) under the asset root, else the key itself. */
@SuppressWarnings("unchecked")
static synchronized String localizedString(String key) {
    if (key == null) {
        return "";
    }
    if (strings == null) {
        strings = new HashMap<>();
        Path file = Paths.get(assetRoot, "strings.json");
        if (!assetRoot.isEmpty() && Files.isRegularFile(file)) {
            try {
                Object parsed = Json.parse(new String(Files.readAllBytes(file), StandardCharsets.UTF_8));
                if (parsed instanceof Map) {
                    for (Map.Entry<String, Object> e : ((Map<String, Object>) parsed).entrySet()) {
                        if (e.getValue() instanceof String) {
                            strings.put(e.getKey(), (String) e.getValue());
                        }
                    }
                }
            } catch (IOException | IllegalArgumentException e) {
                System.err.println("[java] strings.json unreadable: " + e.getMessage());
            }
        }
    }
    return strings.getOrDefault(key, key);
}
}
