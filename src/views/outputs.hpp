#pragma once
// Every kind of output a batch run writes after its solves, declared once: the option
// that asks for it, its name, one line of description and its writer. The command line
// parses by this list and --help shows it; the README's table names each entry (a test
// holds it to the list); the sweep and (later) the Python module read it too.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/flowcasefwd.hpp"
#include "files/oldcontent.hpp"
#include "files/summary.hpp"
#include "views/picturefile.hpp"

namespace kav {

// The option of a kind, in the order a run writes its outputs.
enum class OutputOption { Export, Summary, Vtk, Csv, Plot };

// "--export", "--summary", "--vtk", "--csv", "--plot".
std::string_view outputOptionName(OutputOption option);

// What follows a picture's name after a colon: nothing, one of the case's fields (U, V,
// P, T, DEN, VIS), or one of those or the vorticity or stream function (VORT, PSI).
enum class OutputVariables { None, Fields, FieldsAndDerived };

struct OutputKind;

// One output asked for.
struct OutputRequest {
  const OutputKind* kind = nullptr;
  std::string file;        // --export: the name whose part before its first "." names the data files
  int variable = 0;        // an exported variable, or a picture's VAR (kVarU .. kVarPsi)
  PictureOptions picture;  // --plot-style and --plot-size
  std::string option;      // as given, for messages: "--plot vectors=v.png"
};

// Told the name of each file an output has written, as it is told to the user.
using FileCreated = std::function<void(const std::string& name)>;

struct OutputKind {
  OutputOption option;
  std::string_view name;  // as the option gives it: "summary", "field", "contour" (of contour:VAR), "U"
  OutputVariables variables;
  std::string_view description;  // one line, at most 50 characters
  OldContent content;            // what an old file of its name may hold to be written over
  bool history;                  // needs the residual history kept through the solves
  PictureSpec::Kind picture;     // a picture's kind (of no other kind)
  // Writes the output of r from the case after its last solve, whose outcome it was;
  // FileError (FileErrors for the several files of an export) when it cannot.
  void (*write)(FlowCase& c, const OutputRequest& r, const RunOutcome& outcome, const FileCreated& created);
};

// The list, in the order of the options and, in each, of --help.
std::span<const OutputKind> outputKinds();

// The name as --help and the README show it: "contour:VAR" for one that takes a VAR.
std::string outputShownName(const OutputKind& kind);

// The names an option takes, for its messages: "centreline, history or field".
std::string outputNames(OutputOption option);

// KIND of an option (its ":VAR" included): a request of that kind and VAR, the file and
// the rest left to the caller; nullopt when the option has no such kind.
std::optional<OutputRequest> outputNamed(OutputOption option, std::string_view kind);

// The picture a --plot KIND names ("vectors", "contour:PSI"); nullopt for no picture.
std::optional<PictureSpec> parsePictureSpec(std::string_view kind);

}  // namespace kav
