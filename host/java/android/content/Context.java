package android.content;

import android.content.res.AssetManager;
import puzzle.harness.AppClassLoader;

/** Stand-in for the app's context: its class loader, its assets and its files directory. */
public class Context {
    private final AssetManager assets;
    private final String filesDir;

    public Context(AssetManager assets, String filesDir) {
        this.assets = assets;
        this.filesDir = filesDir;
    }

    public ClassLoader getClassLoader() {
        return AppClassLoader.instance();
    }

    public AssetManager getAssets() {
        return assets;
    }

    public String getFilesDir() {
        return filesDir;
    }
}
