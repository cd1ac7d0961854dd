#pragma once
// The number forms of every layout (report, progress lines, data files, plot scales).
// Each put* writes exactly w characters to out, with no terminator, and returns w.
// A value that does not fit fills its field with asterisks.
#include <string>

namespace kav {

int putI(char* out, long n, int w);                 // integer, right-aligned
int putE(char* out, double x, int w, int d);        // 1.23E+00: one digit before the point
int putE0(char* out, double x, int w, int d);       // 0.123E+01: a zero before the point
int putF(char* out, double x, int w, int d);        // fixed, d decimals
int putG(char* out, double x, int w, int d);        // fixed with d significant digits + 4 blanks, else E
int putData(char* out, double x);                   // the 15-character data-file field
int putScale(char* out, double x);                  // the 11-character plot-scale field

constexpr int kDataWidth = 15;
constexpr int kScaleWidth = 11;

std::string formI(long n, int w);
std::string formE(double x, int w, int d);
std::string formE0(double x, int w, int d);
std::string formF(double x, int w, int d);
std::string formG(double x, int w, int d);
std::string formData(double x);
std::string formScale(double x);
// Without the blanks before them, for numbers inside a sentence.
std::string bareE(double x, int d);  // 1.23E-05
std::string bareF(double x, int d);

}  // namespace kav
