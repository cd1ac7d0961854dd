#pragma once
// The plain view of a display list: one line per primitive, for tests and for
// looking at a picture without a screen; and sinks that keep or file the pictures.
#include <string>
#include <vector>

#include "graphics/plotdev.hpp"

namespace kav {

// LINE c x0 y0 x1 y1 | TEXT c x y height angle "text" | CIRCLE c x y r |
// DISC c x y r | CELL c row col "text" | FILL rgb n rings m points; c is the colour,
// lengths with 3 decimals.
std::string describeItem(const GItem& item);
std::string describeList(const DisplayList& list);

// Keeps a copy of every picture shown.
class ListSink : public PictureSink {
 public:
  void show(const DisplayList& list) override { shown.push_back(list); }
  void close() override { ++closed; }
  std::vector<DisplayList> shown;
  int closed = 0;
};

// Writes every picture shown to base + "-NNN." + extension (png, svg or pdf).
class FileSink : public PictureSink {
 public:
  FileSink(std::string base, std::string extension)
      : base_(std::move(base)), ext_(std::move(extension)) {}
  void show(const DisplayList& list) override;
  const std::string& lastPath() const { return last_; }

 private:
  std::string base_, ext_, last_;
  int count_ = 0;
};

}  // namespace kav
