package puzzle.harness;

import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/**
 * One command of the desktop host, from a script line or the terminal, parsed and checked before it
 * runs: its name, its line, and its arguments in the form the command takes.
 */
final class HostCommand {
    /** The longest "wait", in seconds, and the most "frames" one command may run. */
    static final double MAX_WAIT = 600;
    static final int MAX_FRAMES = 36000;
    /** The most moves of one "play-pair". */
    static final int MAX_MOVES = 10000;
    /** The longest "background SECONDS" (about 30 years), so the clocks stay far from overflowing. */
    static final double MAX_AWAY = 1e9;

    /** Command, its arguments, what it does. */
    private static final String[][] TABLE = {
        {"tap", "X Y", "taps a design point"},
        {"tap-text", "TEXT", "taps the node showing TEXT (exactly, else the topmost one containing it)"},
        {"tap-picture", "NAME",
            "taps the topmost button or menu item showing the picture NAME (a file name, or its path)"},
        {"tap-cell", "ROW COL",
            "taps a cell of the board once it takes input, scrolling its row into view first"},
        {"drag", "X1 Y1 X2 Y2",
            "drags a finger from one design point to the other, a step a frame, as a swipe does"},
        {"play-pair", "[N]",
            "plays N moves (default 1) as a player following the hint: the first open pair, else the add button;"
                + " stops at a move the board does not make"},
        {"expect", "TEXT", "fails the run unless a visible node shows TEXT"},
        {"expect-gone", "TEXT", "fails the run while a visible node shows TEXT"},
        {"expect-picture", "NAME",
            "fails the run unless a visible node shows the picture NAME (a file name, or its path)"},
        {"expect-gone-picture", "NAME", "fails the run while a visible node shows the picture NAME"},
        {"open", "OPERATION [NUMBERS]",
            "opens a screen through its factory operation (for screens play cannot reach yet)"},
        {"back", "", "the back key"},
        {"wait", "SECONDS", "runs the frames of that many seconds (at most 600)"},
        {"frames", "N", "runs N frames (at most 36000)"},
        {"background", "[SECONDS]", "the app goes to the background, its clocks moved that far ahead"},
        {"foreground", "", "the app comes back"},
        {"dump", "", "shows the screen"},
        {"snapshot", "FILE", "writes a PNG picture of the screen (at the frame size) to FILE"},
        {"play-ad", "reward|interstitial",
            "asks for an ad as a reward button (a video, or an interstitial in its place) or a game's end does"},
        {"buy", "PRODUCT", "starts the store purchase of a product, as a buy button does"},
        {"ad-ready", "KIND none|1|2|4",
            "the ad of KIND (interstitial, video, bbanner, native) is ready at that grade, or not at all"},
        {"ad-fail", "[nofill|noreward|noshow]",
            "the next full-screen ad fails so (default nofill); noshow: the show is never answered"},
        {"purchase-fail", "[fail|cancel|no-id|no-time]",
            "the next purchase fails (default) or is cancelled, or succeeds without its product id or time"},
        {"share-fail", "", "the next share through the share sheet answers that it was not completed"},
        {"prices", "TEXT", "the store's price list from now on, sent at once"},
        {"consent", "grant|refuse", "how the ad consent form is answered"},
        {"more-refresh", "A B", "the more-games list reports a refresh with the counts A and B"},
        {"gameshow", "METHOD [ARGS]",
            "calls a native of the Java class OrvaneGameShow as the app does, one word an argument (\"\" the empty"
                + " text), and prints its answer"},
        {"view-tap", "screen|stickee|banner|more [N]",
            "taps the cross-promotion view (the more-games view's game N, from 1, default 1)"},
        {"view-close", "screen|stickee|more", "closes the cross-promotion view"},
        {"noads-clear", "", "the store forgets every owned product"},
        {"ads", "", "prints the ready grades and the state of each ad slot"},
        {"attribution", "JSON", "the attribution service learns the install's attribution late"},
        {"notifications", "", "lists the local notifications the app has scheduled and not cancelled"},
        {"cloud", "start ID|login USER TOKEN|push TEXT [manual]|pull|device-push ID TEXT|device-pull ID",
            "drives cloud save as the app's Java part does and prints each result"},
        {"help", "", "lists the commands"},
        {"quit", "", "ends the app"},
    };
    private static final Map<String, String[]> BY_NAME = new LinkedHashMap<>();

