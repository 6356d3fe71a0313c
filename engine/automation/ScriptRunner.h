#pragma once
// Runs a line-based automation script that drives the game like a player: taps and drags by
// screen position or by object name, waits, expectations, screenshots. A failed expectation
// or an unknown command stops the run with the file, the line and the reason (exit status 1).
//
// Other layers add commands (save-file fields, ads, dialogs) and teach the runner where an
// object is on screen and what text it shows.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

class GameObject;

struct ScriptLine {
    std::string file;
    int number = 0;
    std::string text;
    std::vector<std::string> args;  // args[0] is the command
};

class ScriptRunner {
public:
    // A command answers an empty string on success, or the reason it failed.
    using Command = std::function<std::string(ScriptRunner&, const ScriptLine&)>;
    // Where an object is on screen (pixels, origin bottom left), when the locator knows it.
    using Locator = std::function<std::optional<Vector2>(GameObject&)>;
    // The text an object shows, when the provider knows it.
    using TextProvider = std::function<std::optional<std::string>(GameObject&)>;

    static ScriptRunner& Get();

    bool Load(const std::string& path, std::string& error);
    bool LoadText(const std::string& text, const std::string& name, std::string& error);
    bool active() const { return m_Active; }
    bool failed() const { return m_Failed; }
    bool finished() const { return m_Finished; }
    const std::string& failure() const { return m_Failure; }

    // Hooks the runner into the frame loop (commands run at the start of each frame).
    void Install();
    // Runs the commands due in this frame.
    void Step();
    // Takes pending screenshots after rendering.
    void AfterRender();

    static void AddCommand(const std::string& name, Command command);
    static void AddLocator(Locator locator);
    static void AddTextProvider(TextProvider provider);
    // Saves the current frame as PNG; answers the reason on failure.
    using ScreenshotFunction = std::function<std::string(const std::string& path)>;
    static void SetScreenshotFunction(ScreenshotFunction fn);

    std::optional<Vector2> Locate(GameObject& object) const;
    std::optional<std::string> TextOf(GameObject& object) const;
    // Finds an object by path ("a/b/c" from a root) or by name among active objects.
    static GameObject* FindObject(const std::string& path, bool includeInactive);

    // For commands: wait `frames` before the next line.
    void WaitFrames(int frames) { m_WaitFrames = frames; }
    void WaitSeconds(float seconds);
    void RequestScreenshot(const std::string& path) { m_Screenshots.push_back(path); }
    // Drag in `frames` steps from a to b (press now, release after the last step).
    void StartDrag(Vector2 a, Vector2 b, int frames);
    void Tap(Vector2 at);
    // Ends the run successfully with `exitCode`.
    void Finish(int exitCode);
    const std::string& scriptDir() const { return m_Dir; }

    void Reset();

private:
    std::string Run(const ScriptLine& line);
    void Fail(const ScriptLine& line, const std::string& reason);
    void StepDrag();

    std::vector<ScriptLine> m_Lines;
    std::size_t m_Next = 0;
    bool m_Active = false, m_Failed = false, m_Finished = false, m_Installed = false;
    std::string m_Failure, m_Dir;
    int m_WaitFrames = 0;
    float m_WaitUntil = -1;
    std::vector<std::string> m_Screenshots;
    struct Drag {
        Vector2 from, to;
        int frames = 0, step = 0;
        bool active = false;
    } m_Drag;
};

}  // namespace engine
