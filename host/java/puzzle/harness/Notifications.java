package puzzle.harness;

import java.util.Map;
import java.util.TreeMap;

/**
 * The sandbox's notification service: the local notifications the app has scheduled and not cancelled,
 * keyed by id as a device keys them. Scheduling an id again replaces it; nothing fires here, so a
 * notification stays pending until the app cancels it.
 */
public final class Notifications {
    private static final String[] WEEKDAYS = {
        "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    private static final Map<Integer, String> pending = new TreeMap<>();

    private Notifications() {}

    /** Takes over the notification calls of the app's Java part. */
    public static void install() {
        Script.setBehaviour("QXJni", "setNotificationNew", (m, a) -> {
            put((Integer) a[3], "once in " + a[2] + " s", a[0]);
            return null;
        });
        Script.setBehaviour("QXJni", "setWeekNotification", (m, a) -> {
            int weekday = (Integer) a[2];
            String day = weekday >= 1 && weekday <= 7 ? WEEKDAYS[weekday - 1] : "no weekday";
            put((Integer) a[5], String.format("every %s (%d) at %02d:%02d", day, weekday, a[3], a[4]), a[0]);
            return null;
        });
        Script.setBehaviour("QXJni", "setRepeatingNotification", (m, a) -> {
            put((Integer) a[4], "first in " + a[2] + " s, then every " + a[3] + " s", a[0]);
            return null;
        });
        Script.setBehaviour("QXJni", "cancelNotificationNew", (m, a) -> {
            synchronized (pending) {
                pending.remove((Integer) a[0]);
            }
            return null;
        });
    }

    private static void put(int id, String when, Object text) {
        synchronized (pending) {
            pending.put(id, when + ": " + text);
        }
    }

    /**
     * The pending notifications, a line each in id order ("ID WHEN: TEXT"), after a line that counts them.
     */
    public static String list() {
        synchronized (pending) {
            StringBuilder out = new StringBuilder();
            int count = pending.size();
            out.append(count == 0   ? "no local notification"
                       : count == 1 ? "1 local notification"
                                    : count + " local notifications")
                .append(" pending");
            out.append('\n');
            for (Map.Entry<Integer, String> e : pending.entrySet()) {
                out.append("  ").append(e.getKey()).append(' ').append(e.getValue()).append('\n');
            }
            return out.toString();
        }
    }
}
