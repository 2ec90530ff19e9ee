package puzzle.harness;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;
import java.util.Map;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.atomic.AtomicInteger;

/**
 * The cross-promotion's Java part in the desktop host, as the app's own would behave: the responder
 * agrees to every fetch and show but the start interstitial's, and forwards the more-games counts to
 * the game; the ad layer shows the cross-promotion interstitial through the façade's native and tells
 * the game when it has closed; the four views print what they are handed and report what a person
 * meets (the interstitial view asks whether to show, shows, and closes three steps later), and the host
 * commands view-tap and view-close raise their taps and closes.
 *
 * <p>Natives are called from the callback thread, never from inside the call that reached Java.
 */
final class PromoSandbox {
    private static final long STEP_MS = 100;

    /** The interstitial view's item (the JSON it was handed) and whether it shows; a show's number. */
    private static volatile String screenItem = "{}";
    private static volatile boolean screenShowing;
    private static final AtomicInteger screenShows = new AtomicInteger();
    /** The floating icon's eight values, as handed. */
    private static volatile List<Object> stickee = Collections.emptyList();
    private static volatile boolean stickeeShowing;
    /** The banner's item (its JSON) and whether the view is visible. */
    private static volatile String bannerItem = "{}";
    private static volatile boolean bannerVisible;
    /** The more-games view's five parallel lists, as handed. */
    private static volatile List<Object> more = Collections.emptyList();
    private static volatile boolean moreShowing;
    /** A cross-promotion interstitial the ad layer showed and whose close the game waits for. */
    private static final AtomicBoolean closeAwaited = new AtomicBoolean();

    private PromoSandbox() {}

    static void reset() {
        screenItem = "{}";
        screenShowing = false;
        screenShows.incrementAndGet();
        stickee = Collections.emptyList();
        stickeeShowing = false;
        bannerItem = "{}";
        bannerVisible = false;
        more = Collections.emptyList();
        moreShowing = false;
        closeAwaited.set(false);
    }

    static void install() {
        Script.setBehaviour("OrvaneGameShowResponder", "shouldDisplayInterstitial", (m, a) -> true);
        Script.setBehaviour("OrvaneGameShowResponder", "shouldDisplayStartInterstitial", (m, a) -> false);
        Script.setBehaviour("OrvaneGameShowResponder", "shouldDisplayMore", (m, a) -> true);
        Script.setBehaviour("OrvaneGameShowResponder", "didCloseInterstitial", (m, a) -> {
            if (closeAwaited.getAndSet(false)) {
                post(() -> invoke("UnityMessenger", "onInterstitalDidCloseN"));
            }
            return null;
        });
        Script.setBehaviour("OrvaneGameShowResponder", "didRefreshMore", (m, a) -> {
            Object total = a[0];
            Object ready = a[1];
            post(() -> invoke("UnityMessenger", "onMoreDidRefreshN", total, ready));
            return null;
        });
        Script.setBehaviour("QXJni", "showOrvaneInterstitialOnly", (m, a) -> {
            post(PromoSandbox::showInterstitial);
            return null;
        });
        installLinks();
        installScreen();
        installStickee();
        installBanner();
        installMore();
    }

    /**
     * What the app's Java part sends out for a promoted app: an attribution link (its kind told by its
     * template: impression or click) and the store page it opens, a line each.
     */
    private static void installLinks() {
        Script.setBehaviour("UnityAdjust", "adjustTrackUrl", (m, a) -> {
            String kind = String.valueOf(a[0]).contains("/impression/") ? "impression" : "click";
            Sandbox.println("attribution " + kind + ": tracker " + a[1] + ", campaign " + a[2] + ", adgroup "
                + a[3] + ", creative " + a[4]);
            return null;
        });
        Script.setBehaviour("NBHelper", "openStoreURL", (m, a) -> {
            Sandbox.println("store page of " + a[0] + ": " + a[1]);
            return null;
        });
    }

    /** The ad layer's cross-promotion interstitial: the façade's, else closed at once. */
    private static void showInterstitial() {
        if (!Boolean.TRUE.equals(invoke("OrvaneGameShow", "hasInterstitial"))) {
            Sandbox.println("cross-promotion interstitial: none held, closed at once");
            invoke("UnityMessenger", "onInterstitalDidCloseN");
            return;
        }
        closeAwaited.set(true);
        invoke("OrvaneGameShow", "showInterstitial", "");
    }

