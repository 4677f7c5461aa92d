#include "WebFrontEnd.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>

#include "CanvasResolution.h"
#include "ScriptParser.h"
#include "engine/app/Application.h"
#include "engine/base/JsonString.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/sdl/SdlRenderer.h"

namespace web {

namespace {

// Beside the design area: the soft lilac of the salon's walls, as in the desktop window.
constexpr engine::Color4B kBars{236, 214, 240, 255};
constexpr double kFrameMs = 1000.0 / 60.0;
constexpr const char* kCanvas = "#canvas";
// Frame times kept for stats(): the last five minutes of play (a whole tour of the game).
constexpr size_t kFrameSamples = 18000;

WebFrontEnd* current = nullptr;

// The pixels the canvas should hold now: its CSS box at the screen's pixel ratio, within limits.
engine::Size wantedCanvasPixels(engine::Size design, int maxSide) {
  double cssW = 0, cssH = 0;
  emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
  return driver::CanvasResolution::pixels({static_cast<float>(cssW), static_cast<float>(cssH)},
                                          emscripten_get_device_pixel_ratio(), design, maxSide);
}

// The page's side, in JavaScript (kept as written, not formatted as C++).
// clang-format off
// One trace line to the console; console.log keeps each line whole, as the trace file does.
EM_JS(void, lumi_console_line, (const char* line), { console.log(UTF8ToString(line)); });
// clang-format on

}  // namespace

WebFrontEnd* WebFrontEnd::instance() { return current; }

WebFrontEnd::WebFrontEnd(engine::Application& app, const driver::DriverOptions& options,
                         const PageSettings& page)
    : app_(app) {
  trace_ = std::make_unique<driver::TraceWriter>([](const std::string& line) {
    lumi_console_line(line.c_str());
    return true;
  });

  const engine::Size design = app_.designSize();
  engine::SdlRenderer::Options render;
  render.mode = engine::SdlRenderer::Mode::Window;
  render.design = design;
  render.windowPixels = wantedCanvasPixels(design, maxCanvasSide_);
  render.title = page.productName;
  render.bars = kBars;
  renderer_ = engine::SdlRenderer::create(render);

  driver::SessionSetup setup;
  setup.services.headless = false;
  setup.services.hostActivityClass = page.hostActivityClass;
  setup.services.productName = page.productName;
  setup.services.language = options.language;
  setup.services.dataDir = page.dataDir;
  // The page never waits for the network: an answer arrives at the frame it arrives in.
  setup.services.deterministicHttp = false;
  setup.builtInAssetFolders = {page.assets};
  setup.seed = options.seed;
  setup.trace = trace_.get();
  session_ = std::make_unique<driver::Session>(app_, setup);
  if (renderer_) {
    // A GPU that draws into less than the usual side gets a canvas it can fill whole.
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_->sdlRenderer(), &info) == 0 && info.max_texture_width > 0 &&
        info.max_texture_height > 0) {
      maxCanvasSide_ = std::min({maxCanvasSide_, info.max_texture_width, info.max_texture_height});
    }
    session_->setRenderer(renderer_.get());
  } else {
    engine::warn("web: WebGL could not be started here; the game plays without pictures");
  }
  frameMs_.reserve(kFrameSamples);
  waitingForScript_ = page.waitForScript;
}

bool WebFrontEnd::start(engine::Application& app, const driver::DriverOptions& options,
                        const PageSettings& page) {
  static std::unique_ptr<WebFrontEnd> page_;
  page_.reset(new WebFrontEnd(app, options, page));
  current = page_.get();
  WebFrontEnd& self = *page_;
  self.fitCanvas();
  self.updateFrameSize();
  if (!self.session_->launch()) return false;

  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, &self, false,
                                 [](int, const EmscriptenUiEvent*, void* data) -> EM_BOOL {
                                   static_cast<WebFrontEnd*>(data)->fitCanvas();
                                   return false;
                                 });
  emscripten_set_visibilitychange_callback(
      &self, false, [](int, const EmscriptenVisibilityChangeEvent* e, void* data) -> EM_BOOL {
        static_cast<WebFrontEnd*>(data)->setHidden(e->hidden != 0);
        return false;
      });
  self.startMs_ = emscripten_get_now();
  // Launching is frame 0 and lasts a frame period, as in the window.
  self.framesDue_ = 1;
  emscripten_set_main_loop_arg(&WebFrontEnd::loopCallback, &self, 0, false);
  return true;
}

void WebFrontEnd::loopCallback(void* self) { static_cast<WebFrontEnd*>(self)->tick(); }

void WebFrontEnd::fitCanvas() {
  if (!renderer_) return;
  // SDL's window is the canvas in pixels (SDL is not told of the pixel ratio, so it sizes the
  // canvas exactly as asked and gives mouse positions in canvas pixels). SDL's own resize handler
  // sets the canvas to its CSS size first; this puts the pixel ratio back.
  const engine::Size wanted = wantedCanvasPixels(app_.designSize(), maxCanvasSide_);
  const int w = static_cast<int>(wanted.width), h = static_cast<int>(wanted.height);
  int haveW = 0, haveH = 0;
  SDL_GetWindowSize(renderer_->window(), &haveW, &haveH);
  if (w == haveW && h == haveH) return;
  SDL_SetWindowSize(renderer_->window(), w, h);
  updateFrameSize();
}

