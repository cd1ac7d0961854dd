#include "common/numform.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace kav {
namespace {

constexpr int kScratch = 64;

// printf's %.*E or %.*f of x into s (kScratch characters), by std::to_chars: the
// same digits by the standard's own definition, several times faster. The exponent
// letter is made upper case; text too long for s goes through snprintf, as before.
int printTo(char* s, double x, std::chars_format f, int prec) {
  auto [end, ec] = std::to_chars(s, s + kScratch - 1, x, f, prec);
  if (ec != std::errc{}) {
    return f == std::chars_format::fixed ? std::snprintf(s, kScratch, "%.*f", prec, x)
                                         : std::snprintf(s, kScratch, "%.*E", prec, x);
  }
  int n = static_cast<int>(end - s);
  if (f == std::chars_format::scientific) {
    if (char* e = static_cast<char*>(std::memchr(s, 'e', static_cast<size_t>(n)))) *e = 'E';
  }
  s[n] = '\0';
  return n;
}

void stars(char* out, int w) { std::memset(out, '*', static_cast<size_t>(w)); }

// Right-aligns s (length n) in a field of w; asterisks when it does not fit.
int rightAlign(char* out, const char* s, int n, int w) {
  if (n > w) {
    stars(out, w);
    return w;
  }
  std::memset(out, ' ', static_cast<size_t>(w - n));
  std::memcpy(out + (w - n), s, static_cast<size_t>(n));
  return w;
}

// Infinities and NaNs come out as words, right-aligned, so a diverged run still reads.
bool putNonFinite(char* out, double x, int w) {
  if (std::isfinite(x)) return false;
  const char* s = std::isnan(x) ? "NaN" : (x > 0 ? "Infinity" : "-Infinity");
  int n = static_cast<int>(std::strlen(s));
  if (n > w && !std::isnan(x)) s = x > 0 ? "Inf" : "-Inf", n = static_cast<int>(std::strlen(s));
  rightAlign(out, s, n, w);
  return true;
}

// Decimal exponent of |x| after rounding to sig significant digits (x != 0).
int roundedExponent(double x, int sig) {
  char buf[kScratch];
  printTo(buf, std::fabs(x), std::chars_format::scientific, sig - 1);
  const char* e = std::strchr(buf, 'E');
  return std::atoi(e + 1);
}

// Fixed notation with d decimals; a point is always written, and a leading zero is
// dropped when that is the only way to fit.
int fixedText(char* s, double x, int d, int w) {
  int n = printTo(s, x, std::chars_format::fixed, d);
  if (d == 0) s[n++] = '.';
  if (n > w) {
    if (s[0] == '0' && s[1] == '.') {
      std::memmove(s, s + 1, static_cast<size_t>(n--));
    } else if (s[0] == '-' && s[1] == '0' && s[2] == '.') {
      std::memmove(s + 1, s + 2, static_cast<size_t>(n-- - 1));
    }
  }
  return n;
}

// Exponent text with one digit before the point; a three-digit exponent drops the E.
int expText(char* s, double x, int d) {
  int n = printTo(s, x, std::chars_format::scientific, d);
  char* e = std::strchr(s, 'E');
  if (n - static_cast<int>(e - s) > 4) {  // E+ddd
    std::memmove(e, e + 1, static_cast<size_t>(n - (e - s)));
    --n;
  }
  return n;
}

}  // namespace

int putI(char* out, long n, int w) {
  char s[kScratch];
  int len = static_cast<int>(std::to_chars(s, s + sizeof s, n).ptr - s);
  return rightAlign(out, s, len, w);
}

int putE(char* out, double x, int w, int d) {
  if (putNonFinite(out, x, w)) return w;
  char s[kScratch];
  int n = expText(s, x, d);
  return rightAlign(out, s, n, w);
}

