#include "app/cmdline.hpp"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "core/methodnames.hpp"

namespace kav {

namespace {

// The kinds of an option, one a line: its name and description.
std::string kindLines(OutputOption option) {
  std::string lines;
  for (const OutputKind& k : outputKinds()) {
    if (k.option != option) continue;
    std::string name = outputShownName(k);
    name.resize(std::max<std::size_t>(name.size() + 1, 14), ' ');
    lines.append("                ").append(name).append(k.description).append("\n");
  }
  return lines;
}

// The description of the one kind of an option.
std::string_view only(OutputOption option) {
  for (const OutputKind& k : outputKinds())
    if (k.option == option) return k.description;
  return {};
}

}  // namespace

std::string usageText() {
  return "Usage: kavitron [-C DIR] [--max-nodes N] [--scheme S] [--grid G] [--precision P]\n"
         "                [--multigrid [--threads N]] [--case FILE.toml] [--set NAME=VALUE]...\n"
         "                [--write-case FILE.toml]\n"
         "                [--batch [--quiet] [--load FILE] [--save FILE] [--solves N]\n"
         "                [--export VAR=NAME]... [--plot KIND=FILE]...\n"
         "                [--plot-style STYLE] [--plot-size WxH] [--summary FILE.json]\n"
         "                [--vtk FILE.vtr] [--csv KIND=FILE]...] [--help] [--version]\n"
         "Two-dimensional laminar flow and heat transfer in a lid-driven cavity.\n"
         "The problem file PROB.INP and every report and data file live in the current folder.\n"
         "\n"
         "  -C DIR      work in DIR instead of the current folder\n"
         "  --max-nodes N\n"
         "              the grid capacity: up to N nodes in each direction (4..4098, default 48)\n"
         "  --scheme S  convection scheme of U, V and T: hybrid (default), central or quick;\n"
         "              central and quick are second order, by deferred correction\n"
         "  --grid G    the nodes: stretched by the problem file's factors (default), or\n"
         "              uniform: at the centres of equal cells, the factors not used\n"
         "  --precision P\n"
         "              the solve's arithmetic: single (default) or double, for tolerances\n"
         "              below what single precision reaches on fine grids\n"
         "  --multigrid  each iteration a multigrid cycle over coarser grids (steady problems\n"
         "              whose cell counts NPTX-2 and NPTY-2 are even): fewer iterations on fine grids\n"
         "  --threads N  the multigrid cycle's threads (1..256; default: the cores this process\n"
         "              may use); every number of threads computes the same bits\n"
         "  --case FILE.toml\n"
         "              read the problem from the case file FILE.toml instead of PROB.INP\n"
         "  --set NAME=VALUE\n"
         "              the problem's value NAME (RENUM, NPTX, UTOP, ...) as VALUE instead of what\n"
         "              the file says, read and checked as the file's value would be; repeatable.\n"
         "              On the screen the values the program starts with\n"
         "  --write-case FILE.toml\n"
         "              write the problem (PROB.INP or --case, with every --set) as a case file\n"
         "              and end; FILE.toml may be new, empty or an earlier case file\n"
         "  --batch     solve PROB.INP without a screen, as \"Solve Prob\" right after start-up\n"
         "  --quiet     batch: do not print the progress lines\n"
         "  --load FILE batch: load the flow field FILE before solving (as \"Read Flow field\")\n"
         "  --save FILE batch: save the flow field to FILE after solving; a flow-field name\n"
         "              holds 12 characters at most, folder included, for --load and --save\n"
         "  --solves N  batch: run \"Solve Prob\" N times in a row, continuing the run\n"
         "  --export VAR=NAME\n"
         "              batch: after solving, write the data files of VAR, named from NAME's\n"
         "              part before its first \".\" (U=RUN1.DAT: RUN1.VEL, RUN1.U); repeatable;\n"
         "              VAR is one of\n" +
         kindLines(OutputOption::Export) +
         "  --plot KIND=FILE\n"
         "              batch: after the solve, draw a picture and write it to FILE (.png, .svg\n"
         "              or .pdf); VAR is one of U, V, P, T, DEN, VIS and for contours also\n"
         "              VORT (vorticity) and PSI (stream function); repeatable; KIND is one of\n" +
         kindLines(OutputOption::Plot) +
         "  --plot-style STYLE\n"
         "              report (the default: white, true proportions, axes, colour bars) or\n"
         "              screen (the picture of the view menu)\n"
         "  --plot-size WxH\n"
         "              the PNG pictures' size in pixels (report: 1600x1200)\n"
         "  --summary FILE.json\n"
         "              batch: after solving, " + std::string(only(OutputOption::Summary)) + "\n"
         "              (the vortex, centre-line extremes, Nusselt numbers)\n"
         "  --vtk FILE.vtr\n"
         "              batch: after solving, " + std::string(only(OutputOption::Vtk)) + ":\n"
         "              a VTK XML rectilinear grid, the name ending in .vtr, not .vtk\n"
         "  --csv KIND=FILE\n"
         "              batch: after solving, a table with a header row; repeatable; KIND is\n"
         "              one of\n" +
         kindLines(OutputOption::Csv) +
         "  --help      show this text and exit\n"
         "  --version   show the version and exit\n"
         "\n"
         "Every file a batch run writes is checked before the solve: an output goes only\n"
         "over an empty file or an earlier output of its kind, never over the problem file,\n"
         "and no two outputs name one file.\n"
         "\n"
         "Exit status: 2 for a bad command line. Batch: 0 converged, 3 stopped at the\n"
         "iteration limit (or a time step did), stalled (multigrid) or diverged, 130\n"
         "interrupted by Ctrl-C, 1 on any other error. A solve that did not converge says\n"
         "why on its last line and in the summary (diagnosis, advice).\n"
         "\n"
         "kavitron sweep NAME=VALUES... runs a parameter study; kavitron sweep --help says how.\n"
         "kavitron converge --grids N,N,N... runs a grid-convergence study; kavitron converge\n"
         "--help says how.\n";
}

namespace {

// KIND=FILE of an option that takes a kind: the request, with the option as given.
OutputRequest kindAndFile(OutputOption option, const std::string& v, const std::string& message) {
  const size_t eq = v.find('=');
  std::optional<OutputRequest> r;
  if (eq != std::string::npos) r = outputNamed(option, std::string_view(v).substr(0, eq));
  if (!r || eq + 1 >= v.size()) throw std::invalid_argument(message + ", not " + v);
  r->file = v.substr(eq + 1);
  r->option = std::string(outputOptionName(option)) + " " + v;
  return *r;
}

// FILE of an option whose one kind is the output.
OutputRequest fileOf(OutputOption option, const std::string& v) {
  OutputRequest r;
  for (const OutputKind& k : outputKinds())
    if (k.option == option) r.kind = &k;
  r.file = v;
  r.option = std::string(outputOptionName(option)) + " " + v;
  return r;
}

// The choice of option a that v names; otherwise "a needs x, y or z, not v".
template <class E, std::size_t N>
E chosen(const std::string& a, const std::string& v, const std::array<Named<E>, N>& names) {
  if (const std::optional<E> e = valueNamed(names, v)) return *e;
  throw std::invalid_argument(choiceRefusal(a, v, names));
}

}  // namespace

RunOptions runOptions(const Options& o) {
  return {.scheme = o.scheme, .grid = o.grid, .precision = o.precision, .multigrid = o.multigrid,
          .threads = o.threads, .capacity = o.maxNodes, .folder = ""};
}

Options parseCommandLine(const std::vector<std::string>& args) {
  Options o;
  bool batchOnly = false;
  PictureOptions pictures;
  std::map<std::string, std::string> given;  // the options that take one value, as given
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size() || args[i + 1].empty()) throw std::invalid_argument("option " + a + " needs a value");
      return args[++i];
    };
    // Which of two values was meant cannot be told: the second is refused.
    auto once = [&]() -> const std::string& {
      const std::string& v = value();
      const auto [at, first] = given.emplace(a, v);
      if (!first) throw std::invalid_argument(a + " is given twice: " + at->second + " and " + v);
      return v;
    };
    if (a == "-C") {
      o.dir = once();
    } else if (a == "--max-nodes") {
      const std::string& v = once();
      auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), o.maxNodes);
      if (ec != std::errc() || p != v.data() + v.size() || o.maxNodes < kMinCapacity || o.maxNodes > kMaxCapacity)
        throw std::invalid_argument(capacityRefusal("--max-nodes", v));
    } else if (a == "--scheme") {
      o.scheme = chosen(a, once(), kSchemeNames);
    } else if (a == "--grid") {
      o.grid = chosen(a, once(), kGridNames);
    } else if (a == "--precision") {
      o.precision = chosen(a, once(), kPrecisionNames);
    } else if (a == "--multigrid") {
      o.multigrid = true;
    } else if (a == "--threads") {
      const std::string& v = once();
      auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), o.threads);
      if (ec != std::errc() || p != v.data() + v.size() || o.threads < 1 || o.threads > kMostThreads)
        throw std::invalid_argument(threadsRefusal("--threads", v));
    } else if (a == "--set") {
      o.problem.sets.push_back(value());
    } else if (a == "--case") {
      o.problem.caseFile = once();
    } else if (a == "--write-case") {
      o.writeCase = once();
    } else if (a == "--batch") {
      o.batch = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--quiet") {
      o.quiet = batchOnly = true;
    } else if (a == "--load") {
      o.load = once();
      batchOnly = true;
    } else if (a == "--save") {
      o.save = once();
      batchOnly = true;
    } else if (a == "--solves") {
      const std::string& v = once();
      auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), o.solves);
      if (ec != std::errc() || p != v.data() + v.size() || o.solves < 1)
        throw std::invalid_argument("--solves needs a whole number of at least 1, not " + v);
      batchOnly = true;
    } else if (a == "--plot") {
      o.outputs.push_back(kindAndFile(OutputOption::Plot, value(),
                                      "--plot needs KIND=FILE, KIND one of " + outputNames(OutputOption::Plot) +
                                          " and VAR one of U, V, P, T, DEN, VIS (contours also VORT, PSI)"));
      batchOnly = true;
    } else if (a == "--summary") {
      o.outputs.push_back(fileOf(OutputOption::Summary, once()));
      batchOnly = true;
    } else if (a == "--vtk") {
      o.outputs.push_back(fileOf(OutputOption::Vtk, once()));
      batchOnly = true;
    } else if (a == "--csv") {
      o.outputs.push_back(kindAndFile(OutputOption::Csv, value(),
                                      "--csv needs KIND=FILE with KIND one of " + outputNames(OutputOption::Csv)));
      batchOnly = true;
    } else if (a == "--plot-style") {
      const std::string& v = once();
      const std::optional<PictureOptions::Style> style = parsePictureStyle(v);
      if (!style) throw std::invalid_argument("--plot-style needs report or screen, not " + v);
      pictures.style = *style;
      batchOnly = true;
    } else if (a == "--plot-size") {
      const std::string& v = once();
      if (!parsePictureSize(v, pictures.width, pictures.height))
        throw std::invalid_argument("--plot-size needs WxH in pixels, each from 16 to 10000, not " + v);
      batchOnly = true;
    } else if (a == "--export") {
      o.outputs.push_back(kindAndFile(OutputOption::Export, value(),
                                      "--export needs VAR=NAME with VAR one of " + outputNames(OutputOption::Export)));
      batchOnly = true;
    } else {
      throw std::invalid_argument("unknown option " + a);
    }
  }
  if (o.threads > 0 && !o.multigrid) throw std::invalid_argument("--threads goes with --multigrid");
  if (batchOnly && !o.batch)
    throw std::invalid_argument(
        "--quiet, --load, --save, --solves, --export, --plot, --plot-style, --plot-size, --summary, --vtk and --csv "
        "go with --batch");
  if (!o.writeCase.empty() && o.batch)
    throw std::invalid_argument("--write-case writes the problem and ends; it does not go with --batch");
  for (OutputRequest& r : o.outputs) r.picture = pictures;
  std::stable_sort(o.outputs.begin(), o.outputs.end(),
                   [](const OutputRequest& x, const OutputRequest& y) { return x.kind->option < y.kind->option; });
  return o;
}

}  // namespace kav
