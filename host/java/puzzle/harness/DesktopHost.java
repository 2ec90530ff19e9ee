package puzzle.harness;

import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.nio.charset.StandardCharsets;
import java.nio.file.DirectoryStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;
import java.util.ArrayList;
import java.util.Collections;
import java.util.Comparator;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.concurrent.ConcurrentLinkedQueue;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.Semaphore;
import java.util.concurrent.locks.LockSupport;
import java.util.stream.Stream;

/**
 * The desktop host: plays the app's activity. It loads the product library and the host's own natives,
 * starts the loopback server and points the SDK at it, sets the context, writes the player's data it
 * was given, starts the SDK loop and the engine, then runs the engine's frames on this thread (the
 * engine thread) and the commands of the terminal or a script between frames, showing the screen
 * through the engine's text view after each command. Bad input gets one line and no start.
 *
 * <p>At the terminal the frames run at 60 per second of the wall clock. A script runs on virtual time
 * instead (HostTime): each frame moves the game, SDK and loop clocks, the loopback server's clock and
 * the sandbox's delays on by one sixtieth of a second, and runs as soon as the one before has settled:
 * the Java callbacks it caused have run, the SDK's requests and worker tasks have been handed back to
 * the SDK loop, and the SDK loop has ticked once. So a script with a seed and a clock plays the same
 * run every time, as fast as the machine allows.
 */
public final class DesktopHost {
    private static final float FRAME = 1.0f / 60;
    /** Where the SDK finds the app configuration packaged with the app, under the asset root. */
    private static final String PACKAGED_APP_CONFIG = "Configs/JSON/appconfig.json";
    /** The developer switches, which the game looks up through the engine's file search. */
    private static final String TEST_SWITCHES = "test.json";

    /** How long a virtual frame waits for the SDK's requests and tasks before it goes on regardless. */
    private static final long SETTLE_LIMIT_NANOS = 30_000_000_000L;

    private final LinkedBlockingQueue<HostCommand> commands = new LinkedBlockingQueue<>();
    /** Pauses and resumes the sandbox asks for, run on the engine thread before the next frame. */
    private final ConcurrentLinkedQueue<Runnable> lifeChanges = new ConcurrentLinkedQueue<>();
    private final Semaphore sdkTickAsked = new Semaphore(0);
    private final Semaphore sdkTickDone = new Semaphore(0);
    private boolean ended;
    private long frames;
    private int exitCode;
    private boolean scripted;
    private LoopbackProcess loopback;
    private long serverSecond = Long.MIN_VALUE;
    private boolean toldUnsettled;
    /** A cloud command waiting for its result, and the frames it has waited. */
    private HostCommand cloudAwaited;
    private int cloudWaited;
    /** Where --snapshots puts a picture after every command, the pictures so far, the command to picture. */
    private Path snapshotDir;
    private int snapshotCount;
    private HostCommand pictured;

    private DesktopHost() {}

    public static void main(String[] args) {
        DesktopHost host = new DesktopHost();
        // Also on an interrupt: the server would end with its input anyway, but not wait for it.
        Runtime.getRuntime().addShutdownHook(new Thread(host::stopLoopback, "loopback-stop"));
        int code;
        try {
            code = host.run(args);
        } catch (BadInput e) {
            System.err.println("run.sh: " + e.getMessage());
            code = 2;
        } catch (IOException | RuntimeException e) {
            System.err.println("run.sh: " + e.getMessage());
            code = 1;
        } catch (InterruptedException e) {
            code = 1;
        }
        host.stopLoopback();
        System.exit(code);
    }