    private static void installScreen() {
        Script.setBehaviour("NBScreenShower", "setAppScreenItemByJson", (m, a) -> {
            screenItem = String.valueOf(a[0]);
            Sandbox.println("interstitial view gets " + describe(screenItem));
            return null;
        });
        Script.setBehaviour("NBScreenShower", "doShow", (m, a) -> {
            String item = screenItem;
            int show = screenShows.incrementAndGet();
            post(() -> {
                if (!Boolean.TRUE.equals(invoke("NBScreenShower", "shouldDisplay", item))) {
                    Sandbox.println("interstitial view not shown: the app declined it");
                    return;
                }
                screenShowing = true;
                Sandbox.println("interstitial view shows " + describe(item));
                invoke("NBScreenShower", "onDisplay", item);
                Sandbox.schedule(3 * STEP_MS, () -> post(() -> {
                    if (screenShows.get() == show) {
                        closeScreen();
                    }
                }));
            });
            return null;
        });
    }

    private static void closeScreen() {
        String item = screenItem;
        screenShowing = false;
        screenShows.incrementAndGet();
        Sandbox.println("interstitial view closed");
        invoke("NBScreenShower", "onClose", item);
    }

    private static void installStickee() {
        Script.setBehaviour("NBStickeeShower", "setAppStickeeItemByList", (m, a) -> {
            stickee = new ArrayList<>(Arrays.asList(a));
            Sandbox.println("floating icon view gets " + a[0] + " (image " + a[1] + ")");
            return null;
        });
        Script.setBehaviour("NBStickeeShower", "show", (m, a) -> {
            stickeeShowing = true;
            Sandbox.println("floating icon view shows");
            return null;
        });
        Script.setBehaviour("NBStickeeShower", "hide", (m, a) -> {
            stickeeShowing = false;
            Sandbox.println("floating icon view hidden");
            return null;
        });
        Script.setBehaviour("NBStickeeShower", "setPosition", (m, a) -> {
            Sandbox.println("floating icon view at position " + a[0]);
            return null;
        });
    }

    private static void installBanner() {
        Script.setBehaviour("NBBannerShower", "isVisible", (m, a) -> bannerVisible);
        Script.setBehaviour("NBBannerShower", "setItem", (m, a) -> {
            bannerItem = String.valueOf(a[0]);
            Sandbox.println("banner view gets " + describe(bannerItem));
            return null;
        });
        Script.setBehaviour("NBBannerShower", "show", (m, a) -> {
            bannerVisible = true;
            Sandbox.println("banner view shows");
            return null;
        });
        Script.setBehaviour("NBBannerShower", "hide", (m, a) -> {
            bannerVisible = false;
            Sandbox.println("banner view hidden" + (Boolean.TRUE.equals(a[0]) ? " and destroyed" : ""));
            return null;
        });
        Script.setBehaviour("NBBannerShower", "setPos", (m, a) -> {
            Sandbox.println("banner view placed (" + a[0] + ", " + a[1] + ")");
            return null;
        });
        Script.setBehaviour("NBBannerShower", "switchContent", (m, a) -> {
            Sandbox.println("banner view shows the line " + a[0]);
            return null;
        });
    }

    private static void installMore() {
        Script.setBehaviour("NBMoreShower", "setAppMoreItemsByList", (m, a) -> {
            more = new ArrayList<>(Arrays.asList(a));
            Sandbox.println(
                "more-games view gets " + moreCount() + " games: " + String.join(", ", texts(a[3])));
            return null;
        });
        Script.setBehaviour("NBMoreShower", "show", (m, a) -> {
            post(() -> {
                if (!Boolean.TRUE.equals(invoke("NBMoreShower", "shouldDisplay"))) {
                    Sandbox.println("more-games view not shown: the app declined it");
                    return;
                }
                moreShowing = true;
                Sandbox.println("more-games view shows");
                invoke("NBMoreShower", "onDisplay");
            });
            return null;
        });
    }

    // --- Host commands ------------------------------------------------------------------------------

