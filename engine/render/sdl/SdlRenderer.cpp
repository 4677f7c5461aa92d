#include "engine/render/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/RowCoverage.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// The generation an upload records before its first upload: no texture reaches it.
constexpr uint64_t kNeverUploaded = std::numeric_limits<uint64_t>::max();

// Pictures of at least this many texels keep a record of their rows, and quads of at least this
// many target pixels are drawn in bands (RowCoverage.h): below that a band's extra draw call costs
// more than the fill it saves.
constexpr long kCoveredTexels = 256L * 256L;
constexpr float kBandedPixels = 256.0f * 256.0f;
// The leading quads of a frame are drawn once into a backdrop when they cover at least this many
// times the target's area, and there are at least two of them: below that, copying the backdrop
// costs about what it saves.
constexpr float kBackdropCover = 1.5f;
constexpr size_t kBackdropMinQuads = 2;

bool sameQuad(const Quad& a, const Quad& b) {
  if (a.texture != b.texture || !(a.blend == b.blend) || a.flipX != b.flipX || a.flipY != b.flipY)
    return false;
  if (a.color.r != b.color.r || a.color.g != b.color.g || a.color.b != b.color.b || a.color.a != b.color.a)
    return false;
  if (a.textureRect.origin.x != b.textureRect.origin.x || a.textureRect.origin.y != b.textureRect.origin.y ||
      a.textureRect.size.width != b.textureRect.size.width ||
      a.textureRect.size.height != b.textureRect.size.height)
    return false;
  for (int i = 0; i < 4; ++i)
    if (a.corners[i].x != b.corners[i].x || a.corners[i].y != b.corners[i].y) return false;
  return true;
}

// Runs of clear or solid rows shorter than this are drawn with their neighbours, and a band that
// blends may draw this many pixels more than its rows hold before a new band is cheaper.
constexpr int kMinBandRows = 16;
constexpr long kMaxBandWaste = 16L * 768L;

SDL_BlendFactor sdlFactor(BlendFactor f) {
  switch (f) {
    case BlendFactor::Zero:
      return SDL_BLENDFACTOR_ZERO;
    case BlendFactor::One:
      return SDL_BLENDFACTOR_ONE;
    case BlendFactor::SrcAlpha:
      return SDL_BLENDFACTOR_SRC_ALPHA;
    case BlendFactor::OneMinusSrcAlpha:
      return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::DstAlpha:
      return SDL_BLENDFACTOR_DST_ALPHA;
    case BlendFactor::OneMinusDstAlpha:
      return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
    case BlendFactor::SrcColor:
      return SDL_BLENDFACTOR_SRC_COLOR;
    case BlendFactor::OneMinusSrcColor:
      return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
    case BlendFactor::DstColor:
      return SDL_BLENDFACTOR_DST_COLOR;
    case BlendFactor::OneMinusDstColor:
      return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
  }
  return SDL_BLENDFACTOR_ONE;
}

bool isSoftware(const char* driver) { return std::strcmp(driver, "software") == 0; }

void (*g_madeObserver)() = nullptr;

}  // namespace

// Our upload of one texture, kept in the texture's backend slot.
struct SdlTextureData : Texture::BackendData {
  const void* owner = nullptr;
  std::weak_ptr<int> ownerAlive;
  SDL_Texture* texture = nullptr;
  uint64_t generation = 0;
  int width = 0, height = 0;
  // Large pictures with pixels here may be drawn in bands; their rows are read at their second
  // draw (a picture drawn once, as a one-shot run's screenshot, never pays for it) and kept up to
  // date with every upload after that.
  bool coverable = false;
  bool covered = false;
  int draws = 0;
  RowCoverage coverage;
  ~SdlTextureData() override {
    // SDL frees every texture of a renderer with it; after that the handle is dead.
    if (texture && !ownerAlive.expired()) SDL_DestroyTexture(texture);
  }
};

void SdlRenderer::setMadeObserver(void (*observer)()) { g_madeObserver = observer; }

