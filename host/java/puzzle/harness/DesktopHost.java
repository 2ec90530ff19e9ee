package puzzle.harness;

import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.Collections;
import java.util.Comparator;
import java.util.Set;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.stream.Stream;

/**
 * The desktop host: plays the app's activity. It loads the product library, starts the loopback server
 * and points the SDK at it, sets the context, starts the SDK loop and the engine, then runs the
 * engine's frames at 60 per second on this thread (the engine thread) and the commands of the terminal
 * or a script between frames, showing the screen through the engine's text view after each command.
 */
public final class DesktopHost {
    private static final float FRAME = 1.0f / 60;
    /** The longest "background SECONDS" (about 30 years), so the clocks stay far from overflowing. */
    private static final double MAX_AWAY = 1e9;
    private static final String USAGE = "usage: run.sh [--script FILE] [--fresh] [--data DIR] [--size WxH]"
        + " [--consent] [--trace-java]\n"
        + "commands: tap X Y | tap-text TEXT | open OPERATION [NUMBERS] | back | wait SECONDS | frames N | background [SECONDS]"
        + " | foreground | dump | ad-fail nofill|noreward | purchase-fail | attribution JSON | help | quit";

    private final LinkedBlockingQueue<String> commands = new LinkedBlockingQueue<>();
    private boolean ended;
    private long frames;
    private LoopbackProcess loopback;

    private DesktopHost() {}

    public static void main(String[] args) throws Exception {
        DesktopHost host = new DesktopHost();
        // Also on an interrupt: the server would end with its input anyway, but not wait for it.
        Runtime.getRuntime().addShutdownHook(new Thread(host::stopLoopback, "loopback-stop"));
        int code = host.run(args);
        host.stopLoopback();
        System.exit(code);
    }

    private int run(String[] args) throws Exception {
        String script = null;
        String data = null;
        boolean fresh = false;
        boolean consent = false;
        int width = 1080;
        int height = 1920;
        for (int i = 0; i < args.length; i++) {
            switch (args[i]) {
                case "--script":
                    script = args[++i];
                    break;
                case "--fresh":
                    fresh = true;
                    break;
                case "--data":
                    data = args[++i];
                    break;
                case "--size": {
                    String[] wh = args[++i].split("x");
                    width = Integer.parseInt(wh[0]);
                    height = Integer.parseInt(wh[1]);
                    break;
                }
                case "--consent":
                    consent = true;
                    break;
                case "--trace-java":
                    Calls.setTrace(true);
                    break;
                default:
                    System.err.println(USAGE);
                    return 2;
            }
        }
        String product = System.getProperty("puzzle.product");
        String hostLibrary = System.getProperty("puzzle.host");
        String assetRoot = System.getProperty("puzzle.assets");
        String loopbackProgram = System.getProperty("puzzle.loopback");
        if (product == null || hostLibrary == null || assetRoot == null || loopbackProgram == null) {
            System.err.println("the properties puzzle.product, puzzle.host, puzzle.assets and puzzle.loopback"
                + " name the product library, the host's natives, the assets and the loopback server program");
            return 2;
        }
        Path dataDir = dataDirectory(data, fresh);
        System.out.println("data folder: " + dataDir);

        NativeLoader.load(product);
        NativeLoader.load(hostLibrary);
        if (!startLoopback(loopbackProgram)) {
            return 1;
        }
        Environment.createContext(assetRoot, dataDir.toString());
        Environment.setSdkContext();
        Environment.finishSetUp();
        Sandbox.install(dataDir.toString(), consent);
        Calls.setPrinted(Set.of("QXJni", "UnityIap", "UnityShare", "UnityFB", "UnityGame", "UnitySystem",
            "OrvaneGameShowResponder", "NBScreenShower", "NBStickeeShower", "NBBannerShower",
            "NBMoreShower"));
        startSdkLoop();
        Natives.invoke("OrvaneGameShow", "start", Collections.emptyList());
        Natives.invoke("RemoteConfig", "start", Collections.emptyList());
        EngineHost.nativeStart(Environment.context(), assetRoot, width, height);
        System.out.println("started at " + width + " x " + height);
        show();

        if (script != null) {
            for (String line : Files.readAllLines(Paths.get(script), StandardCharsets.UTF_8)) {
                commands.add(line);
            }
            commands.add("quit");
        } else {
            Thread reader = new Thread(this::readTerminal, "terminal");
            reader.setDaemon(true);
            reader.start();
        }
        return loop();
    }

