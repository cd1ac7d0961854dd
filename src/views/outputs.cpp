#include "views/outputs.hpp"

#include "common/error.hpp"
#include "common/orlist.hpp"
#include "files/csvfile.hpp"
#include "files/datafile.hpp"
#include "files/export.hpp"
#include "files/vtkfile.hpp"
#include "views/reportinput.hpp"
#include "views/viewplots.hpp"

namespace kav {
namespace {

// Every data file of the exported variable, named from the request's file, each
// whatever became of the others.
void exported(FlowCase& c, const OutputRequest& r, const RunOutcome&, const FileCreated& created) {
  const std::string base = EXPBASE(r.file);
  EachFile each;
  for (const ExportFile& f : exportFiles(r.variable)) {
    each.attempt([&] {
      f.write(c, base);
      created(base + f.label);
    });
  }
  each.finish();
}

template <CsvKind kind>
void table(FlowCase& c, const OutputRequest& r, const RunOutcome&, const FileCreated& created) {
  writeCsv(c, kind, r.file);
  created(r.file);
}

void picture(FlowCase& c, const OutputRequest& r, const RunOutcome&, const FileCreated& created) {
  writePicture(c, PictureSpec{r.kind->picture, r.variable}, r.file, r.picture);
  created(r.file);
}

using O = OutputOption;
using V = OutputVariables;
using P = PictureSpec;

// An exported variable, a file of its own, a table, a picture.
constexpr OutputKind data(std::string_view name, std::string_view description) {
  return {O::Export, name, V::None, description, OldContent::DataFile, false, P::VECTORS, exported};
}
constexpr OutputKind tableOf(std::string_view name, std::string_view description, bool history,
                             void (*write)(FlowCase&, const OutputRequest&, const RunOutcome&, const FileCreated&)) {
  return {O::Csv, name, V::None, description, OldContent::Table, history, P::VECTORS, write};
}
constexpr OutputKind pictureOf(std::string_view name, V variables, std::string_view description, P::Kind kind,
                               bool history = false) {
  return {O::Plot, name, variables, description, OldContent::Picture, history, kind, picture};
}

constexpr OutputKind kOutputs[] = {
    data("U", "u at the nodes: NAME.VEL (with v) and NAME.U"),
    data("V", "v at the nodes: NAME.VEL (with u) and NAME.V"),
    data("P", "the pressure: NAME.PRS"),
    data("T", "the temperature: NAME.TMP"),
    data("DEN", "the density: NAME.DEN"),
    data("VIS", "the viscosity: NAME.VIS"),
    {O::Summary, "summary", V::None, "the case, its outcome and its quantities, in JSON", OldContent::Summary, false,
     P::VECTORS,
     [](FlowCase& c, const OutputRequest& r, const RunOutcome& outcome, const FileCreated& created) {
       writeSummary(c, outcome, r.file);
       created(r.file);
     }},
    {O::Vtk, "vtk", V::None, "the fields at the nodes for ParaView (.vtr)", OldContent::Vtk, false, P::VECTORS,
     [](FlowCase& c, const OutputRequest& r, const RunOutcome&, const FileCreated& created) {
       writeVtk(c, r.file);
       created(r.file);
     }},
    tableOf("centreline", "u on x = L/2 and v on y = H/2, wall to wall", false, table<CsvKind::Centreline>),
    tableOf("history", "residuals and monitored values, per iteration", true, table<CsvKind::History>),
    tableOf("field", "x, y, u, v, p, T, psi, vorticity at every node", false, table<CsvKind::Field>),
    pictureOf("vectors", V::None, "the velocity vectors", P::VECTORS),
    pictureOf("streamlines", V::None, "the streamlines (the stream function's contours)", P::STREAMLINES),
    pictureOf("contour", V::FieldsAndDerived, "contour lines of VAR", P::CONTOUR),
    pictureOf("contourf", V::FieldsAndDerived, "filled contours of VAR", P::CONTOURF),
    pictureOf("profiles", V::Fields, "profiles of VAR across the cavity", P::PROFILES),
    pictureOf("sketch", V::None, "the problem: walls, grid and conditions", P::SKETCH),
    pictureOf("residuals", V::None, "the residual history on a log scale", P::RESIDUALS, true),
    pictureOf("centreline", V::None, "u and v on the centre lines, with published points", P::CENTRELINE),
};

// VAR after a picture's name, as its kind allows.
std::optional<int> variableOf(V allowed, std::string_view var) {
  if (allowed == V::None) return std::nullopt;
  if (std::optional<int> IVAR = variableNamed(var)) return IVAR;
  if (allowed == V::FieldsAndDerived && var == "VORT") return kVarVort;
  if (allowed == V::FieldsAndDerived && var == "PSI") return kVarPsi;
  return std::nullopt;
}

}  // namespace

std::string_view outputOptionName(OutputOption option) {
  switch (option) {
    case O::Export:
      return "--export";
    case O::Summary:
      return "--summary";
    case O::Vtk:
      return "--vtk";
    case O::Csv:
      return "--csv";
    case O::Plot:
      break;
  }
  return "--plot";
}

std::span<const OutputKind> outputKinds() { return kOutputs; }

std::string outputShownName(const OutputKind& kind) {
  return std::string(kind.name) + (kind.variables == V::None ? "" : ":VAR");
}

std::string outputNames(OutputOption option) {
  std::vector<std::string> names;
  for (const OutputKind& k : kOutputs)
    if (k.option == option) names.push_back(outputShownName(k));
  return orList(names);
}

std::optional<OutputRequest> outputNamed(OutputOption option, std::string_view kind) {
  const std::size_t colon = kind.find(':');
  const std::string_view name = kind.substr(0, colon);
  for (const OutputKind& k : kOutputs) {
    if (k.option != option || k.name != name) continue;
    OutputRequest r;
    r.kind = &k;
    if (option == O::Export) {
      if (colon != std::string_view::npos) return std::nullopt;
      r.variable = *variableNamed(name);
    } else if (k.variables != V::None) {
      if (colon == std::string_view::npos) return std::nullopt;
      const std::optional<int> IVAR = variableOf(k.variables, kind.substr(colon + 1));
      if (!IVAR) return std::nullopt;
      r.variable = *IVAR;
    } else if (colon != std::string_view::npos) {
      return std::nullopt;
    }
    return r;
  }
  return std::nullopt;
}

std::optional<PictureSpec> parsePictureSpec(std::string_view kind) {
  const std::optional<OutputRequest> r = outputNamed(O::Plot, kind);
  if (!r) return std::nullopt;
  return PictureSpec{r->kind->picture, r->variable};
}

}  // namespace kav