void WebFrontEnd::updateFrameSize() {
  if (!renderer_) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(renderer_->window(), &w, &h);
  if (w <= 0 || h <= 0) return;
  const engine::Size design = app_.designSize();
  const engine::Size size{static_cast<float>(w), static_cast<float>(h)};
  input_.setWindow(size, design);
  const SDL_FRect area = driver::WindowInput::designArea(size, design);
  session_->director().setFrameSize({area.w, area.h});
}

void WebFrontEnd::setHidden(bool hidden) {
  if (hidden == hidden_) return;
  hidden_ = hidden;
  pending_.push_back(driver::ScriptCommand::plain(hidden ? driver::CommandKind::Background
                                                         : driver::CommandKind::Foreground));
  if (hidden) {
    // The browser stops calling the loop for a hidden page: the game leaves now, not when it
    // comes back.
    for (const driver::ScriptCommand& c : pending_) session_->apply(c);
    pending_.clear();
  }
}

void WebFrontEnd::tick() {
  // A pixel ratio can change without a resize (the page zoomed, the window moved to another
  // screen): looked at every frame the browser draws.
  fitCanvas();
  const double now = emscripten_get_now();
  if (waitingForScript_) {
    if (scripts_.empty()) {
      startMs_ = now;  // launching lasts until the script comes
      return;
    }
    waitingForScript_ = false;
  }
  uint64_t due = static_cast<uint64_t>((now - startMs_) / kFrameMs) + 1;
  if (due > session_->frame() + kMaxCatchUpFrames) {
    // Stalled (hidden, or far too slow): go on from now.
    startMs_ = now - static_cast<double>(session_->frame()) * kFrameMs;
    due = session_->frame() + 1;
  }
  while (session_->frame() < due && !session_->ended()) runOneFrame();
}

void WebFrontEnd::runOneFrame() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_WINDOWEVENT) {
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESIZED)
        updateFrameSize();
      // The page's visibility is the background here, not the focus: a page beside another
      // window still plays.
      continue;
    }
    input_.translate(event, session_->director(), pending_);
  }
  for (const driver::ScriptCommand& command : pending_) session_->apply(command);
  pending_.clear();

  while (!scripts_.empty()) {
    if (!player_) player_ = std::make_unique<driver::ScriptPlayer>(scripts_.front());
    if (player_->prepareFrame(*session_)) break;
    player_.reset();
    scripts_.pop_front();
  }

  const double begun = emscripten_get_now();
  session_->runFrame();
  const float spent = static_cast<float>(emscripten_get_now() - begun);
  if (frameMs_.size() < kFrameSamples) {
    frameMs_.push_back(spent);
  } else {
    frameMs_[session_->frame() % kFrameSamples] = spent;
  }
  heapPeak_ = std::max(heapPeak_, static_cast<size_t>(mallinfo().uordblks));
  if (session_->ended()) {
    engine::log("web: the game ended its run; reload the page to play again");
    emscripten_cancel_main_loop();
  }
}

std::string WebFrontEnd::playScript(const std::string& text) {
  driver::ParsedScript script = driver::ScriptParser::parse(text);
  if (!script.ok()) {
    const std::string message =
        (script.error->line > 0 ? std::to_string(script.error->line) + ": " : std::string()) +
        script.error->message;
    engine::warn("web: script not played: %s", message.c_str());
    return message;
  }
  scripts_.push_back(std::move(script.commands));
  return "";
}

std::string WebFrontEnd::stats() const {
  std::vector<float> sorted = frameMs_;
  std::sort(sorted.begin(), sorted.end());
  const auto at = [&](double q) {
    return sorted.empty() ? 0.0f
                          : sorted[std::min(sorted.size() - 1, static_cast<size_t>(q * sorted.size()))];
  };
  char text[256];
  std::snprintf(text, sizeof text,
                "{\"frames\":%llu,\"medianMs\":%.3f,\"p99Ms\":%.3f,\"maxMs\":%.3f,\"heapPeak\":%zu,"
                "\"memory\":%zu}",
                static_cast<unsigned long long>(session_->frame()), at(0.5), at(0.99),
                sorted.empty() ? 0.0f : sorted.back(), heapPeak_,
                static_cast<size_t>(EM_ASM_INT({ return HEAP8.length; })));
  return text;
}

}  // namespace web

// The page's hooks (web/site/lumi.js wraps them as window.lumi.script and window.lumi.stats).
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* lumi_script(const char* text) {
  static std::string answer;
  web::WebFrontEnd* page = web::WebFrontEnd::instance();
  answer = page ? page->playScript(text ? text : "") : "the game has not started";
  return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* lumi_stats() {
  static std::string answer;
  web::WebFrontEnd* page = web::WebFrontEnd::instance();
  answer = page ? page->stats() : "{}";
  return answer.c_str();
}
}