    /** Starts the server and fills the SDK settings with its ports and CA, before any SDK code runs. */
    private boolean startLoopback(String program) {
        LoopbackProcess server;
        try {
            String[] facts = EngineHost.nativeAppFacts();
            server =
                LoopbackProcess.start(program, new String[] {"--package", facts[0], "--version", facts[1]});
        } catch (IOException e) {
            System.err.println("cannot start the loopback server: " + e.getMessage());
            return false;
        }
        synchronized (this) {
            loopback = server;
        }
        System.out.println("loopback server on 127.0.0.1: plain " + server.plainPort() + ", TLS "
            + server.tlsPort() + ", CA " + server.caFile());
        String statistics =
            EngineHost.nativeUseLoopback(server.plainPort(), server.tlsPort(), server.caFile());
        if (statistics.isEmpty()) {
            System.err.println("the SDK settings were fixed before the loopback server was handed to them");
            return false;
        }
        System.out.println("SDK statistics server: " + statistics);
        return true;
    }

    private synchronized void stopLoopback() {
        if (loopback != null) {
            loopback.stop();
            loopback = null;
            System.out.println("loopback server stopped");
            System.out.flush();
        }
    }

    private static Path dataDirectory(String data, boolean fresh) throws IOException {
        if (fresh) {
            Path dir = Files.createTempDirectory("number-puzzle-");
            Runtime.getRuntime().addShutdownHook(new Thread(() -> removeTree(dir)));
            return dir;
        }
        if (data != null) {
            return Files.createDirectories(Paths.get(data).toAbsolutePath());
        }
        String base = System.getenv("XDG_DATA_HOME");
        Path root = base != null && !base.isEmpty()
            ? Paths.get(base)
            : Paths.get(System.getProperty("user.home"), ".local", "share");
        return Files.createDirectories(root.resolve("number-puzzle"));
    }

    private static void removeTree(Path dir) {
        try (Stream<Path> paths = Files.walk(dir)) {
            paths.sorted(Comparator.reverseOrder()).forEach(p -> p.toFile().delete());
        } catch (IOException e) {
            System.err.println("cannot remove " + dir + ": " + e.getMessage());
        }
    }

    private void readTerminal() {
        try (BufferedReader in =
                 new BufferedReader(new InputStreamReader(System.in, StandardCharsets.UTF_8))) {
            String line;
            while ((line = in.readLine()) != null) {
                commands.add(line);
            }
        } catch (IOException e) {
            System.err.println("terminal: " + e.getMessage());
        }
        commands.add("quit");
    }

    private static void startSdkLoop() {
        Thread loop = new Thread(() -> {
            long next = System.nanoTime();
            while (true) {
                Natives.invoke("OrvaneGameShow", "nativeMainLoop", Collections.emptyList());
                next += 1_000_000_000L / 60;
                sleepUntil(next);
            }
        }, "sdk-loop");
        loop.setDaemon(true);
        loop.start();
    }

    private static void sleepUntil(long nanoTime) {
        long wait = nanoTime - System.nanoTime();
        if (wait > 0) {
            try {
                Thread.sleep(wait / 1_000_000, (int) (wait % 1_000_000));
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
            }
        }
    }

