package puzzle.harness;

import java.util.Map;
import java.util.Set;
import java.util.concurrent.ConcurrentHashMap;

/**
 * The app's class loader as the context hands it out. It accepts class names in slash form, as the
 * native side passes them, and delegates to the application class loader, so every class stays with
 * the loader under which the product library was loaded. For tests, a class can be hidden (the
 * lookup throws ClassNotFoundException) or redirected to another class, such as its hollow twin.
 */
public final class AppClassLoader extends ClassLoader {
    private static final AppClassLoader INSTANCE = new AppClassLoader();

    private final Set<String> hidden = ConcurrentHashMap.newKeySet();
    private final Map<String, String> redirects = new ConcurrentHashMap<>();

    private AppClassLoader() {
        super(AppClassLoader.class.getClassLoader());
    }

    public static AppClassLoader instance() {
        return INSTANCE;
    }

    private static String binary(String name) {
        return name.replace('/', '.');
    }

    @Override
    protected Class<?> loadClass(String name, boolean resolve) throws ClassNotFoundException {
        String binaryName = binary(name);
        if (hidden.contains(binaryName)) {
            throw new ClassNotFoundException(binaryName + " (hidden)");
        }
        String target = redirects.getOrDefault(binaryName, binaryName);
        return getParent().loadClass(target);
    }

    public void hide(String name) {
        hidden.add(binary(name));
    }

    public void redirect(String name, String otherName) {
        redirects.put(binary(name), binary(otherName));
    }

    public void restore() {
        hidden.clear();
        redirects.clear();
    }
}
