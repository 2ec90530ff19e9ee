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
import java.util.Map;
import java.util.Set;
import java.util.TreeSet;
import java.util.concurrent.Executors;
import java.util.concurrent.ScheduledExecutorService;
import java.util.concurrent.TimeUnit;

/**
 * The desktop host's Java side: ads and purchases that behave like a sandbox (an ad loads shortly after
 * start and rewards when shown, a purchase succeeds, each can be told to fail), a share that succeeds,
 * the responder and views that print what they are told, and a notification service that keeps what is
 * scheduled. Results reach the natives from the callback thread, a few frames apart, as a device's SDKs
 * would deliver them.
 */
public final class Sandbox {
    private static final long STEP_MS = 100;
    private static final ScheduledExecutorService timer = Executors.newSingleThreadScheduledExecutor(r -> {
        Thread t = new Thread(r, "sandbox-timer");
        t.setDaemon(true);
        return t;
    });
    private static volatile boolean adsLoaded;
    private static volatile String nextAdFailure = "";
    private static volatile boolean nextPurchaseFails;
    private static volatile boolean needConsent;
    private static final Map<String, Boolean> removesAds = new LinkedHashMap<>();
    private static final Set<String> owned = new TreeSet<>();
    private static Path ownershipFile;
    private static volatile String screenItem = "{}";

    private Sandbox() {}

    static void println(String line) {
        System.out.println("[sandbox] " + line);
        System.out.flush();
    }

    /** Delivers a native call from the callback thread after some sandbox steps. */
    private static void later(int steps, String cls, String method, Object... args) {
        List<Object> list = new ArrayList<>(Arrays.asList(args));
        timer.schedule(()
                           -> JavaThreads.post(() -> Natives.invoke(cls, method, list)),
            steps * STEP_MS, TimeUnit.MILLISECONDS);
    }

    public static void failNextAd(String how) {
        nextAdFailure = how;
    }

    public static void failNextPurchase() {
        nextPurchaseFails = true;
    }

    /**
     * The attribution service learns the install's attribution after the start: from now on it answers
     * this text, and it reports the change as the data "attr" from the callback thread.
     */
    public static void reportAttribution(String json) {
        Script.setBehaviour("UnityAdjust", "adjustGetAttribution", (m, a) -> json);
        JavaThreads.post(() -> Natives.invoke("UnityMessenger", "onDataDidChangeN", list("attr", json)));
    }

