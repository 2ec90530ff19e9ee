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

    /**
     * Taps the node showing this text (exactly, else containing it): {"tapped"|"missed", what was tapped}.
     */
    public static native String[] nativeTapText(String text);

    /** The running screen through the engine's text view: its node tree, then a picture of it. */
    public static native String nativeDump();

    /** A PNG of the running screen at the frame's size to an absolute path: {"written"|"failed", line}. */
    public static native String[] nativeSnapshot(String file);

    /**
     * One line for each sound effect played and each music-volume change since the last call
     * ("sound: sound/popDialog.mp3", "music volume: 0.2"); "" when nothing was heard.
     */
    public static native String nativeSoundLines();

    /**
     * One line for each ad event and purchase outcome the game heard since the last call ("heard: rewarded
     * video closed", "heard: purchase of kolibo.coin2 succeeded, coins 6300, …"); "" when none.
     */
    public static native String nativeShopLines();

    /** "reward" (a reward button) or "interstitial" (the end of a game): what was started, in one line. */
    public static native String nativePlayAd(String kind);

    /** A buy button: starts the store purchase of the product; what was started, in one line. */
    public static native String nativeBuy(String productId);

    /** "OPERATION NUMBERS…": opens a screen through its factory operation; what happened, in one line. */
    public static native String nativeOpen(String command);

    /** Checks "OPERATION NUMBERS…" against the operations open knows; the error line, or "". */
    public static native String nativeCheckOpen(String command);

    /** The app's package name and version name, from the build settings. */
    public static native String[] nativeAppFacts();

    /** Seeds the engine's random generator and rand(). */
    public static native void nativeSeed(long seed);

    /** Checks one "KEY=VALUE" of --player (reading a file it names); the error line, or "". */
    public static native String nativeCheckPlayerData(String assignment);

    /** Writes one "KEY=VALUE" of --player to the engine's store; the error line, or "". */
    public static native String nativeWritePlayerData(String assignment);

    /** Whether a visible node shows this text, exactly or within a longer one. */
    public static native boolean nativeScreenShows(String text);

    /** Whether a visible node shows this picture (its path, or its file name in any folder). */
    public static native boolean nativeScreenShowsPicture(String name);

    /**
     * Taps the topmost button or menu item showing the picture, else the topmost node: {"tapped"|"missed",
     * what was tapped}.
     */
    public static native String[] nativeTapPicture(String name);

    /**
     * One frame of tap-cell, the board having taken no input for `waited` frames so far: {"waiting", ""},
     * or the tap of the cell, its row scrolled into view first: {"taken"|"missed", what was tapped}.
     */
    public static native String[] nativeTapCellFrame(int row, int column, int waited);

    /** Starts playing that many moves as a player following the hint would. */
    public static native void nativePlayPair(int moves);

    /** Starts a drag from one design point to another; nativeDragFrame then moves it a step a frame. */
    public static native String nativeDrag(float fromX, float fromY, float toX, float toY);

    /** One frame of the running drag: {"dragging"|"done", what happened}. */
    public static native String[] nativeDragFrame();

    /** One frame of the play-pair: {"waiting"|"moved"|"done"|"failed", what happened or ""}. */
    public static native String[] nativePlayPairFrame();

    /**
     * Hands the loopback server's ports and CA file to the SDK's settings; the SDK's statistics root
     * then, or "" when the settings were already fixed.
     */
    public static native String nativeUseLoopback(int plainPort, int tlsPort, String caFile);

    /** Moves the injectable clocks forward by that many seconds; what was moved, as a line. */
    public static native String nativeAdvanceClocks(long seconds);

    /** Sets the game and SDK device clocks that far from the system clock, before anything reads them. */
    public static native String nativeSetClocks(long offsetSeconds);

    /**
     * Makes the game, SDK device and SDK loop clocks virtual, starting at that time (seconds since the
     * epoch); before anything reads them. What they read, as a line.
     */
    public static native String nativeUseVirtualTime(long startSeconds);

    /** The virtual time of the next frame, in microseconds since the start. */
    public static native void nativeSetVirtualMicros(long micros);

    /** How many SDK requests and worker tasks are under way, not yet handed back to the SDK loop. */
    public static native long nativePendingWork();

    /** The SDK device clock in milliseconds since the epoch. */
    public static native long nativeDeviceMillis();
}
