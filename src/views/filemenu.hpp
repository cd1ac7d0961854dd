#pragma once

#include "core/flowcasefwd.hpp"

namespace kav {

// "File Utils": export a variable as data files, load or save the case's flow field.
void FILEMENU(FlowCase& c);

}  // namespace kav
