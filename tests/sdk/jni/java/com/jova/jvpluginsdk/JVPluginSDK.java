package com.jova.jvpluginsdk;

import java.lang.reflect.Proxy;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

/**
 * A stand-in for the maker's SDK: it records every call it receives, with the Java types of the
 * arguments, and calls the game's listener back when told to.
 */
public final class JVPluginSDK {
    private static final List<String> calls = new ArrayList<>();
    private static volatile JVADSListener listener;

    // What the test wants the SDK to answer.
    public static volatile boolean ready = false;
    public static volatile boolean permission = false;
    public static volatile String channel = "test-channel";
    public static volatile boolean nullObjects = false;
    // "loaded", "failed" or "" (no answer): how a LoadAds is answered, from a thread of the SDK.
    public static volatile String loadAnswer = "";

    private JVPluginSDK() {}

    static void record(String call) {
        synchronized (calls) {
            calls.add(call);
        }
    }

    /** The calls so far, oldest first; clears the record. */
    public static String[] takeCalls() {
        synchronized (calls) {
            String[] out = calls.toArray(new String[0]);
            calls.clear();
            return out;
        }
    }

    public static void reset() {
        takeCalls();
        ready = false;
        permission = false;
        channel = "test-channel";
        nullObjects = false;
        loadAnswer = "";
    }

    static String describe(Object o) {
        if (o == null) return "null";
        if (o instanceof Map) {
            // Sorted, so the record doesn't depend on the map's hashing.
            StringBuilder b = new StringBuilder(o.getClass().getName()).append('{');
            boolean first = true;
            for (Map.Entry<?, ?> e : new TreeMap<Object, Object>((Map<?, ?>) o).entrySet()) {
                if (!first) b.append(", ");
                first = false;
                b.append(describe(e.getKey())).append('=').append(describe(e.getValue()));
            }
            return b.append('}').toString();
        }
        if (Proxy.isProxyClass(o.getClass())) return "proxy(" + o.getClass().getInterfaces()[0].getName() + ")";
        return o.getClass().getSimpleName() + ":" + o;
    }

    public static Object InitAds(String adsCfg, float scaleFactor, JVADSListener l) {
        listener = l;
        record("InitAds(" + describe(adsCfg) + ", float:" + scaleFactor + ", " + describe(l) + ")");
        return nullObjects ? null : new Ads();
    }

    public static Object InitAnalysis(String analysisCfg) {
        record("InitAnalysis(" + describe(analysisCfg) + ")");
        return nullObjects ? null : new Analysis();
    }

    public static Object InitOtherSDK(String otherSDKCfg) {
        record("InitOtherSDK(" + describe(otherSDKCfg) + ")");
        return nullObjects ? null : new OtherSDK();
    }

    public static void ExiteGame() {
        record("ExiteGame()");
    }

    public static String GetChannelName() {
        record("GetChannelName()");
        return channel;
    }

    /**
     * Calls the listener as the SDK would, on a thread of its own, and waits for it. Answers the
     * name of that thread.
     */
    public static String fire(final String method, final String adsID, final String text, final float amount)
            throws InterruptedException {
        final JVADSListener l = listener;
        Thread t = new Thread(() -> call(l, method, adsID, text, amount), "sdk-callback");
        t.start();
        t.join();
        return t.getName();
    }

    static void call(JVADSListener l, String method, String adsID, String text, float amount) {
        switch (method) {
            case "onAdLoaded": l.onAdLoaded(adsID); break;
            case "onAdFailedToLoad": l.onAdFailedToLoad(adsID, text); break;
            case "onAdStarted": l.onAdStarted(adsID); break;
            case "onAdOpened": l.onAdOpened(adsID); break;
            case "onAdClosed": l.onAdClosed(adsID); break;
            case "onAdLeftApplication": l.onAdLeftApplication(adsID); break;
            case "onAdRewarded": l.onAdRewarded(adsID, text, amount); break;
            case "onAdCompleted": l.onAdCompleted(adsID); break;
            case "onAdClicked": l.onAdClicked(adsID); break;
            case "toString": record("listener.toString() = " + l.toString()); break;
            default: throw new IllegalArgumentException(method);
        }
    }

    /** The ads object of InitAds. */
    public static final class Ads {
        public void Create(String name) { record("Create(" + describe(name) + ")"); }

        public void LoadAds(final String name) {
            record("LoadAds(" + describe(name) + ")");
            final String answer = loadAnswer;
            if (answer.isEmpty()) return;
            final JVADSListener l = listener;
            new Thread(() -> {
                if (answer.equals("loaded")) l.onAdLoaded(name);
                else l.onAdFailedToLoad(name, "no fill");
            }, "sdk-loader").start();
        }

        public void ShowAds(String name) { record("ShowAds(" + describe(name) + ")"); }
        public void HideAds(String name) { record("HideAds(" + describe(name) + ")"); }

        public boolean AdsIsReady(String name) {
            record("AdsIsReady(" + describe(name) + ")");
            return ready;
        }

        public void ForceUpdatePosition(String name, int x, int y) {
            record("ForceUpdatePosition(" + describe(name) + ", int:" + x + ", int:" + y + ")");
        }

        public void Destory(String name) { record("Destory(" + describe(name) + ")"); }

        public boolean IsPermission(String name) {
            record("IsPermission(" + describe(name) + ")");
            return permission;
        }
    }

    /** The analytics object of InitAnalysis. */
    public static final class Analysis {
        public void CustomEvent(String eventID, Map<String, Object> parameters) {
            record("CustomEvent(" + describe(eventID) + ", " + describe(parameters) + ")");
        }
    }

    /** The other-SDK object of InitOtherSDK. */
    public static final class OtherSDK {
        public void CustomMethod(String sdkName, String methodName) {
            record("CustomMethod(" + describe(sdkName) + ", " + describe(methodName) + ")");
        }
    }
}
