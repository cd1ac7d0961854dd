#include "files/fieldfile.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/capacity.hpp"
#include "common/error.hpp"
#include "common/regularfile.hpp"
#include "core/flowstate.hpp"
#include "core/history.hpp"
#include "files/oldcontent.hpp"

namespace kav {
namespace {

constexpr unsigned char kRecordEnd = 0xFE;  // escaped variant: ends every record
constexpr int kRecords = 8;                 // the header, then seven fields
constexpr int kFields = kRecords - 1;
constexpr std::size_t kSteadyHeader = 12;   // NPTX, NPTY, NITER
constexpr std::size_t kMarchHeader = 16;    // NPTX, NPTY, NTSTEP, TIMEV
std::size_t fieldBytes(int nx, int ny) { return 4 * static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny); }

// No well-formed file of either framing is longer than this at the capacity: every data
// byte escaped is the worst.
std::size_t maxFile(int capacity) { return 1 + kRecords * (2 * fieldBytes(capacity, capacity) + 1); }

// The arrays of the field records, in file order.
constexpr Field FlowCase::*kFieldOrder[kFields] = {&FlowCase::UVEL, &FlowCase::VVEL, &FlowCase::PRESS,
                                                   &FlowCase::TEMP, &FlowCase::VISC, &FlowCase::DENS,
                                                   &FlowCase::DIFT};

// Smallest mark size n that holds base + (n - 1), base being a multiple of 4.
int markSize(std::uint32_t base) {
  for (int n = 1; n < 4; ++n) {
    if (base + static_cast<std::uint32_t>(n - 1) < (std::uint32_t{1} << (8 * n))) return n;
  }
  return 4;
}

// ---- writing -----------------------------------------------------------------

// The whole file is built here first, so that the disk sees one complete write.
class Image {
 public:
  // Room for the file of an nx x ny grid: each record's data (a field, or the header
  // that is shorter) between marks of at most 4 bytes.
  Image(int nx, int ny) : out_(1 + kRecords * (fieldBytes(nx, ny) + 8)) {}
  const unsigned char* data() const { return out_.data(); }
  std::size_t size() const { return n_; }

  void byte(std::uint32_t v) { out_[n_++] = static_cast<unsigned char>(v & 0xFFu); }
  void little(std::uint32_t v, int bytes) {
    for (int k = 0; k < bytes; ++k) byte(v >> (8 * k));
  }
  void big(std::uint32_t v, int bytes) {
    for (int k = bytes - 1; k >= 0; --k) byte(v >> (8 * k));
  }
  void i32(int v) { little(static_cast<std::uint32_t>(v), 4); }
  void f32(float x) {
    std::uint32_t v;
    std::memcpy(&v, &x, sizeof v);
    little(v, 4);
  }

  // A record whose length is known up front gets the smallest head mark.
  void beginSized(std::size_t len) {
    head_ = markSize(static_cast<std::uint32_t>(len * 4));
    little(static_cast<std::uint32_t>(len * 4) + static_cast<std::uint32_t>(head_ - 1), head_);
    start_ = n_;
  }
  // Otherwise a 4-byte placeholder, filled in by endRecord.
  void beginOpen() {
    head_ = 4;
    headAt_ = n_;
    little(0, 4);
    start_ = n_;
    open_ = true;
  }
  void endRecord() {
    std::uint32_t len = static_cast<std::uint32_t>(n_ - start_);
    if (open_) {
      std::size_t end = n_;
      n_ = headAt_;
      little(len * 4 + 3, 4);
      n_ = end;
      open_ = false;
    }
    std::uint32_t tail = (len + static_cast<std::uint32_t>(head_)) * 4;
    int m = markSize(tail);
    big(tail + static_cast<std::uint32_t>(m - 1), m);
  }

