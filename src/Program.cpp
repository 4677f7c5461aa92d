#include "Program.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "HeadlessRunner.h"
#include "ResourceLocator.h"
#include "ScriptParser.h"
#include "Session.h"
#include "TraceWriter.h"
#include "WindowFrontEnd.h"
#include "engine/base/Log.h"
#include "engine/base/PrintableText.h"

namespace driver {

namespace {

// LUMI_VERBOSE set to anything but empty or 0 is --verbose for runs started by other tools.
bool verboseFromEnvironment() {
  const char* value = std::getenv("LUMI_VERBOSE");
  return value && *value && std::string(value) != "0";
}

bool fullExitFromEnvironment() {
  const char* value = std::getenv("LUMI_FULL_EXIT");
  return value && *value && std::string(value) != "0";
}

}  // namespace

int Program::run(const DriverOptions& options, engine::Application& app, const ProgramSettings& settings) {
  engine::setLogVerbose(options.verbose || verboseFromEnvironment());
  ParsedScript script;
  if (!options.scriptPath.empty()) {
    script = ScriptParser::parseFile(options.scriptPath);
    if (!script.ok()) {
      // The message quotes the script's own words: shown escaped, like every line from outside.
      const std::string where =
          engine::printableText(options.scriptPath == "-" ? "standard input" : options.scriptPath);
      const std::string message = engine::printableText(script.error->message);
      if (script.error->line > 0) {
        std::fprintf(stderr, "lumisalon: %s:%d: %s\n", where.c_str(), script.error->line, message.c_str());
      } else {
        std::fprintf(stderr, "lumisalon: %s: %s\n", where.c_str(), message.c_str());
      }
      return 2;
    }
  }

  std::unique_ptr<TraceWriter> trace;
  if (!options.tracePath.empty()) {
    std::string error;
    trace = TraceWriter::openFile(options.tracePath, error);
    if (!trace) {
      std::fprintf(stderr, "lumisalon: %s\n", error.c_str());
      return 2;
    }
  }

  SessionSetup setup;
  setup.services.headless = options.headless;
  setup.services.hostActivityClass = settings.hostActivityClass;
  setup.services.productName = settings.productName;
  setup.services.exitWording = settings.exitWording;
  setup.services.dataFolderName = settings.dataFolderName;
  setup.services.userAgent = ServiceSetup::userAgentFor(settings.productName, settings.version);
  setup.services.language = options.language;
  setup.services.dataDir = options.dataDir;
  setup.services.deterministicHttp = options.headless;
  // A recording holds the answers its window saw: replaying it never asks the network.
  setup.services.replayHttp = script.commands.contains(CommandKind::Http);
  setup.userAssetFolder = options.assetsDir;
  setup.builtInAssetFolders =
      settings.builtInAssetFolders.empty() ? ResourceLocator::builtInFolders() : settings.builtInAssetFolders;
  setup.seed = options.seed;
  setup.trace = trace.get();
  setup.prepareOffscreen = options.headless && (!options.screenshotPath.empty() ||
                                                script.commands.contains(CommandKind::Screenshot));

  // The trace's last lines out, and a trace that could not be written fails the run.
  const auto finishTrace = [&](int status) {
    if (!trace) return status;
    trace->flush();
    if (!trace->healthy()) {
      std::fprintf(stderr, "lumisalon: the trace %s could not be written completely\n",
                   options.tracePath.c_str());
      if (status == 0) status = 1;
    }
    return status;
  };

  const CommandList* commands = options.scriptPath.empty() ? nullptr : &script.commands;
  int status = 0;
  if (options.headless) {
    auto session = std::make_unique<Session>(app, setup);
    HeadlessRun run;
    run.script = commands;
    run.frameLimit = options.frames;
    run.screenshotPath = options.screenshotPath;
    status = HeadlessRunner::run(*session, run);
    if (settings.leaveWithoutTeardown && !fullExitFromEnvironment()) {
      // Every screenshot is closed by now; the trace and the settings are written here. What is
      // left (threads, the GL driver, the pictures) is the process's own and goes with it.
      session->finishBeforeExit();
      status = finishTrace(status);
      std::fflush(nullptr);
      _exit(status);
    }
    session.reset();
  } else {
    WindowRun run;
    run.session = setup;
    run.script = commands;
    run.frameLimit = options.frames;
    run.screenshotPath = options.screenshotPath;
    run.recordPath = options.recordPath;
    run.productName = settings.productName;
    run.version = settings.version;
    run.analyticsUrl = options.analyticsUrl;
    status = WindowFrontEnd::run(app, run);
  }

  return finishTrace(status);
}

}  // namespace driver
