// lumisalon: the game in a window, or QA's headless driver (see --help).
#include <cstdio>

#include "OptionsParser.h"
#include "Program.h"
#include "app/SalonApp.h"
#include "engine/base/PrintableText.h"
#include "engine/memory/AllocatorTuning.h"
#include "shared/BuildSettings.h"
#include "toolkit/KobMultiLanguageString.h"

int main(int argc, char** argv) {
  engine::useOneAllocatorArena();
  const driver::ParsedOptions parsed = driver::OptionsParser::parse(argc, argv);
  if (!parsed.ok()) {
    std::fprintf(stderr, "lumisalon: %s (see --help)\n", engine::printableText(parsed.error).c_str());
    return 2;
  }
  const driver::DriverOptions& options = parsed.options;
  if (options.help) {
    std::fputs(driver::OptionsParser::helpText("lumisalon").c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("lumisalon %s\n", LUMI_VERSION);
    return 0;
  }
  if (!options.analyticsUrl.empty() && !settings::setAnalyticsEndpoint(options.analyticsUrl)) {
    std::fprintf(stderr, "lumisalon: --analytics-url %s is not an endpoint the game can use\n",
                 engine::printableText(options.analyticsUrl).c_str());
    return 2;
  }

  driver::ProgramSettings programSettings;
  programSettings.productName = "Lumi Salon";
  programSettings.dataFolderName = "lumisalon";
  programSettings.hostActivityClass = settings::HostActivityClass;
  programSettings.version = LUMI_VERSION;
  // The desktop's quit question speaks the game's language, like every other text of the game.
  programSettings.exitWording = [] {
    return engine::ExitWording{KobMultiLanguageString("Quit Lumi Salon?"), KobMultiLanguageString("Stay"),
                               KobMultiLanguageString("Quit")};
  };
#ifndef LUMI_SANITIZED
  // The sanitizer build tears everything down, so its leak check sees what is left.
  programSettings.leaveWithoutTeardown = true;
#endif
  SalonApp app;
  return driver::Program::run(options, app, programSettings);
}
