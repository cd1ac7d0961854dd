// Every number form of the layouts, with the worked values as cases.
#include "common/numform.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace kav {
namespace {

struct Case {
  double x;
  int w, d;
  const char* want;
};

TEST(NumForm, EForm) {
  const Case cases[] = {
      {1.23, 10, 2, "  1.23E+00"},      // the worked example of the field report
      {100.0, 11, 3, "  1.000E+02"},    // case output, title block
      {-0.5, 11, 3, " -5.000E-01"},
      {0.0, 10, 3, " 0.000E+00"},
      {-1.0e-5, 10, 3, "-1.000E-05"},   // fills the field exactly
      {9.9996, 10, 3, " 1.000E+01"},    // rounding carries into the exponent
      {1.0e-30, 11, 3, "  1.000E-30"},
      {1.0e100, 10, 2, "  1.00+100"},   // a three-digit exponent drops the letter
      {-1.0e-5, 9, 3, "*********"},
  };
  for (const Case& c : cases) EXPECT_EQ(formE(c.x, c.w, c.d), c.want) << c.x;
}

TEST(NumForm, GForm) {
  const Case cases[] = {
      {0.5, 11, 3, "  0.500    "},
      {1.26, 10, 2, "   1.3    "},
      {12.5, 11, 3, "   12.5    "},
      {999.4, 11, 3, "   999.    "},
      {999.6, 11, 3, "  9.996E+02"},  // out of the fixed range: E-form with d decimals
      {0.05, 11, 3, "  5.000E-02"},
      {0.09996, 11, 3, "  0.100    "},  // rounds into it
      {-0.25, 10, 2, " -0.25    "},
      {0.0, 10, 3, " 0.000    "},
  };
  for (const Case& c : cases) EXPECT_EQ(formG(c.x, c.w, c.d), c.want) << c.x;
}

TEST(NumForm, DataFileLayout) {
  const struct {
    double x;
    const char* want;
  } cases[] = {
      {0.5, "   0.500000    "},
      {1.5, "    1.50000    "},
      {-0.0123, "  -0.123000E-01"},
      {0.0, "   0.000000    "},
      {123456.0, "    123456.    "},
      {999999.6, "   0.100000E+07"},
      {1.0e6, "   0.100000E+07"},
      {-2.5e-7, "  -0.250000E-06"},
      {0.1, "   0.100000    "},
      {-99.5, "   -99.5000    "},
  };
  for (const auto& c : cases) EXPECT_EQ(formData(c.x), c.want) << c.x;
}

TEST(NumForm, FixedFormWithAsterisksOnOverflow) {
  const Case cases[] = {
      {123.456, 10, 5, " 123.45600"},
      {12345.6, 10, 5, "**********"},
      {0.5, 15, 8, "     0.50000000"},
      {-0.5, 10, 8, "-.50000000"},  // the leading zero goes when there is no room
      {1.0, 15, 8, "     1.00000000"},
      {0.0, 10, 5, "   0.00000"},
  };
  for (const Case& c : cases) EXPECT_EQ(formF(c.x, c.w, c.d), c.want) << c.x;
}

TEST(NumForm, ExponentFormWithLeadingZero) {
  const Case cases[] = {
      {1.0, 8, 2, "0.10E+01"},
      {100.0, 8, 2, "0.10E+03"},
      {0.71, 8, 2, "0.71E+00"},
      {1.0e4, 8, 2, "0.10E+05"},
      {-1.0, 8, 2, "-.10E+01"},
      {0.0, 8, 2, "0.00E+00"},
      {-1.0, 7, 2, "*******"},
  };
  for (const Case& c : cases) EXPECT_EQ(formE0(c.x, c.w, c.d), c.want) << c.x;
}

TEST(NumForm, ScaleStyle) {
  const struct {
    double x;
    const char* want;
  } cases[] = {
      {0.5, "  0.500    "}, {1.25, "   1.25    "}, {12.5, "   12.5    "}, {125.0, "   125.    "},
      {-0.5, " -0.500    "}, {0.0125, "   1.25E-02"}, {1250.0, "   1.25E+03"}, {0.0, "   0.00E+00"},
      {999.7, "   1.00E+03"},
  };
  for (const auto& c : cases) EXPECT_EQ(formScale(c.x), c.want) << c.x;
}

TEST(NumForm, IntegersAndNonFiniteValues) {
  EXPECT_EQ(formI(48, 3), " 48");
  EXPECT_EQ(formI(1000, 3), "***");
  EXPECT_EQ(formE(std::numeric_limits<double>::quiet_NaN(), 10, 3), "       NaN");
  EXPECT_EQ(formE(-std::numeric_limits<double>::infinity(), 10, 3), " -Infinity");
}

}  // namespace
}  // namespace kav

namespace kav {
namespace {

// The forms come from std::to_chars: their digits must be printf's, for the values the
// solver writes (floats widened to double, of every magnitude and both signs, ties of
// rounding among them) and for every width and precision of the layouts.
TEST(NumForm, DigitsAreThoseOfPrintf) {
  std::mt19937 gen(12);
  std::uniform_int_distribution<uint32_t> bits;
  std::vector<double> values = {0.0, -0.0, 0.5, 1.5, 2.5, 0.125, -0.0625, 9.9995, 99999.95, 1e-40, 3.4e38};
  for (int i = 0; i < 20000; ++i) {
    float f;
    uint32_t b = bits(gen);
    std::memcpy(&f, &b, sizeof f);
    if (std::isfinite(f)) values.push_back(f);
  }
  char want[64];
  char got[64];
  for (double x : values) {
    for (int d = 1; d <= 7; ++d) {
      int n = std::snprintf(want, sizeof want, "%.*E", d, x);
      if (n - static_cast<int>(std::strchr(want, 'E') - want) > 4) continue;  // E+ddd: its own layout
      ASSERT_EQ(putE(got, x, n, d), n);
      ASSERT_EQ(std::string(got, static_cast<size_t>(n)), std::string(want)) << x << " d=" << d;
      if (std::fabs(x) < 1e9) {
        n = std::snprintf(want, sizeof want, "%.*f", d, x);
        ASSERT_EQ(putF(got, x, n, d), n);
        ASSERT_EQ(std::string(got, static_cast<size_t>(n)), std::string(want)) << x << " d=" << d;
      }
    }
  }
}

}  // namespace
}  // namespace kav
