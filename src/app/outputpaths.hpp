#pragma once
// Every file a batch run will write, checked before it solves, so that a name that
// cannot be written costs no computed field and a name that would cost a file is
// refused at once: the report and the end-of-run data files the problem file asks for,
// and each output of the command line.
#include "app/cmdline.hpp"
#include "common/runio.hpp"
#include "core/flowstate.hpp"

namespace kav {

// Throws FileError, naming the option (or, for a file of the problem file, the file),
// for the first output that FileReplacement would refuse (its folder missing or not
// writable, a folder, device or pipe of its name, an old file not of its kind, the
// problem file) and for one that names the same file as an output before it (compared
// by device and inode where the file is there, by the resolved folder where not). A
// data file that two outputs write with the same numbers (U=NAME and V=NAME both write
// NAME.VEL; an export and the end of the run) and the flow field that the problem file
// and --save both save are one file written twice alike, not refused.
// Last, the name itself must fit what is written: a picture ends in .png, .svg or
// .pdf, the VTK file in .vtr, and a flow-field name holds 12 characters.
void checkOutputs(const FlowCase& c, const Options& opts);

// The same for a run whose report and end-of-run files are in io's folder, or, when
// files is false, that writes none: the outputs of opts are then checked against each
// other alone (a Python result's writers).
void checkOutputs(const FlowCase& c, const RunIO& io, bool files, const Options& opts);

// The checks of the names alone, with no look at the files (a sweep makes them once
// for all its cases). Throws FileError naming the option.
void checkOutputNames(const Options& opts);

}  // namespace kav