std::unique_ptr<SdlRenderer> SdlRenderer::create(const Options& options) {
  if (options.design.width < 1 || options.design.height < 1) {
    warn("renderer: no design size given (%gx%g), nothing will be drawn", options.design.width,
         options.design.height);
    return nullptr;
  }
  if (options.mode == Mode::Window && (options.windowPixels.width < 1 || options.windowPixels.height < 1)) {
    warn("renderer: no window size given (%gx%g), nothing will be drawn", options.windowPixels.width,
         options.windowPixels.height);
    return nullptr;
  }
  std::vector<std::string> drivers = {"opengles2", "opengl", "software"};
  // A driver named in the environment is tried first (comparing drivers, working around one).
  if (const char* wanted = SDL_getenv("SDL_RENDER_DRIVER"); wanted && *wanted)
    drivers.insert(drivers.begin(), wanted);
  for (const std::string& name : drivers) {
    const char* driver = name.c_str();
    if (isSoftware(driver) && !options.allowSoftware) break;
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    if (r->initWith(options, driver)) {
      if (g_madeObserver) g_madeObserver();
      if (isSoftware(driver)) {
        warn(
            "renderer: drawing with SDL's software renderer, the last fallback: slow, and without custom "
            "blend modes");
      }
      return r;
    }
    warn("renderer: %s unavailable: %s", driver, SDL_GetError());
  }
  warn("renderer: SDL gave no renderer, nothing will be drawn");
  return nullptr;
}

bool SdlRenderer::initWith(const Options& options, const char* driver) {
  mode_ = options.mode;
  design_ = options.design;
  bars_ = options.bars;
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    // Headless runs must never need a display: pick the offscreen driver unless one is forced.
    if (mode_ == Mode::Offscreen && !SDL_getenv("SDL_VIDEODRIVER"))
      SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    ownsVideo_ = true;
  }
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
  // Naming a driver turns SDL's own command batching off unless asked for.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // Ask for the context the renderer will want before the window exists: otherwise SDL_CreateRenderer
  // recreates the window, which unloads and reloads the whole GL driver (tens of ms with llvmpipe).
  SDL_GL_ResetAttributes();
  if (std::strcmp(driver, "opengles2") == 0) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  }
  Uint32 flags = isSoftware(driver) ? 0 : SDL_WINDOW_OPENGL;
  int w = static_cast<int>(design_.width), h = static_cast<int>(design_.height);
  if (mode_ == Mode::Window) {
    flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN;
    w = static_cast<int>(options.windowPixels.width);
    h = static_cast<int>(options.windowPixels.height);
  } else {
    flags |= SDL_WINDOW_HIDDEN;
  }
  window_ =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window_) return false;
  const Uint32 rflags =
      (isSoftware(driver) ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED) | SDL_RENDERER_TARGETTEXTURE;
  renderer_ = SDL_CreateRenderer(window_, -1, rflags);
  if (!renderer_) return false;
  SDL_RendererInfo info;
  SDL_GetRendererInfo(renderer_, &info);
  driverName_ = info.name;
  accelerated_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
  // Pictures the renderer could not hold are refused when they load, before they are decoded.
  maxTextureSide_ = std::min(info.max_texture_width, info.max_texture_height);
  if (options.limitTextureCache) applyTextureLimit();
  frameTarget_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET,
                                   static_cast<int>(design_.width), static_cast<int>(design_.height));
  if (!frameTarget_) return false;
  const SDL_BlendMode erase = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  customBlending_ = SDL_SetTextureBlendMode(frameTarget_, erase) == 0;
  SDL_SetTextureBlendMode(frameTarget_, SDL_BLENDMODE_NONE);
  targetHeight_ = design_.height;
  return true;
}

void SdlRenderer::applyTextureLimit() const {
  if (maxTextureSide_ > 0) TextureCache::instance().setMaxTextureSide(maxTextureSide_);
}

SdlRenderer::~SdlRenderer() {
  alive_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);  // frees every texture we made
  if (window_) SDL_DestroyWindow(window_);
  if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SDL_Texture* SdlRenderer::textureFor(const Texture& texture) {
  SdlTextureData* data = uploadFor(texture);
  return data ? data->texture : nullptr;
}

