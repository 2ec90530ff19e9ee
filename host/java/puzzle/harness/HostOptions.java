package puzzle.harness;

import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.time.LocalDateTime;
import java.time.ZoneId;
import java.time.format.DateTimeParseException;
import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/**
 * The desktop host's start-up options, each checked when it is read, before anything starts. The
 * player-data assignments are checked again by the native side once the product is loaded, against
 * the key tables.
 */
final class HostOptions {
    /** The largest side of the frame, in pixels. */
    static final int MAX_SIDE = 16384;

    /** Option, its argument ("" for none), what it does. */
    private static final String[][] TABLE = {
        {"--script", "FILE", "runs the commands of FILE (checked whole before the start), then quits"},
        {"--fresh", "", "an empty data folder of this run, removed at the end"},
        {"--data", "DIR",
            "the data folder (else ~/.local/share/number-puzzle); a second run on it meets the same player"},
        {"--size", "WxH", "the frame size in pixels (default 1080x1920)"},
        {"--snapshots", "DIR", "writes a PNG of the screen after every command as DIR/NNN-command.png"},
        {"--seed", "N", "seeds the engine's random generator and rand() (0 to 4294967295)"},
        {"--clock", "YYYY-MM-DDTHH:MM",
            "the game, SDK device and loopback clocks start at that time of the run's time zone (TZ)"},
        {"--player", "KEY=VALUE",
            "writes a player-data or stored key before the start; KEY=@FILE takes the value from FILE; repeatable"},
        {"--tutorial-done", "", "the first-game tutorial counts as done (--player GAME_GUIDED=true)"},
        {"--saved-game", "FILE", "the saved game to continue (--player GAME_DATA=@FILE)"},
        {"--data-file", "NAME=FILE",
            "copies FILE into the data folder as NAME before the start (statisticsdata.json=FILE); repeatable"},
        {"--app-config", "FILE", "the app configuration of this run: packaged, served and so cached"},
        {"--test-switches", "FILE",
            "FILE is the developer switches (\"test.json\") of this run, in a folder of its own on the file search"},
        {"--app-version", "TEXT", "the app version the Java side reports (default the build's version name)"},
        {"--consent", "", "the ad consent form is needed"},
        {"--trace-java", "", "prints every Java call"},
        {"--help", "", "prints this and exits"},
    };

    String script;
    String data;
    boolean fresh;
    boolean consent;
    boolean traceJava;
    boolean help;
    int width = 1080;
    int height = 1920;
    Long seed;
    /** Epoch seconds the clocks start at (--clock), or null for the real time. */
    Long clock;
    final List<String> players = new ArrayList<>();
    /** The files to copy into the data folder (--data-file), by the name they take there. */
    final Map<String, Path> dataFiles = new LinkedHashMap<>();
    Path appConfig;
    /** The developer switches of the run (--test-switches), or null. */
    Path testSwitches;
    String appVersion;
    /** Where a picture goes after every command (--snapshots), or null. */
    String snapshots;

