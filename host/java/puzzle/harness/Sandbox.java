package puzzle.harness;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.Set;
import java.util.TreeSet;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.function.LongSupplier;

/**
 * The desktop host's Java side: an ad layer and a store that behave like a sandbox, a share that
 * succeeds, a notification service that keeps what is scheduled, the cloud save's Java part
 * (CloudSandbox) and the cross-promotion's (PromoSandbox: the responder, the views and the
 * cross-promotion interstitial).
 *
 * <p>Ads: each of the four kinds (interstitial, rewarded video, big banner, native) is ready at a grade
 * (1 best, 2, 4) or not at all; all load at grade 1 shortly after the start, and a kind asked for
 * (enablePlacementSubs) while not ready loads again. A full-screen show reports shown, completed (a
 * video) and dismissed, a few steps apart; the next show can be told to fail. The banner, the big
 * banner and the native ad keep a state the host prints. Purchases succeed and are owned (persisted in
 * the data folder); the next one can be told to fail or be cancelled, or to answer without its product
 * id or time. Results reach the natives from the callback thread, a few steps apart, as a device's SDKs
 * would deliver them; the steps are of the host's time (HostTime), virtual in a script run.
 *
 * <p>On a device a full-screen ad is an activity of its own: the app is paused while it shows. The host
 * is told (setAppLife) to pause the app before a show and to resume it after the ad closes.
 */
public final class Sandbox {
    private static final long STEP_MS = 100;
    /** The ad kinds in the order "ads" prints them, and their loaded callbacks and placements. */
    private static final String[] KINDS = {"interstitial", "video", "bbanner", "native"};
    private static final String[][] LOADED = {{"onInterstitialLoadedN", "fullscreen_0"},
        {"onRewardedVideoLoadedN", "rewardedvideo_0"}, {"onBbannerLoadedN", "bbanner_0"},
        {"onNativeAdLoadedN", "native_0"}};
    /** What pauses and resumes the app around a full-screen ad. */
    public interface AppLife {
        /** The ad starts covering the app: pause it before the next frame. */
        void leave(String why);

        /** The ad has closed: resume the app before the next frame. */
        void back(String why);
    }

    private static volatile AppLife appLife;
    /** The host's sandbox loads a kind asked for again; a test's ad layer alone never does. */
    private static volatile boolean loadsOnItsOwn;
    /** The device's wall clock in milliseconds, for the store's purchase times. */
    private static volatile LongSupplier deviceMillis = System::currentTimeMillis;
    /** The ways the next full-screen ad or purchase can go wrong ("" for none). */
    private static final Map<String, Integer> grades = new LinkedHashMap<>();
    private static volatile String nextAdFailure = "";
    private static volatile String nextPurchaseFailure = "";
    private static volatile boolean nextShareFails;
    private static volatile boolean needConsent;
    private static volatile boolean consentAnswer = true;
    private static volatile String priceList;
    private static volatile String banner = "hidden";
    private static volatile String bigBanner = "hidden";
    private static volatile String nativeAd = "hidden";
    private static volatile String nativeRect = "";
    private static final Map<String, Boolean> removesAds = new LinkedHashMap<>();
    private static final Set<String> owned = new TreeSet<>();
    private static Path ownershipFile;
    /** Raised by reset(): what was scheduled before it does not arrive after it. */
    private static final AtomicInteger generation = new AtomicInteger();

    static {
        for (String kind : KINDS) {
            grades.put(kind, 0);
        }
    }

    /** The sandbox as a fresh process has it, for the next case of a test program. */
    static void reset() {
        generation.incrementAndGet();
        synchronized (grades) {
            for (String kind : KINDS) {
                grades.put(kind, 0);
            }
        }
        nextAdFailure = "";
        nextPurchaseFailure = "";
        nextShareFails = false;
        needConsent = false;
        consentAnswer = true;
        priceList = null;
        banner = "hidden";
        bigBanner = "hidden";
        nativeAd = "hidden";
        nativeRect = "";
        synchronized (removesAds) {
            removesAds.clear();
            owned.clear();
            ownershipFile = null;
        }
        PromoSandbox.reset();
    }

