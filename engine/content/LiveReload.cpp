#include "engine/content/LiveReload.h"

#include <algorithm>
#include <filesystem>

#include "engine/app/Engine.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/ContentErrors.h"
#include "engine/content/ReloadOverlay.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/fsm/FsmComponent.h"
#include "engine/fsm/Graph.h"
#include "engine/fsm/tools/FsmValidate.h"
#include "engine/object/GameObject.h"
#include "engine/resource/JsonFile.h"
#include "engine/resource/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Changes that keep coming (a tool writing for a while) are taken after this long anyway.
constexpr float kLongestSettle = 1.0f;

bool InTopFolder(const fs::path& rel, const char* folder) { return !rel.empty() && *rel.begin() == folder; }

}  // namespace

LiveReload& LiveReload::Get() {
    static auto& reload = *new LiveReload();  // never freed (static teardown)
    return reload;
}

void LiveReload::AddReloader(const std::string& name, Reloader reloader) {
    for (Named& n : m_Reloaders)
        if (n.name == name) {
            n.reloader = std::move(reloader);
            return;
        }
    m_Reloaders.push_back({name, std::move(reloader)});
}

bool LiveReload::Watches(const std::string& assetsDir, const std::string& file) {
    fs::path rel = fs::path(file).lexically_relative(assetsDir);
    const std::string ext = rel.extension().string();
    if (InTopFolder(rel, "Resources")) return ext == ".json" || ext == ".png";
    if (InTopFolder(rel, "Scenes")) return ext == ".json";
    return false;
}

void LiveReload::Start(float interval) {
    m_Interval = interval > 0 ? interval : 0.25f;
    m_Watcher = FileWatcher(Resources::Root().empty() ? std::string(".") : Resources::Root());
    m_Watcher.Snapshot();
    m_Pending.clear();
    m_NextPoll = Time::unscaledTime() + m_Interval;
    m_Watching = true;
    if (!m_HookAdded) {
        m_HookAdded = true;
        Engine::Get().Hooks(FramePhase::BeginFrame).Add([this] { Step(); });
    }
    Log::Info("live reload: watching " + m_Watcher.folder() + " (" + std::to_string(m_Watcher.fileCount()) + " files)");
}

void LiveReload::Stop() {
    m_Watching = false;
    m_Pending.clear();
}

void LiveReload::Step() {
    if (!m_Watching) return;
    const float now = Time::unscaledTime();
    if (now < m_NextPoll) return;
    m_NextPoll = now + m_Interval;
    std::vector<std::string> changed = m_Watcher.Poll();
    std::erase_if(changed, [this](const std::string& f) { return !Watches(m_Watcher.folder(), f); });
    if (!changed.empty()) {
        if (m_Pending.empty()) m_FirstPending = now;
        m_Pending.insert(changed.begin(), changed.end());
        // Wait until a poll sees no more change: an editor may still be writing.
        if (now - m_FirstPending < kLongestSettle) return;
    }
    if (m_Pending.empty()) return;
    std::vector<std::string> files(m_Pending.begin(), m_Pending.end());
    m_Pending.clear();
    Reload(files);
}

void LiveReload::CheckFiles(const std::vector<std::string>& files, const std::vector<ContentError>& known) const {
    std::error_code ec;
    for (const std::string& file : files) {
        if (fs::path(file).extension() != ".json" || !fs::is_regular_file(file, ec)) continue;
        // Already reported by the scene that uses it: once is enough.
        if (std::any_of(known.begin(), known.end(), [&](const ContentError& e) { return e.file == file; })) continue;
        JsonReadContext ctx(file);
        ctx.SetQuiet(true);
        Json root;
        if (!ReadJsonFile(root, ctx)) {
            ReportContentErrors(ctx);
            continue;
        }
        // A graph asset: parsed as the FSMs will (the cache was emptied), errors reported.
        std::string path = Resources::PathOfFile(file);
        if (!path.empty() && fsm::tools::IsGraphJson(root)) fsm::LoadGraph(path);
    }
}

