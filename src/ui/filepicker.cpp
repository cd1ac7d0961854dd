// The file picker: the ordinary files of the current folder that match the patterns,
// sorted and shown in pages of 9 rows of 3 names, a highlighted current entry moved
// with the cursor keys.
#include "ui/filepicker.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "ui/keys.hpp"
#include "ui/messages.hpp"
#include "ui/screen.hpp"
#include "ui/system.hpp"
#include "ui/window.hpp"

namespace kav {
namespace {

constexpr int kPageRows = 9;
constexpr int kPageColumns = 3;
constexpr int kSlot = 13;            // a name's place in a row, the last column left blank
constexpr int kFirstListRow = 2;     // the inside row of the page's first row
constexpr int kFullNameRow = 11;     // the whole current name, when its slot cuts it
constexpr int kHighlight = 112;
constexpr unsigned char kCutMark = 175;  // a name longer than its slot: its first 12 and this

bool lowerPadded(const std::string& a, const std::string& b) {
  const size_t n = std::max(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const unsigned char ca = i < a.size() ? static_cast<unsigned char>(a[i]) : ' ';
    const unsigned char cb = i < b.size() ? static_cast<unsigned char>(b[i]) : ' ';
    if (ca != cb) return ca < cb;
  }
  return false;
}

std::vector<std::string> listFiles(std::string_view patterns) {
  std::vector<std::string> names;
  size_t from = 0;
  for (;;) {
    const size_t semi = patterns.find(';', from);
    std::string_view pattern = patterns.substr(from, semi == std::string_view::npos ? semi : semi - from);
    while (!pattern.empty() && pattern.front() == ' ') pattern.remove_prefix(1);
    pattern = trimmed(pattern);
    if (!pattern.empty()) {
      FileFind found;
      for (bool more = FINDFIRST(pattern, found); more; more = FINDNEXT(found)) {
        if (found.regular) names.push_back(found.name);
      }
    }
    if (semi == std::string_view::npos) break;
    from = semi + 1;
  }
  SORTCHAR(names, static_cast<int>(names.size()));
  // Two patterns may match one file; it is listed once.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

class Picker {
 public:
  Picker(Screen& scr, int window, std::vector<std::string> names)
      : scr_(scr), window_(window), attr_(WGETDIM(scr, window).attr), names_(std::move(names)), folder_(CURDIR()) {}

  // The picked name; blank when none was.
  std::string run() {
    showPage();
    for (;;) {
      showCurrent(kHighlight);
      WSETCUR(scr_, window_, kFullNameRow, 1);
      WLINE(scr_, window_, " ENTER selects file, EDIT keys moves cursor");
      WLINE(scr_, window_, " ESCAPE key aborts, any other key continues");
      const Key k = GETKEY(scr_);
      if (k.cls == kClsEdit) {
        showCurrent(attr_);
        NAVIGATE(scr_, column_, row_, k.ch, 0, lastRow_, 1, kPageColumns);
      } else if (k.cls == kClsEnter) {
        const int n = entry();
        CURSORON(scr_);
        return n <= count() ? names_[n - 1] : std::string();
      } else if (k.cls == kClsEscape) {
        CURSORON(scr_);
        return {};
      } else {
        if (lastPage_) return {};
        WCLEAR(scr_, window_);
        showPage();
      }
    }
  }

 private:
  int count() const { return static_cast<int>(names_.size()); }
  // The current entry's number, from 1.
  int entry() const { return pageFirst_ - 1 + kPageColumns * row_ + column_; }

  std::string slot(int n) const {
    if (n < 1 || n > count()) return std::string(kSlot, ' ');
    std::string s = names_[n - 1];
    if (static_cast<int>(s.size()) > kSlot) {
      s.resize(kSlot - 1);
      s += static_cast<char>(kCutMark);
    }
    s.resize(kSlot, ' ');
    return s;
  }

  void showPage() {
    std::string header = "Files in ";
    header += folder_.size() >= 33 ? "..." + folder_.substr(folder_.size() - 30) : folder_;
    WPRINTAT(scr_, window_, 0, 0, header);
    pageFirst_ = next_;
    for (int r = 0; r < kPageRows; ++r) {
      std::string text = " ";
      for (int c = 0; c < kPageColumns; ++c) text += slot(next_ + c) + " ";
      WPRINTAT(scr_, window_, kFirstListRow + r, 0, text);
      lastRow_ = r;
      next_ += kPageColumns;
      if (next_ > count()) {
        lastPage_ = true;
        break;
      }
    }
    // The cursor keeps its place on the next page, but never below its last row.
    row_ = std::min(row_, lastRow_);
  }

  void showCurrent(int attr) {
    WPRINTATTR(scr_, window_, kFirstListRow + row_, (kSlot + 1) * (column_ - 1) + 1, slot(entry()), attr);
    if (attr != kHighlight) return;
    // A name its slot cuts is shown whole (as far as the row goes) below the page.
    const int width = WWIDTH(scr_, window_);
    std::string full;
    const int n = entry();
    if (n <= count() && static_cast<int>(names_[n - 1].size()) > kSlot) {
      full = names_[n - 1];
      if (static_cast<int>(full.size()) > width) {
        full.resize(width - 1);
        full += static_cast<char>(kCutMark);
      }
    }
    full.resize(width, ' ');
    WPRINTATTR(scr_, window_, kFullNameRow, 0, full, attr_);
  }

  Screen& scr_;
  int window_;
  int attr_;
  std::vector<std::string> names_;
  std::string folder_;
  int next_ = 1;       // the entry the next page starts with
  int pageFirst_ = 1;  // the entry the page shown starts with
  int lastRow_ = 0;
  bool lastPage_ = false;
  int row_ = 0, column_ = 1;
};

}  // namespace

void SORTCHAR(std::vector<std::string>& list, int count) {
  count = std::clamp(count, 0, static_cast<int>(list.size()));
  std::stable_sort(list.begin(), list.begin() + count, lowerPadded);
}

void NAVIGATE(Screen& scr, int& column, int& row, int key, int firstRow, int lastRow, int firstColumn, int lastColumn) {
  switch (key) {
    case kScanHome:
      column = firstColumn;
      row = firstRow;
      break;
    case kScanEnd:
      column = lastColumn;
      row = lastRow;
      break;
    case kScanPgUp:
      row = firstRow;
      break;
    case kScanPgDn:
      row = lastRow;
      break;
    case kScanUp:
      if (row <= firstRow) {
        BEEP(scr);
        row = lastRow;
      } else {
        --row;
      }
      break;
    case kScanDown:
      if (row >= lastRow) {
        BEEP(scr);
        row = firstRow;
      } else {
        ++row;
      }
      break;
    case kScanRight:
      if (column >= lastColumn) BEEP(scr);
      else ++column;
      break;
    case kScanLeft:
      if (column <= firstColumn) BEEP(scr);
      else --column;
      break;
    default:
      break;
  }
}

void SELECTFILE(Screen& scr, std::string& name, std::string_view patterns, int window) {
  CURSOROFF(scr);
  name.clear();
  WCLEAR(scr, window);
  Picker picker(scr, window, listFiles(patterns));
  name = picker.run();
}

}  // namespace kav
