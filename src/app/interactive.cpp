#include "app/interactive.hpp"

#include <memory>
#include <string>

#include "common/complaint.hpp"
#include "app/shell.hpp"
#include "common/error.hpp"
#include "graphics/termpicture.hpp"
#include "ui/screen.hpp"
#include "ui/terminal.hpp"
#include "views/viewsession.hpp"

namespace kav {

int runInteractive(Run& run, const Options& opts) {
  std::unique_ptr<TerminalBackend> terminal;
  try {
    terminal = std::make_unique<TerminalBackend>();
  } catch (const TerminalError& e) {
    complain(e.what());
    return 1;
  }
  Screen scr(terminal.get());
  TerminalPictures pictures(scr);
  ViewSession v{scr, pictures};
  int status = 1;
  std::string failure;
  try {
    status = MAIN(v, run, screenActions(), opts.problem);
  } catch (const FileError& e) {
    failure = e.what();
  } catch (const TerminalError& e) {
    failure = e.what();
  } catch (const std::exception& e) {
    failure = std::string("internal error: ") + e.what();
  }
  run.io().units.closeAll();
  useBackend(scr, nullptr);
  terminal->stop();
  if (!failure.empty()) {
    complain(failure);
    return 1;
  }
  return status;
}

}  // namespace kav
