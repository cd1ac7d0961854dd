#pragma once
// Free-format reading of one value: the first item of a line is a number or a logical
// constant. Shared by the problem file and the prompts.
#include <string_view>

namespace kav {

// The first item of line: leading blanks and tabs skipped, ended by a blank, tab,
// comma, slash or the end. Empty when the line holds nothing.
std::string_view firstItem(std::string_view line);
bool isBlankLine(std::string_view line);

// [+-] digits [. digits] or [+-] . digits, then an optional exponent with E or D.
bool readReal(std::string_view item, float& v);
// [+-] digits, within 32 bits.
bool readInt(std::string_view item, int& v);
// An optional period, then T or F in either case; further letters are ignored.
bool readLogical(std::string_view item, bool& v);

}  // namespace kav