void LiveReload::TryScene(const std::string& sceneFile) const {
    ContentStaging staging("live reload trial");
    SceneLoader::BuildFile(sceneFile, &staging.transform(), false);
    std::vector<fsm::FsmComponent*> fsms;
    staging.transform().gameObject().GetComponentsInChildren(fsms, true);
    // Builds each FSM's states and actions without starting it: unknown actions and bad
    // parameters show here.
    for (fsm::FsmComponent* f : fsms) f->Load();
}

bool LiveReload::Reload(const std::vector<std::string>& changed) {
    // Files of a failed reload are taken again until one is clean: fixing another file must not
    // hide that they still fail.
    std::set<std::string> all(changed.begin(), changed.end());
    all.insert(m_Retry.begin(), m_Retry.end());
    const std::vector<std::string> files(all.begin(), all.end());
    const std::string scene = SceneManager::GetActiveScene().name;
    const std::string sceneFile = SceneLoader::SceneExists(scene) ? SceneLoader::SceneFile(scene) : std::string();
    std::string names;
    for (std::size_t i = 0; i < changed.size() && i < 4; ++i)
        names += (i ? ", " : "") + ReloadOverlay::ShownPath(changed[i], Resources::Root());
    if (changed.size() > 4) names += ", ...";
    Log::Info("live reload: " + std::to_string(changed.size()) + " changed: " + names);

    Resources::Forgotten old;
    Resources::Forget(files, &old);
    fsm::ClearGraphCache();

    std::vector<ContentError> problems;
    bool touchesScene = true;
    {
        ContentErrorCollector collector;
        for (Named& n : m_Reloaders) n.reloader(files, problems);
        // Other scenes than the active one are read when they are loaded.
        const bool otherScenesOnly = std::all_of(files.begin(), files.end(), [&](const std::string& f) {
            fs::path rel = fs::path(f).lexically_relative(Resources::Root());
            return InTopFolder(rel, "Scenes") && fs::path(f).lexically_normal() != fs::path(sceneFile).lexically_normal();
        });
        if (!sceneFile.empty() && !otherScenesOnly) TryScene(sceneFile);
        CheckFiles(files, collector.errors());
        touchesScene = !otherScenesOnly;
        problems.insert(problems.begin(), collector.errors().begin(), collector.errors().end());
    }
    // The same fault may come by two ways (a graph checked as a file and used by the scene).
    std::vector<ContentError> unique;
    for (const ContentError& e : problems)
        if (std::none_of(unique.begin(), unique.end(), [&](const ContentError& u) { return u.ToString() == e.ToString(); }))
            unique.push_back(e);

    if (!unique.empty()) {
        // What runs, and what it loads from now on, stays the old content (graphs are parsed
        // again from the old texts).
        Resources::Restore(old);
        fsm::ClearGraphCache();
        m_Retry = all;
        m_Problems = std::move(unique);
        ++m_Failed;
        Log::Error("live reload: " + std::to_string(m_Problems.size()) + " problem(s) (above); the running scene \"" + scene +
                   "\" is kept until they are fixed");
        ReloadOverlay::Show("Live reload failed: " + scene + " keeps running", m_Problems, Resources::Root());
        return false;
    }
    m_Problems.clear();
    m_Retry.clear();
    ++m_Clean;
    ReloadOverlay::Hide();
    if (!touchesScene) {
        Log::Info("live reload: the changed scenes are not the active one (\"" + scene + "\"); it keeps running");
        return true;
    }
    if (scene.empty() || sceneFile.empty()) return true;
    // A scene already asked for comes next and is read afresh: the player's move goes first.
    if (SceneManager::HasPendingLoad()) return true;
    Log::Info("live reload: bringing \"" + scene + "\" up again");
    if (m_SceneReloader) m_SceneReloader(scene);
    else SceneManager::LoadScene(scene);
    return true;
}

void LiveReload::Reset() {
    Stop();
    m_Reloaders.clear();
    m_SceneReloader = nullptr;
    m_Problems.clear();
    m_Retry.clear();
    m_Clean = m_Failed = 0;
    ReloadOverlay::Hide();
}

}  // namespace engine
