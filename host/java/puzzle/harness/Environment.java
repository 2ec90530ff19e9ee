package puzzle.harness;

import android.content.Context;
import android.content.res.AssetManager;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/**
 * The Java side's start-up, as the app's activity does it: the context and its assets, then the SDK's
 * context, device and writable-path calls. The test environment and the desktop host both use it.
 * With a class path that lacks the stand-ins, the steps whose class is missing are skipped.
 */
public final class Environment {
    private static volatile Context context;
    private static volatile AssetManager assets;

    private Environment() {}

    public static Context context() {
        return context;
    }

    public static AssetManager assets() {
        return assets;
    }

    /** Creates the context over an asset root and a writable directory, and opens the SDK's stores. */
    public static Context createContext(String assetRoot, String writableDir) {
        Device.setAssetRoot(assetRoot);
        Device.setWritablePath(writableDir);
        UserDefaults.open(writableDir);
        SecureUserDefaults.open(writableDir);
        assets = new AssetManager(assetRoot);
        context = new Context(assets, writableDir);
        return context;
    }

    /** OrvaneGameShow.nativeSetContext(context, assets); false when the class is missing. */
    public static boolean setSdkContext() {
        if (!Natives.has("OrvaneGameShow")) {
            return false;
        }
        Natives.invoke("OrvaneGameShow", "nativeSetContext", list(context, assets));
        return true;
    }

    /** NBHelper.initContext() and PubShareService.setWritablePaht(dir); the names of missing classes. */
    public static String finishSetUp() {
        List<Object> missing = new ArrayList<>();
        if (Natives.has("NBHelper")) {
            Natives.invoke("NBHelper", "initContext", Collections.emptyList());
        } else {
            missing.add("NBHelper");
        }
        if (Natives.has("PubShareService")) {
            Natives.invoke("PubShareService", "setWritablePaht", list(Device.writablePath()));
        } else {
            missing.add("PubShareService");
        }
        return Json.write(missing);
    }

    /** Forgets what a case scripted or recorded, and the classes it hid. */
    public static void reset() {
        Script.reset();
        Calls.clear();
        Device.clearMetaData();
        Sandbox.reset();
        Device.clearInstalled();
        AppClassLoader.instance().restore();
    }

    private static List<Object> list(Object... values) {
        List<Object> out = new ArrayList<>();
        Collections.addAll(out, values);
        return out;
    }
}
