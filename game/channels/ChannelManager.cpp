/*
 * Init loads the platform table, picks one row, loads the info table that row names and creates
 * the platform object. OnChannelLink then looks a placeholder's number up in that info table and
 * either adds a component or swaps the object for a template. The tables live in their own
 * singletons; this class keeps only the key of the chosen row and the platform object. Init has to
 * run before a scene's placeholders wake, because it fills the table they are looked up in.
 */
#include "game/channels/ChannelManager.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/resource/Resources.h"
#include "engine/resource/TextAsset.h"
#include "engine/scene/TemplateInstantiate.h"
#include "game/channels/ChannelClassRegistry.h"
#include "game/channels/ChannelInfoVoCfgMgr.h"
#include "game/channels/ChannerlPlatformVoCfgMgr.h"
#include "game/channels/IChannelLink.h"
#include "sdk/bridge/JVPluginSDKMgr.h"

namespace lockwyn::JVChannel {
namespace {

// Fills a table from the text resource at `path`. The table loader logs what went wrong; this
// adds which resource it was.
template <class TManager>
void LoadTable(TManager& manager, const std::string& path) {
    // The asset has to stay in scope until Init returns, because the text is passed on as a view.
    // A missing asset leaves the optional empty, and Init is called all the same.
    auto asset = engine::Resources::Load<engine::TextAsset>(path);
    std::optional<std::string_view> text;
    if (asset) text = asset->text();
    if (manager.Init(text)) return;
    const std::string file = engine::Resources::FindFile<engine::TextAsset>(path);
    engine::Log::Error("channel table \"" + path + "\"" + (file.empty() ? " (no such resource)" : " (" + file + ")") +
                       " was not loaded");
}

}  // namespace

std::string ChannelManager::ChannelName() { return Jova::JVPluginSDKMgr::ChannelName(); }

void ChannelManager::Init(const std::string& platformPath) {
    if (m_IsInit) {
        engine::Log::Warning("ChannelManager.Init: the channel is already chosen; \"" + platformPath +
                             "\" is not read");
        return;
    }
    // Set before anything is loaded, so an Init that fails below also counts and a second call is
    // refused until Reset.
    m_IsInit = true;
    m_PlatformPath = platformPath;
    ChannerlPlatformVoCfgMgr& platforms = ChannerlPlatformVoCfgMgr::SP();
    LoadTable(platforms, platformPath);

    const ChannerlPlatformVo* row = platforms.GetConfig(ChannelName());
    if (!row) row = platforms.GetConfig(DefaultChannel);
    if (!row) {
        engine::Log::Error("channel table \"" + platformPath + "\" has no row \"" + DefaultChannel +
                           "\": no channel platform, and channel links stay as they are");
        return;
    }
    // The key is kept instead of the row pointer, so Channel() looks the row up afresh and holds
    // nothing that clearing the table would leave dangling.
    m_ChannelKey = row->Name;
    LoadTable(ChannelInfoVoCfgMgr::SP(), row->ChannelCfgPath);

    const ChannelClassRegistry& classes = ChannelClassRegistry::Get();
    s_Platform = classes.CreatePlatform(row->ClassName);
    // The chosen row and its info table stay in use without a platform object, so channel links
    // still work.
    if (!s_Platform) {
        engine::Log::Error(
            "channel table \"" + platformPath + "\", row \"" + row->Name + "\": ClassName \"" + row->ClassName + "\" " +
            (classes.Has(row->ClassName) ? "is not a channel platform class" : "names no class of the game") +
            "; the channel has no platform");
    }
}

const ChannerlPlatformVo* ChannelManager::Channel() const {
    return m_ChannelKey.empty() ? nullptr : ChannerlPlatformVoCfgMgr::SP().GetConfig(m_ChannelKey);
}

std::string ChannelManager::rowName(const ChannelInfoVo& vo) const {
    const ChannerlPlatformVo* channel = Channel();
    return "channel table \"" + (channel ? channel->ChannelCfgPath : std::string()) + "\", row ID " +
           std::to_string(vo.ID);
}

void ChannelManager::OnChannelLink(int id, engine::GameObject& data) {
    const ChannelInfoVo* vo = ChannelInfoVoCfgMgr::SP().GetConfig(id);
    // An empty Info leaves the placeholder alone whatever the row's Type is.
    if (!vo || vo->Info.empty()) return;
    if (vo->Type == ChannelInfoVo::TypeReplaceWithTemplate)
        createPrefab(*vo, data);
    else if (vo->Type == ChannelInfoVo::TypeAddComponent)
        createScripts(*vo, data);
}

void ChannelManager::createScripts(const ChannelInfoVo& vo, engine::GameObject& data) {
    std::unique_ptr<engine::Component> component = ChannelClassRegistry::Get().CreateComponent(vo.Info);
    if (!component) {
        engine::Log::Error(rowName(vo) + ": Info \"" + vo.Info + "\" names no channel component of the game; \"" +
                           data.Path() + "\" is left as it is");
        return;
    }
    // The object owns the component from here on. The row's values are handed over afterwards, so
    // the component already belongs to its object when ChannelLink is called.
    engine::Component& added = data.AdoptComponent(std::move(component));
    if (auto* link = dynamic_cast<IChannelLink*>(&added)) link->ChannelLink(vo.Others);
}

void ChannelManager::createPrefab(const ChannelInfoVo& vo, engine::GameObject& data) {
    auto tpl = engine::Resources::Load<engine::ObjectTemplate>(vo.Info);
    if (!tpl) {
        engine::Log::Error(rowName(vo) + ": no object template \"" + vo.Info + "\"; \"" + data.Path() +
                           "\" is left as it is");
        return;
    }
    engine::Transform* parent = data.transform().parent();
    // A root object gets -1, which is never used, since the copy is only reordered under a parent.
    const int index = parent ? data.transform().GetSiblingIndex() : -1;
    engine::GameObject* copy = engine::Instantiate(tpl, parent);
    if (!copy) return;  // an unusable template is reported by the loader
    // Right behind the placeholder, which leaves at the end of the frame: the copy takes its place.
    if (parent) copy->transform().SetSiblingIndex(index + 1);
    // Reached only once a copy exists, so a failed template leaves the placeholder in the scene.
    // With the placeholder at index 2, the copy goes to 3 and moves up to 2 when the placeholder
    // is gone.
    engine::Destroy(&data);
}

// Objects that links have already changed are not restored.
void ChannelManager::Reset() {
    ChannerlPlatformVoCfgMgr::SP().Clear();
    ChannelInfoVoCfgMgr::SP().Clear();
    s_Platform.reset();
    m_IsInit = false;
    m_PlatformPath.clear();
    m_ChannelKey.clear();
}

}  // namespace lockwyn::JVChannel
