/*
 * Drives the running game from a text script: it pushes input events, waits for frames or seconds,
 * and checks scenes, objects and texts. LoadText splits the script and rejects unknown commands
 * before anything runs. Step, hooked to the start of the frame, then runs lines until one has to
 * wait, and AfterRender saves the queued screenshots. A command returns an empty string on success
 * or a reason, and a reason ends the script with exit code 1. The commands and helper functions
 * sit in a process-wide registry, apart from the runner's own progress.
 */
#include "engine/automation/ScriptRunner.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/object/World.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/resource/JsonFile.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

// Not touched by Reset, so commands and helpers added before a script is loaded stay in place for
// it and for later ones.
struct Registry {
    std::map<std::string, ScriptRunner::Command> commands;
    std::vector<ScriptRunner::Locator> locators;
    std::vector<ScriptRunner::TextProvider> texts;
    ScriptRunner::ScreenshotFunction screenshot;
};

Registry& Reg() {
    static auto& r = *new Registry();  // never freed (static teardown)
    return r;
}

std::vector<std::string> SplitArgs(const std::string& line) {
    // Words split by spaces; "double quotes" keep spaces (for texts).
    std::vector<std::string> out;
    std::string cur;
    // `any` notes that a quote was seen in the current word, so that "" counts as an empty
    // argument. Quotes may also sit inside a word: a"b c"d gives the single word ab cd.
    bool quoted = false, any = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (any || !cur.empty()) out.push_back(cur);
            cur.clear();
            any = false;
        } else {
            cur.push_back(c);
        }
    }
    // The last word has no space after it. An unclosed quote simply runs to the end of the line.
    if (any || !cur.empty()) out.push_back(cur);
    return out;
}

// The whole string must be a number. For "12px" stof reads 12 but uses only 2 of the 4 characters,
// so the result is false; `out` has been changed by then. Text that is no number, or is out of
// range, throws and also gives false.
bool ParseFloat(const std::string& s, float& out) {
    try {
        std::size_t used = 0;
        out = std::stof(s, &used);
        return used == s.size();
    } catch (const std::exception&) {
        return false;
    }
}

// Works like ParseFloat, so "1.5" is refused: stoi stops at the point after one character.
bool ParseInt(const std::string& s, int& out) {
    try {
        std::size_t used = 0;
        out = std::stoi(s, &used);
        return used == s.size();
    } catch (const std::exception&) {
        return false;
    }
}

// Press, move and release make the same touch test, so a gesture stays all finger or all mouse as
// long as the answer doesn't change in the middle.
void PressAt(Vector2 p) {
    if (Input::touchSupported()) Input::Push({InputEvent::Kind::FingerDown, 0, p, {}});
    else Input::Push({InputEvent::Kind::MouseDown, 0, p, {}});
}
void MoveTo(Vector2 p) {
    if (Input::touchSupported()) Input::Push({InputEvent::Kind::FingerMove, 0, p, {}});
    else Input::Push({InputEvent::Kind::MouseMove, 0, p, {}});
}
void ReleaseAt(Vector2 p) {
    if (Input::touchSupported()) Input::Push({InputEvent::Kind::FingerUp, 0, p, {}});
    else Input::Push({InputEvent::Kind::MouseUp, 0, p, {}});
}

// `n` includes the command's own name: a command with one argument needs 2.
std::string NeedArgs(const ScriptLine& l, std::size_t n, const char* usage) {
    if (l.args.size() != n) return std::string("usage: ") + usage;
    return {};
}

// Only active objects are looked for. `out` is written only on success, when the returned reason
// is empty.
std::string ObjectPoint(ScriptRunner& r, const std::string& path, Vector2& out) {
    GameObject* go = ScriptRunner::FindObject(path, false);
    if (!go) return "no active object \"" + path + "\"";
    auto p = r.Locate(*go);
    if (!p) return "\"" + path + "\" has no place on screen (no camera or canvas sees it)";
    out = *p;
    return {};
}

