#pragma once
// Live reload while designing (`lockwyn --watch`): the assets folder in use is polled on the
// frame loop (FileWatcher, no thread); when scenes, templates, FSM graphs, tables, sprites or
// atlases changed and then stayed still for one poll, the changed resources are dropped from
// the caches, the layers above reload what they own (the game's tables), and the active scene
// is built once off-screen, switched off, to see whether it loads. If everything loaded
// cleanly the scene is brought up again (by the scene reloader the game sets: the level in
// play is entered again as the same level); otherwise the running scene is kept, the caches
// get the old content back, and the problems are logged and shown on screen (ReloadOverlay)
// until a reload succeeds.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/reflect/JsonReadContext.h"
#include "engine/resource/FileWatcher.h"

namespace engine {

class LiveReload {
public:
    static LiveReload& Get();

    // Content a layer above reloads itself. It gets the changed files (full paths) and adds
    // what failed to load to `problems`; content errors it reports are gathered as well.
    using Reloader = std::function<void(const std::vector<std::string>& files, std::vector<ContentError>& problems)>;
    // A reloader of the same name is replaced.
    void AddReloader(const std::string& name, Reloader reloader);
    // Brings the active scene up again after a clean reload; unset: SceneManager::LoadScene.
    using SceneReloader = std::function<void(const std::string& scene)>;
    void SetSceneReloader(SceneReloader reloader) { m_SceneReloader = std::move(reloader); }

    // Watches the assets folder in use (Resources::Root()) from now on, polling every
    // `interval` seconds of unscaled time at the start of a frame.
    void Start(float interval = 0.25f);
    void Stop();
    bool watching() const { return m_Watching; }

    // The frame step: polls when due and reloads once the changes have settled.
    void Step();
    // Reloads now after `changed` (full paths) changed, with the files of failed reloads since
    // the last clean one. True when everything loaded cleanly and the scene was asked to come
    // up again (or had nothing to do with the change).
    bool Reload(const std::vector<std::string>& changed);

    // What the last reload could not load (empty after a clean one); shown on screen meanwhile.
    const std::vector<ContentError>& problems() const { return m_Problems; }
    int cleanReloads() const { return m_Clean; }
    int failedReloads() const { return m_Failed; }

    // Whether a file (full path) is content the reload looks at: JSON and PNG files under
    // Resources/, JSON files under Scenes/.
    static bool Watches(const std::string& assetsDir, const std::string& file);

    void Reset();  // tests: stops watching and forgets reloaders, counts and problems

private:
    LiveReload() = default;
    // Checks the changed files that `known` names no error in: JSON that must parse, graphs
    // that must load; the errors go to the live collector.
    void CheckFiles(const std::vector<std::string>& files, const std::vector<ContentError>& known) const;
    // Builds the scene switched off and loads its FSMs; the errors go to the live collector.
    void TryScene(const std::string& sceneFile) const;

    struct Named {
        std::string name;
        Reloader reloader;
    };
    std::vector<Named> m_Reloaders;
    SceneReloader m_SceneReloader;
    FileWatcher m_Watcher;
    bool m_Watching = false, m_HookAdded = false;
    float m_Interval = 0.25f, m_NextPoll = 0, m_FirstPending = 0;
    std::set<std::string> m_Pending, m_Retry;
    std::vector<ContentError> m_Problems;
    int m_Clean = 0, m_Failed = 0;
};

}  // namespace engine
