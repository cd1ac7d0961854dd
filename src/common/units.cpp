#include "common/units.hpp"

#include <cerrno>
#include <cstdio>
#include <memory>

#include "common/error.hpp"

namespace kav {
namespace {

class FileSink final : public UnitSink {
 public:
  FileSink(std::FILE* f, std::string path) : f_(f), path_(std::move(path)) {}
  ~FileSink() override {
    if (f_) std::fclose(f_);
  }
  void writeLine(std::string_view line) override {
    if (std::fwrite(line.data(), 1, line.size(), f_) != line.size() ||
        std::fputs("\r\n", f_) == EOF) {
      throw FileError(path_, osReason(errno));
    }
  }
  void close() {
    std::FILE* f = f_;
    f_ = nullptr;
    bool bad = std::ferror(f) != 0;
    int err = errno;
    if (std::fclose(f) != 0 && !bad) bad = true, err = errno;
    if (bad) throw FileError(path_, osReason(err));
  }

 private:
  std::FILE* f_;
  std::string path_;
};

struct Unit {
  UnitSink* sink = nullptr;
  std::unique_ptr<FileSink> file;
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
  u.file.reset();
  u.sink = sink;
}

bool unitAttached(int unit) { return unitAt(unit).sink != nullptr; }

void openFileUnit(int unit, const std::string& path, FileMode mode) {
  Unit& u = unitAt(unit);
  u.file.reset();
  u.sink = nullptr;
  std::FILE* f = std::fopen(path.c_str(), mode == FileMode::Append ? "ab" : "wb");
  if (!f) throw FileError(path, osReason(errno));
  u.file = std::make_unique<FileSink>(f, path);
  u.sink = u.file.get();
}

void closeUnit(int unit) {
  Unit& u = unitAt(unit);
  if (!u.file) return;
  std::unique_ptr<FileSink> f = std::move(u.file);
  u.sink = nullptr;
  f->close();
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

void ConsoleSink::writeLine(std::string_view line) {
  if (!line.empty() && line[0] == '0') std::fputc('\n', stdout);
  if (!line.empty()) line.remove_prefix(1);
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
}

}  // namespace kav
