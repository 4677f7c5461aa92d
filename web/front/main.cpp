// The game in the browser: the page's arguments (seed, language; web/site/lumi.js reads them off
// the address) parsed as the desktop's command line, then the page's front end.
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "OptionsParser.h"
#include "WebFrontEnd.h"
#include "app/SalonApp.h"
#include "shared/BuildSettings.h"

int main(int argc, char** argv) {
  const driver::ParsedOptions parsed = driver::OptionsParser::parse(argc, argv);
  if (!parsed.ok()) {
    std::fprintf(stderr, "lumisalon: %s; playing with the defaults\n", parsed.error.c_str());
  }
  const driver::DriverOptions options = parsed.ok() ? parsed.options : driver::DriverOptions{};
  // The page names no endpoint at run time (lumi.js passes only the seed and the language): a
  // link must not be able to send a child's visits somewhere. The build setting still can.
  web::PageSettings page;
  page.productName = "Lumi Salon";
  page.hostActivityClass = settings::HostActivityClass;
  page.version = LUMI_VERSION;
  page.dataDir = "/lumisalon";
  page.assets = "/Resources";
  // Set by lumi.js for an address with ?driven.
  const char* driven = std::getenv("LUMI_DRIVEN");
  page.waitForScript = driven && std::string(driven) == "1";
  static SalonApp app;
  if (!web::WebFrontEnd::start(app, options, page)) {
    std::fprintf(stderr, "lumisalon: the game could not start\n");
    return 1;
  }
  return 0;
}