    private int run(String[] args) throws BadInput, IOException, InterruptedException {
        HostOptions options = HostOptions.parse(args);
        if (options.help) {
            System.out.print(HostOptions.usage() + HostCommand.usage());
            return 0;
        }
        List<HostCommand> script = options.script == null ? null : readScript(options.script);
        scripted = script != null;
        if (scripted) {
            HostTime.useVirtual();
        }
        String product = System.getProperty("puzzle.product");
        String hostLibrary = System.getProperty("puzzle.host");
        String assetRoot = System.getProperty("puzzle.assets");
        String loopbackProgram = System.getProperty("puzzle.loopback");
        if (product == null || hostLibrary == null || assetRoot == null || loopbackProgram == null) {
            throw new BadInput("the properties puzzle.product, puzzle.host, puzzle.assets and puzzle.loopback"
                + " name the product library, the host's natives, the assets and the loopback server program");
        }
        NativeLoader.load(product);
        NativeLoader.load(hostLibrary);
        for (String assignment : options.players) {
            String error = EngineHost.nativeCheckPlayerData(assignment);
            if (!error.isEmpty()) {
                throw new BadInput(error);
            }
        }
        // The screens open knows are the native side's table: checked now, still before the start.
        for (HostCommand command : script == null ? List.<HostCommand>of() : script) {
            if (command.name.equals("open")) {
                String error = EngineHost.nativeCheckOpen(command.rest);
                if (!error.isEmpty()) {
                    throw new BadInput(command.where + ": " + error);
                }
            }
        }
        String[] facts = EngineHost.nativeAppFacts();
        String version = options.appVersion != null ? options.appVersion : facts[1];

        Path dataDir = dataDirectory(options.data, options.fresh);
        System.out.println("data folder: " + dataDir);
        for (Map.Entry<String, Path> file : options.dataFiles.entrySet()) {
            try {
                Files.copy(
                    file.getValue(), dataDir.resolve(file.getKey()), StandardCopyOption.REPLACE_EXISTING);
            } catch (IOException e) {
                throw new BadInput("--data-file " + file.getKey() + ": cannot copy " + file.getValue()
                    + " into the data folder (" + e.getMessage() + ")");
            }
            System.out.println("data file: " + file.getKey() + " from " + file.getValue());
        }
        String runAssets = assetRoot;
        if (options.appConfig != null) {
            runAssets = assetsWith(Paths.get(assetRoot), PACKAGED_APP_CONFIG, options.appConfig).toString();
            System.out.println("app configuration of this run: " + options.appConfig + " (packaged as "
                + Paths.get(runAssets, PACKAGED_APP_CONFIG) + ")");
        }
        if (options.testSwitches != null) {
            if (!facts[2].equals("true")) {
                throw new BadInput(
                    "--test-switches: this build's settings profile honours no developer switches");
            }
            runAssets = assetsWith(Paths.get(runAssets), TEST_SWITCHES, options.testSwitches).toString();
            System.out.println("developer switches of this run: " + options.testSwitches + " (as "
                + Paths.get(runAssets, TEST_SWITCHES) + ")");
        }
        long clockOffset = 0;
        if (scripted) {
            long start = options.clock != null ? options.clock : System.currentTimeMillis() / 1000;
            String clocks = EngineHost.nativeUseVirtualTime(start);
            if (options.clock != null) {
                System.out.println("clock set: " + clocks + "; virtual, moved by the script's frames");
            }
        } else if (options.clock != null) {
            clockOffset = options.clock - System.currentTimeMillis() / 1000;
            System.out.println("clock set: " + EngineHost.nativeSetClocks(clockOffset));
        }
        if (!startLoopback(loopbackProgram, facts[0], version, options.appConfig, clockOffset)) {
            return 1;
        }
        if (scripted) {
            syncServerClock();
        }
        Environment.createContext(runAssets, dataDir.toString());
        Environment.setSdkContext();
        Environment.finishSetUp();
        for (String assignment : options.players) {
            String error = EngineHost.nativeWritePlayerData(assignment);
            if (!error.isEmpty()) {
                System.err.println("run.sh: " + error);
                return 1;
            }
            System.out.println("player data: " + assignment);
        }
        if (options.seed != null) {
            EngineHost.nativeSeed(options.seed);
            System.out.println("random seed: " + options.seed);
        }
        Script.setBehaviour("QXJni", "getAppVersion", (m, a) -> version);
        Script.setBehaviour("NBHelper", "getAppVersion", (m, a) -> version);
        System.out.println("app version: " + version);
        Sandbox.setDeviceClock(EngineHost::nativeDeviceMillis);
        Sandbox.setAppLife(new Sandbox.AppLife() {
            @Override
            public void leave(String why) {
                lifeChanges.add(() -> {
                    Sandbox.println("the app is paused: " + why);
                    pauseApp();
                });
            }

            @Override
            public void back(String why) {
                lifeChanges.add(() -> {
                    Sandbox.println("the app is resumed: " + why);
                    resumeApp();
                });
            }
        });
        Sandbox.install(dataDir.toString(), options.consent);
        Calls.setTrace(options.traceJava);
        Calls.setPrinted(Set.of("QXJni", "UnityIap", "UnityShare", "UnityFB", "UnityGame", "UnitySystem",
            "OrvaneGameShowResponder", "NBScreenShower", "NBStickeeShower", "NBBannerShower",
            "NBMoreShower"));
        startSdkLoop();
        Natives.invoke("OrvaneGameShow", "start", Collections.emptyList());
        // The app asks for the cross-promotion interstitial once the SDK has started.
        Natives.invoke("OrvaneGameShow", "cacheInterstitial", Collections.emptyList());
        Natives.invoke("RemoteConfig", "start", Collections.emptyList());
        EngineHost.nativeStart(Environment.context(), runAssets, options.width, options.height);
        System.out.println("started at " + options.width + " x " + options.height);
        if (options.snapshots != null) {
            snapshotDir = snapshotFolder(options.snapshots);
        }
        show();

        if (script != null) {
            commands.addAll(script);
            commands.add(HostCommand.parse("quit", "the end of the script"));
        } else {
            Thread reader = new Thread(this::readTerminal, "terminal");
            reader.setDaemon(true);
            reader.start();
        }
        int code = loop();
        return code != 0 ? code : exitCode;
    }

