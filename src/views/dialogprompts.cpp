#include "views/dialogprompts.hpp"

#include "common/units.hpp"
#include "ui/prompt.hpp"

namespace kav {

void DialogPrompts::blankLine(int window) { writeUnit(window, ""); }

void DialogPrompts::askLogical(bool& value, std::string_view prompt, int window) { LDEFLT(value, prompt, window); }

void DialogPrompts::askInteger(int& value, int lowest, int highest, std::string_view prompt, int window) {
  IDEFLT(value, lowest, highest, prompt, window);
}

}  // namespace kav