    static HostOptions parse(String[] args) throws BadInput {
        Map<String, String[]> known = new LinkedHashMap<>();
        for (String[] row : TABLE) {
            known.put(row[0], row);
        }
        HostOptions o = new HostOptions();
        for (int i = 0; i < args.length; i++) {
            String name = args[i];
            String[] row = known.get(name);
            if (row == null) {
                throw new BadInput("unknown option " + name + "; did you mean "
                    + BadInput.nearest(name, known.keySet()) + "? (--help lists the options)");
            }
            String value = null;
            if (!row[1].isEmpty()) {
                if (i + 1 >= args.length) {
                    throw new BadInput(name + " needs " + row[1]);
                }
                value = args[++i];
            }
            switch (name) {
                case "--script":
                    o.script = readableFile(name, value).toString();
                    break;
                case "--fresh":
                    o.fresh = true;
                    break;
                case "--data":
                    if (value.isEmpty()) {
                        throw new BadInput("--data needs a folder");
                    }
                    if (Files.exists(Paths.get(value)) && !Files.isDirectory(Paths.get(value))) {
                        throw new BadInput("--data: " + value + " is a file, not a folder");
                    }
                    o.data = value;
                    break;
                case "--size":
                    o.size(value);
                    break;
                case "--snapshots":
                    // A folder that cannot be used is told at the start, and the run goes on without.
                    o.snapshots = value;
                    break;
                case "--seed":
                    o.seed = seed(value);
                    break;
                case "--clock":
                    o.clock = clock(value);
                    break;
                case "--player":
                    o.players.add(value);
                    break;
                case "--tutorial-done":
                    o.players.add("GAME_GUIDED=true");
                    break;
                case "--saved-game":
                    o.players.add("GAME_DATA=@" + readableFile(name, value));
                    break;
                case "--data-file":
                    o.dataFile(value);
                    break;
                case "--app-config":
                    o.appConfig = readableFile(name, value);
                    break;
                case "--test-switches":
                    o.testSwitches = readableFile(name, value);
                    break;
                case "--app-version":
                    if (value.isEmpty()) {
                        throw new BadInput("--app-version needs a version, not an empty text");
                    }
                    o.appVersion = value;
                    break;
                case "--consent":
                    o.consent = true;
                    break;
                case "--trace-java":
                    o.traceJava = true;
                    break;
                case "--help":
                    o.help = true;
                    break;
                default:
                    throw new IllegalStateException("an option of the table without its case: " + name);
            }
        }
        if (o.fresh && o.data != null) {
            throw new BadInput("--fresh and --data both name the data folder: give one of them");
        }
        return o;
    }

    static String usage() {
        StringBuilder out = new StringBuilder("usage: run.sh [OPTION]...\noptions:\n");
        for (String[] row : TABLE) {
            String head = row[0] + (row[1].isEmpty() ? "" : " " + row[1]);
            out.append(String.format("  %-20s %s%n", head, row[2]));
        }
        return out.toString();
    }

    private static Path readableFile(String option, String value) throws BadInput {
        Path path = Paths.get(value).toAbsolutePath();
        if (!Files.isRegularFile(path) || !Files.isReadable(path)) {
            throw new BadInput(option + ": cannot read the file " + value);
        }
        return path;
    }

    /** NAME=FILE: NAME is a plain file name of the data folder, FILE a file that can be read. */
    private void dataFile(String value) throws BadInput {
        int equals = value.indexOf('=');
        if (equals < 0) {
            throw new BadInput("--data-file takes NAME=FILE, not " + value);
        }
        String name = value.substring(0, equals);
        if (name.isEmpty() || name.equals(".") || name.contains("/") || name.contains("\\")
            || name.contains("..")) {
            throw new BadInput("--data-file: " + (name.isEmpty() ? "an empty name" : "the name " + name)
                + " is not a plain file name of the data folder (no /, no ..)");
        }
        dataFiles.put(name, readableFile("--data-file " + name, value.substring(equals + 1)));
    }

    private void size(String value) throws BadInput {
        String[] sides = value.split("x", -1);
        if (sides.length != 2) {
            throw new BadInput("--size takes WIDTHxHEIGHT in pixels, not " + value);
        }
        width = side(sides[0], value);
        height = side(sides[1], value);
    }

    private static int side(String text, String whole) throws BadInput {
        try {
            int side = Integer.parseInt(text);
            if (side >= 1 && side <= MAX_SIDE) {
                return side;
            }
        } catch (NumberFormatException e) {
            // told below
        }
        throw new BadInput(
            "--size: each side is a whole number of pixels from 1 to " + MAX_SIDE + ", not " + whole);
    }

    private static long clock(String text) throws BadInput {
        try {
            return LocalDateTime.parse(text).atZone(ZoneId.systemDefault()).toEpochSecond();
        } catch (DateTimeParseException e) {
            throw new BadInput("--clock takes a local date and time YYYY-MM-DDTHH:MM, not " + text);
        }
    }

    private static long seed(String text) throws BadInput {
        try {
            long seed = Long.parseLong(text);
            if (seed >= 0 && seed <= 0xFFFFFFFFL) {
                return seed;
            }
        } catch (NumberFormatException e) {
            // told below
        }
        throw new BadInput("--seed takes a whole number from 0 to 4294967295, not " + text);
    }
}