SdlTextureData* SdlRenderer::uploadFor(const Texture& texture) {
  if (texture.width() <= 0 || texture.height() <= 0) return nullptr;
  auto* data = dynamic_cast<SdlTextureData*>(texture.backend.get());
  if (data && (data->owner != this || data->ownerAlive.lock() != alive_)) data = nullptr;
  if (data && (data->width != texture.width() || data->height != texture.height())) data = nullptr;
  if (!data) {
    auto fresh = std::make_unique<SdlTextureData>();
    fresh->owner = this;
    fresh->ownerAlive = alive_;
    fresh->width = texture.width();
    fresh->height = texture.height();
    fresh->texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888,
                          texture.isRenderTarget() ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC,
                          texture.width(), texture.height());
    if (!fresh->texture) {
      warn("renderer: cannot make a %d x %d texture for %s: %s", texture.width(), texture.height(),
           texture.name().c_str(), SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureScaleMode(fresh->texture, SDL_ScaleModeLinear);
    fresh->generation = kNeverUploaded;  // forces the first upload, of every row
    fresh->coverable =
        !texture.isRenderTarget() &&
        static_cast<long>(texture.width()) * static_cast<long>(texture.height()) >= kCoveredTexels;
    data = fresh.get();
    texture.backend = std::move(fresh);
  }
  if (!texture.isRenderTarget() && data->generation != texture.generation()) {
    const Texture::Rows rows = texture.rowsToUpload(data->generation);
    if (!rows.empty()) {
      if (batchTexture_ == data->texture) flush();  // queued draws must see the old pixels
      const SDL_Rect band{0, rows.first, texture.width(), rows.end - rows.first};
      const size_t rowBytes = static_cast<size_t>(texture.width()) * 4;
      SDL_UpdateTexture(data->texture, &band,
                        texture.pixels().data() + rowBytes * static_cast<size_t>(rows.first),
                        texture.width() * 4);
      if (data->covered) {
        if (texture.pixels().size() >= rowBytes * static_cast<size_t>(texture.height())) {
          data->coverage.update(texture.pixels().data(), rows.first, rows.end);
        } else {
          data->covered = data->coverable = false;  // its pixels went: drawn whole from now on
        }
      }
    }
    data->generation = texture.generation();
    texture.markUploaded();
  }
  return data;
}

SDL_BlendMode SdlRenderer::blendModeFor(BlendFunc blend) {
  if (blend == BlendFunc::ALPHA_NON_PREMULTIPLIED) return SDL_BLENDMODE_BLEND;
  if (customBlending_) {
    // Alpha follows the colour factors, except that src-alpha on alpha would square it: a
    // translucent picture over an opaque target must leave the target opaque.
    const SDL_BlendFactor srcAlpha =
        blend.src == BlendFactor::SrcAlpha ? SDL_BLENDFACTOR_ONE : sdlFactor(blend.src);
    return SDL_ComposeCustomBlendMode(sdlFactor(blend.src), sdlFactor(blend.dst), SDL_BLENDOPERATION_ADD,
                                      srcAlpha, sdlFactor(blend.dst), SDL_BLENDOPERATION_ADD);
  }
  if (!warnedBlend_) {
    warnedBlend_ = true;
    warn("renderer: %s has no custom blend modes, using the nearest built-in one", driverName_.c_str());
  }
  if (blend.dst == BlendFactor::One) return SDL_BLENDMODE_ADD;
  return SDL_BLENDMODE_BLEND;
}

void SdlRenderer::prepareBatch(SDL_Texture* texture, SDL_BlendMode blend) {
  if (texture == batchTexture_ && blend == batchBlend_) return;
  flush();
  batchTexture_ = texture;
  batchBlend_ = blend;
}

void SdlRenderer::flush() {
  if (indices_.empty()) return;
  if (batchTexture_) {
    SDL_SetTextureBlendMode(batchTexture_, batchBlend_);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, batchBlend_);
  }
  SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
  vertices_.clear();
  indices_.clear();
}

void SdlRenderer::addVertex(Vec2 position, float u, float v, Color4B color) {
  SDL_Vertex vertex;
  vertex.position = {position.x, targetHeight_ - position.y};
  vertex.color = {color.r, color.g, color.b, color.a};
  vertex.tex_coord = {u, v};
  vertices_.push_back(vertex);
}

void SdlRenderer::useTarget(SDL_Texture* target, float height) {
  SDL_SetRenderTarget(renderer_, target);
  targetHeight_ = height;
}

void SdlRenderer::beginFrame(Color4B clear) {
  targets_.clear();
  useTarget(frameTarget_, design_.height);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(renderer_);
  clear_ = clear;
  leading_.clear();
  leadingOpen_ = true;
  matched_ = 0;
  matching_ = backdrops_ && !previous_.empty();
}

