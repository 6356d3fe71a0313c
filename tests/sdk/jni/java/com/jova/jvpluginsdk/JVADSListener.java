package com.jova.jvpluginsdk;

/** The SDK's ad listener as the game implements it (plus one call the game doesn't know). */
public interface JVADSListener {
    void onAdLoaded(String adsID);
    void onAdFailedToLoad(String adsID, String errorReason);
    void onAdStarted(String adsID);
    void onAdOpened(String adsID);
    void onAdClosed(String adsID);
    void onAdLeftApplication(String adsID);
    void onAdRewarded(String adsID, String type, float amount);
    void onAdCompleted(String adsID);
    // A newer SDK's call: the game's proxy must shrug it off.
    void onAdClicked(String adsID);
}
