#pragma once
// Store-specific content. At launch the SDK's channel name picks a row of the channel platform
// table (the row "default" when it has none): the row names the channel's platform class and
// its info table. Each ChannelLink placeholder in a scene then asks for its number: the info
// table either adds a channel component to the placeholder's object or replaces that object
// with an object template, and numbers without a row leave it as it is. Main thread only.
#include <memory>
#include <string>

#include "framework/core/JVSingleton.h"
#include "game/channels/ChannelInfoVo.h"
#include "game/channels/ChannelPlatform.h"
#include "game/channels/ChannerlPlatformVo.h"

namespace engine {
class GameObject;
}

namespace lockwyn::JVChannel {

class ChannelManager : public Jova::JVSingleton<ChannelManager> {
public:
    static constexpr const char* DefaultChannel = "default";

    // The SDK's name for this build's channel.
    static std::string ChannelName();
    // The channel's platform object; null before Init, or when the row's class is unknown or
    // not a platform class.
    static ChannelPlatform* Platform() { return s_Platform.get(); }

    // Once, by the launch sequence, after the other tables: loads the platform table at
    // `platformPath`, the chosen row's info table, and makes the platform object. A later call
    // is refused (the channel is fixed for the process).
    void Init(const std::string& platformPath);
    bool IsInit() const { return m_IsInit; }
    // The row chosen by Init, or null (before Init, or when the table has no "default" row).
    const ChannerlPlatformVo* Channel() const;

    // The placeholder handler: what the info table says for `id`, done to `data`.
    void OnChannelLink(int id, engine::GameObject& data);

    // Tools and tests: both tables empty, no platform, ready for another Init.
    void Reset();

private:
    friend class Jova::JVSingleton<ChannelManager>;
    ChannelManager() = default;

    // Type 0: adds the component named by the row's Info and hands it the row's Others.
    void createScripts(const ChannelInfoVo& vo, engine::GameObject& data);
    // Type 1: the template at the row's Info takes the placeholder's place under its parent.
    void createPrefab(const ChannelInfoVo& vo, engine::GameObject& data);
    std::string rowName(const ChannelInfoVo& vo) const;

    static inline std::unique_ptr<ChannelPlatform> s_Platform;
    bool m_IsInit = false;
    std::string m_PlatformPath;
    std::string m_ChannelKey;  // key of the chosen row; empty without one
};

}  // namespace lockwyn::JVChannel
