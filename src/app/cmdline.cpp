#include "app/cmdline.hpp"

#include <stdexcept>

namespace kav {

std::string usageText() {
  return "Usage: kavitron [-C DIR] [--batch] [--help] [--version]\n"
         "Two-dimensional laminar flow and heat transfer in a lid-driven cavity.\n"
         "The problem file PROB.INP and every report and data file live in the current folder.\n"
         "\n"
         "  -C DIR      work in DIR instead of the current folder\n"
         "  --batch     solve PROB.INP without a screen, as \"Solve Prob\" right after start-up\n"
         "  --help      show this text and exit\n"
         "  --version   show the version and exit\n";
}

Options parseCommandLine(const std::vector<std::string>& args) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw std::invalid_argument("option " + a + " needs a value");
      return args[++i];
    };
    if (a == "-C") {
      o.dir = value();
    } else if (a == "--batch") {
      o.batch = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else {
      throw std::invalid_argument("unknown option " + a);
    }
  }
  return o;
}

}  // namespace kav