int putE0(char* out, double x, int w, int d) {
  if (putNonFinite(out, x, w)) return w;
  char s[kScratch];
  char digits[kScratch];
  int nd = 0;
  int exp10 = 0;
  if (x == 0.0) {
    for (; nd < d; ++nd) digits[nd] = '0';
  } else {
    char m[kScratch];
    printTo(m, std::fabs(x), std::chars_format::scientific, d - 1);
    for (const char* p = m; *p != 'E'; ++p)
      if (*p != '.') digits[nd++] = *p;
    exp10 = std::atoi(std::strchr(m, 'E') + 1) + 1;
  }
  int n = 0;
  if (std::signbit(x) && x != 0.0) s[n++] = '-';
  s[n++] = '0';
  s[n++] = '.';
  std::memcpy(s + n, digits, static_cast<size_t>(nd));
  n += nd;
  int ae = exp10 < 0 ? -exp10 : exp10;
  if (ae < 100) {
    n += std::snprintf(s + n, kScratch - n, "E%c%02d", exp10 < 0 ? '-' : '+', ae);
  } else {
    n += std::snprintf(s + n, kScratch - n, "%c%03d", exp10 < 0 ? '-' : '+', ae);
  }
  if (n > w) {  // the leading zero is optional
    int z = (s[0] == '-') ? 1 : 0;
    std::memmove(s + z, s + z + 1, static_cast<size_t>(n - z - 1));
    --n;
  }
  return rightAlign(out, s, n, w);
}

int putF(char* out, double x, int w, int d) {
  if (putNonFinite(out, x, w)) return w;
  char s[kScratch];
  if (std::fabs(x) >= 1e30) {
    stars(out, w);
    return w;
  }
  int n = fixedText(s, x, d, w);
  return rightAlign(out, s, n, w);
}

int putG(char* out, double x, int w, int d) {
  if (putNonFinite(out, x, w)) return w;
  int e = (x == 0.0) ? -1 : roundedExponent(x, d);
  if (x != 0.0 && (e < -1 || e > d - 1)) return putE(out, x, w, d);
  char s[kScratch];
  int decimals = (x == 0.0) ? d : d - 1 - e;
  int n = fixedText(s, x, decimals, w - 4);
  rightAlign(out, s, n, w - 4);
  std::memset(out + (w - 4), ' ', 4);
  return w;
}

int putData(char* out, double x) {
  constexpr int w = kDataWidth;
  if (putNonFinite(out, x, w)) return w;
  int e = (x == 0.0) ? -1 : roundedExponent(x, 6);
  if (e < -1 || e > 5) return putE0(out, x, w, 6);
  char s[kScratch];
  int n = fixedText(s, x, 5 - e, 11);
  rightAlign(out, s, n, 11);
  std::memset(out + 11, ' ', 4);
  return w;
}

int putScale(char* out, double x) {
  constexpr int w = kScaleWidth;
  if (putNonFinite(out, x, w)) return w;
  int e = (x == 0.0) ? -99 : roundedExponent(x, 3);
  char s[kScratch];
  if (e >= -1 && e <= 2) {
    int n = fixedText(s, x, 2 - e, 7);
    rightAlign(out, s, n, 7);
    std::memset(out + 7, ' ', 4);
    return w;
  }
  int n = expText(s, x, 2);
  return rightAlign(out, s, n, w);
}

namespace {
template <class F>
std::string form(int w, F f) {
  std::string s(static_cast<size_t>(w), ' ');
  f(s.data());
  return s;
}
}  // namespace

std::string formI(long n, int w) { return form(w, [&](char* o) { putI(o, n, w); }); }
std::string formE(double x, int w, int d) { return form(w, [&](char* o) { putE(o, x, w, d); }); }
std::string formE0(double x, int w, int d) { return form(w, [&](char* o) { putE0(o, x, w, d); }); }
std::string formF(double x, int w, int d) { return form(w, [&](char* o) { putF(o, x, w, d); }); }
std::string formG(double x, int w, int d) { return form(w, [&](char* o) { putG(o, x, w, d); }); }
std::string formData(double x) { return form(kDataWidth, [&](char* o) { putData(o, x); }); }
std::string formScale(double x) { return form(kScaleWidth, [&](char* o) { putScale(o, x); }); }

namespace {
std::string bare(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  return s;
}
}  // namespace

std::string bareE(double x, int d) { return bare(formE(x, d + 8, d)); }
std::string bareF(double x, int d) { return bare(formF(x, 24, d)); }

}  // namespace kav
