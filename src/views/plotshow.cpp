#include "views/plotshow.hpp"

#include "views/plotframe.hpp"

namespace kav {

void SHOWPLOT(std::string_view prompt) {
  int NROWS = 0;
  SYSINFO(NROWS);
  GCOLOR(ICOLFR);
  GCELLTXT(NROWS - 1, 45, prompt);
  GWAITKEY();
  GPEN(0, 0, 999);
}

DisplayList TAKEPLOT() {
  DisplayList list = plotDevice().list;
  GPEN(0, 0, 999);
  return list;
}

}  // namespace kav
