/*
 * Plays each try in a forked child and brings its outcome back to the parent as JSON over a pipe.
 * TryPool queues the requests, keeps a limited number of children running, collects their output
 * and hands the outcomes out in the order of submission, whichever child ends first. In the child,
 * PlayHere starts a session, replays the path, makes the move and observes the settled level. A
 * crash, a bad exit or unreadable output becomes an outcome with an error text, so one broken try
 * does not end the search.
 */
#include "game/solver/SolverTry.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <set>

#include "engine/core/Log.h"
#include "engine/reflect/Json.h"
#include "engine/scene/SceneManager.h"
#include "game/data/tables/LevelVoCfgMgr.h"

namespace lockwyn::solver {
namespace {

constexpr int kMaxConfirms = 12;  // panels answered in a row after one move
constexpr std::size_t kMaxLogLines = 40;

// Answers the panels that block the room, each as a step of its own.
bool Confirm(SolverSession& session, std::vector<std::string>& lines, std::string& error) {
    // Answering one panel may open the next, so the confirm line is asked for afresh each round.
    // The limit ends a chain of panels that keeps coming back, and reaching it still counts as
    // success.
    for (int i = 0; i < kMaxConfirms; ++i) {
        const std::string line = ConfirmLine();
        if (line.empty()) return true;
        if (!session.RunLines({line}, error)) return false;
        lines.push_back(line);
        // Settle answers 0 for a level that was quiet at once, which gives "wait 1"; 14 frames
        // give "wait 15".
        lines.push_back("wait " + std::to_string(session.Settle() + 1));
    }
    return true;
}

// Returns early with ok still false on a failure, and out.lines then holds the lines up to and
// including the step that failed. Only a try that gets through every step and the panels is
// observed.
TryOutcome PlayHere(const TrySetup& setup, const TryRequest& request) {
    TryOutcome out;
    SolverSession session(setup.session);
    session.Restart();
    if (!session.running()) {
        out.error = "the game does not start";
        return out;
    }
    if (request.kind == TryRequest::Kind::Probe) {
        const LevelVo* vo = LevelVoCfgMgr::SP().GetConfig(setup.level);
        // Set before the checks and cleared only when both pass, so that the caller can tell a
        // fault in the level's data from a game that does not start.
        out.contentError = true;
        if (!vo) {
            out.error = "no level \"" + setup.level + "\"";
        } else if (!engine::SceneManager::SceneExists(vo->Path)) {
            out.error = "level \"" + setup.level + "\" names the scene \"" + vo->Path + "\", which is not under Scenes/";
        } else {
            out.contentError = false;
            out.scene = vo->Path;
            out.ok = true;
        }
        return out;
    }

    std::vector<std::string> first = request.path;
    if (request.kind == TryRequest::Kind::Root) {
        first = {"wait 1", "play-level " + setup.level};
        out.lines = first;
    } else {
        out.lines = request.path;
        // The label goes into the recorded lines only, as a script comment; the lines run below
        // come from request.path and the steps.
        out.lines.push_back("# " + request.move.label);
    }
    // The first step runs on from the path in one script, exactly as in the walkthrough; the
    // later ones start when the level has settled after the one before.
    const std::size_t steps = request.kind == TryRequest::Kind::Root ? 1 : request.move.steps.size();
    // For a path P and a move with steps A and B, the first script is P followed by A, and the
    // second is B alone. A Root try has one round, which plays the level's opening lines and
    // ignores the path.
    for (std::size_t s = 0; s < steps; ++s) {
        std::vector<std::string> lines = s == 0 ? first : std::vector<std::string>{};
        if (request.kind == TryRequest::Kind::Move) {
            const std::vector<std::string>& step = request.move.steps[s];
            lines.insert(lines.end(), step.begin(), step.end());
            out.lines.insert(out.lines.end(), step.begin(), step.end());
        }
        if (!session.RunLines(lines, out.error)) return out;
        out.lines.push_back("wait " + std::to_string(session.Settle() + 1));
    }
    if (!Confirm(session, out.lines, out.error)) return out;
    // Has to happen while the session lives, since its destructor shuts the engine down.
    out.seen = Observe(setup.hints, true);
    out.ok = true;
    return out;
}

// The keys written here must match those FromJson reads: a field added on one side only is either
// lost or makes the read throw.
engine::Json ToJson(const TryOutcome& o) {
    engine::Json moves = engine::Json::array();
    for (const Move& m : o.seen.moves)
        moves.push_back({{"kind", int(m.kind)}, {"label", m.label}, {"steps", m.steps}, {"item", m.itemId}});
    engine::Json bag = engine::Json::array();
    for (const BagEntry& b : o.seen.bag) bag.push_back({{"id", b.id}, {"count", b.count}, {"icon", b.icon}});
    return {{"ok", o.ok},
            {"contentError", o.contentError},
            {"error", o.error},
            {"scene", o.scene},
            {"lines", o.lines},
            {"log", o.log},
            {"key", o.seen.key},
            {"won", o.seen.won},
            {"lost", o.seen.lost},
            {"stage", o.seen.stage},
            {"confirm", o.seen.confirm},
            {"bag", bag},
            {"moves", moves},
            {"keypadsShown", o.seen.keypadsShown},
            {"keysMissing", o.seen.keysMissing}};
}

// Throws on a missing key or a value of the wrong type; Finish catches that and turns it into an
// error.
TryOutcome FromJson(const engine::Json& j) {
    TryOutcome o;
    o.ok = j.at("ok").get<bool>();
    o.contentError = j.at("contentError").get<bool>();
    o.error = j.at("error").get<std::string>();
    o.scene = j.at("scene").get<std::string>();
    o.lines = j.at("lines").get<std::vector<std::string>>();
    o.log = j.at("log").get<std::vector<std::string>>();
    o.seen.key = j.at("key").get<std::string>();
    o.seen.won = j.at("won").get<bool>();
    o.seen.lost = j.at("lost").get<bool>();
    o.seen.stage = j.at("stage").get<int>();
    o.seen.confirm = j.at("confirm").get<std::string>();
    for (const engine::Json& b : j.at("bag"))
        o.seen.bag.push_back({b.at("id").get<int>(), b.at("count").get<int>(), b.at("icon").get<std::string>()});
    o.seen.keypadsShown = j.at("keypadsShown").get<std::vector<std::string>>();
    o.seen.keysMissing = j.at("keysMissing").get<std::vector<std::string>>();
    for (const engine::Json& m : j.at("moves")) {
        Move move;
        // The number is safe to cast back because the child is a fork of this same program, so
        // both sides share one enum.
        move.kind = static_cast<Move::Kind>(m.at("kind").get<int>());
        move.label = m.at("label").get<std::string>();
        move.steps = m.at("steps").get<std::vector<std::vector<std::string>>>();
        move.itemId = m.at("item").get<int>();
        o.seen.moves.push_back(std::move(move));
    }
    return o;
}

// The child's side: play, hand the outcome over the pipe, and leave without the process's
// exit steps (the parent's buffers and the leak report are the parent's).
[[noreturn]] void RunChild(const TrySetup& setup, const TryRequest& request, int fd) {
    // A set keeps each message once, so a warning repeated every frame takes one of the 40 places.
    // The log therefore comes out in sorted order, not in order of time.
    std::set<std::string> logged;
    engine::Log::SetSink([&logged](engine::LogLevel level, std::string_view line) {
        if ((level == engine::LogLevel::Warning || level == engine::LogLevel::Error) && logged.size() < kMaxLogLines)
            logged.insert(std::string(line));
    });
    // A save folder of its own: the tries that run side by side must not share one.
    TrySetup own = setup;
    // The process ID keeps the folder names apart, and the folder is removed once PlayHere has
    // returned and its session is stopped.
    own.session.dataDir = setup.session.dataDir + "/" + std::to_string(::getpid());
    TryOutcome out = PlayHere(own, request);
    std::error_code ec;
    std::filesystem::remove_all(own.session.dataDir, ec);
    out.log.assign(logged.begin(), logged.end());
    const std::string text = ToJson(out).dump();
    std::size_t done = 0;
    // A pipe may take only part of the text, and write blocks until the parent reads more, so the
    // loop goes on from the bytes already taken.
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += std::size_t(n);
    }
    ::close(fd);
    ::_exit(0);
}

// Reaps the child, then judges it from the outside in: signal, exit status, JSON syntax, fields.
// The text is looked at only after a normal exit with status 0.
TryOutcome Finish(pid_t pid, const std::string& text) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    TryOutcome out;
    if (WIFSIGNALED(status)) {
        out.error = "the try crashed (signal " + std::to_string(WTERMSIG(status)) + ")";
        return out;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) {
        out.error = "the try ended with exit status " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        return out;
    }
    // The false argument makes the parser return a discarded value instead of throwing, which
    // covers text cut off halfway.
    engine::Json j = engine::Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        out.error = "the try handed back no result";
        return out;
    }
    try {
        return FromJson(j);
    } catch (const std::exception& e) {
        out.error = std::string("the try handed back a damaged result: ") + e.what();
        return out;
    }
}

}  // namespace

