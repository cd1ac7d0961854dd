#include "files/datafile.hpp"

#include "common/error.hpp"
#include "common/extension.hpp"
#include "common/textline.hpp"
#include "common/unitnumbers.hpp"
#include "common/units.hpp"
#include "files/oldcontent.hpp"

namespace kav {

float uAtNode(int I, int J) {
  float fx = (XNODE(I) - XNODE(I - 1)) / (XNODE(I + 1) - XNODE(I - 1));
  return (1.0F - fx) * UVEL(I, J) + fx * UVEL(I + 1, J);
}
float vAtNode(int I, int J) {
  float fy = (YNODE(J) - YNODE(J - 1)) / (YNODE(J + 1) - YNODE(J - 1));
  return (1.0F - fy) * VVEL(I, J) + fy * VVEL(I, J + 1);
}

namespace {

// Fills the values written after x and y for node (I, J); returns how many.
using NodeValues = int (*)(int I, int J, float* v);

std::string writeData(std::string_view base, const char* ext, NodeValues values) {
  std::string file = std::string(base) + ext;
  if (NPTX < 3 || NPTX > NMAX || NPTY < 3 || NPTY > NMAX) {
    throw FileError(file, "a grid of " + std::to_string(NPTX) + " x " + std::to_string(NPTY) +
                              " nodes cannot be written (3.." + std::to_string(NMAX) + " each way)");
  }
  openReplacementUnit(LUFLD, file, OldContent::Any);
  try {
    TextLine line;
    float v[2];
    for (int J = 2; J <= NPTY - 1; ++J) {
      for (int I = 2; I <= NPTX - 1; ++I) {
        line.clear();
        line.data(XNODE(I)).data(YNODE(J));
        int n = values(I, J, v);
        for (int k = 0; k < n; ++k) line.data(v[k]);
        writeUnit(LUFLD, line);
      }
    }
    closeUnit(LUFLD);
  } catch (const FileError&) {
    attachUnit(LUFLD, nullptr);  // drops the half-written temporary
    throw;
  }
  return file;
}

}  // namespace

std::string WRVEL(std::string_view base) {
  return writeData(base, ".VEL", [](int I, int J, float* v) {
    v[0] = uAtNode(I, J);
    v[1] = vAtNode(I, J);
    return 2;
  });
}

std::string WRU(std::string_view base) {
  return writeData(base, ".U", [](int I, int J, float* v) {
    v[0] = uAtNode(I, J);
    return 1;
  });
}

std::string WRV(std::string_view base) {
  return writeData(base, ".V", [](int I, int J, float* v) {
    v[0] = vAtNode(I, J);
    return 1;
  });
}

std::string WRPRS(std::string_view base) {
  return writeData(base, ".PRS", [](int I, int J, float* v) {
    v[0] = PRESS(I, J);
    return 1;
  });
}

std::string WRTMP(std::string_view base) {
  return writeData(base, ".TMP", [](int I, int J, float* v) {
    v[0] = TEMP(I, J);
    return 1;
  });
}

std::string WRDEN(std::string_view base) {
  return writeData(base, ".DEN", [](int I, int J, float* v) {
    v[0] = DENS(I, J);
    return 1;
  });
}

std::string WRVIS(std::string_view base) {
  return writeData(base, ".VIS", [](int I, int J, float* v) {
    v[0] = VISC(I, J);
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

void OUTDATA() {
  const std::string base = DATBASE(REPFIL);
  if (OUTVEL) WRVEL(base);
  if (OUTPRS) WRPRS(base);
  if (OUTTMP) WRTMP(base);
}

}  // namespace kav