    /** Runs the task after the delay of the host's time, unless the sandbox was reset meanwhile. */
    static void schedule(long delayMs, Runnable task) {
        int scheduledIn = generation.get();
        HostTime.schedule(delayMs, () -> {
            if (generation.get() == scheduledIn) {
                task.run();
            }
        });
    }

    private Sandbox() {}

    static void println(String line) {
        System.out.println("[sandbox] " + line);
        System.out.flush();
    }

    /** Delivers a native call from the callback thread after some sandbox steps (none: at once). */
    private static void later(int steps, String cls, String method, Object... args) {
        List<Object> list = new ArrayList<>(Arrays.asList(args));
        Runnable call = () -> JavaThreads.post(() -> Natives.invoke(cls, method, list));
        if (steps == 0) {
            call.run();
        } else {
            schedule(steps * STEP_MS, call);
        }
    }

    /** The host's hands on the app's life: set by the desktop host, absent in tests. */
    public static void setAppLife(AppLife life) {
        appLife = life;
    }

    public static void setDeviceClock(LongSupplier millis) {
        deviceMillis = millis;
    }

    /** A full-screen ad opens over the app: paused at once, resumed once the ad has closed. */
    private static void coverApp(String what, int closedAtStep) {
        AppLife life = appLife;
        if (life == null) {
            return;
        }
        life.leave(what + " covers it");
        schedule(closedAtStep * STEP_MS, () -> life.back(what + " closed"));
    }

    // --- Host commands ------------------------------------------------------------------------------

    /**
     * How the next full-screen ad goes. nofill: the ad layer has nothing to fill it, so the interstitial
     * and the video are not ready until they are asked for again; noreward: the video is closed before
     * its reward; noshow: the show is never answered.
     */
    public static void failNextAd(String how) {
        if (how.equals("nofill")) {
            synchronized (grades) {
                grades.put("interstitial", 0);
                grades.put("video", 0);
            }
            println("no fill: no interstitial and no video ready until they are asked for");
            return;
        }
        nextAdFailure = how;
    }

    /** The next share answers that it was not completed. */
    public static void failNextShare() {
        nextShareFails = true;
    }

    /** How the next purchase goes: fail, cancel, no-id or no-time. */
    public static void failNextPurchase(String how) {
        nextPurchaseFailure = how;
    }

    /**
     * The kind (interstitial, video, bbanner, native) is ready at that grade from now on (0: none); a
     * ready kind reports its load from the callback thread.
     */
    public static void setReady(String kind, int grade) {
        int index = Arrays.asList(KINDS).indexOf(kind);
        if (index < 0) {
            throw new IllegalArgumentException("no ad kind " + kind);
        }
        synchronized (grades) {
            grades.put(kind, grade);
        }
        if (grade != 0) {
            later(0, "UnityMessenger", LOADED[index][0], LOADED[index][1], "sandbox");
        }
    }

    /** The store's price list from now on, also sent at once as if a query had just been answered. */
    public static void setPrices(String text) {
        priceList = text;
        later(0, "UnityMessenger", "onProductValidateSucceededN", text);
    }

    /** What the consent form answers. */
    public static void setConsentAnswer(boolean granted) {
        consentAnswer = granted;
    }

    /** The host reports a refresh of the more-games list with its two counts. */
    public static void refreshMore(long first, long second) {
        later(0, "UnityMessenger", "onMoreDidRefreshN", first, second);
    }

    /** Forgets every owned product, as the test panel's clear does. */
    public static void clearOwned() {
        synchronized (removesAds) {
            owned.clear();
            saveOwnership();
        }
    }

    /** The ready grades and the state of each slot, one line each. */
    public static String describe() {
        StringBuilder out = new StringBuilder("ads ready:");
        synchronized (grades) {
            for (String kind : KINDS) {
                int grade = grades.get(kind);
                out.append(' ').append(kind).append(' ').append(grade == 0 ? "none" : String.valueOf(grade));
            }
        }
        out.append("\nbanner: ").append(banner);
        out.append("\nbig banner: ").append(bigBanner);
        out.append("\nnative ad: ").append(nativeAd);
        out.append("\nnext full-screen ad: ").append(nextAdFailure.isEmpty() ? "shows" : nextAdFailure);
        out.append("\nnext purchase: ")
            .append(nextPurchaseFailure.isEmpty() ? "succeeds" : nextPurchaseFailure);
        out.append("\nnext share: ").append(nextShareFails ? "not completed" : "completed");
        out.append("\nconsent: ")
            .append(needConsent ? "needed" : "not needed")
            .append(", answers ")
            .append(consentAnswer ? "grant" : "refuse");
        synchronized (removesAds) {
            out.append("\nowned: ").append(owned.isEmpty() ? "nothing" : String.join(", ", owned));
            out.append(", no-ads ").append(ownsNoAds() ? "owned" : "not owned");
        }
        return out.append('\n').toString();
    }

