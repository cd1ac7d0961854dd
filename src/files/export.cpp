/*
 * Maps a variable number to a constant table of labels and writers, returned as a span that stays
 * valid because the tables have static storage.
 */
#include "files/export.hpp"

#include "files/datafile.hpp"

namespace kav {
namespace {

// Blanks pad the label only; WRU itself appends ".U".
const ExportFile kU[] = {{".VEL", WRVEL}, {".U  ", WRU}};
const ExportFile kV[] = {{".VEL", WRVEL}, {".V  ", WRV}};
const ExportFile kP[] = {{".PRS", WRPRS}};
const ExportFile kT[] = {{".TMP", WRTMP}};
const ExportFile kDen[] = {{".DEN", WRDEN}};
const ExportFile kVis[] = {{".VIS", WRVIS}};

}  // namespace

std::span<const ExportFile> exportFiles(int IVAR) {
  switch (IVAR) {
    case 1:
      return kU;
    case 2:
      return kV;
    case 3:
      return kP;
    case 4:
      return kT;
    case 5:
      return kDen;
    case 6:
      return kVis;
    default:
      return {};
  }
}

}  // namespace kav