    public static void install(String dataDir, boolean consent) {
        needConsent = consent;
        Notifications.install();
        ownershipFile = Paths.get(dataDir, "sandbox-purchases.txt");
        loadOwnership();
        timer.schedule(() -> {
            adsLoaded = true;
            JavaThreads.post(() -> {
                Natives.invoke("UnityMessenger", "onInterstitialLoadedN", list("fullscreen_0", "sandbox"));
                Natives.invoke("UnityMessenger", "onRewardedVideoLoadedN", list("video_0", "sandbox"));
            });
        }, 5 * STEP_MS, TimeUnit.MILLISECONDS);

        for (String m : new String[] {"hasAd", "hasAdWithGrades", "hasAdWithPlatforms",
                 "hasADMobInterstitialOnly", "isVideoOnlyReady"}) {
            Script.setBehaviour("QXJni", m, (method, a) -> adsLoaded);
        }
        Script.setBehaviour("QXJni", "cacheCount", (m, a) -> adsLoaded ? 1 : 0);
        Script.setBehaviour("QXJni", "cacheCountWithGrades", (m, a) -> adsLoaded ? 1 : 0);
        Script.setBehaviour("QXJni", "getAdHeight", (m, a) -> 150.0f);
        Script.setBehaviour("QXJni", "needConsent", (m, a) -> needConsent);
        Script.setBehaviour("QXJni", "showConsent", (m, a) -> {
            later(2, "UnityMessenger", "onConsentDismissWithResultN", true);
            return null;
        });
        Script.setBehaviour("QXJni", "showVideoOnly", (m, a) -> {
            String how = takeAdFailure();
            String placement = String.valueOf(a[0]);
            if (how.equals("nofill")) {
                println("rewarded video " + placement + ": no fill");
                return null;
            }
            later(1, "UnityMessenger", "onRewardedVideoShownN", placement, "sandbox");
            if (!how.equals("noreward")) {
                later(3, "UnityMessenger", "onRewardedVideoCompletedN", placement, "sandbox");
            }
            later(4, "UnityMessenger", "onRewardedVideoDismissedN", placement, "sandbox");
            return null;
        });
        Script.Behaviour interstitial = (m, a) -> {
            String placement = String.valueOf(a[0]);
            if (takeAdFailure().equals("nofill")) {
                println("interstitial " + placement + ": no fill");
                return null;
            }
            later(1, "UnityMessenger", "onInterstitialShownN", placement, "sandbox");
            later(3, "UnityMessenger", "onInterstitialDismissedN", placement, "sandbox");
            return null;
        };
        Script.setBehaviour("QXJni", "showADMobInterstitialOnly", interstitial);
        Script.setBehaviour("QXJni", "showAdWithPlatforms", interstitial);
        Script.setBehaviour("QXJni", "showOrvaneInterstitialOnly", (m, a) -> {
            later(3, "UnityMessenger", "onInterstitalDidCloseN");
            return null;
        });

        Script.setBehaviour("UnityIap", "purchase", (m, a) -> {
            String id = String.valueOf(a[0]);
            if (nextPurchaseFails) {
                nextPurchaseFails = false;
                later(2, "UnityMessenger", "onProductPurchaseFailedN", id);
                return null;
            }
            own(id);
            String json =
                "{\"productId\":" + Json.write(id) + ",\"purchaseTime\":" + System.currentTimeMillis() + "}";
            later(2, "UnityMessenger", "onProductPurchaseSucceededN", json);
            return null;
        });
        Script.setBehaviour("UnityIap", "validate", (m, a) -> {
            Map<String, Object> prices = new LinkedHashMap<>();
            for (String id : String.valueOf(a[0]).split("\\|")) {
                if (!id.isEmpty()) {
                    prices.put(id, "$0.99");
                }
            }
            later(2, "UnityMessenger", "onProductValidateSucceededN", Json.write(prices));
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
                for (String id : owned) {
                    if (Boolean.TRUE.equals(removesAds.get(id))) {
                        return true;
    }
}
return false;
}
});
Script.setBehaviour("UnityIap", "testClearNoAd", (m, a) -> {
    synchronized (removesAds) {
        owned.clear();
        saveOwnership();
    }
    return null;
});

Script.setBehaviour("UnityShare", "shareViaOS", (m, a) -> {
    later(2, "UnityMessenger", "onUnityShareResultN", true);
    return null;
});
Script.setBehaviour("OrvaneGameShowResponder", "shouldDisplayInterstitial", (m, a) -> true);
Script.setBehaviour("OrvaneGameShowResponder", "shouldDisplayStartInterstitial", (m, a) -> false);
Script.setBehaviour("OrvaneGameShowResponder", "shouldDisplayMore", (m, a) -> true);
Script.setBehaviour("NBScreenShower", "setAppScreenItemByJson", (m, a) -> {
    screenItem = String.valueOf(a[0]);
    return null;
});
Script.setBehaviour("NBScreenShower", "doShow", (m, a) -> {
    String item = screenItem;
    later(1, "NBScreenShower", "onDisplay", item);
    later(3, "NBScreenShower", "onClose", item);
    return null;
});
}

private static String takeAdFailure() {
    String how = nextAdFailure;
    nextAdFailure = "";
    return how;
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
    Path tmp = ownershipFile.resolveSibling(ownershipFile.getFileName() + ".tmp");
    try {
        Files.write(tmp, String.join("\n", owned).getBytes(StandardCharsets.UTF_8));
        Files.move(tmp, ownershipFile, StandardCopyOption.REPLACE_EXISTING, StandardCopyOption.ATOMIC_MOVE);
    } catch (IOException e) {
        println("purchases not saved: " + e.getMessage());
    }
}
}
