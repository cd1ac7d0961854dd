#include "common/units.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "common/error.hpp"

namespace kav {
namespace {

struct Unit {
  UnitSink* sink = nullptr;
  std::unique_ptr<UnitSink> owned;
};

Unit g_units[kMaxUnit + 1];

Unit& unitAt(int unit) {
  static Unit none;
  if (unit < 0 || unit > kMaxUnit) return none;
  return g_units[unit];
}

}  // namespace

void attachUnit(int unit, UnitSink* sink) {
  Unit& u = unitAt(unit);
  u.owned.reset();
  u.sink = sink;
}

void attachOwnedUnit(int unit, std::unique_ptr<UnitSink> sink) {
  Unit& u = unitAt(unit);
  u.owned = std::move(sink);
  u.sink = u.owned.get();
}

bool unitAttached(int unit) { return unitAt(unit).sink != nullptr; }

void closeUnit(int unit) {
  Unit& u = unitAt(unit);
  if (!u.owned) return;
  std::unique_ptr<UnitSink> s = std::move(u.owned);
  u.sink = nullptr;
  s->close();
}

void closeAllUnits() noexcept {
  for (int i = 0; i <= kMaxUnit; ++i) {
    try {
      closeUnit(i);
    } catch (const FileError&) {
    }
  }
}

void writeUnit(int unit, std::string_view line) {
  Unit& u = unitAt(unit);
  if (u.sink) u.sink->writeLine(line);
}

TextFileSink::TextFileSink(int fd, std::string name) : name_(std::move(name)) {
  const int own = ::dup(fd);
  if (own < 0) throw FileError(name_, osReason(errno));
  f_ = ::fdopen(own, "wb");
  if (!f_) {
    const int err = errno;
    ::close(own);
    throw FileError(name_, osReason(err));
  }
}

TextFileSink::~TextFileSink() {
  if (f_) std::fclose(f_);
}

void TextFileSink::writeLine(std::string_view line) {
  if (std::fwrite(line.data(), 1, line.size(), f_) != line.size() || std::fputs("\r\n", f_) == EOF) {
    throw FileError(name_, osReason(errno));
  }
}

void TextFileSink::close() {
  std::FILE* f = f_;
  f_ = nullptr;
  bool bad = std::ferror(f) != 0;
  int err = errno;
  if (std::fclose(f) != 0 && !bad) bad = true, err = errno;
  if (bad) throw FileError(name_, osReason(err));
}

void ConsoleSink::writeLine(std::string_view line) {
  if (!line.empty() && line[0] == '0') std::fputc('\n', stdout);
  if (!line.empty()) line.remove_prefix(1);
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
}

}  // namespace kav