void SdlRenderer::drawQuad(const Quad& quad) {
  if (quad.color.a == 0 && quad.blend == BlendFunc::ALPHA_NON_PREMULTIPLIED) return;  // draws nothing
  if (targets_.empty() && leadingOpen_) {
    // A render target's pixels can change with no new generation: it ends the leading quads.
    if (quad.texture && quad.texture->isRenderTarget()) {
      endLeading();
    } else {
      leading_.push_back({quad, quad.texture ? quad.texture->generation() : 0});
      if (matching_) {
        const Recorded& now = leading_.back();
        if (matched_ < previous_.size() && previous_[matched_].generation == now.generation &&
            sameQuad(previous_[matched_].quad, now.quad)) {
          ++matched_;  // drawn with the backdrop, or when the run of matches ends
          return;
        }
        settleMatches();
      }
    }
  }
  drawQuadNow(quad);
}

void SdlRenderer::endLeading() {
  if (matching_) settleMatches();
  leadingOpen_ = false;
}

void SdlRenderer::settleMatches() {
  matching_ = false;
  const size_t held = matched_;
  if (held == 0) {
    backdropQuads_ = 0;
    return;
  }
  const bool current = backdrop_ && backdropQuads_ > 0 && held >= backdropQuads_ &&
                       backdropClear_.r == clear_.r && backdropClear_.g == clear_.g &&
                       backdropClear_.b == clear_.b && backdropClear_.a == clear_.a;
  if (current && held == backdropQuads_) {
    drawBackdrop();
    return;
  }
  // A new backdrop (or a longer one) when the quads that stayed cover enough to pay for it.
  float covered = 0;
  const Rect target = viewport();
  for (size_t i = 0; i < held; ++i) {
    const Quad& q = previous_[i].quad;
    float minX = q.corners[0].x, maxX = minX, minY = q.corners[0].y, maxY = minY;
    for (const Vec2& p : q.corners) {
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
    const float w = std::min(maxX, target.maxX()) - std::max(minX, target.minX());
    const float h = std::min(maxY, target.maxY()) - std::max(minY, target.minY());
    if (w > 0 && h > 0) covered += w * h;
  }
  if (held >= kBackdropMinQuads && covered >= kBackdropCover * target.size.width * target.size.height &&
      makeBackdrop(held)) {
    drawBackdrop();
    return;
  }
  if (current) {
    drawBackdrop();
    for (size_t i = backdropQuads_; i < held; ++i) drawQuadNow(previous_[i].quad);
    return;
  }
  backdropQuads_ = 0;
  for (size_t i = 0; i < held; ++i) drawQuadNow(previous_[i].quad);
}

bool SdlRenderer::makeBackdrop(size_t quads) {
  flush();
  if (!backdrop_) {
    backdrop_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET,
                                  static_cast<int>(design_.width), static_cast<int>(design_.height));
    if (!backdrop_) {
      backdrops_ = false;  // said once; frames are drawn whole from now on
      warn("renderer: no backdrop texture (%s), drawing every quad of every frame", SDL_GetError());
      return false;
    }
    SDL_SetTextureScaleMode(backdrop_, SDL_ScaleModeNearest);
  }
  SDL_SetRenderTarget(renderer_, backdrop_);
  SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, clear_.a);
  SDL_RenderClear(renderer_);
  for (size_t i = 0; i < quads; ++i) drawQuadNow(previous_[i].quad);
  flush();
  SDL_SetRenderTarget(renderer_, frameTarget_);
  backdropQuads_ = quads;
  backdropClear_ = clear_;
  return true;
}

void SdlRenderer::drawBackdrop() {
  // Every pixel of the frame so far, copied as it is.
  prepareBatch(backdrop_, SDL_BLENDMODE_NONE);
  const int base = static_cast<int>(vertices_.size());
  const Color4B white{255, 255, 255, 255};
  addVertex({0, 0}, 0, 1, white);
  addVertex({design_.width, 0}, 1, 1, white);
  addVertex({0, design_.height}, 0, 0, white);
  addVertex({design_.width, design_.height}, 1, 0, white);
  for (int i : {0, 1, 2, 1, 3, 2}) indices_.push_back(base + i);
  flush();
}

