#include "graphics/termpicture.hpp"

namespace kav {
namespace {
// The terminal renderer is not written yet: pictures are not shown.
class NoTerminal : public PictureSink {
 public:
  void show(const DisplayList&) override {}
};
}  // namespace

PictureSink& terminalPictureSink() {
  static NoTerminal sink;
  return sink;
}
}  // namespace kav
