package puzzle.harness;

/**
 * Loads the product library from a class of the application class loader: natives bind only to a
 * library loaded by the loader of the class that declares them.
 */
public final class NativeLoader {
    private NativeLoader() {}

    public static void load(String path) {
        System.load(path);
    }
}