void SdlRenderer::drawQuadNow(const Quad& quad) {
  SDL_Texture* texture = nullptr;
  float u0 = 0, u1 = 1, vTop = 0, vBottom = 1;
  if (quad.texture) {
    SdlTextureData* data = uploadFor(*quad.texture);
    if (!data) return;
    if (data->coverable && drawInBands(quad, *data)) return;
    texture = data->texture;
    const float w = static_cast<float>(quad.texture->width()), h = static_cast<float>(quad.texture->height());
    u0 = quad.textureRect.minX() / w;
    u1 = quad.textureRect.maxX() / w;
    vTop = quad.textureRect.minY() / h;
    vBottom = quad.textureRect.maxY() / h;
    if (quad.flipX) std::swap(u0, u1);
    if (quad.flipY) std::swap(vTop, vBottom);
  }
  prepareBatch(texture, blendModeFor(quad.blend));
  const int base = static_cast<int>(vertices_.size());
  addVertex(quad.corners[0], u0, vBottom, quad.color);
  addVertex(quad.corners[1], u1, vBottom, quad.color);
  addVertex(quad.corners[2], u0, vTop, quad.color);
  addVertex(quad.corners[3], u1, vTop, quad.color);
  const int order[6] = {0, 1, 2, 1, 3, 2};
  for (int i : order) indices_.push_back(base + i);
}

