#pragma once
// The plots' questions asked in a dialogue window with the text toolkit's prompts.
#include "views/plotprompts.hpp"

namespace kav {

class DialogPrompts final : public PlotPrompts {
 public:
  void blankLine(int window) override;
  void askLogical(bool& value, std::string_view prompt, int window) override;
  void askInteger(int& value, int lowest, int highest, std::string_view prompt, int window) override;
};

// Installs the dialogue prompts for its lifetime; nobody asks afterwards.
class DialogPromptsInstalled {
 public:
  DialogPromptsInstalled() { setPlotPrompts(&prompts_); }
  ~DialogPromptsInstalled() { setPlotPrompts(nullptr); }
  DialogPromptsInstalled(const DialogPromptsInstalled&) = delete;
  DialogPromptsInstalled& operator=(const DialogPromptsInstalled&) = delete;

 private:
  DialogPrompts prompts_;
};

}  // namespace kav
