#pragma once
// The whole `lumisalon` run after the command line is parsed: reads and checks the script, opens
// the trace, finds the assets, and hands the application to the headless driver or the window.
// The executable's main() and the tests both come through here, so a test runs exactly what QA
// runs, with an application of its own.
#include <functional>
#include <string>

#include "OptionsParser.h"
#include "engine/host/ExitPrompt.h"

namespace engine {
class Application;
}

namespace driver {

struct ProgramSettings {
  // The product the window, the quit question and the HTTP user agent name.
  std::string productName;
  // The quit question's words in the player's language (see engine::SdlExitPrompt); empty: English.
  std::function<engine::ExitWording()> exitWording;
  // The host class the desktop host answers for.
  std::string hostActivityClass;
  std::string version;
  // The folder of the stored settings in the user's data folder (when no --data-dir is given).
  std::string dataFolderName;
  // Built-in asset folders; empty: found from the executable's location.
  std::vector<std::string> builtInAssetFolders;
  // Whether a headless run, once its files are written and closed (the trace, the settings, its
  // screenshots), leaves the process at once instead of tearing down the renderer, the pictures
  // and the services, which the process's end frees anyway (about 10 ms of a one-shot run). Only
  // the executable asks for it: a program that runs the game in-process goes on after it.
  // LUMI_FULL_EXIT=1 in the environment keeps the whole teardown (leak checkers want it).
  bool leaveWithoutTeardown = false;
};

class Program {
 public:
  // Exit status: 0 the run finished, 1 the game could not run, 2 a bad script or output file.
  static int run(const DriverOptions& options, engine::Application& app, const ProgramSettings& settings);
};

}  // namespace driver
