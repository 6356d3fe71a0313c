#pragma once
// The solver's findings for people (a summary with the roads into dead ends) and for editors
// (JSON with the scripts).
#include <string>

#include "game/solver/LevelSolver.h"

namespace lockwyn::solver {

std::string ReportText(const std::string& level, const SolveResult& result);
std::string ReportJson(const std::string& level, const SolveResult& result);

}  // namespace lockwyn::solver
