package android.content.res;

/**
 * Stand-in for the asset manager: the absolute path of the asset root. The native asset shim reads
 * the field "root" to turn this object into its handle.
 */
public final class AssetManager {
    private final String root;

    public AssetManager(String root) {
        this.root = root;
    }

    public String getRoot() {
        return root;
    }
}
