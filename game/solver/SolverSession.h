#pragma once
// The game as the solver plays it: started on a new save, driven through the automation
// script runner exactly as a walkthrough script drives the real executable, and stepped with
// the fixed 1/60 s frame and without drawing. One try is one session in a process of its own
// (SolverTry): the game's managers are made for one run of the game, not for several.
//
// A try runs a script to its end, then lets the level settle (tweens, waits of the level's
// FSMs, one-shot animations, falling bodies, the bag's pick-up queue) and says how many frames
// that took, so that the walkthrough can wait the same.
#include <string>
#include <vector>

namespace lockwyn::solver {

class SolverSession {
public:
    struct Options {
        std::string assetsDir;
        std::string dataDir;  // the save folder; emptied before each start
        int screenWidth = 640;
        int screenHeight = 1136;
        int maxSettleFrames = 600;  // a level still busy after this is taken as settled
        int maxScriptFrames = 20000;
    };

    explicit SolverSession(Options options);
    ~SolverSession();
    SolverSession(const SolverSession&) = delete;
    SolverSession& operator=(const SolverSession&) = delete;

    // Stops the running game (if any) and starts a new one on an empty save.
    void Restart();
    void Stop();

    // Runs script lines from the next frame on until the last has run. False, with the
    // script's own failure (FILE:LINE: reason), when a line failed or the script never ended.
    bool RunLines(const std::vector<std::string>& lines, std::string& error);
    // Runs frames until nothing is moving or waiting any more; answers the frames after the
    // script's end that this took (0: settled at once).
    int Settle();

    bool running() const { return m_Running; }
    const Options& options() const { return m_Options; }
    long framesRun() const { return m_Frames; }

private:
    bool Busy() const;
    void Frame();

    Options m_Options;
    bool m_Running = false;
    long m_Frames = 0;
};

}  // namespace lockwyn::solver