// One live child and the read end of its pipe; text gathers its output until the pipe closes.
struct TryPool::Running {
    pid_t pid = -1;
    int fd = -1;
    std::size_t index = 0;
    std::string text;
};

// At least one job is needed: with none, Start would launch nothing and Next would wait forever.
TryPool::TryPool(const TrySetup& setup, int jobs) : m_Setup(setup), m_Jobs(jobs < 1 ? 1 : jobs) {}

TryPool::~TryPool() {
    // Children still playing are killed, and then waited for so that none stays behind as a
    // zombie.
    for (Running& r : m_Running) {
        ::kill(r.pid, SIGKILL);
        ::close(r.fd);
        while (::waitpid(r.pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
}

void TryPool::Submit(TryRequest request) { m_Queued.emplace_back(m_Submitted++, std::move(request)); }

void TryPool::Start() {
    while (!m_Queued.empty() && int(m_Running.size()) < m_Jobs) {
        auto [index, request] = std::move(m_Queued.front());
        m_Queued.pop_front();
        int fds[2];
        if (::pipe(fds) != 0) {
            // Recorded as a finished try, because Next waits for every index in turn and would
            // otherwise never get past this one.
            m_Done[index].error = "cannot make a pipe for a try";
            continue;
        }
        // Each side closes the end it does not use. The parent must drop the write end, or read
        // would never report the end of the output. RunChild does not return, so the child never
        // continues this loop.
        pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            RunChild(m_Setup, request, fds[1]);
        }
        ::close(fds[1]);
        if (pid < 0) {
            ::close(fds[0]);
            m_Done[index].error = "cannot start a process for a try";
            continue;
        }
        m_Running.push_back({pid, fds[0], index, {}});
    }
}

void TryPool::Poll() {
    std::vector<pollfd> polls;
    for (const Running& r : m_Running) polls.push_back({r.fd, POLLIN, 0});
    if (::poll(polls.data(), polls.size(), -1) < 0) return;  // EINTR: the caller polls again
    // Goes backwards so that erasing an entry moves only those already handled, and polls[i] still
    // belongs to m_Running[i] for the rest.
    for (std::size_t i = m_Running.size(); i-- > 0;) {
        if (!(polls[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        char buf[65536];
        ssize_t n = ::read(m_Running[i].fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        // One read per child and round: an outcome of 150000 bytes needs at least three. Only the
        // end of the output or a read error leads on to Finish.
        if (n > 0) {
            m_Running[i].text.append(buf, std::size_t(n));
            continue;
        }
        ::close(m_Running[i].fd);
        m_Done[m_Running[i].index] = Finish(m_Running[i].pid, m_Running[i].text);
        m_Running.erase(m_Running.begin() + std::ptrdiff_t(i));
    }
}

TryOutcome TryPool::Next() {
    if (m_Handed >= m_Submitted) return {};
    for (;;) {
        Start();
        // With two jobs, try 1 may end before try 0; its outcome then stays in m_Done until try 0
        // has been handed out.
        if (auto it = m_Done.find(m_Handed); it != m_Done.end()) {
            TryOutcome out = std::move(it->second);
            m_Done.erase(it);
            ++m_Handed;
            return out;
        }
        Poll();
    }
}

TryOutcome PlayTry(const TrySetup& setup, TryRequest request) {
    TryPool pool(setup, 1);
    pool.Submit(std::move(request));
    return pool.Next();
}

}  // namespace lockwyn::solver