 private:
  std::vector<unsigned char> out_;
  std::size_t n_ = 0;
  std::size_t start_ = 0;
  std::size_t headAt_ = 0;
  int head_ = 1;
  bool open_ = false;
};

Image buildImage(const FlowCase& c) {
  Image im(c.NPTX, c.NPTY);
  im.byte(kFieldMarker);
  im.beginSized(c.STEADY ? kSteadyHeader : kMarchHeader);
  im.i32(c.NPTX);
  im.i32(c.NPTY);
  if (c.STEADY) {
    im.i32(c.NITER);
  } else {
    im.i32(c.NTSTEP);
    im.f32(c.TIMEV);
  }
  im.endRecord();
  for (Field FlowCase::*member : kFieldOrder) {
    const Field& f = c.*member;
    im.beginOpen();
    for (int J = 1; J <= c.NPTY; ++J) {
      for (int I = 1; I <= c.NPTX; ++I) im.f32(f(I, J));
    }
    im.endRecord();
  }
  return im;
}

// ---- reading -----------------------------------------------------------------

struct Record {
  const unsigned char* p;
  std::size_t len;
};

std::string num(std::size_t n) { return std::to_string(n); }

[[noreturn]] void pastEnd(const std::string& name, int k) {
  throw FileError(name, "record " + num(static_cast<std::size_t>(k)) +
                            " runs past the end of the file (the file is cut short)");
}

[[noreturn]] void trailing(const std::string& name) {
  throw FileError(name, "holds data after the last record");
}

// The whole file, read into room for what it holds (as its size says, grown if it grows
// meanwhile), up to one byte more than the longest file at the capacity: a size above
// maxFile(capacity) tells an overlong one, never read whole.
std::vector<unsigned char> readWhole(const std::string& name, int capacity) {
  const std::size_t most = maxFile(capacity);
  ReadFile in(name);
  std::vector<unsigned char> b;
  std::size_t n = 0;
  for (std::size_t room = static_cast<std::size_t>(in.status().st_size) + 1;; room *= 2) {
    b.resize(std::min(room, most + 1));
    n += in.read(b.data() + n, b.size() - n);
    if (n < b.size() || n > most) break;
  }
  b.resize(n);
  return b;
}

// Records framed by length marks; returns how many the file holds (up to wanted: the
// first wanted records of a longer file, and no word of what follows them).
int splitFramed(const std::string& name, const std::vector<unsigned char>& file, Record (&rec)[kRecords],
                int wanted = kRecords) {
  const unsigned char* b = file.data();
  const std::size_t size = file.size();
  std::size_t pos = 1;
  int count = 0;
  while (pos < size) {
    if (count == wanted) {
      if (wanted == kRecords) trailing(name);
      break;
    }
    int k = count + 1;
    int n = (b[pos] & 3) + 1;
    if (pos + static_cast<std::size_t>(n) > size) pastEnd(name, k);
    std::uint32_t head = 0;
    for (int i = 0; i < n; ++i) head |= std::uint32_t{b[pos + static_cast<std::size_t>(i)]} << (8 * i);
    std::size_t len = head >> 2;
    std::size_t data = pos + static_cast<std::size_t>(n);
    if (len > size - data) pastEnd(name, k);
    std::size_t tail = data + len;
    // len is below the file size here, so this cannot overflow.
    std::uint32_t want = (static_cast<std::uint32_t>(len) + static_cast<std::uint32_t>(n)) * 4;
    int m = 0;
    for (int t = 1; t <= 4 && m == 0 && tail + static_cast<std::size_t>(t) <= size; ++t) {
      std::uint32_t v = 0;
      for (int i = 0; i < t; ++i) v = (v << 8) | b[tail + static_cast<std::size_t>(i)];
      if (v == want + static_cast<std::uint32_t>(t - 1)) m = t;
    }
    if (m == 0) {
      if (tail + static_cast<std::size_t>(markSize(want)) > size) pastEnd(name, k);
      throw FileError(name, "record " + num(static_cast<std::size_t>(k)) +
                                ": its head and tail marks disagree (the file is damaged)");
    }
    rec[count++] = {b + data, len};
    pos = tail + static_cast<std::size_t>(m);
  }
  return count;
}

// Records of the escaped variant: each ends with 0xFE, and 0xFC escapes a data byte
// 0xFC or 0xFE. The records, unescaped, go to plain. Up to wanted, as splitFramed.
int splitEscaped(const std::string& name, const std::vector<unsigned char>& file, std::vector<unsigned char>& plain,
                 Record (&rec)[kRecords], int wanted = kRecords) {
  const unsigned char* b = file.data();
  const std::size_t size = file.size();
  plain.resize(size);
  std::size_t pos = 1;
  std::size_t out = 0;
  int count = 0;
  while (pos < size) {
    if (count == wanted) {
      if (wanted == kRecords) trailing(name);
      break;
    }
    int k = count + 1;
    std::size_t start = out;
    for (;;) {
      if (pos >= size) pastEnd(name, k);
      unsigned char c = b[pos++];
      if (c == kRecordEnd) break;
      if (c == kFieldMarkerEscaped) {
        if (pos >= size) pastEnd(name, k);
        c = b[pos++];
        if (c != kFieldMarkerEscaped && c != kRecordEnd) {
          throw FileError(name, "record " + num(static_cast<std::size_t>(k)) +
                                    ": a stray escape byte (the file is damaged)");
        }
      }
      plain[out++] = c;
    }
    rec[count++] = {plain.data() + start, out - start};
  }
  return count;
}

int getI32(const unsigned char* p) {
  std::uint32_t v = std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
                    std::uint32_t{p[3]} << 24;
  int i;
  std::memcpy(&i, &v, sizeof i);
  return i;
}

float getF32(const unsigned char* p) {
  int i = getI32(p);
  float x;
  std::memcpy(&x, &i, sizeof x);
  return x;
}

std::string grid(long nx, long ny) { return std::to_string(nx) + " x " + std::to_string(ny); }

// A value that is not finite in a flow field would be NaN in every node it reaches
// within an iteration. Viscosity, density and conductivity also divide and scale every
// equation: properties of 0 (as a field saved before any solve once held) do the same.
void checkValues(const std::string& name, const Record (&rec)[kRecords], int nx, int ny) {
  // In file order, after the header: U, V, P, T, then VISC, DENS and DIFT.
  const char* names[kFields] = {"u velocity", "v velocity", "pressure", "temperature",
                                "viscosity", "density", "conductivity"};
  for (int k = 0; k < kFields; ++k) {
    const bool property = k >= 4;
    const unsigned char* p = rec[k + 1].p;
    for (int J = 1; J <= ny; ++J) {
      for (int I = 1; I <= nx; ++I, p += 4) {
        const float x = getF32(p);
        if (std::isfinite(x) && (!property || x > 0.0F)) continue;
        char why[128];
        std::snprintf(why, sizeof why, "record %d: the %s at node (%d, %d) is %g, not a finite number%s", k + 2,
                      names[k], I, J, static_cast<double>(x), property ? " above 0" : "");
        throw FileError(name, why);
      }
    }
  }
}

// A field of more nodes than the run's capacity: always another grid than the
// problem's, which fits it.
[[noreturn]] void aboveCapacity(const std::string& name, int nx, int ny, const FlowCase& c) {
  throw FileError(name, "was saved on a " + grid(nx, ny) + " grid; the problem has " + grid(c.NPTX, c.NPTY) +
                            " nodes, and " + capacityHint(nx, ny, c.MAXNODES));
}

// A file longer than any at the run's capacity: its header tells when that is
// because its grid is above the capacity.
[[noreturn]] void tooLong(const std::string& name, const std::vector<unsigned char>& file, const FlowCase& c) {
  Record rec[kRecords];
  std::vector<unsigned char> plain;
  int count = 0;
  try {
    if (file[0] == kFieldMarker) count = splitFramed(name, file, rec, 1);
    if (file[0] == kFieldMarkerEscaped) count = splitEscaped(name, file, plain, rec, 1);
  } catch (const FileError&) {
    count = 0;  // not even a header: too long is all there is to say
  }
  if (count == 1 && (rec[0].len == kSteadyHeader || rec[0].len == kMarchHeader)) {
    const int nx = getI32(rec[0].p), ny = getI32(rec[0].p + 4);
    if (nx > c.MAXNODES || ny > c.MAXNODES) aboveCapacity(name, nx, ny, c);
  }
  throw FileError(name, "is too long for a flow-field file");
}

}  // namespace

