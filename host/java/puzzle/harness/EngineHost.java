package puzzle.harness;

import android.content.Context;

/** The engine's start-up and frame natives, as the app's activity calls them. */
public final class EngineHost {
    private EngineHost() {}

    /** Hands over the class loader and the asset root, sets the frame size, calls the creation hook. */
    public static native void nativeStart(Context context, String assetRoot, int width, int height);

    /** One frame; true once the engine has ended. */
    public static native boolean nativeStep(float dt);

    public static native void nativePause();

    public static native void nativeResume();

    public static native String nativeTap(float x, float y);

    public static native String nativeTapText(String text);

    /** The running screen as text. */
    public static native String nativeDump();
}
