#pragma once

namespace kav {

// "File Utils": export a variable as data files, load or save a flow field.
void FILEMENU();

}  // namespace kav
