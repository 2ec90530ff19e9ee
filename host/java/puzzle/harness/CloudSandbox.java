package puzzle.harness;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.concurrent.LinkedBlockingQueue;

/**
 * The desktop host's cloud save: the app's Java part as the "cloud" commands play it. Each command
 * calls a native of OrvaneCloud; the five result callbacks print what they are told ("cloud pull:
 * {...}"), and a command that expects a result waits for it, ten seconds of the host's frames at most
 * (virtual ones in a script), so that it shows under the command.
 */
final class CloudSandbox {
    private static final int WAIT_SECONDS = 10;
    /** Callback, and the command's word it answers. */
    private static final String[][] CALLBACKS = {{"onCloudAuth", "login"}, {"onCloudPullData", "pull"},
        {"onCloudPushData", "push"}, {"onCloudPullDeviceData", "device-pull"},
        {"onCloudPushDeviceData", "device-push"}};

    private static final LinkedBlockingQueue<String> results = new LinkedBlockingQueue<>();

    private CloudSandbox() {}

    static void install() {
        for (String[] callback : CALLBACKS) {
            String word = callback[1];
            Script.setBehaviour("OrvaneCloud", callback[0], (m, a) -> {
                String line = "cloud " + word + ": " + a[0];
                Sandbox.println(line);
                results.add(line);
                return null;
            });
        }
    }

    /**
     * Starts a checked "cloud" command: what to print when it is done at once, or null when it waits
     * for its result (awaited).
     */
    static String start(HostCommand c) {
        results.clear();
        switch (c.cloudOperation) {
            case "start":
                Natives.invoke("OrvaneCloud", "start", list(c.cloudId));
                return "cloud started with the app id " + c.cloudId + "\n";
            case "login":
                Natives.invoke("OrvaneCloud", "authFacebook", list(c.cloudId, c.cloudText));
                break;
            case "push":
                Natives.invoke("OrvaneCloud", "pushData", list(c.cloudText, c.cloudManual));
                break;
            case "pull":
                Natives.invoke("OrvaneCloud", "pullData", list());
                break;
            case "device-push":
                Natives.invoke("OrvaneCloud", "pushDeviceData", list(c.cloudId, c.cloudText));
                break;
            default: // device-pull
                Natives.invoke("OrvaneCloud", "pullDeviceData", list(c.cloudId));
                break;
        }
        return null;
    }

    /**
     * Once a frame while the command waits, after `frames` frames of waiting: null until its result has
     * come or the wait has run out, then what to print after the result the callback printed.
     */
    static String awaited(HostCommand c, int frames) {
        if (results.poll() != null) {
            return "";
        }
        if (frames < WAIT_SECONDS * 60) {
            return null;
        }
        return "cloud " + c.cloudOperation + ": no result within " + WAIT_SECONDS
            + " s (a push waits behind the one on the way)\n";
    }

    private static List<Object> list(Object... values) {
        return new ArrayList<>(Arrays.asList(values));
    }
}
