#pragma once
#include <string>

// What the command line chose for a run of the game.
struct RunOptions {
    bool headless = false;
    std::string script;
    std::string dataDir;
    std::string lang;
    std::string screen = "640x1136";
    std::string assets = LOCKWYN_ASSETS_DIR;
    std::string overlay;  // a level folder played on top of the assets (AssetsOverlay)
    std::string channel;  // the desktop SDK's store channel; empty: "default"
    std::string scene;  // first scene; empty: the game's own
    bool verbose = false;
    bool traceFsm = false;
    bool watch = false;  // live reload of the assets folder
    long frames = 0;  // stop after this many frames (0: run until quit)
};
