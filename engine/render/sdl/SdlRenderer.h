#pragma once
// Draws through SDL's accelerated renderer (OpenGL ES 2, else OpenGL), in a window or headless
// through SDL's "offscreen" video driver with EGL, which without a GPU is Mesa's llvmpipe. SDL's
// software renderer is only the last fallback: it is several times slower and has no custom blend
// modes, so choosing it is logged.
//
// Every frame is drawn into a design-sized target first (the size the application gave the
// director). A screenshot is therefore always of the design size whatever the window, and the
// window shows the whole target as large as fits, centred.
//
// Quads that follow each other with the same texture and blend function go to SDL in one call.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/RowCoverage.h"

namespace engine {

struct SdlTextureData;

class SdlRenderer : public Renderer {
 public:
  enum class Mode { Window, Offscreen };
  struct Options {
    Mode mode = Mode::Offscreen;
    Size design;        // required: the design area in points (the director's getWinSize())
    Size windowPixels;  // window mode only
    std::string title;  // of the window: the product's name, given by the front end
    // Window mode: the design area is shown whole, as large as fits and centred; this colour fills
    // the rest of the window.
    Color4B bars{0, 0, 0, 255};
    // Tests that need real custom blending turn the software fallback off.
    bool allowSoftware = true;
    // Whether creating it tells the texture cache the largest picture it holds. A renderer made
    // ahead of its use leaves that to the moment it is taken (applyTextureLimit()).
    bool limitTextureCache = true;
  };

  // nullptr, with a log line, when SDL can give no renderer at all or the options name no design
  // size (or, for a window, no window size).
  static std::unique_ptr<SdlRenderer> create(const Options& options);
  // Called on the creating thread after every renderer is made (null: nothing). The sanitizer
  // build keeps the libraries loaded by then from unloading (tools/sanitizer).
  static void setMadeObserver(void (*observer)());
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  std::string name() const override { return driverName_; }
  bool isAccelerated() const { return accelerated_; }
  // Tells the texture cache the largest picture this renderer holds.
  void applyTextureLimit() const;
  bool hasCustomBlending() const { return customBlending_; }
  // Large upright pictures are drawn in bands that skip their clear rows and write their solid
  // ones without blending (RowCoverage.h): the same pixels, less fill. On unless turned off (tests
  // compare both ways).
  void setDrawInBands(bool on) { bands_ = on; }
  // The quads a frame starts with that are the same as the last frame's (pictures that did not
  // move or change: backgrounds, a girl waiting) are drawn once into a backdrop, and each frame
  // that starts with them again copies it instead of drawing them (the same pixels, less fill).
  // On unless turned off (tests compare both ways).
  void setDrawBackdrops(bool on) {
    backdrops_ = on;
    backdropQuads_ = 0;
  }
  // How many quads the backdrop holds now (0: none), for tests and benchmarks.
  size_t backdropQuads() const { return backdropQuads_; }

  void beginFrame(Color4B clear) override;
  void drawQuad(const Quad& quad) override;
  void drawMesh(const Mesh& mesh) override;
  void endFrame() override;
  Rect viewport() const override { return {0, 0, design_.width, design_.height}; }

  bool supportsTargets() const override { return true; }
  void beginTarget(Texture& target, Color4B clear) override;
  void endTarget() override;

  bool readFrame(std::vector<uint8_t>& rgba, int& width, int& height) override;

  // Blocks until everything asked for so far is drawn (benchmarks time whole frames with it).
  void finish();

  SDL_Window* window() const { return window_; }
  SDL_Renderer* sdlRenderer() const { return renderer_; }

 private:
  SdlRenderer() = default;
  bool initWith(const Options& options, const char* driver);
  SDL_Texture* textureFor(const Texture& texture);
  void drawQuadNow(const Quad& quad);
  // The leading quads end (a mesh, a target, a render texture, the frame's end): what was held
  // back as matching the last frame's is drawn, from the backdrop or quad by quad.
  void endLeading();
  void settleMatches();
  // Draws the last frame's first `quads` quads into the backdrop; false when it cannot be made.
  bool makeBackdrop(size_t quads);
  void drawBackdrop();
  // Our upload of `texture`, made or brought up to date first (null when it cannot be made).
  SdlTextureData* uploadFor(const Texture& texture);
  // Draws a large axis-aligned picture in bands (RowCoverage.h); false when it does not apply and
  // the quad is to be drawn as usual.
  bool drawInBands(const Quad& quad, SdlTextureData& data);
  SDL_BlendMode blendModeFor(BlendFunc blend);
  // Starts a new batch when the texture or blend function changes.
  void prepareBatch(SDL_Texture* texture, SDL_BlendMode blend);
  void flush();
  void addVertex(Vec2 position, float u, float v, Color4B color);
  void useTarget(SDL_Texture* target, float height);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* frameTarget_ = nullptr;
  int maxTextureSide_ = 0;
  bool ownsVideo_ = false;
  Mode mode_ = Mode::Offscreen;
  Size design_;
  Color4B bars_{0, 0, 0, 255};
  std::string driverName_;
  bool accelerated_ = false;
  bool customBlending_ = false;
  bool warnedBlend_ = false;
  bool bands_ = true;
  struct Recorded {
    Quad quad;
    uint64_t generation;  // of its texture, so changed pixels never match
  };
  bool backdrops_ = true;
  std::vector<Recorded> leading_, previous_;  // this frame's leading quads, and the last frame's
  bool leadingOpen_ = false;
  bool matching_ = false;
  size_t matched_ = 0;  // leading quads held back, matching the last frame's
  Color4B clear_{0, 0, 0, 255};
  SDL_Texture* backdrop_ = nullptr;  // freed with the renderer
  size_t backdropQuads_ = 0;         // the last frame's first quads it holds (0: none)
  Color4B backdropClear_{0, 0, 0, 255};
  std::vector<RowCoverage::Band> plannedBands_;
  // Cleared before SDL goes away, so uploads that outlive us never touch a dead renderer.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);

  struct TargetLevel {
    SDL_Texture* texture;
    float height;
  };
  std::vector<TargetLevel> targets_;
  float targetHeight_ = 0;  // of what is drawn into now, for flipping y

  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  SDL_Texture* batchTexture_ = nullptr;
  SDL_BlendMode batchBlend_ = SDL_BLENDMODE_BLEND;
};

}  // namespace engine
