#pragma once
// The flow-field save file: node counts, run counter, the four fields and the three
// property arrays, as length-framed binary records, so that a solution can be
// continued or inspected in a later run of the same problem.

#include <string>

#include "core/flowstate.hpp"

namespace kav {

// A name for FLDIN or FLDOUT. They hold 12 characters, and a longer name cut to them
// would name another file, so it is refused with a FileError.
Text12 FIELDNAME(const std::string& name);

// Saves the case's fields to the file name. The old file of that name is replaced
// only by a complete new one, and only if it is itself a flow-field file. Throws
// FileError.
void OUTFIELD(const FlowCase& c, const std::string& name);

// Loads the fields saved in the file name into the case. The whole file is checked
// against the case's problem first; a file that is refused leaves every member of the
// case as it was. Throws FileError.
void INFIELD(FlowCase& c, const std::string& name);

}  // namespace kav
