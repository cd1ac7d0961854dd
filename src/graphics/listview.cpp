#include "graphics/listview.hpp"

#include <cstdio>

#include "graphics/cairorender.hpp"

namespace kav {

std::string describeItem(const GItem& it) {
  char buf[160];
  switch (it.kind) {
    case GItem::LINE:
      std::snprintf(buf, sizeof buf, "LINE %d %.3f %.3f %.3f %.3f", it.color, it.x0, it.y0, it.x1,
                    it.y1);
      return buf;
    case GItem::TEXT:
      std::snprintf(buf, sizeof buf, "TEXT %d %.3f %.3f %.3f %.0f \"", it.color, it.x0, it.y0,
                    it.height, it.angle);
      return buf + it.text + "\"";
    case GItem::CIRCLE:
    case GItem::DISC:
      std::snprintf(buf, sizeof buf, "%s %d %.3f %.3f %.3f",
                    it.kind == GItem::DISC ? "DISC" : "CIRCLE", it.color, it.x0, it.y0, it.radius);
      return buf;
    case GItem::CELLTEXT:
      std::snprintf(buf, sizeof buf, "CELL %d %d %d \"", it.color, it.row, it.col);
      return buf + it.text + "\"";
    case GItem::FILL:
      std::snprintf(buf, sizeof buf, "FILL %06X %zu rings %zu points", static_cast<unsigned>(it.rgb),
                    it.rings.size(), it.xy.size() / 2);
      return buf;
  }
  return {};
}

std::string describeList(const DisplayList& list) {
  std::string out;
  for (const GItem& it : list) out += describeItem(it) + "\n";
  return out;
}

void FileSink::show(const DisplayList& list) {
  char num[16];
  std::snprintf(num, sizeof num, "-%03d.", ++count_);
  last_ = base_ + num + ext_;
  writePictureFile(list, last_);
}

}  // namespace kav
