#include "app/outputpaths.hpp"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/error.hpp"
#include "common/extension.hpp"
#include "common/replace.hpp"
#include "files/datafile.hpp"
#include "files/export.hpp"
#include "files/fieldfile.hpp"
#include "files/oldcontent.hpp"
#include "graphics/cairorender.hpp"

namespace kav {
namespace {

struct Output {
  std::string label;  // how its own message names it: the option as given, or the file
  std::string as;     // how another's names it: the option, or "the report RESULT."
  std::string path;
  OldContent kind;
  // A data file: its writer, and the exported variable (0: the end of the run's).
  ExportFile data{};
  int variable = 0;
};

// One file, however named: its device and inode where it is there, else its folder
// resolved and its name.
struct FileKey {
  bool exists = false;
  dev_t dev = 0;
  ino_t ino = 0;
  std::string path;
  bool operator==(const FileKey&) const = default;
};

FileKey keyOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) return {true, st.st_dev, st.st_ino, {}};
  const std::string::size_type slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  char resolved[PATH_MAX];
  if (!::realpath(folder.c_str(), resolved)) return {false, 0, 0, path};
  return {false, 0, 0, std::string(resolved) + "/" + path.substr(slash == std::string::npos ? 0 : slash + 1)};
}

// The file name a data file's label gives after base: ".U  " gives base + ".U".
std::string dataName(const std::string& base, const ExportFile& f) {
  std::string name = base + f.label;
  while (name.back() == ' ') name.pop_back();
  return name;
}

// The outputs the command line asks for, in the order they are written.
std::vector<Output> optionOutputs(const Options& opts) {
  std::vector<Output> out;
  auto option = [&](const std::string& label, const std::string& path, OldContent kind) {
    out.push_back({label, label, path, kind});
  };
  if (!opts.save.empty()) option("--save " + opts.save, opts.save, OldContent::FlowField);
  for (const OutputRequest& r : opts.outputs) {
    if (r.kind->option != OutputOption::Export) {
      option(r.option, r.file, r.kind->content);
      continue;
    }
    for (const ExportFile& f : exportFiles(r.variable)) {
      const std::string name = dataName(EXPBASE(r.file), f);
      const std::string label = r.option + " (" + name + ")";
      out.push_back({label, label, name, r.kind->content, f, r.variable});
    }
  }
  return out;
}

// Every output of the run: the report and the end-of-run files in the run's folder
// (when it writes them), then the command line's.
std::vector<Output> outputsOf(const FlowCase& c, const RunIO& io, bool files, const Options& opts) {
  std::vector<Output> out;
  if (files) {
    const std::string report = c.REPFIL.str();
    out.push_back({report, "the report " + report, io.path(report), OldContent::Report});
    const std::string base = DATBASE(c.REPFIL);
    for (const ExportFile& f : endOfRunData(c)) {
      const std::string name = dataName(base, f);
      out.push_back({name, "the end-of-run data file " + name, io.path(name), OldContent::DataFile, f, 0});
    }
    const std::string field = c.FLDOUT.str();
    if (c.SVFLD)
      out.push_back({field, "the end-of-run flow field " + field, io.path(field), OldContent::FlowField});
  }
  const std::vector<Output> options = optionOutputs(opts);
  out.insert(out.end(), options.begin(), options.end());
  return out;
}

// What the name itself must be for what is written under it: a picture's format and a
// VTK file's reader go by the extension, and a flow-field name holds 12 characters.
void checkName(const Output& o) {
  if (o.kind == OldContent::Picture && !knownPictureType(o.path)) {
    throw FileError(o.label, "must end in .png, .svg or .pdf, the formats pictures are written in");
  }
  if (o.kind == OldContent::Vtk && lowerExtension(o.path) != "vtr") {
    throw FileError(o.label, "must end in .vtr: the file is a VTK XML rectilinear grid, which readers of legacy "
                             ".vtk files reject");
  }
  if (o.kind == OldContent::FlowField) {
    try {
      FIELDNAME(o.path);
    } catch (const FileError& e) {
      throw FileError(o.label, e.reason());
    }
  }
}

// Two outputs of one file that write the same bytes to it.
bool alike(const Output& a, const Output& b) {
  if (a.kind != b.kind) return false;
  if (a.kind == OldContent::FlowField) return true;
  return a.kind == OldContent::DataFile && a.data.write == b.data.write && a.variable != b.variable;
}

}  // namespace

void checkOutputs(const FlowCase& c, const Options& opts) { checkOutputs(c, RunIO{}, true, opts); }

void checkOutputs(const FlowCase& c, const RunIO& io, bool files, const Options& opts) {
  const std::vector<Output> outputs = outputsOf(c, io, files, opts);
  std::vector<FileKey> keys;
  for (const Output& o : outputs) {
    const FileKey key = keyOf(o.path);
    for (std::size_t k = 0; k < keys.size(); ++k) {
      const Output& earlier = outputs[k];
      if (o.as == earlier.as) throw FileError(o.label, "is given twice");
      if (keys[k] == key && !alike(o, earlier)) throw FileError(o.label, "names the same file as " + earlier.as);
    }
    keys.push_back(key);
    try {
      checkReplaceable(o.path, oldContentCheck(o.kind));
    } catch (const FileError& e) {
      throw FileError(o.label, e.reason());
    }
    checkName(o);
  }
}

void checkOutputNames(const Options& opts) {
  for (const Output& o : optionOutputs(opts)) checkName(o);
}

}  // namespace kav