    static {
        for (String[] row : TABLE) {
            BY_NAME.put(row[0], row);
        }
    }

    final String name;
    final String text;
    /** Where it came from, for messages: "script line 4" or "line 4". */
    final String where;
    /** The rest of the line after the name, trimmed. */
    final String rest;
    double x;
    double y;
    /** A drag's end point. */
    double toX;
    double toY;
    int first;
    int second;
    long count;
    long secondCount;
    double seconds;
    /** A "cloud" command: its operation, its id (app, Facebook user or device), its text and flag. */
    String cloudOperation;
    String cloudId = "";
    String cloudText = "";
    boolean cloudManual;
    /** A "gameshow" command's native and its arguments, converted to its parameter types. */
    String nativeMethod;
    final List<Object> nativeArgs = new ArrayList<>();

    private HostCommand(String name, String text, String where, String rest) {
        this.name = name;
        this.text = text;
        this.where = where;
        this.rest = rest;
    }

    /** Null for a blank line or a comment. */
    static HostCommand parse(String line, String where) throws BadInput {
        String text = line.trim();
        if (text.isEmpty() || text.startsWith("#")) {
            return null;
        }
        String[] words = text.split("\\s+", 2);
        String name = words[0];
        String rest = words.length > 1 ? words[1].trim() : "";
        if (!BY_NAME.containsKey(name)) {
            throw new BadInput(where + ": unknown command " + name + "; did you mean "
                + BadInput.nearest(name, BY_NAME.keySet()) + "? (help lists the commands)");
        }
        HostCommand c = new HostCommand(name, text, where, rest);
        c.check();
        return c;
    }

    static String usage() {
        StringBuilder out = new StringBuilder("commands:\n");
        for (String[] row : TABLE) {
            String head = row[0] + (row[1].isEmpty() ? "" : " " + row[1]);
            out.append(String.format("  %-28s %s%n", head, row[2]));
        }
        return out.toString();
    }

    private BadInput bad(String message) {
        String[] row = BY_NAME.get(name);
        return new BadInput(where + ": " + name + ": " + message + " (" + name
            + (row[1].isEmpty() ? "" : " " + row[1]) + ")");
    }