    /**
     * The attribution service learns the install's attribution after the start: from now on it answers
     * this text, and it reports the change as the data "attr" from the callback thread.
     */
    public static void reportAttribution(String json) {
        Script.setBehaviour("UnityAdjust", "adjustGetAttribution", (m, a) -> json);
        JavaThreads.post(() -> Natives.invoke("UnityMessenger", "onDataDidChangeN", list("attr", json)));
    }

    // --- Installation -------------------------------------------------------------------------------

    /** The desktop host's sandbox: ads and store, the share, the responder and the views. */
    public static void install(String dataDir, boolean consent) {
        needConsent = consent;
        loadsOnItsOwn = true;
        Notifications.install();
        CloudSandbox.install();
        ownershipFile = Paths.get(dataDir, "sandbox-purchases.txt");
        loadOwnership();
        installAds();
        schedule(5 * STEP_MS, () -> {
            for (String kind : KINDS) {
                setReady(kind, 1);
            }
        });
        installStore();

        Script.setBehaviour("UnityShare", "shareViaOS", (m, a) -> {
            boolean completed = !nextShareFails;
            nextShareFails = false;
            later(2, "UnityMessenger", "onUnityShareResultN", completed);
            return null;
        });
        PromoSandbox.install();
    }

    /**
     * The ad layer alone, nothing ready: a test sets the grades itself with setReady and drives the
     * callbacks, so nothing arrives on its own.
     */
    public static void installAds() {
        Script.setBehaviour("QXJni", "hasAd", (m, a) -> gradeOf(kindOf(a[0])) != 0);
        Script.setBehaviour("QXJni", "hasAdWithGrades", (m, a) -> (gradeOf(kindOf(a[0])) & mask(a[1])) != 0);
        Script.setBehaviour("QXJni", "hasAdWithPlatforms", (m, a) -> gradeOf(kindOf(a[0])) != 0);
        Script.setBehaviour("QXJni", "hasADMobInterstitialOnly", (m, a) -> gradeOf("interstitial") != 0);
        Script.setBehaviour("QXJni", "isVideoOnlyReady", (m, a) -> gradeOf("video") != 0);
        Script.setBehaviour("QXJni", "hasNativeAd", (m, a) -> gradeOf("native") != 0);
        Script.setBehaviour("QXJni", "cacheCount", (m, a) -> gradeOf(kindOfType(a[0])) != 0 ? 1 : 0);
        Script.setBehaviour(
            "QXJni", "cacheCountWithGrades", (m, a) -> (gradeOf(kindOfType(a[0])) & mask(a[1])) != 0 ? 1 : 0);
        Script.setBehaviour("QXJni", "enablePlacementSubs", (m, a) -> {
            String kind = kindOf(a[0]);
            if (loadsOnItsOwn && gradeOf(kind) == 0) {
                schedule(5 * STEP_MS, () -> setReady(kind, 1));
            }
            return null;
        });
        Script.setBehaviour("QXJni", "getAdHeight", (m, a) -> 150.0f);
        Script.setBehaviour("QXJni", "needConsent", (m, a) -> needConsent);
        Script.setBehaviour("QXJni", "showConsent", (m, a) -> {
            boolean granted = consentAnswer;
            println("consent form answered: " + (granted ? "grant" : "refuse"));
            later(2, "UnityMessenger", "onConsentDismissWithResultN", granted);
            return null;
        });
        Script.setBehaviour("QXJni", "showVideoOnly", (m, a) -> {
            String placement = String.valueOf(a[0]);
            String how = takeFullScreen("rewarded video " + placement);
            if (how.equals("noshow")) {
                return null;
            }
            coverApp("the rewarded video", 4);
            later(1, "UnityMessenger", "onRewardedVideoShownN", placement, "sandbox");
            if (!how.equals("noreward")) {
                later(3, "UnityMessenger", "onRewardedVideoCompletedN", placement, "sandbox");
            }
            later(4, "UnityMessenger", "onRewardedVideoDismissedN", placement, "sandbox");
            return null;
        });
        Script.Behaviour interstitial = (m, a) -> {
            String placement = String.valueOf(a[0]);
            if (!takeFullScreen("interstitial " + placement).equals("noshow")) {
                coverApp("the interstitial", 3);
                later(1, "UnityMessenger", "onInterstitialShownN", placement, "sandbox");
                later(3, "UnityMessenger", "onInterstitialDismissedN", placement, "sandbox");
            }
            return null;
        };
        Script.setBehaviour("QXJni", "showADMobInterstitialOnly", interstitial);
        Script.setBehaviour("QXJni", "showAdWithPlatforms", interstitial);

        Script.setBehaviour("QXJni", "showAD", (m, a) -> {
            boolean show = (Boolean) a[0];
            String placement = String.valueOf(a[3]);
            banner = show ? "shown (" + placement + ")" : "hidden";
            println("banner " + banner);
            if (show) {
                later(1, "UnityMessenger", "onBannerShownN", placement, "sandbox");
            }
            return null;
        });
        Script.setBehaviour("QXJni", "showBbanner", (m, a) -> {
            String token = String.valueOf(a[0]);
            bigBanner = "shown at " + rect(a[2], a[3], a[4], a[5]) + " for " + token;
            println("big banner " + bigBanner);
            later(1, "UnityMessenger", "onBbannerShownN", "bbanner_0", token);
            return null;
        });
        Script.setBehaviour("QXJni", "hideBbanner", (m, a) -> {
            bigBanner = (Boolean) a[1] ? "hidden" : "paused";
            println("big banner " + bigBanner);
            return null;
        });
        Script.setBehaviour("QXJni", "resumeBbanner", (m, a) -> {
            if (bigBanner.equals("paused")) {
                bigBanner = "shown again";
            }
            println("big banner " + bigBanner);
            return null;
        });
        Script.setBehaviour("QXJni", "setNativeAdRect", (m, a) -> {
            nativeRect = rect(a[0], a[1], a[2], a[3]);
            return null;
        });
        Script.setBehaviour("QXJni", "showNativeAd", (m, a) -> {
            String style = String.valueOf(a[0]);
            String token = String.valueOf(a[1]);
            if (style.isEmpty() && token.isEmpty()) {
                nativeAd = nativeAd.equals("paused") ? "shown again" : nativeAd;
            } else {
                nativeAd = "shown at " + nativeRect + " for " + token;
                later(1, "UnityMessenger", "onNativeAdShownN", "native_0", token);
            }
            println("native ad " + nativeAd);
            return null;
        });
        Script.setBehaviour("QXJni", "hideNativeAd", (m, a) -> {
            nativeAd = (Boolean) a[0] ? "hidden" : "paused";
            println("native ad " + nativeAd);
            return null;
        });
    }

