#pragma once
// The questions a plot asks before it draws, behind a seam: the text toolkit's
// prompts answer them in the program, tests answer them directly, and without
// anyone installed every value keeps its current setting.
#include <string_view>

namespace kav {

class PlotPrompts {
 public:
  virtual ~PlotPrompts() = default;
  // An empty line in the dialogue window.
  virtual void blankLine(int window) = 0;
  // Y or N with the current value as default (the toolkit's LDEFLT).
  virtual void askLogical(bool& value, std::string_view prompt, int window) = 0;
  // An integer in lowest..highest with the current value as default (IDEFLT).
  virtual void askInteger(int& value, int lowest, int highest, std::string_view prompt,
                          int window) = 0;
};

// nullptr: nobody asks, the settings stay.
void setPlotPrompts(PlotPrompts* prompts);
PlotPrompts& plotPrompts();

}  // namespace kav
