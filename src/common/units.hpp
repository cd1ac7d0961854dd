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

// Unit numbers 0 to kMaxUnit, each attached to a sink or to nothing. A run owns one
// registry (the report, the data files, its progress lines); a screen lends it its
// windows. Not copied: it may own its sinks.
class OutputUnits {
 public:
  OutputUnits() = default;
  OutputUnits(const OutputUnits&) = delete;
  OutputUnits& operator=(const OutputUnits&) = delete;

  // Attaches a sink (nullptr detaches). The unit does not own it. A unit number
  // outside 0..kMaxUnit is no unit: attaching it does nothing.
  void attach(int unit, UnitSink* sink);
  // Attaches a sink the unit owns; a later attach or detach drops it without a close.
  void attachOwned(int unit, std::unique_ptr<UnitSink> sink);
  bool attached(int unit) const;

  // Closes the sink the unit owns (a no-op for other sinks); throws FileError if the
  // data could not be written out.
  void close(int unit);
  // Closes every owned sink, dropping errors: for the ways out of the program.
  void closeAll() noexcept;

  // One line to the unit; a unit with nothing attached drops it. Throws FileError
  // when a file unit cannot be written.
  void write(int unit, std::string_view line);
  void write(int unit, const TextLine& line) { write(unit, line.view()); }

 private:
  struct Unit {
    UnitSink* sink = nullptr;
    std::unique_ptr<UnitSink> owned;
  };
  Unit* at(int unit) { return unit < 0 || unit > kMaxUnit ? nullptr : &units_[unit]; }
  Unit units_[kMaxUnit + 1];
};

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