bool SdlRenderer::drawInBands(const Quad& quad, SdlTextureData& data) {
  if (!bands_ || !(quad.blend == BlendFunc::ALPHA_NON_PREMULTIPLIED)) return false;
  if (!data.covered) {
    if (++data.draws < 2) return false;
    // A picture that keeps no pixels here (the GPU alone holds them) is drawn whole.
    const size_t bytes =
        static_cast<size_t>(quad.texture->width()) * static_cast<size_t>(quad.texture->height()) * 4;
    if (quad.texture->pixels().size() < bytes) {
      data.coverable = false;
      return false;
    }
    data.coverage.reset(quad.texture->width(), quad.texture->height());
    data.coverage.update(quad.texture->pixels().data(), 0, quad.texture->height());
    data.covered = true;
  }
  // Upright and unturned only: corners 0-1 the bottom edge, 2-3 the top, left before right.
  const Vec2* c = quad.corners;
  if (c[0].y != c[1].y || c[2].y != c[3].y || c[0].x != c[2].x || c[1].x != c[3].x) return false;
  if (!(c[1].x > c[0].x) || !(c[2].y > c[0].y)) return false;
  if ((c[1].x - c[0].x) * (c[2].y - c[0].y) < kBandedPixels) return false;

  RowCoverage::Placement at;
  at.left = c[0].x;
  at.right = c[1].x;
  at.top = targetHeight_ - c[2].y;
  at.bottom = targetHeight_ - c[0].y;
  at.texLeft = quad.textureRect.minX();
  at.texRight = quad.textureRect.maxX();
  at.texTop = quad.textureRect.minY();
  at.texBottom = quad.textureRect.maxY();
  if (quad.flipX) std::swap(at.texLeft, at.texRight);
  if (quad.flipY) std::swap(at.texTop, at.texBottom);
  int targetW = 0, targetH = 0;
  SDL_QueryTexture(SDL_GetRenderTarget(renderer_), nullptr, nullptr, &targetW, &targetH);
  at.targetWidth = targetW;
  at.targetHeight = targetH;
  data.coverage.plan(at, kMinBandRows, kMaxBandWaste, plannedBands_);
  // One band over the whole quad that still blends is the quad as usual.
  if (plannedBands_.size() == 1 && !plannedBands_[0].solid && plannedBands_[0].top <= at.top &&
      plannedBands_[0].bottom >= at.bottom && plannedBands_[0].left <= at.left &&
      plannedBands_[0].right >= at.right)
    return false;

  const float w = static_cast<float>(quad.texture->width()), h = static_cast<float>(quad.texture->height());
  const float u0 = at.texLeft / w, u1 = at.texRight / w, vTop = at.texTop / h, vBottom = at.texBottom / h;
  flush();
  for (const RowCoverage::Band& band : plannedBands_) {
    const SDL_Rect clip{band.left, band.top, band.right - band.left, band.bottom - band.top};
    SDL_RenderSetClipRect(renderer_, &clip);
    const bool write = band.solid && quad.color.a == 255;
    prepareBatch(data.texture, write ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    addVertex(c[0], u0, vBottom, quad.color);
    addVertex(c[1], u1, vBottom, quad.color);
    addVertex(c[2], u0, vTop, quad.color);
    addVertex(c[3], u1, vTop, quad.color);
    for (int i : {0, 1, 2, 1, 3, 2}) indices_.push_back(i);
    flush();
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  return true;
}

void SdlRenderer::drawMesh(const Mesh& mesh) {
  if (mesh.vertices.size() < 3) return;
  if (targets_.empty() && leadingOpen_) endLeading();
  SDL_Texture* texture = nullptr;
  float w = 1, h = 1;
  if (mesh.texture) {
    texture = textureFor(*mesh.texture);
    if (!texture) return;
    w = static_cast<float>(mesh.texture->width());
    h = static_cast<float>(mesh.texture->height());
  }
  prepareBatch(texture, blendModeFor(mesh.blend));
  const size_t whole = mesh.vertices.size() - mesh.vertices.size() % 3;
  for (size_t i = 0; i < whole; ++i) {
    const MeshVertex& v = mesh.vertices[i];
    indices_.push_back(static_cast<int>(vertices_.size()));
    addVertex(v.position, v.texCoord.x / w, v.texCoord.y / h, v.color);
  }
}

void SdlRenderer::endFrame() {
  if (targets_.empty() && leadingOpen_) endLeading();
  // The next frame's leading quads are held against this one's.
  previous_.swap(leading_);
  leadingOpen_ = false;
  flush();
  while (!targets_.empty()) endTarget();  // a node that forgot its endTarget
  if (mode_ != Mode::Window) {
    SDL_RenderFlush(renderer_);  // nothing presents offscreen: hand the frame to the GPU now
    return;
  }
  // Show the whole design-sized frame, as large as fits, centred between bars.
  useTarget(nullptr, design_.height);
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  const float scale =
      std::min(static_cast<float>(outW) / design_.width, static_cast<float>(outH) / design_.height);
  SDL_FRect dest;
  dest.w = design_.width * scale;
  dest.h = design_.height * scale;
  dest.x = (static_cast<float>(outW) - dest.w) / 2;
  dest.y = (static_cast<float>(outH) - dest.h) / 2;
  SDL_SetRenderDrawColor(renderer_, bars_.r, bars_.g, bars_.b, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopyF(renderer_, frameTarget_, nullptr, &dest);
  SDL_RenderPresent(renderer_);
}

void SdlRenderer::beginTarget(Texture& target, Color4B clear) {
  if (targets_.empty() && leadingOpen_) endLeading();
  if (!target.isRenderTarget()) {
    log("renderer: %s is no render target, drawing into the frame instead", target.name().c_str());
    targets_.push_back({nullptr, 0});  // keeps begin and end paired
    return;
  }
  flush();
  SDL_Texture* texture = textureFor(target);
  targets_.push_back({texture, static_cast<float>(target.height())});
  if (!texture) return;
  useTarget(texture, static_cast<float>(target.height()));
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(renderer_);
}

void SdlRenderer::endTarget() {
  if (targets_.empty()) return;
  flush();
  targets_.pop_back();
  // Back to the innermost target still open, or the frame.
  for (auto it = targets_.rbegin(); it != targets_.rend(); ++it) {
    if (it->texture) {
      useTarget(it->texture, it->height);
      return;
    }
  }
  useTarget(frameTarget_, design_.height);
}

bool SdlRenderer::readFrame(std::vector<uint8_t>& rgba, int& width, int& height) {
  if (targets_.empty() && leadingOpen_) endLeading();
  flush();
  width = static_cast<int>(design_.width);
  height = static_cast<int>(design_.height);
  rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, frameTarget_);
  const int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(), width * 4);
  SDL_SetRenderTarget(renderer_, previous);
  if (rc != 0) {
    warn("renderer: cannot read the frame back: %s", SDL_GetError());
    return false;
  }
  return true;
}

void SdlRenderer::finish() {
  if (targets_.empty() && leadingOpen_) endLeading();
  flush();
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, frameTarget_);
  uint8_t pixel[4];
  SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ABGR8888, pixel, 4);
  SDL_SetRenderTarget(renderer_, previous);
}

}  // namespace engine