    private void check() throws BadInput {
        String[] words = rest.isEmpty() ? new String[0] : rest.split("\\s+");
        switch (name) {
            case "tap":
                needWords(words, 2);
                x = number(words[0], "X");
                y = number(words[1], "Y");
                break;
            case "tap-text":
            case "tap-picture":
            case "expect":
            case "expect-gone":
            case "expect-picture":
            case "expect-gone-picture":
                if (rest.isEmpty()) {
                    throw bad("which " + (name.endsWith("picture") ? "picture" : "text") + "?");
                }
                break;
            case "drag":
                needWords(words, 4);
                x = number(words[0], "X1");
                y = number(words[1], "Y1");
                toX = number(words[2], "X2");
                toY = number(words[3], "Y2");
                break;
            case "tap-cell":
                needWords(words, 2);
                first = whole(words[0], "ROW", 0, Integer.MAX_VALUE);
                second = whole(words[1], "COL", 0, Integer.MAX_VALUE);
                break;
            case "play-pair":
                if (words.length > 1) {
                    throw bad("takes at most one number");
                }
                first = words.length == 0 ? 1 : whole(words[0], "N", 1, MAX_MOVES);
                break;
            case "open":
                if (rest.isEmpty()) {
                    throw bad("which screen?");
                }
                break;
            case "attribution":
                if (rest.isEmpty()) {
                    throw bad("give the attribution JSON, for example attribution {\"adid\":\"a1b2\"}");
                }
                break;
            case "wait":
                needWords(words, 1);
                seconds = number(words[0], "SECONDS");
                if (seconds < 0 || seconds > MAX_WAIT) {
                    throw bad("waits 0 to " + (long) MAX_WAIT + " seconds, not " + words[0]);
                }
                break;
            case "frames":
                needWords(words, 1);
                first = whole(words[0], "N", 1, MAX_FRAMES);
                break;
            case "background":
                if (words.length > 1) {
                    throw bad("takes at most one number");
                }
                seconds = words.length == 0 ? -1 : number(words[0], "SECONDS");
                if (words.length == 1 && (seconds < 0 || seconds > MAX_AWAY)) {
                    throw bad("the time away is 0 to " + (long) MAX_AWAY + " seconds, not " + words[0]);
                }
                break;
            case "ad-fail":
                optionalChoice(words, "nofill|noreward|noshow");
                break;
            case "purchase-fail":
                optionalChoice(words, "fail|cancel|no-id|no-time");
                break;
            case "play-ad":
                needWords(words, 1);
                choice(words[0], "reward|interstitial");
                break;
            case "consent":
                needWords(words, 1);
                choice(words[0], "grant|refuse");
                break;
            case "ad-ready":
                needWords(words, 2);
                choice(words[0], "interstitial|video|bbanner|native");
                choice(words[1], "none|1|2|4");
                break;
            case "buy":
                needWords(words, 1);
                break;
            case "prices":
                if (rest.isEmpty()) {
                    throw bad("give the price list, for example prices {\"kolibo.coin1\":\"$0.99\"}");
                }
                break;
            case "cloud":
                checkCloud(words);
                break;
            case "snapshot":
                // A missing or bad FILE is told when it runs, and the run goes on.
                break;
            case "gameshow":
                checkGameShow(words);
                break;
            case "view-tap":
                if (words.length == 0 || words.length > 2) {
                    throw bad("takes the view and, for more, the game's number");
                }
                choice(words[0], "screen|stickee|banner|more");
                if (words.length == 2 && !words[0].equals("more")) {
                    throw bad("only the more-games view takes a game's number");
                }
                first = words.length == 2 ? whole(words[1], "N", 1, Integer.MAX_VALUE) : 1;
                break;
            case "view-close":
                needWords(words, 1);
                choice(words[0], "screen|stickee|more");
                break;
            case "more-refresh":
                needWords(words, 2);
                count = count(words[0], "A");
                secondCount = count(words[1], "B");
                break;
            default:
                if (words.length > 0) {
                    throw bad("takes no arguments");
                }
                break;
        }
    }

    private void checkCloud(String[] words) throws BadInput {
        if (words.length == 0) {
            throw bad("which operation?");
        }
        cloudOperation = words[0];
        // The text is the rest of the line as typed, after the operation (and the device id).
        String afterOperation = rest.substring(words[0].length()).trim();
        switch (cloudOperation) {
            case "start":
            case "device-pull":
                cloudWords(words, 2, cloudOperation.equals("start") ? "the app id" : "the device id");
                cloudId = words[1];
                break;
            case "login":
                cloudWords(words, 3, "the Facebook user id and token");
                cloudId = words[1];
                cloudText = words[2];
                break;
            case "pull":
                cloudWords(words, 1, "nothing more");
                break;
            case "push":
                if (words.length < 2) {
                    throw bad("push takes the text to save");
                }
                cloudManual = words.length > 2 && words[words.length - 1].equals("manual");
                cloudText = cloudManual
                    ? afterOperation.substring(0, afterOperation.length() - "manual".length()).trim()
                    : afterOperation;
                break;
            case "device-push":
                if (words.length < 3) {
                    throw bad("device-push takes the device id and the text to save");
                }
                cloudId = words[1];
                cloudText = afterOperation.substring(words[1].length()).trim();
                break;
            default:
                throw bad(
                    "takes start, login, push, pull, device-push or device-pull, not " + cloudOperation);
        }
    }

