#pragma once
// Output units: formatted text goes to a unit number and lands wherever that unit is
// attached: a file (the report, data files), a window, or standard output in batch mode.
// The writer of a line does not know where it goes.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "common/textline.hpp"

namespace kav {

constexpr int kMaxUnit = 31;

class UnitSink {
 public:
  virtual ~UnitSink() = default;
  virtual void writeLine(std::string_view line) = 0;
  // What closeUnit does to a sink the unit owns: puts out what it holds. Throws
  // FileError if it cannot.
  virtual void close() {}
};

// Attaches a sink (nullptr detaches). The unit does not own it.
void attachUnit(int unit, UnitSink* sink);
// Attaches a sink the unit owns; a later attach or detach drops it without a close.
void attachOwnedUnit(int unit, std::unique_ptr<UnitSink> sink);
bool unitAttached(int unit);

// Closes the sink the unit owns (a no-op for other sinks); throws FileError if the
// data could not be written out.
void closeUnit(int unit);
// Closes every file unit, dropping errors: for the ways out of the program.
void closeAllUnits() noexcept;

// One line to the unit; a unit with nothing attached drops it. Throws FileError
// when a file unit cannot be written.
void writeUnit(int unit, std::string_view line);
inline void writeUnit(int unit, const TextLine& line) { writeUnit(unit, line.view()); }

// Text lines to an open file, each ended with CR LF. The sink writes through its
// own copy of the descriptor; name is the file's name in messages.
class TextFileSink final : public UnitSink {
 public:
  TextFileSink(int fd, std::string name);  // throws FileError
  ~TextFileSink() override;
  TextFileSink(const TextFileSink&) = delete;
  TextFileSink& operator=(const TextFileSink&) = delete;
  void writeLine(std::string_view line) override;
  void close() override;

 private:
  std::FILE* f_ = nullptr;
  std::string name_;
};

// Shows window lines on standard output as a window would: the first character is
// carriage control ("0" adds an empty line first) and is not shown.
class ConsoleSink final : public UnitSink {
 public:
  void writeLine(std::string_view line) override;
};

}  // namespace kav