void RegisterBuiltins() {
    auto& c = Reg().commands;
    // An empty map means that nothing was registered yet. AddCommand calls this before adding its
    // own command; otherwise that one entry would make the map non-empty and keep the built-ins
    // out.
    if (!c.empty()) return;
    c["wait"] = [](ScriptRunner& r, const ScriptLine& l) -> std::string {
        int n = 1;
        if (l.args.size() > 2 || (l.args.size() == 2 && (!ParseInt(l.args[1], n) || n < 0)))
            return "usage: wait [FRAMES]";
        r.WaitFrames(n);
        return {};
    };
    c["wait-seconds"] = [](ScriptRunner& r, const ScriptLine& l) -> std::string {
        float s = 0;
        if (l.args.size() != 2 || !ParseFloat(l.args[1], s) || s < 0) return "usage: wait-seconds SECONDS";
        r.WaitSeconds(s);
        return {};
    };
    c["tap"] = [](ScriptRunner& r, const ScriptLine& l) -> std::string {
        float x, y;
        if (l.args.size() != 3 || !ParseFloat(l.args[1], x) || !ParseFloat(l.args[2], y)) return "usage: tap X Y";
        r.Tap({x, y});
        return {};
    };
    c["tap-object"] = [](ScriptRunner& r, const ScriptLine& l) -> std::string {
        if (auto e = NeedArgs(l, 2, "tap-object PATH"); !e.empty()) return e;
        Vector2 p;
        // The point is worked out when the command runs, so the tap goes to where the object is at
        // that moment.
        if (auto e = ObjectPoint(r, l.args[1], p); !e.empty()) return e;
        r.Tap(p);
        return {};
    };
    c["drag"] = [](ScriptRunner& r, const ScriptLine& l) -> std::string {
        float v[4];
        int frames = 10;
        if (l.args.size() < 5 || l.args.size() > 6) return "usage: drag X1 Y1 X2 Y2 [FRAMES]";
        for (int i = 0; i < 4; ++i)
            if (!ParseFloat(l.args[i + 1], v[i])) return "usage: drag X1 Y1 X2 Y2 [FRAMES]";
        if (l.args.size() == 6 && (!ParseInt(l.args[5], frames) || frames < 1)) return "FRAMES must be 1 or more";
        r.StartDrag({v[0], v[1]}, {v[2], v[3]}, frames);
        return {};
    };
    c["drag-object"] = [](ScriptRunner& r, const ScriptLine& l) -> std::string {
        int frames = 20;
        if (l.args.size() < 3 || l.args.size() > 4) return "usage: drag-object FROM_PATH TO_PATH [FRAMES]";
        if (l.args.size() == 4 && (!ParseInt(l.args[3], frames) || frames < 1)) return "FRAMES must be 1 or more";
        // Both ends are fixed before the drag starts; if an object moves during the drag, the path
        // doesn't follow it.
        Vector2 a, b;
        if (auto e = ObjectPoint(r, l.args[1], a); !e.empty()) return e;
        if (auto e = ObjectPoint(r, l.args[2], b); !e.empty()) return e;
        r.StartDrag(a, b, frames);
        return {};
    };
    c["key"] = [](ScriptRunner& r, const ScriptLine& l) -> std::string {
        if (auto e = NeedArgs(l, 2, "key escape|return|space|backspace"); !e.empty()) return e;
        static const std::map<std::string, KeyCode> keys{{"escape", KeyCode::Escape}, {"back", KeyCode::Escape},
                                                         {"return", KeyCode::Return}, {"space", KeyCode::Space},
                                                         {"backspace", KeyCode::Backspace}};
        auto it = keys.find(l.args[1]);
        if (it == keys.end()) return "unknown key \"" + l.args[1] + "\"";
        // Both halves of the key press are queued at once, and the wait holds the next line back
        // while the game handles them.
        Input::Push({InputEvent::Kind::KeyDown, static_cast<int>(it->second), {}, {}});
        Input::Push({InputEvent::Kind::KeyUp, static_cast<int>(it->second), {}, {}});
        r.WaitFrames(2);
        return {};
    };
    c["accel"] = [](ScriptRunner&, const ScriptLine& l) -> std::string {
        float v[3];
        if (l.args.size() != 4) return "usage: accel X Y Z";
        for (int i = 0; i < 3; ++i)
            if (!ParseFloat(l.args[i + 1], v[i])) return "usage: accel X Y Z";
        Input::Push({InputEvent::Kind::Acceleration, 0, {}, {v[0], v[1], v[2]}});
        return {};
    };
    c["expect-scene"] = [](ScriptRunner&, const ScriptLine& l) -> std::string {
        if (auto e = NeedArgs(l, 2, "expect-scene NAME"); !e.empty()) return e;
        std::string now = SceneManager::GetActiveScene().name;
        if (now != l.args[1]) return "expected scene \"" + l.args[1] + "\", the active scene is \"" + now + "\"";
        return {};
    };
    c["expect-active"] = [](ScriptRunner&, const ScriptLine& l) -> std::string {
        if (l.args.size() != 3 || (l.args[2] != "true" && l.args[2] != "false"))
            return "usage: expect-active PATH true|false";
        bool want = l.args[2] == "true";
        // Inactive objects are searched too, so the message can tell an inactive object from a
        // missing one. A missing object passes when false is expected, because `is` is then false
        // as well.
        GameObject* go = ScriptRunner::FindObject(l.args[1], true);
        bool is = go && go->activeInHierarchy();
        if (!go && want) return "no object \"" + l.args[1] + "\"";
        if (is != want) return "\"" + l.args[1] + "\" is " + (is ? "active" : "inactive");
        return {};
    };
    c["expect-text"] = [](ScriptRunner& r, const ScriptLine& l) -> std::string {
        if (auto e = NeedArgs(l, 3, "expect-text PATH TEXT"); !e.empty()) return e;
        // Finds inactive objects as well, so a text can be checked while it is hidden.
        GameObject* go = ScriptRunner::FindObject(l.args[1], true);
        if (!go) return "no object \"" + l.args[1] + "\"";
        auto text = r.TextOf(*go);
        if (!text) return "\"" + l.args[1] + "\" shows no text";
        if (*text != l.args[2]) return "\"" + l.args[1] + "\" shows \"" + *text + "\", expected \"" + l.args[2] + "\"";
        return {};
    };
    c["screenshot"] = [](ScriptRunner& r, const ScriptLine& l) -> std::string {
        if (auto e = NeedArgs(l, 2, "screenshot FILE"); !e.empty()) return e;
        std::filesystem::path p(l.args[1]);
        // The folder applies to relative names only; an absolute path is used as written.
        if (p.is_relative() && std::getenv("LOCKWYN_SCREENSHOT_DIR"))
            p = std::filesystem::path(std::getenv("LOCKWYN_SCREENSHOT_DIR")) / p;
        r.RequestScreenshot(p.string());
        return {};
    };
    c["screen"] = [](ScriptRunner& r, const ScriptLine& l) -> std::string {
        int w = 0, h = 0;
        if (l.args.size() != 2 || std::sscanf(l.args[1].c_str(), "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0)
            return "usage: screen WxH";
        // The screen size is set even when there is no backend to resize.
        if (Backend* b = Engine::Get().backend()) b->Resize(w, h);
        Screen::SetSize(w, h);
        r.WaitFrames(1);
        return {};
    };
    c["lang"] = [](ScriptRunner&, const ScriptLine& l) -> std::string {
        if (auto e = NeedArgs(l, 2, "lang CODE"); !e.empty()) return e;
        Platform::SetSystemLanguage(l.args[1]);
        return {};
    };
    c["load-scene"] = [](ScriptRunner& r, const ScriptLine& l) -> std::string {
        if (auto e = NeedArgs(l, 2, "load-scene NAME"); !e.empty()) return e;
        if (SceneManager::HasPendingLoad() || !SceneManager::SceneExists(l.args[1])) {
            if (!SceneManager::SceneExists(l.args[1])) return "no scene \"" + l.args[1] + "\"";
        }
        SceneManager::LoadScene(l.args[1]);
        r.WaitFrames(1);
        return {};
    };
    c["log"] = [](ScriptRunner&, const ScriptLine& l) -> std::string {
        std::string text;
        // The words are joined with single spaces, so longer runs of spaces survive only inside
        // quotes.
        for (std::size_t i = 1; i < l.args.size(); ++i) text += (i > 1 ? " " : "") + l.args[i];
        Log::Info("script: " + text);
        return {};
    };
    c["quit"] = [](ScriptRunner& r, const ScriptLine& l) -> std::string {
        int code = 0;
        if (l.args.size() > 2 || (l.args.size() == 2 && !ParseInt(l.args[1], code))) return "usage: quit [CODE]";
        // Finish clears m_Active, which ends the loop in Step, so the lines after quit don't run.
        r.Finish(code);
        return {};
    };
}

}  // namespace

ScriptRunner& ScriptRunner::Get() {
    static auto& runner = *new ScriptRunner();  // never freed (static teardown)
    return runner;
}

void ScriptRunner::AddCommand(const std::string& name, Command command) {
    RegisterBuiltins();
    // Assignment replaces an earlier command of the same name, including a built-in one.
    Reg().commands[name] = std::move(command);
}
void ScriptRunner::AddLocator(Locator locator) { Reg().locators.push_back(std::move(locator)); }
void ScriptRunner::AddTextProvider(TextProvider provider) { Reg().texts.push_back(std::move(provider)); }
void ScriptRunner::SetScreenshotFunction(ScreenshotFunction fn) { Reg().screenshot = std::move(fn); }

std::optional<Vector2> ScriptRunner::Locate(GameObject& object) const {
    // Asks the newest locator first, so a later addition can answer before the general ones. Text
    // providers are asked in the order they were added.
    for (auto it = Reg().locators.rbegin(); it != Reg().locators.rend(); ++it)
        if (auto p = (*it)(object)) return p;
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::TextOf(GameObject& object) const {
    for (auto& t : Reg().texts)
        if (auto s = t(object)) return s;
    return std::nullopt;
}

GameObject* ScriptRunner::FindObject(const std::string& path, bool includeInactive) {
    return GameObject::Find(path, includeInactive);
}

bool ScriptRunner::Load(const std::string& path, std::string& error) {
    std::string text, reason;
    if (!ReadWholeFile(path, text, reason)) {
        error = path + ": cannot open the script";
        return false;
    }
    m_Dir = std::filesystem::path(path).parent_path().string();
    return LoadText(text, path, error);
}

// An unknown command in any line fails the load and leaves the runner inactive, so a misspelt last
// line is found before the first one runs. Arguments are checked only when their line runs.
bool ScriptRunner::LoadText(const std::string& text, const std::string& name, std::string& error) {
    RegisterBuiltins();
    Reset();
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        // getline removes only the line feed, so a script with Windows line ends would keep a
        // carriage return in its last word.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        // An odd number of quotes before the '#' means that it lies inside a text. In log "a # b"
        // there is one, so the line is kept whole; in tap 5 5 # "x" there is none, so the line is
        // cut.
        auto hash = raw.find('#');
        std::string body = hash == std::string::npos ? raw : raw.substr(0, hash);
        // '#' inside quotes belongs to the text.
        if (hash != std::string::npos && std::count(raw.begin(), raw.begin() + hash, '"') % 2 == 1) body = raw;
        auto args = SplitArgs(body);
        if (args.empty()) continue;
        if (!Reg().commands.count(args[0])) {
            error = name + ":" + std::to_string(number) + ": unknown command \"" + args[0] + "\"";
            return false;
        }
        m_Lines.push_back({name, number, raw, std::move(args)});
    }
    m_Active = true;
    return true;
}

void ScriptRunner::Install() {
    // A second pair of hooks would step the script twice a frame and halve its waits.
    if (m_Installed) return;
    m_Installed = true;
    Engine::Get().Hooks(FramePhase::BeginFrame).Add([this] { Step(); });
    Engine::Get().Hooks(FramePhase::PostRender).Add([this] { AfterRender(); });
}

// Stores the moment when the wait ends, not the time left. A negative value means that no wait is
// running.
void ScriptRunner::WaitSeconds(float seconds) { m_WaitUntil = Time::time() + seconds; }

void ScriptRunner::Tap(Vector2 at) {
    PressAt(at);
    ReleaseAt(at);
    // The press lands this frame, the release the next; let the click settle.
    m_WaitFrames = 3;
}

// Only the press happens now. StepDrag does the rest, one step a frame, and no script line runs
// until it is done.
void ScriptRunner::StartDrag(Vector2 a, Vector2 b, int frames) {
    m_Drag = {a, b, frames, 0, true};
    PressAt(a);
}

void ScriptRunner::StepDrag() {
    ++m_Drag.step;
    // With 4 frames the pointer moves to 0.25, 0.5, 0.75 and 1 of the way, and the fifth call
    // releases it. The last move thus reaches the target before the release.
    if (m_Drag.step <= m_Drag.frames) {
        float t = static_cast<float>(m_Drag.step) / static_cast<float>(m_Drag.frames);
        MoveTo(Vector2::Lerp(m_Drag.from, m_Drag.to, t));
        return;
    }
    ReleaseAt(m_Drag.to);
    m_Drag.active = false;
    m_WaitFrames = 3;
}

void ScriptRunner::Step() {
    if (!m_Active) return;
    // A drag comes before the frame count, because its end sets a new count that has to run down
    // afterwards.
    if (m_Drag.active) {
        StepDrag();
        return;
    }
    if (m_WaitFrames > 0) {
        --m_WaitFrames;
        return;
    }
    if (m_WaitUntil >= 0) {
        if (Time::time() < m_WaitUntil) return;
        // The lines go on in this same frame, without losing another one.
        m_WaitUntil = -1;
    }
    while (m_Next < m_Lines.size() && m_Active) {
        // m_Next moves on before the line runs, so m_Next - 1 is the line last started.
        // AfterRender relies on this for its error position.
        const ScriptLine& line = m_Lines[m_Next++];
        std::string reason = Run(line);
        if (!reason.empty()) {
            Fail(line, reason);
            return;
        }
        // Lines that need no wait share a frame. A quit request also stops here, so nothing more
        // runs while the application shuts down.
        if (m_WaitFrames > 0 || m_WaitUntil >= 0 || m_Drag.active || Application::quitRequested()) {
            // A tap run in frame 10 sets 3, which becomes 2 here; frames 11 and 12 bring it to 0,
            // and the next line runs in frame 13.
            if (m_WaitFrames > 0) --m_WaitFrames;  // this frame counts
            return;
        }
    }
    // Queued screenshots still need this frame to be rendered, so in that case the end is left to
    // AfterRender. A script whose last line waits gets here once the wait is over.
    if (m_Next >= m_Lines.size() && m_Active && m_Screenshots.empty()) {
        m_Active = false;
        m_Finished = true;
        Application::Quit(0);
    }
}

std::string ScriptRunner::Run(const ScriptLine& line) {
    auto it = Reg().commands.find(line.args[0]);
    if (it == Reg().commands.end()) return "unknown command \"" + line.args[0] + "\"";
    return it->second(*this, line);
}

void ScriptRunner::AfterRender() {
    if (m_Screenshots.empty()) return;
    // The queue is emptied before saving, so after a failure the remaining pictures are dropped
    // and not tried again in the next frame.
    auto shots = std::move(m_Screenshots);
    m_Screenshots.clear();
    for (auto& path : shots) {
        // Without a screenshot function the request fails the script; it isn't skipped.
        std::string reason = Reg().screenshot ? Reg().screenshot(path) : std::string("screenshots are not available");
        if (!reason.empty()) {
            ScriptLine l{m_Lines.empty() ? std::string() : m_Lines[m_Next - 1].file, m_Lines.empty() ? 0 : m_Lines[m_Next - 1].number, {}, {}};
            Fail(l, reason);
            return;
        }
        Log::Info("screenshot " + path);
    }
    // Handles a script that ended with its screenshots. If a drag or a frame count is still
    // running, Step finishes the script later.
    if (m_Next >= m_Lines.size() && m_Active && !m_Drag.active && m_WaitFrames == 0) {
        m_Active = false;
        m_Finished = true;
        Application::Quit(0);
    }
}

// Counts as finished, not failed, even when the exit code isn't 0.
void ScriptRunner::Finish(int exitCode) {
    m_Active = false;
    m_Finished = true;
    Application::Quit(exitCode);
}

void ScriptRunner::Fail(const ScriptLine& line, const std::string& reason) {
    m_Failed = true;
    m_Active = false;
    // The message reads like a compiler error, such as menu.txt:12: no object "Play".
    m_Failure = line.file + ":" + std::to_string(line.number) + ": " + reason;
    Log::Error(m_Failure);
    Application::Quit(1);
}

// Forgets the previous script, its waits and its queued screenshots. m_Installed is left alone,
// because the hooks stay in place and serve the next script.
void ScriptRunner::Reset() {
    m_Lines.clear();
    m_Next = 0;
    m_Active = m_Failed = m_Finished = false;
    m_Failure.clear();
    m_WaitFrames = 0;
    m_WaitUntil = -1;
    m_Screenshots.clear();
    m_Drag = {};
}

}  // namespace engine
