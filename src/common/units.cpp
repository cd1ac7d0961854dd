#include "common/units.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "common/error.hpp"

namespace kav {

void OutputUnits::attach(int unit, UnitSink* sink) {
  if (Unit* u = at(unit)) {
    u->owned.reset();
    u->sink = sink;
  }
}

void OutputUnits::attachOwned(int unit, std::unique_ptr<UnitSink> sink) {
  if (Unit* u = at(unit)) {
    u->owned = std::move(sink);
    u->sink = u->owned.get();
  }
}

bool OutputUnits::attached(int unit) const { return unit >= 0 && unit <= kMaxUnit && units_[unit].sink; }

void OutputUnits::close(int unit) {
  Unit* u = at(unit);
  if (!u || !u->owned) return;
  std::unique_ptr<UnitSink> s = std::move(u->owned);
  u->sink = nullptr;
  s->close();
}

void OutputUnits::closeAll() noexcept {
  for (int i = 0; i <= kMaxUnit; ++i) {
    try {
      close(i);
    } catch (const FileError&) {
    }
  }
}

void OutputUnits::write(int unit, std::string_view line) {
  if (Unit* u = at(unit); u && u->sink) u->sink->writeLine(line);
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
