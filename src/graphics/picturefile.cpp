/*
 * Turns a picture name into a PictureSpec, and a PictureSpec into a file, by running the
 * interactive drawing routines with their output diverted. While writePicture runs, a Capture
 * stands in as the global picture sink and keeps a copy of what is shown; the last copy then goes
 * to writePictureFile.
 */
#include "graphics/picturefile.hpp"

#include "common/error.hpp"
#include "graphics/cairorender.hpp"
#include "graphics/listview.hpp"
#include "graphics/plotvectr.hpp"
#include "graphics/resultpictures.hpp"
#include "graphics/viewplots.hpp"
#include "problem/sumdata.hpp"

namespace kav {
namespace {

// Catches the picture shown at the key wait instead of showing it.
class Capture {
 public:
  // The current sink is read before it is replaced. The destructor puts it back, also when drawing
  // or writing throws, so the sink never points at a dead Capture.
  Capture() : old_(&pictureSink()) { setPictureSink(&sink_); }
  ~Capture() { setPictureSink(old_); }
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
  const ListSink& sink() const { return sink_; }

 private:
  PictureSink* old_;
  ListSink sink_;
};

}  // namespace

std::optional<PictureSpec> parsePictureSpec(std::string_view text) {
  if (text == "vectors") return PictureSpec{PictureSpec::VECTORS, 0};
  if (text == "streamlines") return PictureSpec{PictureSpec::STREAMLINES, 0};
  if (text == "sketch") return PictureSpec{PictureSpec::SKETCH, 0};
  if (text == "residuals") return PictureSpec{PictureSpec::RESIDUALS, 0};
  if (text == "centreline") return PictureSpec{PictureSpec::CENTRELINE, 0};
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view kind = text.substr(0, colon);
  // The variable is checked before the kind, so an unknown name after the colon is refused
  // whatever stands before it.
  const std::optional<int> IVAR = variableNamed(text.substr(colon + 1));
  if (!IVAR) return std::nullopt;
  if (kind == "contour") return PictureSpec{PictureSpec::CONTOUR, *IVAR};
  if (kind == "profiles") return PictureSpec{PictureSpec::PROFILES, *IVAR};
  return std::nullopt;
}

void writePicture(const PictureSpec& spec, const std::string& path) {
  const Capture capture;
  switch (spec.kind) {
    case PictureSpec::VECTORS:
      PLOTVECTR();
      break;
    case PictureSpec::STREAMLINES:
      STREAMLINES();
      break;
    case PictureSpec::CONTOUR:
      CONTOURS(spec.IVAR);
      break;
    case PictureSpec::PROFILES: {
      Line XPROF;
      int NPROF = 0;
      // Fills the stations and their number, which PROFILES needs next.
      DEFSTATIONS(XPROF, NPROF);
      PROFILES(spec.IVAR, XPROF, NPROF);
      break;
    }
    case PictureSpec::SKETCH:
      SUMDATA();
      break;
    case PictureSpec::RESIDUALS:
      RESIDUALSPICTURE();
      break;
    case PictureSpec::CENTRELINE:
      CENTRELINEPICTURE();
      break;
  }
  // Must come before back(), which is undefined on an empty vector.
  if (capture.sink().shown.empty()) throw FileError(path, "the picture was interrupted before it was finished");
  writePictureFile(capture.sink().shown.back(), path);
}

}  // namespace kav