    /** The app's Java part calls these; a script gives each argument as one word. */
    private void checkGameShow(String[] words) throws BadInput {
        if (words.length == 0) {
            throw bad("which native?");
        }
        Class<?> facade = StandInRegistry.find("OrvaneGameShow");
        Method found = null;
        List<String> names = new ArrayList<>();
        for (Method m : facade == null ? new Method[0] : facade.getDeclaredMethods()) {
            if (Modifier.isNative(m.getModifiers())) {
                names.add(m.getName());
                if (m.getName().equals(words[0])) {
                    found = m;
                }
            }
        }
        if (found == null) {
            throw bad("no native " + words[0] + " of OrvaneGameShow"
                + (names.isEmpty() ? "" : "; did you mean " + BadInput.nearest(words[0], names) + "?"));
        }
        nativeMethod = words[0];
        Class<?>[] types = found.getParameterTypes();
        if (words.length - 1 != types.length) {
            throw bad(nativeMethod + " takes " + types.length
                + (types.length == 1 ? " argument" : " arguments") + ", not " + (words.length - 1));
        }
        for (int i = 0; i < types.length; i++) {
            String word = words[i + 1];
            String what = nativeMethod + "'s argument " + (i + 1);
            if (types[i] == String.class) {
                nativeArgs.add(word.equals("\"\"") ? "" : word);
            } else if (types[i] == boolean.class) {
                if (!word.matches("true|false")) {
                    throw bad(what + " is true or false, not " + word);
                }
                nativeArgs.add(Boolean.parseBoolean(word));
            } else if (types[i] == int.class) {
                nativeArgs.add(whole(word, what, Integer.MIN_VALUE, Integer.MAX_VALUE));
            } else {
                throw bad(
                    nativeMethod + " takes what a script cannot give (" + types[i].getSimpleName() + ")");
            }
        }
    }

    private void cloudWords(String[] words, int count, String what) throws BadInput {
        if (words.length != count) {
            throw bad(words[0] + " takes " + what);
        }
    }

    private void choice(String word, String choices) throws BadInput {
        if (!word.matches(choices)) {
            throw bad("takes " + choices.replace("|", ", ") + ", not " + word);
        }
    }

    private void optionalChoice(String[] words, String choices) throws BadInput {
        if (words.length > 1) {
            throw bad("takes at most one of " + choices.replace("|", ", "));
        }
        if (words.length == 1) {
            choice(words[0], choices);
        }
    }

    /** A count of the Java side: a whole number from 0 up, as a long. */
    private long count(String word, String what) throws BadInput {
        try {
            long value = Long.parseLong(word);
            if (value >= 0) {
                return value;
            }
        } catch (NumberFormatException e) {
            // told below
        }
        throw bad(what + " is a whole number from 0 up, not " + word);
    }

    private void needWords(String[] words, int count) throws BadInput {
        if (words.length != count) {
            throw bad("takes " + count + (count == 1 ? " argument" : " arguments") + ", not " + words.length);
        }
    }

    private double number(String word, String what) throws BadInput {
        try {
            double value = Double.parseDouble(word);
            if (Double.isFinite(value) && !word.matches(".*[a-zA-Z].*")) {
                return value;
            }
        } catch (NumberFormatException e) {
            // told below
        }
        throw bad(what + " is a number, not " + word);
    }

    private int whole(String word, String what, int low, int high) throws BadInput {
        try {
            long value = Long.parseLong(word);
            if (value >= low && value <= high) {
                return (int) value;
            }
        } catch (NumberFormatException e) {
            // told below
        }
        throw bad(what + " is a whole number from " + low
            + (high == Integer.MAX_VALUE ? " up" : " to " + high) + ", not " + word);
    }
}
