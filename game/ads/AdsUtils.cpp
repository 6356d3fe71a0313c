/*
 * Shows a rewarded video for a caller and passes the result to that caller's handler once. If the
 * ad isn't permitted or ready, a dialog says why and the handler is not called. Otherwise the
 * handler is stored, the finished event is subscribed to and the video starts; the event then
 * undoes both before calling the handler.
 */
#include "game/ads/AdsUtils.h"

#include "framework/core/JVEventManager.h"
#include "framework/ui/dialog/JVDialogManager.h"
#include "game/ads/LWADSManager.h"
#include "game/data/LWHelpUtils.h"

namespace lockwyn {

// The language is read once, so a later change shows only after Reset.
void AdsUtils::chooseTexts() {
    m_IsInit = true;
    if (LWHelpUtils::SystemLanguage() == "zh-cn") {
        m_NoPermission = "没有权限，无法获得广告!";
        m_NoReady = "视频广告未填充!";
        m_CloseBtn = "关闭";
    } else {
        m_NoPermission = "No Permission!";
        m_NoReady = "No RewardedVideo!";
        m_CloseBtn = "close";
    }
}

void AdsUtils::ShowRewardedVideo(const Jova::JVEventHandler& handler) {
    if (!m_IsInit) chooseTexts();
    const std::string& id = LWADSManager::RewardedvideoAdsID;
    const std::string* message = nullptr;
    // Permission is tested first, so its message wins when the video isn't ready either.
    if (!LWADSManager::AdsIsPermission(id))
        message = &m_NoPermission;
    else if (!LWADSManager::AdsIsReady(id))
        message = &m_NoReady;
    if (message) {
        Jova::JVDialogManager::SP().ShowDialogClose("", *message, m_CloseBtn, nullptr);
        return;
    }
    // There is one slot: a new request replaces a handler still waiting. The subscription must
    // precede the show call, because an adapter such as AdsDebug posts the result before its show
    // returns.
    m_Handler = handler;
    if (auto* bus = Jova::JVEventManager::SP())
        bus->AddEvent(LWADSManager::RewardedVideoOver_ADS,
                      Jova::JVEventHandler::Of<&AdsUtils::onRewardedVideoOver>(this), this);
    LWADSManager::ShowRewardedVideo();
}

void AdsUtils::onRewardedVideoOver(std::string_view tag, const Jova::JVEventArgs& args) {
    if (auto* bus = Jova::JVEventManager::SP()) bus->RemoveEvent(LWADSManager::RewardedVideoOver_ADS, this);
    // Cleared before the call: the handler may start the next video.
    Jova::JVEventHandler handler = std::exchange(m_Handler, Jova::JVEventHandler());
    // Only the first argument, the result, is passed on.
    if (handler) handler(tag, Jova::JVEventArgs{args[0]});
}

void AdsUtils::Reset() {
    if (auto* bus = Jova::JVEventManager::SP()) bus->RemoveAllEvent(this);
    m_IsInit = false;
    m_NoPermission.clear();
    m_NoReady.clear();
    m_CloseBtn.clear();
    m_Handler = Jova::JVEventHandler();
}

}  // namespace lockwyn
