#pragma once

namespace kav {

struct FlowCase;

// "File Utils": export a variable as data files, load or save the case's flow field.
void FILEMENU(FlowCase& c);

}  // namespace kav
