#pragma once
// The swept values of a parameter study: NAME=VALUES on the command line, a list
// (100,400,1000), an arithmetic range (100:1000:100) or a geometric one (1e2:1e6:*10);
// NAME,NAME=VALUES varies the names together. The cases are the Cartesian product of
// the groups, each case known by its canonical folder name.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kav {

// Names that vary together: each row holds one value for each name. A number is kept
// in its canonical form (formatSweepValue), so that 100, 1e2 and 100.0 are one value.
struct SweptGroup {
  std::vector<std::string> names;  // as sweptName gives them
  std::vector<std::vector<std::string>> rows;
  std::string given;  // as given on the command line, for messages
};

// One case: a value of each swept name, names in the order of sweptNames.
struct SweepCase {
  std::vector<std::string> values;
  std::string folder;  // caseFolder of the names and values
};

// A swept name as the study knows it: a setting's name in upper case, however it was
// spelt (fluid.RENUM is RENUM), any other name in upper case.
std::string sweptName(std::string_view name);

// Parses NAME=VALUES or NAME,NAME=VALUES; equal values are one. Throws
// std::invalid_argument saying what is wrong.
SweptGroup parseSweptGroup(std::string_view arg);

// The values of a range: START:STOP:STEP or START:STOP:*FACTOR, both ends included.
std::vector<std::string> expandRange(std::string_view range);

// The shortest text that reads back as v to 12 digits, exponent without + or leading
// zeros (1e6, 2.5e-5).
std::string formatSweepValue(double v);

// A value as it goes into the problem file and the folder name: a number in the form
// of formatSweepValue, a logical T or F in upper case, any other text as it is.
std::string canonicalValue(std::string_view v);

// The value as a number, when all of it is one.
std::optional<double> sweepNumber(std::string_view s);

// Every name of the groups, in their order.
std::vector<std::string> sweptNames(const std::vector<SweptGroup>& groups);

// How many cases the groups make, counted before any is made; SIZE_MAX when the count
// does not fit.
std::size_t caseCount(const std::vector<SweptGroup>& groups);

// Every combination, the first group changing slowest.
std::vector<SweepCase> sweepCases(const std::vector<SweptGroup>& groups);

// The folder of a case: NAME=VALUE joined by commas, the names sorted, so that the same
// values given in another order name the same folder.
std::string caseFolder(const std::vector<std::string>& names, const std::vector<std::string>& values);

// The names and values of a folder name NAME=VALUE,NAME=VALUE (as any version wrote
// it), values made canonical, names sorted; nothing when it is not one.
std::optional<std::vector<std::pair<std::string, std::string>>> parseCaseFolder(std::string_view folder);

// Orders cases by their values, numbers as numbers, name by name.
bool sweepValuesLess(const std::vector<std::string>& a, const std::vector<std::string>& b);

}  // namespace kav