    /**
     * A tap on a view (screen, stickee, banner, more; entry, from 1, of the more-games list): what it
     * raised, and whether the view was there to be tapped.
     */
    static String[] tap(String view, int entry) {
        switch (view) {
            case "screen": {
                if (!screenShowing) {
                    return miss("no interstitial view shows");
                }
                String item = screenItem;
                post(() -> invoke("NBScreenShower", "onClick", item));
                return told("interstitial view tapped: " + describe(item));
            }
            case "stickee": {
                List<Object> values = stickee;
                if (!stickeeShowing || values.size() != 8) {
                    return miss("no floating icon view shows");
                }
                post(() -> invoke("NBStickeeShower", "onClick", values.toArray()));
                return told("floating icon view tapped: " + values.get(0));
            }
            case "banner": {
                if (!bannerVisible) {
                    return miss("no banner view shows");
                }
                Map<String, Object> item = object(bannerItem);
                Object[] values = {text(item.get("package")), text(item.get("image_url")),
                    text(item.get("store_url")), number(item.get("c_tag")), text(item.get("name")),
                    text(item.get("button"))};
                post(() -> invoke("NBBannerShower", "onClick", values));
                return told("banner view tapped: " + values[0]);
            }
            default: {
                List<Object> lists = more;
                if (!moreShowing) {
                    return miss("no more-games view shows");
                }
                if (entry > moreCount()) {
                    return miss("the more-games view shows " + moreCount() + " games, not " + entry);
                }
                int i = entry - 1;
                Object[] values = {texts(lists.get(0)).get(i), texts(lists.get(1)).get(i),
                    texts(lists.get(2)).get(i), texts(lists.get(3)).get(i), numbers(lists.get(4)).get(i)};
                post(() -> invoke("NBMoreShower", "onClick", values));
                return told("more-games view tapped: game " + entry + ", " + values[0]);
            }
        }
    }

    /** A person closes a view (screen, stickee, more). */
    static String[] close(String view) {
        switch (view) {
            case "screen":
                if (!screenShowing) {
                    return miss("no interstitial view shows");
                }
                post(PromoSandbox::closeScreen);
                return told("interstitial view closing");
            case "stickee": {
                List<Object> values = stickee;
                if (!stickeeShowing || values.size() != 8) {
                    return miss("no floating icon view shows");
                }
                stickeeShowing = false;
                post(() -> invoke("NBStickeeShower", "onClose", values.toArray()));
                return told("floating icon view closed");
            }
            default:
                if (!moreShowing) {
                    return miss("no more-games view shows");
                }
                moreShowing = false;
                post(() -> invoke("NBMoreShower", "onClose"));
                return told("more-games view closed");
        }
    }

    // --- Helpers ------------------------------------------------------------------------------------

    private static String[] told(String line) {
        return new String[] {"done", line};
    }

    private static String[] miss(String line) {
        return new String[] {"missed", line};
    }

    private static void post(Runnable task) {
        JavaThreads.post(task);
    }

    private static Object invoke(String cls, String method, Object... args) {
        return Natives.invoke(cls, method, new ArrayList<>(Arrays.asList(args)));
    }

    private static int moreCount() {
        List<Object> lists = more;
        return lists.isEmpty() ? 0 : texts(lists.get(0)).size();
    }

    /** An item's JSON as one short line: its package and name. */
    private static String describe(String json) {
        Map<String, Object> item = object(json);
        String name = text(item.get("name"));
        return (text(item.get("package")).isEmpty() ? "an item without package" : text(item.get("package")))
            + (name.isEmpty() ? "" : " (\"" + name + "\")");
    }

    @SuppressWarnings("unchecked")
    private static Map<String, Object> object(String json) {
        try {
            Object value = Json.parse(json);
            if (value instanceof Map) {
                return (Map<String, Object>) value;
            }
        } catch (RuntimeException e) {
            // not JSON: an item without anything
        }
        return Collections.emptyMap();
    }

    private static String text(Object value) {
        return value == null ? "" : String.valueOf(value);
    }

    private static int number(Object value) {
        return value instanceof Number ? ((Number) value).intValue() : 0;
    }

    /** The texts of a String[] as handed to a view (a null entry as ""). */
    private static List<String> texts(Object array) {
        List<String> out = new ArrayList<>();
        if (array instanceof Object[]) {
            for (Object o : (Object[]) array) {
                out.add(text(o));
            }
        }
        return out;
    }

    private static List<Integer> numbers(Object array) {
        List<Integer> out = new ArrayList<>();
        if (array instanceof int[]) {
            for (int n : (int[]) array) {
                out.add(n);
            }
        }
        return out;
    }
}
