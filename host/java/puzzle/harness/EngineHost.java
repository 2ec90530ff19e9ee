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

    /** Taps a design point; who claimed the touch. */
    public static native String nativeTap(float x, float y);

    /** Taps the node showing this text (exactly, else containing it); what was tapped. */
    public static native String nativeTapText(String text);

    /** The running screen through the engine's text view: its node tree, then a picture of it. */
    public static native String nativeDump();

    /**
     * One line for each sound effect played and each music-volume change since the last call
     * ("sound: sound/popDialog.mp3", "music volume: 0.2"); "" when nothing was heard.
     */
    public static native String nativeSoundLines();

    /** "OPERATION NUMBERS…": opens a screen through its factory operation; what happened, in one line. */
    public static native String nativeOpen(String command);

    /** The app's package name and version name, from the build settings. */
    public static native String[] nativeAppFacts();

    /**
     * Hands the loopback server's ports and CA file to the SDK's settings; the SDK's statistics root
     * then, or "" when the settings were already fixed.
     */
    public static native String nativeUseLoopback(int plainPort, int tlsPort, String caFile);

    /** Moves the injectable clocks forward by that many seconds; what was moved, as a line. */
    public static native String nativeAdvanceClocks(long seconds);
}
