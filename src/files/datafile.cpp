#include "files/datafile.hpp"

#include <memory>

#include "common/error.hpp"
#include "common/extension.hpp"
#include "common/replace.hpp"
#include "common/textline.hpp"
#include "core/quantities.hpp"
#include "files/oldcontent.hpp"

namespace kav {

namespace {

// Fills the values written after x and y for node (I, J); returns how many.
using NodeValues = int (*)(const FlowCase& c, int I, int J, float* v);

std::string writeData(const FlowCase& c, std::string_view base, const char* ext, NodeValues values) {
  std::string file = std::string(base) + ext;
  if (c.NPTX < 3 || c.NPTX > c.MAXNODES || c.NPTY < 3 || c.NPTY > c.MAXNODES) {
    throw FileError(file, "a grid of " + std::to_string(c.NPTX) + " x " + std::to_string(c.NPTY) +
                              " nodes cannot be written (3.." + std::to_string(c.MAXNODES) + " each way)");
  }
  // A write that fails drops the sink and its half-written temporary with it.
  const std::unique_ptr<UnitSink> out = replacementText(file, OldContent::Any);
  TextLine line;
  float v[2];
  for (int J = 2; J <= c.NPTY - 1; ++J) {
    for (int I = 2; I <= c.NPTX - 1; ++I) {
      line.clear();
      line.data(c.XNODE(I)).data(c.YNODE(J));
      int n = values(c, I, J, v);
      for (int k = 0; k < n; ++k) line.data(v[k]);
      out->writeLine(line.view());
    }
  }
  out->close();
  return file;
}

}  // namespace

std::string WRVEL(const FlowCase& c, std::string_view base) {
  return writeData(c, base, ".VEL", [](const FlowCase& c, int I, int J, float* v) {
    v[0] = uAtNode(c, I, J);
    v[1] = vAtNode(c, I, J);
    return 2;
  });
}

std::string WRU(const FlowCase& c, std::string_view base) {
  return writeData(c, base, ".U", [](const FlowCase& c, int I, int J, float* v) {
    v[0] = uAtNode(c, I, J);
    return 1;
  });
}

std::string WRV(const FlowCase& c, std::string_view base) {
  return writeData(c, base, ".V", [](const FlowCase& c, int I, int J, float* v) {
    v[0] = vAtNode(c, I, J);
    return 1;
  });
}

std::string WRPRS(const FlowCase& c, std::string_view base) {
  return writeData(c, base, ".PRS", [](const FlowCase& c, int I, int J, float* v) {
    v[0] = c.PRESS(I, J);
    return 1;
  });
}

std::string WRTMP(const FlowCase& c, std::string_view base) {
  return writeData(c, base, ".TMP", [](const FlowCase& c, int I, int J, float* v) {
    v[0] = c.TEMP(I, J);
    return 1;
  });
}

std::string WRDEN(const FlowCase& c, std::string_view base) {
  return writeData(c, base, ".DEN", [](const FlowCase& c, int I, int J, float* v) {
    v[0] = c.DENS(I, J);
    return 1;
  });
}

std::string WRVIS(const FlowCase& c, std::string_view base) {
  return writeData(c, base, ".VIS", [](const FlowCase& c, int I, int J, float* v) {
    v[0] = c.VISC(I, J);
    return 1;
  });
}

std::string DATBASE(const Text12& repfil) {
  std::string_view full = repfil.full();
  std::string_view::size_type dot = full.find('.');
  int k = dot == std::string_view::npos ? -1 : static_cast<int>(dot);
  if (k <= 0 || k > 8) k = 8;
  return std::string(full.substr(0, static_cast<std::size_t>(k)));
}

std::string EXPBASE(std::string_view name) {
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  const std::string_view::size_type dot = extensionStart(name);
  const std::string_view::size_type lastPart = name.rfind('/') + 1;  // npos + 1 is 0
  if (dot == std::string_view::npos || dot == lastPart) return std::string(name);
  return std::string(name.substr(0, dot));
}

std::vector<ExportFile> endOfRunData(const FlowCase& c) {
  std::vector<ExportFile> files;
  if (c.OUTVEL) files.push_back({".VEL", WRVEL});
  if (c.OUTPRS) files.push_back({".PRS", WRPRS});
  if (c.OUTTMP) files.push_back({".TMP", WRTMP});
  return files;
}

void OUTDATA(const FlowCase& c, const RunIO& io) {
  const std::string base = io.path(DATBASE(c.REPFIL));
  EachFile each;
  for (const ExportFile& f : endOfRunData(c)) each.attempt([&] { f.write(c, base); });
  each.finish();
}

}  // namespace kav