    private static void installStore() {
        Script.setBehaviour("UnityIap", "purchase", (m, a) -> {
            String id = String.valueOf(a[0]);
            String how = nextPurchaseFailure;
            nextPurchaseFailure = "";
            if (how.equals("fail") || how.equals("cancel")) {
                println("purchase of " + id + (how.equals("fail") ? " failed" : " cancelled"));
                later(2, "UnityMessenger", "onProductPurchaseFailedN", id);
                return null;
            }
            own(id);
            Map<String, Object> purchase = new LinkedHashMap<>();
            if (!how.equals("no-id")) {
                purchase.put("productId", id);
            }
            if (!how.equals("no-time")) {
                purchase.put("purchaseTime", deviceMillis.getAsLong());
            }
            println("purchase of " + id + " succeeded"
                + (how.isEmpty()
                        ? ""
                        : ", answered without its " + (how.equals("no-id") ? "product id" : "time")));
            later(2, "UnityMessenger", "onProductPurchaseSucceededN", Json.write(purchase));
            return null;
        });
        Script.setBehaviour("UnityIap", "validate", (m, a) -> {
            String answer = priceList;
            if (answer == null) {
                Map<String, Object> prices = new LinkedHashMap<>();
                for (String id : String.valueOf(a[0]).split("\\|")) {
                    if (!id.isEmpty()) {
                        prices.put(id, "$0.99");
                    }
                }
                answer = Json.write(prices);
            }
            later(2, "UnityMessenger", "onProductValidateSucceededN", answer);
            return null;
        });
        Script.setBehaviour("UnityIap", "setNoAd", (m, a) -> {
            synchronized (removesAds) {
                removesAds.put(String.valueOf(a[0]), (Boolean) a[1]);
            }
            return null;
        });
        Script.setBehaviour("UnityIap", "isIAPNoAD", (m, a) -> {
            synchronized (removesAds) {
                return ownsNoAds();
    }
});
Script.setBehaviour("UnityIap", "testClearNoAd", (m, a) -> {
    clearOwned();
    return null;
});
}

// --- Ads ----------------------------------------------------------------------------------------

/** Takes the next show's failure ("" for none, noreward, noshow) and tells what happens. */
private static String takeFullScreen(String what) {
    String how = nextAdFailure;
    nextAdFailure = "";
    println(what
        + (how.equals("noshow")
                ? ": never answered; nothing covers the app, which is neither paused nor resumed"
                : how.equals("noreward") ? ": closed before its reward"
                                         : ": shown"));
    return how;
}

private static int gradeOf(String kind) {
    synchronized (grades) {
        return grades.get(kind);
    }
}

private static String kindOf(Object placement) {
    String p = String.valueOf(placement);
    if (p.startsWith("rewardedvideo") || p.startsWith("video")) {
        return "video";
    }
    if (p.startsWith("bbanner")) {
        return "bbanner";
    }
    if (p.startsWith("native")) {
        return "native";
    }
    return "interstitial";
}

/** The kind of an AdTypes value: 4 big banner, 16 rewarded video, 32 native, else interstitial. */
private static String kindOfType(Object type) {
    long t = ((Number) type).longValue();
    return t == 4 ? "bbanner" : t == 16 ? "video" : t == 32 ? "native" : "interstitial";
}

private static int mask(Object grades) {
    return (int) ((Number) grades).longValue();
}

private static String rect(Object x, Object y, Object w, Object h) {
    return String.format(Locale.ROOT, "(%s, %s) %s x %s", number(x), number(y), number(w), number(h));
}

private static String number(Object value) {
    double d = ((Number) value).doubleValue();
    return d == Math.rint(d) ? String.valueOf((long) d) : String.format(Locale.ROOT, "%.2f", d);
}

// --- Store --------------------------------------------------------------------------------------

/** Caller holds removesAds. */
private static boolean ownsNoAds() {
    for (String id : owned) {
        if (Boolean.TRUE.equals(removesAds.get(id))) {
            return true;
        }
    }
    return false;
}

private static List<Object> list(Object... values) {
    List<Object> out = new ArrayList<>();
    Collections.addAll(out, values);
    return out;
}

private static void own(String id) {
    synchronized (removesAds) {
        owned.add(id);
        saveOwnership();
    }
}

private static void loadOwnership() {
    synchronized (removesAds) {
        owned.clear();
        if (ownershipFile == null || !Files.isRegularFile(ownershipFile)) {
            return;
        }
        try {
            for (String line : Files.readAllLines(ownershipFile, StandardCharsets.UTF_8)) {
                if (!line.isBlank()) {
                    owned.add(line.trim());
                }
            }
        } catch (IOException e) {
            println("purchases unreadable: " + e.getMessage());
        }
    }
}

private static void saveOwnership() {
    if (ownershipFile == null) {
        return;
    }
    Path tmp = ownershipFile.resolveSibling(ownershipFile.getFileName() + ".tmp");
    try {
        Files.write(tmp, String.join("\n", owned).getBytes(StandardCharsets.UTF_8));
        Files.move(tmp, ownershipFile, StandardCopyOption.REPLACE_EXISTING, StandardCopyOption.ATOMIC_MOVE);
    } catch (IOException e) {
        println("purchases not saved: " + e.getMessage());
    }
}
}