    /** Frames at 60 per second; a command runs between two frames and may hold the next ones back. */
    private int loop() throws InterruptedException {
        long next = System.nanoTime();
        int waitFrames = 0;
        boolean quitting = false;
        long quitFrames = 0;
        while (!ended) {
            if (waitFrames == 0 && !quitting) {
                String command = commands.poll();
                while (command != null && (command.isBlank() || command.trim().startsWith("#"))) {
                    command = commands.poll();
                }
                if (command != null) {
                    command = command.trim();
                    System.out.println("> " + command);
                    if (command.equals("quit")) {
                        JavaThreads.post(
                            () -> Natives.invoke("UnityMessenger", "onAppQuitN", Collections.emptyList()));
                        quitting = true;
                    } else {
                        waitFrames = execute(command);
                        if (waitFrames == 0) {
                            show();
                        }
                    }
                }
            }
            ended = EngineHost.nativeStep(FRAME);
            frames++;
            if (waitFrames > 0 && --waitFrames == 0) {
                show();
            }
            if (quitting && ++quitFrames > 600) {
                System.err.println("the engine did not end within 10 s of the quit request");
                return 1;
            }
            next += 1_000_000_000L / 60;
            sleepUntil(next);
        }
        JavaThreads.drain();
        show();
        System.out.println("engine ended after " + frames + " frames");
        return 0;
    }

    private void show() {
        System.out.print(EngineHost.nativeSoundLines());
        System.out.print(EngineHost.nativeDump());
        System.out.flush();
    }

    /** Runs one command; the number of frames to run before the next one. */
    private int execute(String command) {
        String[] words = command.split("\\s+", 2);
        String rest = words.length > 1 ? words[1] : "";
        try {
            switch (words[0]) {
                case "tap": {
                    String[] xy = rest.split("\\s+");
                    System.out.println(
                        EngineHost.nativeTap(Float.parseFloat(xy[0]), Float.parseFloat(xy[1])));
                    return 0;
                }
                case "tap-text":
                    System.out.println(EngineHost.nativeTapText(rest));
                    return 0;
                case "open":
                    System.out.println(EngineHost.nativeOpen(rest));
                    return 0;
                case "back":
                    JavaThreads.post(
                        () -> Natives.invoke("UnityMessenger", "onBackPressedN", Collections.emptyList()));
                    return 2;
                case "wait":
                    return Math.max(1, Math.round(Float.parseFloat(rest) * 60));
                case "frames":
                    return Math.max(1, Integer.parseInt(rest));
                case "background": {
                    double seconds = rest.isEmpty() ? 0 : Double.parseDouble(rest);
                    if (!(seconds >= 0 && seconds <= MAX_AWAY)) {
                        System.out.println(
                            "background: the time away is 0 to " + (long) MAX_AWAY + " seconds");
                        return 0;
                    }
                    long away = Math.round(seconds);
                    EngineHost.nativePause();
                    Natives.invoke("OrvaneGameShow", "onAppDidEnterBackground", Collections.emptyList());
                    Natives.invoke("OrvaneGameShow", "nativeOnPause", Collections.emptyList());
                    if (!rest.isEmpty()) {
                        System.out.println("away " + away + " s: " + EngineHost.nativeAdvanceClocks(away));
                    }
                    return 0;
                }
                case "foreground":
                    Natives.invoke("OrvaneGameShow", "nativeOnResume", Collections.emptyList());
                    Natives.invoke("OrvaneGameShow", "onAppDidEnterForeground", Collections.emptyList());
                    EngineHost.nativeResume();
                    return 0;
                case "dump":
                    return 0;
                case "ad-fail":
                    Sandbox.failNextAd(rest.isEmpty() ? "nofill" : rest);
                    return 0;
                case "purchase-fail":
                    Sandbox.failNextPurchase();
                    return 0;
                case "attribution":
                    if (rest.isEmpty()) {
                        System.out.println(
                            "attribution: give the attribution JSON, for example attribution {\"adid\":\"a1b2\"}");
                        return 0;
                    }
                    Sandbox.reportAttribution(rest);
                    System.out.println("attribution reported as \"attr\": " + rest);
                    return 2;
                case "help":
                    System.out.println(USAGE);
                    return 0;
                default:
                    System.out.println("unknown command; " + USAGE);
                    return 0;
            }
        } catch (RuntimeException e) {
            System.out.println("command failed: " + e);
            return 0;
        }
    }
}