    /** Every line of the script, checked before anything starts. */
    private static List<HostCommand> readScript(String file) throws BadInput {
        List<String> lines;
        try {
            lines = Files.readAllLines(Paths.get(file), StandardCharsets.UTF_8);
        } catch (IOException e) {
            throw new BadInput("--script: cannot read " + file + " (" + e.getMessage() + ")");
        }
        List<HostCommand> parsed = new ArrayList<>();
        for (int i = 0; i < lines.size(); i++) {
            HostCommand command = HostCommand.parse(lines.get(i), file + " line " + (i + 1));
            if (command != null) {
                parsed.add(command);
            }
        }
        return parsed;
    }

    /**
     * The asset root of a run with a file of its own (the app configuration, the developer switches):
     * links to every asset, with the asset at that path replaced by a copy of the file, in a folder
     * removed when the host ends. The asset root itself is left as it is.
     */
    private static Path assetsWith(Path root, String asset, Path file) throws IOException {
        Path run = Files.createTempDirectory("number-puzzle-assets-");
        Runtime.getRuntime().addShutdownHook(new Thread(() -> removeTree(run)));
        String[] parts = asset.split("/");
        Path from = root;
        Path to = run;
        for (int depth = 0; depth < parts.length; depth++) {
            if (Files.isDirectory(from)) {
                try (DirectoryStream<Path> entries = Files.newDirectoryStream(from)) {
                    for (Path entry : entries) {
                        if (!entry.getFileName().toString().equals(parts[depth])) {
                            Files.createSymbolicLink(to.resolve(entry.getFileName().toString()), entry);
                        }
                    }
                }
            }
            from = from.resolve(parts[depth]);
            to = to.resolve(parts[depth]);
            if (depth + 1 < parts.length) {
                Files.createDirectories(to);
            }
        }
        Files.copy(file, to);
        return run;
    }