Text12 FIELDNAME(const std::string& name) {
  if (name.size() > static_cast<size_t>(Text12::size()))
    throw FileError(name, "is longer than 12 characters, all a flow-field name holds");
  return Text12(name);
}

void OUTFIELD(const FlowCase& c, const std::string& name) {
  if (c.NPTX < 3 || c.NPTX > c.MAXNODES || c.NPTY < 3 || c.NPTY > c.MAXNODES) {
    throw FileError(name, "a grid of " + grid(c.NPTX, c.NPTY) + " nodes cannot be saved (3.." +
                              std::to_string(c.MAXNODES) + " each way)");
  }
  const Image im = buildImage(c);
  FileReplacement out(name, oldContentCheck(OldContent::FlowField));
  out.write(im.data(), im.size());
  out.commit();
}

void INFIELD(FlowCase& c, const std::string& name) {
  if (name.empty()) throw FileError(name, "no file name given");

  // Everything is checked before anything changes: a refused file leaves the case
  // exactly as it was.
  const std::vector<unsigned char> file = readWhole(name, c.MAXNODES);
  if (file.empty()) throw FileError(name, "is empty, not a flow-field file");
  if (file.size() > maxFile(c.MAXNODES)) tooLong(name, file, c);
  std::vector<unsigned char> plain;
  Record rec[kRecords];
  int count;
  if (file[0] == kFieldMarker) {
    count = splitFramed(name, file, rec);
  } else if (file[0] == kFieldMarkerEscaped) {
    count = splitEscaped(name, file, plain, rec);
  } else {
    char why[96];
    std::snprintf(why, sizeof why, "is not a flow-field file (its first byte is 0x%02X, not 0x%02X)",
                  file[0], kFieldMarker);
    throw FileError(name, why);
  }
  if (count < kRecords) {
    throw FileError(name, "ends after record " + num(static_cast<std::size_t>(count)) +
                              " of 8 (the file is cut short)");
  }

  const Record& h = rec[0];
  if (c.STEADY) {
    // A time-marching save also serves a steady problem: its step counts as NITER.
    if (h.len != kSteadyHeader && h.len != kMarchHeader) {
      throw FileError(name, "its header holds " + num(h.len) + " bytes, not 12 or 16");
    }
  } else if (h.len == kSteadyHeader) {
    throw FileError(name, "was saved by a steady run; its header is too short for a "
                          "time-marching problem (no step time)");
  } else if (h.len != kMarchHeader) {
    throw FileError(name, "its header holds " + num(h.len) + " bytes, not 16");
  }
  int nx = getI32(h.p);
  int ny = getI32(h.p + 4);
  int counter = getI32(h.p + 8);
  float time = c.STEADY ? 0.0F : getF32(h.p + 12);

  if (nx < 3 || ny < 3) {
    throw FileError(name, "its node counts " + grid(nx, ny) + " are outside 3.." + std::to_string(c.MAXNODES));
  }
  if (nx > c.MAXNODES || ny > c.MAXNODES) aboveCapacity(name, nx, ny, c);
  // The grid positions stay those of the problem, so the fields must match it.
  if (nx != c.NPTX || ny != c.NPTY) {
    throw FileError(name, "was saved on a " + grid(nx, ny) + " grid; the problem has " +
                              grid(c.NPTX, c.NPTY) + " nodes");
  }
  const char* what = c.STEADY ? "iteration" : "time-step";
  if (counter < 0) throw FileError(name, std::string("its ") + what + " counter is negative");
  // The run goes on to the limit plus the counter, and always by at least one
  // iteration (one time step): that count must fit an int.
  const int limit = c.STEADY ? c.MAXIT : c.NTSMAX;
  if (static_cast<long long>(std::max(limit, 1)) + counter > INT_MAX) {
    throw FileError(name, std::string("its ") + what + " counter is too large");
  }
  const std::size_t need = fieldBytes(nx, ny);
  for (int k = 1; k < kRecords; ++k) {
    if (rec[k].len != need) {
      throw FileError(name, "record " + num(static_cast<std::size_t>(k + 1)) + " holds " +
                                num(rec[k].len) + " bytes; a " + grid(nx, ny) +
                                " field needs " + num(need));
    }
  }

  checkValues(name, rec, nx, ny);

  c.NPTX = nx;
  c.NPTY = ny;
  if (c.STEADY) {
    c.NITER = counter;
    c.MAXIT += counter;
  } else {
    c.NTSTEP = counter;
    c.TIMEV = time;
    c.NTSMAX += counter;
    // Whether the saved steps converged is not saved: the count starts again.
    c.NTSRUN = 0;
    c.NTSUNC = 0;
  }
  for (int k = 0; k < kFields; ++k) {
    Field& f = c.*kFieldOrder[k];
    const unsigned char* p = rec[k + 1].p;
    for (int J = 1; J <= ny; ++J) {
      for (int I = 1; I <= nx; ++I, p += 4) f(I, J) = getF32(p);
    }
  }
  // The loaded run's own iterations and time steps are not these: nothing recent to read.
  clearRecent(c.RECENT);
  c.REINIT = true;
  c.FRESH = false;
}

}  // namespace kav
