#pragma once
#include "app/problemsource.hpp"
#include "core/flowstate.hpp"
#include "ui/screencells.hpp"
#include "views/viewsession.hpp"

namespace kav {

// "Edit Prob": reset the problem from its file (PROB.INP, or the case file of source),
// edit that file and restart, change the solution parameters, or view the sketch of the
// problem. A re-read problem whose grid does not fit ends the program as at start-up
// (screen: the one saved then).
void PROBMENU(ViewSession& v, FlowCase& c, const ScreenBuffer& screen, const ProblemSource& source = {});

}  // namespace kav