    /** Starts the server and fills the SDK settings with its ports and CA, before any SDK code runs. */
    private boolean startLoopback(
        String program, String appPackage, String version, Path appConfig, long clockOffset) {
        List<String> arguments = new ArrayList<>(List.of(
            "--package", appPackage, "--version", version, "--clock-offset", String.valueOf(clockOffset)));
        if (appConfig != null) {
            arguments.addAll(List.of("--app-config", appConfig.toString()));
        }
        LoopbackProcess server;
        try {
            server = LoopbackProcess.start(program, arguments.toArray(new String[0]));
        } catch (IOException e) {
            System.err.println("run.sh: cannot start the loopback server: " + e.getMessage());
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
            System.err.println(
                "run.sh: the SDK settings were fixed before the loopback server was handed to them");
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

    private static Path dataDirectory(String data, boolean fresh) throws IOException, BadInput {
        if (fresh) {
            Path dir = Files.createTempDirectory("number-puzzle-");
            Runtime.getRuntime().addShutdownHook(new Thread(() -> removeTree(dir)));
            return dir;
        }
        if (data != null) {
            try {
                return Files.createDirectories(Paths.get(data).toAbsolutePath());
            } catch (IOException e) {
                throw new BadInput("--data: cannot make the folder " + data + " (" + e.getMessage() + ")");
            }
        }
        String base = System.getenv("XDG_DATA_HOME");
        Path root = base != null && !base.isEmpty()
            ? Paths.get(base)
            : Paths.get(System.getProperty("user.home"), ".local", "share");
        return Files.createDirectories(root.resolve("number-puzzle"));
    }

    /** Removes a folder and what is in it; links are removed, never followed. */
    private static void removeTree(Path dir) {
        try (Stream<Path> paths = Files.walk(dir)) {
            paths.sorted(Comparator.reverseOrder()).forEach(p -> p.toFile().delete());
        } catch (IOException e) {
            System.err.println("cannot remove " + dir + ": " + e.getMessage());
        }
    }

    /** Terminal lines, each checked as it comes: a bad one is told and skipped. */
    private void readTerminal() {
        try (BufferedReader in =
                 new BufferedReader(new InputStreamReader(System.in, StandardCharsets.UTF_8))) {
            String line;
            int number = 0;
            while ((line = in.readLine()) != null) {
                try {
                    HostCommand command = HostCommand.parse(line, "line " + ++number);
                    if (command != null) {
                        commands.add(command);
                    }
                } catch (BadInput e) {
                    System.out.println(e.getMessage());
                }
            }
        } catch (IOException e) {
            System.err.println("terminal: " + e.getMessage());
        }
        try {
            commands.add(HostCommand.parse("quit", "the end of the input"));
        } catch (BadInput e) {
            throw new IllegalStateException(e);
        }
    }

    /** The SDK loop on a thread of its own: 60 ticks a second, or in virtual time one a frame. */
    private void startSdkLoop() {
        Thread loop = new Thread(() -> {
            long next = System.nanoTime();
            while (true) {
                if (scripted) {
                    sdkTickAsked.acquireUninterruptibly();
                }
                Natives.invoke("OrvaneGameShow", "nativeMainLoop", Collections.emptyList());
                if (scripted) {
                    sdkTickDone.release();
                    continue;
                }
                next += 1_000_000_000L / 60;
                sleepUntil(next);
            }
        }, "sdk-loop");
        loop.setDaemon(true);
        loop.start();
    }

    /**
     * Makes the next frame's time come, in virtual time: what the sandbox had due by then, every Java
     * callback, SDK request and worker task that follows from it (each waited for), the loopback server's
     * clock, then one SDK tick.
     */
    private void virtualFrame() {
        HostTime.nextFrame();
        EngineHost.nativeSetVirtualMicros(HostTime.micros());
        HostTime.runDue();
        settle();
        runLifeChanges();
        syncServerClock();
        sdkTickAsked.release();
        sdkTickDone.acquireUninterruptibly();
    }

    /** Until the Java callbacks have run and the SDK has nothing under way (or the limit has passed). */
    private void settle() {
        long limit = System.nanoTime() + SETTLE_LIMIT_NANOS;
        while (true) {
            long posted = JavaThreads.posted();
            try {
                JavaThreads.drain();
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
                return;
            }
            while (EngineHost.nativePendingWork() > 0) {
                if (System.nanoTime() > limit) {
                    if (!toldUnsettled) {
                        toldUnsettled = true;
                        System.err.println("[host] the SDK still had requests or tasks under way after "
                            + SETTLE_LIMIT_NANOS / 1_000_000_000L + " s; the frames go on without them");
                    }
                    return;
                }
                LockSupport.parkNanos(50_000);
            }
            if (JavaThreads.posted() == posted) {
                return;
            }
        }
    }

    /** The loopback server's clock follows the device clock, second by second (virtual time). */
    private void syncServerClock() {
        long second = Math.floorDiv(EngineHost.nativeDeviceMillis(), 1000);
        if (second == serverSecond) {
            return;
        }
        serverSecond = second;
        synchronized (this) {
            if (loopback == null) {
                return;
            }
            try {
                loopback.setClock(second);
            } catch (IOException e) {
                System.err.println("[host] the loopback server's clock could not be set: " + e.getMessage());
                loopback = null;
            }
        }
    }

    private void runLifeChanges() {
        for (Runnable change; (change = lifeChanges.poll()) != null;) {
            change.run();
        }
    }

    /** What a device does when the app leaves the front: the engine, then the SDK, hear of it. */
    private static void pauseApp() {
        EngineHost.nativePause();
        Natives.invoke("OrvaneGameShow", "onAppDidEnterBackground", Collections.emptyList());
        Natives.invoke("OrvaneGameShow", "nativeOnPause", Collections.emptyList());
    }

    private static void resumeApp() {
        Natives.invoke("OrvaneGameShow", "nativeOnResume", Collections.emptyList());
        Natives.invoke("OrvaneGameShow", "onAppDidEnterForeground", Collections.emptyList());
        EngineHost.nativeResume();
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

    /**
     * The frames; a command runs between two frames and may hold the next ones back: a wait for a
     * number of frames, a tap-cell that waits for the board, or a play-pair that makes its moves frame
     * by frame.
     */
    private int loop() throws InterruptedException {
        long next = System.nanoTime();
        int waitFrames = 0;
        // A play-pair or a drag, which acts frame by frame.
        boolean playing = false;
        boolean dragging = false;
        HostCommand tapping = null;
        int tapWaited = 0;
        boolean quitting = false;
        long quitFrames = 0;
        while (!ended) {
            if (waitFrames == 0 && !playing && tapping == null && cloudAwaited == null && !quitting) {
                HostCommand command = commands.poll();
                if (command != null) {
                    System.out.println("> " + command.text);
                    pictured = command;
                    if (command.name.equals("quit")) {
                        JavaThreads.post(
                            () -> Natives.invoke("UnityMessenger", "onAppQuitN", Collections.emptyList()));
                        quitting = true;
                    } else {
                        waitFrames = execute(command);
                        dragging = command.name.equals("drag");
                        playing = command.name.equals("play-pair") || dragging;
                        if (command.name.equals("tap-cell")) {
                            tapping = command;
                            tapWaited = 0;
                        }
                        if (waitFrames == 0 && !playing && tapping == null && cloudAwaited == null) {
                            show();
                        }
                    }
                }
            }
            if (playing) {
                String[] frame = dragging ? EngineHost.nativeDragFrame() : EngineHost.nativePlayPairFrame();
                if (!frame[1].isEmpty()) {
                    System.out.println(frame[1]);
                }
                if (frame[0].equals("done") || frame[0].equals("failed")) {
                    playing = false;
                    show();
                }
            }
            if (tapping != null) {
                String[] tap = EngineHost.nativeTapCellFrame(tapping.first, tapping.second, tapWaited++);
                if (!tap[0].equals("waiting")) {
                    told(tapping, tap[0].equals("taken"), tap[1]);
                    tapping = null;
                    show();
                }
            }
            if (cloudAwaited != null) {
                String said = CloudSandbox.awaited(cloudAwaited, cloudWaited++);
                if (said != null) {
                    System.out.print(said);
                    cloudAwaited = null;
                    show();
                }
            }
            if (exitCode != 0 && !quitting) {
                quitting = true;
                waitFrames = 0;
                playing = false;
                JavaThreads.post(
                    () -> Natives.invoke("UnityMessenger", "onAppQuitN", Collections.emptyList()));
            }
            if (scripted) {
                virtualFrame();
            } else {
                runLifeChanges();
            }
            ended = EngineHost.nativeStep(FRAME);
            frames++;
            if (waitFrames > 0 && --waitFrames == 0) {
                show();
            }
            if (quitting && ++quitFrames > 600) {
                System.err.println("run.sh: the engine did not end within 10 s of the quit request");
                return 1;
            }
            if (!scripted) {
                next += 1_000_000_000L / 60;
                sleepUntil(next);
            }
        }
        JavaThreads.drain();
        show();
        System.out.println("engine ended after " + frames + " frames");
        return 0;
    }

    /**
     * What a command that looks for something said: the line when it found it; in a script a miss fails
     * the run as a failing expect does (the line, then the screen), at the terminal it is only told.
     */
    private void told(HostCommand c, boolean found, String line) {
        if (found || !scripted) {
            System.out.println(line);
            return;
        }
        fail(c, line);
    }

    /**
     * Fails the run at this line of the script: the reason and the screen on standard output, one line on
     * standard error.
     */
    private void fail(HostCommand c, String why) {
        System.out.println(c.where + ": " + c.name + " \"" + c.rest + "\" failed: " + why + "; the screen:");
        System.err.println("run.sh: " + c.where + ": " + c.name + " \"" + c.rest + "\" failed");
        exitCode = 1;
    }

    private void show() {
        System.out.print(EngineHost.nativeSoundLines());
        System.out.print(EngineHost.nativeShopLines());
        System.out.print(EngineHost.nativeDump());
        if (snapshotDir != null && pictured != null && !pictured.name.equals("quit")) {
            snapshotCount++;
            snapshot(
                snapshotDir.resolve(String.format("%03d-%s.png", snapshotCount, pictured.name)).toString());
        }
        pictured = null;
        System.out.flush();
    }

    /** The folder of --snapshots, made when missing; null, told in one line, when it cannot be used. */
    private static Path snapshotFolder(String name) {
        Path dir = Paths.get(name).toAbsolutePath();
        try {
            if (Files.exists(dir) && !Files.isDirectory(dir)) {
                System.err.println(
                    "run.sh: --snapshots: " + name + " is a file, not a folder; no pictures are taken");
                return null;
            }
            Files.createDirectories(dir);
        } catch (IOException | SecurityException e) {
            System.err.println("run.sh: --snapshots: cannot make the folder " + name + " (" + e.getMessage()
                + "); no pictures are taken");
            return null;
        }
        if (!Files.isWritable(dir)) {
            System.err.println("run.sh: --snapshots: cannot write in " + name + "; no pictures are taken");
            return null;
        }
        System.out.println("snapshots: a picture after every command in " + dir);
        return dir;
    }

    /** Writes a PNG of the screen to FILE; what stands in the way is one line, and the run goes on. */
    private static void snapshot(String file) {
        String why = null;
        Path path = file.isEmpty() ? null : Paths.get(file).toAbsolutePath();
        if (path == null) {
            why = "needs a FILE to write the picture to";
        } else if (Files.isDirectory(path)) {
            why = file + " is a folder";
        } else if (path.getParent() == null || !Files.isDirectory(path.getParent())) {
            why = "no folder " + (path.getParent() == null ? file : path.getParent().toString());
        } else if (Files.exists(path) && readOnly(path)) {
            why = file + " is read-only";
        } else if (!Files.isWritable(path.getParent())) {
            why = "cannot write in " + path.getParent();
        }
        if (why == null) {
            String[] said = EngineHost.nativeSnapshot(path.toString());
            if (said[0].equals("written")) {
                System.out.println(said[1]);
                return;
            }
            why = said[1];
        }
        System.out.flush();
        System.err.println("run.sh: snapshot: " + why);
    }

    /** A file whose owner may not write it (which root may still do: a person means it to stay). */
    private static boolean readOnly(Path path) {
        try {
            return !Files.getPosixFilePermissions(path).contains(
                       java.nio.file.attribute.PosixFilePermission.OWNER_WRITE)
                || !Files.isWritable(path);
        } catch (IOException | UnsupportedOperationException e) {
            return !Files.isWritable(path);
        }
    }

    /** A native of Java OrvaneGameShow, called from a thread of the app's own as the app calls it. */
    private static String callGameShow(HostCommand c) {
        try {
            String answer =
                JavaThreads.callOn("java-app", "OrvaneGameShow", c.nativeMethod, Json.write(c.nativeArgs));
            return answer.equals("null") ? "done" : answer;
        } catch (Throwable e) {
            return "failed: " + e;
        }
    }

    /** Runs one checked command; the number of frames to run before the next one. */
    private int execute(HostCommand c) {
        switch (c.name) {
            case "tap":
                System.out.println(EngineHost.nativeTap((float) c.x, (float) c.y));
                return 0;
            case "tap-text": {
                String[] tap = EngineHost.nativeTapText(c.rest);
                told(c, tap[0].equals("tapped"), tap[1]);
                return 0;
            }
            case "tap-picture": {
                String[] tap = EngineHost.nativeTapPicture(c.rest);
                told(c, tap[0].equals("tapped"), tap[1]);
                return 0;
            }
            case "tap-cell":
                // Made frame by frame, once the board takes input.
                return 0;
            case "drag":
                System.out.println(
                    EngineHost.nativeDrag((float) c.x, (float) c.y, (float) c.toX, (float) c.toY));
                return 0;
            case "play-pair":
                EngineHost.nativePlayPair(c.first);
                return 0;
            case "expect":
            case "expect-gone":
            case "expect-picture":
            case "expect-gone-picture": {
                boolean picture = c.name.endsWith("-picture");
                boolean shown = picture ? EngineHost.nativeScreenShowsPicture(c.rest)
                                        : EngineHost.nativeScreenShows(c.rest);
                if (shown != c.name.startsWith("expect-gone")) {
                    System.out.println(c.name + ": " + (shown ? "shown" : "not shown") + ": " + c.rest);
                    return 0;
                }
                String what = picture ? "the picture" : "it";
                fail(c, shown ? "a visible node still shows " + what : "no visible node shows " + what);
                return 0;
            }
            case "open":
                System.out.println(EngineHost.nativeOpen(c.rest));
                return 0;
            case "back":
                JavaThreads.post(
                    () -> Natives.invoke("UnityMessenger", "onBackPressedN", Collections.emptyList()));
                return 2;
            case "wait":
                return Math.max(1, (int) Math.round(c.seconds * 60));
            case "frames":
                return c.first;
            case "background": {
                pauseApp();
                if (c.seconds >= 0) {
                    long away = Math.round(c.seconds);
                    System.out.println("away " + away + " s: " + EngineHost.nativeAdvanceClocks(away));
                    synchronized (this) {
                        // In virtual time the server's clock follows the device clock by itself.
                        if (loopback != null && !scripted) {
                            loopback.advance(away);
                        }
                    }
                }
                return 0;
            }
            case "foreground":
                resumeApp();
                return 0;
            case "play-ad":
                System.out.println(EngineHost.nativePlayAd(c.rest));
                return 0;
            case "buy":
                System.out.println(EngineHost.nativeBuy(c.rest));
                return 0;
            case "ad-ready": {
                String[] words = c.rest.split("\\s+");
                Sandbox.setReady(words[0], words[1].equals("none") ? 0 : Integer.parseInt(words[1]));
                return 0;
            }
            case "ad-fail":
                Sandbox.failNextAd(c.rest.isEmpty() ? "nofill" : c.rest);
                return 0;
            case "purchase-fail":
                Sandbox.failNextPurchase(c.rest.isEmpty() ? "fail" : c.rest);
                return 0;
            case "share-fail":
                Sandbox.failNextShare();
                return 0;
            case "prices":
                Sandbox.setPrices(c.rest);
                return 2;
            case "consent":
                Sandbox.setConsentAnswer(c.rest.equals("grant"));
                return 0;
            case "more-refresh":
                Sandbox.refreshMore(c.count, c.secondCount);
                return 2;
            case "gameshow":
                System.out.println("gameshow " + c.nativeMethod + ": " + callGameShow(c));
                return 1;
            case "view-tap": {
                String[] said = PromoSandbox.tap(c.rest.split("\\s+")[0], c.first);
                told(c, said[0].equals("done"), said[1]);
                return 1;
            }
            case "view-close": {
                String[] said = PromoSandbox.close(c.rest);
                told(c, said[0].equals("done"), said[1]);
                return 1;
            }
            case "noads-clear":
                Sandbox.clearOwned();
                return 0;
            case "ads":
                System.out.print(Sandbox.describe());
                return 0;
            case "attribution":
                Sandbox.reportAttribution(c.rest);
                System.out.println("attribution reported as \"attr\": " + c.rest);
                return 2;
            case "notifications":
                System.out.print(Notifications.list());
                return 0;
            case "cloud": {
                // One that waits for its result is awaited frame by frame.
                String said = CloudSandbox.start(c);
                if (said != null) {
                    System.out.print(said);
                } else {
                    cloudAwaited = c;
                    cloudWaited = 0;
                }
                return 0;
            }
            case "snapshot":
                snapshot(c.rest);
                return 0;
            case "help":
                System.out.print(HostCommand.usage());
                return 0;
            default: // dump
                return 0;
        }
    }
}
