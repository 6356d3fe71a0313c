#pragma once
// The rewarded-video flow of the tip and answer panels: checks that a video may be shown and
// is ready, shows it, and hands the outcome to the caller's handler with the tag
// "RewardedVideoOverADS" and one bool (true: watched to the end). A video that can't be shown
// leads to a message dialog in the player's language instead, and the handler is not called.
// Main thread only.
#include <string>

#include "framework/core/JVEventEntry.h"
#include "framework/core/JVSingleton.h"

namespace lockwyn {

class AdsUtils : public Jova::JVSingleton<AdsUtils> {
public:
    // One pending handler at most: a later call that gets to show a video replaces it.
    void ShowRewardedVideo(const Jova::JVEventHandler& handler);

    // The texts, chosen by the system language on the first request.
    bool IsInit() const { return m_IsInit; }
    const std::string& NoPermissionText() const { return m_NoPermission; }
    const std::string& NoReadyText() const { return m_NoReady; }
    const std::string& CloseText() const { return m_CloseBtn; }
    bool HasPendingHandler() const { return static_cast<bool>(m_Handler); }

    // Tools and tests: forgets the texts, the pending handler and its registration.
    void Reset();

private:
    friend class Jova::JVSingleton<AdsUtils>;
    AdsUtils() = default;

    void chooseTexts();
    void onRewardedVideoOver(std::string_view tag, const Jova::JVEventArgs& args);

    bool m_IsInit = false;
    std::string m_NoPermission;
    std::string m_NoReady;
    std::string m_CloseBtn;
    Jova::JVEventHandler m_Handler;
};

}  // namespace lockwyn
