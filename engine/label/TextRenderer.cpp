#include "engine/label/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

#include "engine/base/Log.h"
#include "engine/label/FontLibrary.h"
#include "engine/label/FontMap.h"
#include "engine/label/TextLibraries.h"

namespace engine {

namespace {

const TextLibraries& lib() { return TextLibraries::get(); }

enum class Script {
  Common,
  Latin,
  Greek,
  Cyrillic,
  Hebrew,
  Arabic,
  Devanagari,
  Thai,
  Hangul,
  Hiragana,
  Katakana,
  Han
};

// Tests Unicode ranges in order and the first match wins. U+00D7 and U+00F7, the multiplication
// and division signs, are cut out of the Latin range so that they count as neutral.
Script scriptOf(char32_t c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
      (c >= 0x00C0 && c <= 0x024F && c != 0x00D7 && c != 0x00F7) || (c >= 0x1E00 && c <= 0x1EFF))
    return Script::Latin;
  if (c >= 0x0370 && c <= 0x03FF) return Script::Greek;
  if (c >= 0x0400 && c <= 0x052F) return Script::Cyrillic;
  if (c >= 0x0590 && c <= 0x05FF) return Script::Hebrew;
  // Has to stand before the Arabic test, whose range contains these digits.
  if (c >= 0x0660 && c <= 0x0669) return Script::Common;  // Arabic-Indic digits read left to right
  if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
      (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF))
    return Script::Arabic;
  if ((c >= 0x0900 && c <= 0x097F) || (c >= 0xA8E0 && c <= 0xA8FF)) return Script::Devanagari;
  if (c >= 0x0E00 && c <= 0x0E7F) return Script::Thai;
  if ((c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xAC00 && c <= 0xD7AF))
    return Script::Hangul;
  if (c >= 0x3040 && c <= 0x309F) return Script::Hiragana;
  if ((c >= 0x30A0 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF)) return Script::Katakana;
  if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF))
    return Script::Han;
  return Script::Common;  // spaces, digits, punctuation, combining marks: they join their neighbours
}

const char* scriptTag(Script s) {
  switch (s) {
    case Script::Greek:
      return "Grek";
    case Script::Cyrillic:
      return "Cyrl";
    case Script::Hebrew:
      return "Hebr";
    case Script::Arabic:
      return "Arab";
    case Script::Devanagari:
      return "Deva";
    case Script::Thai:
      return "Thai";
    case Script::Hangul:
      return "Hang";
    case Script::Hiragana:
      return "Hira";
    case Script::Katakana:
      return "Kana";
    case Script::Han:
      return "Hani";
    case Script::Common:
    case Script::Latin:
      return "Latn";
  }
  return "Latn";
}

bool isRtl(Script s) { return s == Script::Arabic || s == Script::Hebrew; }
bool isDigit(char32_t c) { return (c >= '0' && c <= '9') || (c >= 0x0660 && c <= 0x0669); }
// build() drops these before it looks for a face, so they are not reported as missing. The control
// codes include the zero character, which would end the C string handed to SDL_ttf.
bool isInvisible(char32_t c) {
  return c < 0x20 || c == 0x200C || c == 0x200D || c == 0xFEFF || c == 0x200E || c == 0x200F;
}
bool isSpace(char32_t c) { return c == ' ' || c == 0x00A0 || c == 0x3000 || c == '\t'; }

// Han characters take Japanese, Korean or Chinese forms from the text around them.
std::string languageHint(const std::vector<char32_t>& text) {
  // The flags cover the whole text and are then tested in a fixed order, so Han mixed with kana
  // gives "ja" on every line, even on a line of Han alone. Han with neither kana nor Hangul gives
  // "zh-cn".
  bool kana = false, hangul = false, han = false, arabic = false, devanagari = false, cyrillic = false;
  for (char32_t c : text) {
    const Script s = scriptOf(c);
    kana |= s == Script::Hiragana || s == Script::Katakana;
    hangul |= s == Script::Hangul;
    han |= s == Script::Han;
    arabic |= s == Script::Arabic;
    devanagari |= s == Script::Devanagari;
    cyrillic |= s == Script::Cyrillic;
  }
  if (kana) return "ja";
  if (hangul) return "ko";
  if (han) return "zh-cn";
  if (arabic) return "ar";
  if (devanagari) return "hi";
  if (cyrillic) return "ru";
  return "";
}

// Characters drawn by a single SDL_ttf call. They must agree in face, script and direction,
// because those are set on the font for the whole call.
struct Run {
  TTF_Font* font;
  Script script;
  bool rtl;
  bool number;  // digits inside right-to-left text
  std::vector<char32_t> text;
};

struct DrawnRun {
  SDL_Surface* surface;  // null for a run that draws nothing
  TTF_Font* font;
  int advance;
};

// `ascent` is the distance from the line's top to the baseline its runs share, and `height` is how
// far the next line lies below.
struct Line {
  std::vector<DrawnRun> runs;  // in visual order, left to right
  int width = 0, ascent = 0, height = 0;
};

// A game font name resolved to its pattern and face, as the font map said at `generation`.
struct FontChoice {
  std::string fontName, pattern;
  FontFace face;
};

// What one render works in, kept from render to render on each thread: a label whose text changes
// every second (a clock, a counter) is drawn again without allocating once these have grown. The
// lists are never cleared element by element; each holds `count` live entries and reuses the rest.
struct Workspace {
  std::vector<char32_t> text, current;
  std::vector<Run> runs;
  size_t runCount = 0;
  std::vector<Line> lines;
  size_t lineCount = 0;
  std::vector<TTF_Font*> fallbacks;
  size_t faceCount = 0;  // live entries of the result's face list
  std::string utf8;
  std::vector<FontChoice> fonts;
  unsigned fontsGeneration = 0;
  size_t nextFontSlot = 0;
  bool busy = false;
};

// A screen shows a handful of fonts: remembering a few more costs nothing.
constexpr size_t kRememberedFonts = 8;

// Appends `value` to the first `count` entries of `list`, reusing the string stored there.
void putAt(std::vector<std::string>& list, size_t& count, const std::string& value) {
  if (count < list.size())
    list[count] = value;
  else
    list.push_back(value);
  ++count;
}

void encodeInto(const char32_t* begin, const char32_t* end, std::string& out) {
  out.clear();
  for (const char32_t* p = begin; p != end; ++p) {
    const char32_t c = *p;
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
}

void decodeInto(const std::string& utf8, std::vector<char32_t>& out) {
  out.clear();
  const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
  const size_t n = utf8.size();
  size_t i = 0;
  while (i < n) {
    const unsigned char b = s[i];
    int extra = 0;
    char32_t cp = 0;
    if (b < 0x80) {
      cp = b;
    } else if ((b & 0xE0) == 0xC0) {
      extra = 1;
      cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2;
      cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3;
      cp = b & 0x07;
    } else {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    bool ok = i + static_cast<size_t>(extra) < n;
    for (int k = 1; ok && k <= extra; ++k) {
      if ((s[i + static_cast<size_t>(k)] & 0xC0) != 0x80)
        ok = false;
      else
        cp = (cp << 6) | (s[i + static_cast<size_t>(k)] & 0x3F);
    }
    if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
}

// The pattern and face of a game font name. Looked up once per name while the font map stays the
// same: the lookup builds strings of its own.
const FontChoice& chooseFont(Workspace& w, const std::string& fontName) {
  FontMap& map = FontMap::instance();
  if (w.fontsGeneration != map.generation()) {
    w.fonts.clear();
    w.nextFontSlot = 0;
    w.fontsGeneration = map.generation();
  }
  for (const FontChoice& known : w.fonts)
    if (known.fontName == fontName) return known;
  FontLibrary& library = FontLibrary::instance();
  FontChoice choice;
  choice.fontName = fontName;
  choice.pattern = map.patternFor(fontName);
  choice.face = library.faceFor(choice.pattern);
  if (!choice.face.valid()) {
    choice.pattern = FontMap::kDefaultPattern;
    choice.face = library.faceFor(choice.pattern);
  }
  if (w.fonts.size() < kRememberedFonts) {
    w.fonts.push_back(std::move(choice));
    return w.fonts.back();
  }
  FontChoice& slot = w.fonts[w.nextFontSlot];
  w.nextFontSlot = (w.nextFontSlot + 1) % kRememberedFonts;
  slot = std::move(choice);
  return slot;
}

// Chooses the face of every character and cuts the line into runs.
class RunBuilder {
 public:
  RunBuilder(TTF_Font* primary, const std::string& pattern, const std::string& language, int pixelSize,
             RenderedText& out, Workspace& w)
      : primary_(primary), pattern_(pattern), language_(language), pixelSize_(pixelSize), out_(out), w_(w) {
    w_.fallbacks.clear();
  }

  // Fills the workspace's runs (w.runCount of them) from `line`.
  void build(const std::vector<char32_t>& line) {
    // The line's direction is that of its first strong character.
    bool baseRtl = false;
    Script firstStrong = Script::Latin;
    for (char32_t c : line) {
      const Script s = scriptOf(c);
      if (s != Script::Common) {
        baseRtl = isRtl(s);
        firstStrong = s;
        break;
      }
    }
    w_.runCount = 0;
    Script current = firstStrong;
    for (char32_t c : line) {
      if (isInvisible(c)) continue;
      Script s = scriptOf(c);
      // Numbers inside right-to-left text still read left to right: they get runs of their own.
      const bool ltrNumber = baseRtl && isDigit(c);
      if (s == Script::Common && !ltrNumber) s = current;
      current = s == Script::Common ? current : s;
      const bool rtl = ltrNumber ? false : isRtl(s);
      Run* last = w_.runCount ? &w_.runs[w_.runCount - 1] : nullptr;
      TTF_Font* font = fontFor(c, last ? last->font : nullptr);
      if (last && last->font == font && last->script == s && last->rtl == rtl && last->number == ltrNumber) {
        last->text.push_back(c);
        continue;
      }
      if (w_.runCount == w_.runs.size()) w_.runs.emplace_back();
      Run& run = w_.runs[w_.runCount++];
      run.font = font;
      run.script = s;
      run.rtl = rtl;
      run.number = ltrNumber;
      run.text.clear();
      run.text.push_back(c);
    }
    if (baseRtl) std::reverse(w_.runs.begin(), w_.runs.begin() + static_cast<long>(w_.runCount));
  }

 private:
  TTF_Font* fontFor(char32_t c, TTF_Font* previous) {
    if (isSpace(c) || scriptOf(c) == Script::Common) {
      // Neutral characters stay in the face of the run they are in when it has them.
      if (previous && FontLibrary::provides(previous, c)) return previous;
    }
    if (FontLibrary::provides(primary_, c)) return primary_;
    for (TTF_Font* f : w_.fallbacks) {
      if (FontLibrary::provides(f, c)) return f;
    }
    FontLibrary& library = FontLibrary::instance();
    const FontFace face = library.fallbackFor(c, pattern_, language_);
    TTF_Font* font = library.open(face, pixelSize_);
    if (FontLibrary::provides(font, c)) {
      w_.fallbacks.push_back(font);
      noteFace(face.file);
      return font;
    }
    out_.missing.push_back(c);
    return primary_;
  }

  void noteFace(const std::string& file) {
    const auto end = out_.faces.begin() + static_cast<long>(w_.faceCount);
    if (std::find(out_.faces.begin(), end, file) == end) putAt(out_.faces, w_.faceCount, file);
  }

  TTF_Font* primary_;
  const std::string& pattern_;
  const std::string& language_;
  int pixelSize_;
  RenderedText& out_;
  Workspace& w_;
};

// Draws `run`, whose text is `utf8`. The picture is SDL_ttf's own when it comes as 32-bit ARGB,
// as blended text does, and converted otherwise.
SDL_Surface* drawRun(const Run& run, const std::string& utf8) {
  if (utf8.empty()) return nullptr;
  lib().TTF_SetFontDirection(run.font, run.rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  lib().TTF_SetFontScriptName(run.font, scriptTag(run.script));
  SDL_Surface* surface = lib().TTF_RenderUTF8_Blended(run.font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) return nullptr;  // a run of spaces only draws nothing in some faces
  if (surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surface);
  return argb;
}

// The width a run advances by, spaces included.
int advanceOf(const Run& run, const std::string& utf8, SDL_Surface* surface) {
  int w = 0, h = 0;
  if (!utf8.empty() && lib().TTF_SizeUTF8(run.font, utf8.c_str(), &w, &h) == 0)
    return std::max(w, surface ? surface->w : 0);
  return surface ? surface->w : 0;
}

}  // namespace

std::vector<char32_t> TextRenderer::decodeUtf8(const std::string& utf8) {
  std::vector<char32_t> out;
  decodeInto(utf8, out);
  return out;
}

std::string TextRenderer::encodeUtf8(const std::vector<char32_t>& codepoints) {
  std::string out;
  encodeInto(codepoints.data(), codepoints.data() + codepoints.size(), out);
  return out;
}

namespace {

// The longest start of `run` that is at most `room` pixels wide (its text is cut to that).
void cutRunToWidth(Run& run, int room) {
  size_t lo = 0, hi = run.text.size();
  std::string utf8;
  while (lo < hi) {
    const size_t mid = (lo + hi + 1) / 2;
    int w = 0, h = 0;
    encodeInto(run.text.data(), run.text.data() + mid, utf8);
    if (lib().TTF_SizeUTF8(run.font, utf8.c_str(), &w, &h) == 0 && w <= room) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  run.text.resize(lo);
}

void freeSurfaces(Line& line) {
  for (DrawnRun& run : line.runs) {
    if (run.surface) SDL_FreeSurface(run.surface);
    run.surface = nullptr;
  }
}

// Marks the workspace in use for one render; a render inside a render (none today) gets a
// workspace of its own rather than trampling the outer one.
class WorkspaceLease {
 public:
  WorkspaceLease() {
    thread_local Workspace shared;
    if (shared.busy) {
      own_ = std::make_unique<Workspace>();
      w_ = own_.get();
    } else {
      w_ = &shared;
    }
    w_->busy = true;
  }
  ~WorkspaceLease() { w_->busy = false; }
  WorkspaceLease(const WorkspaceLease&) = delete;
  WorkspaceLease& operator=(const WorkspaceLease&) = delete;
  Workspace& operator*() { return *w_; }

 private:
  std::unique_ptr<Workspace> own_;
  Workspace* w_ = nullptr;
};

}  // namespace

RenderedText TextRenderer::render(const std::string& utf8, const std::string& fontName, float fontSize,
                                  TextAlign align) {
  RenderedText out;
  renderInto(out, utf8, fontName, fontSize, align);
  return out;
}

void TextRenderer::renderInto(RenderedText& out, const std::string& utf8, const std::string& fontName,
                              float fontSize, TextAlign align) {
  out.width = out.height = 0;
  out.missing.clear();
  out.limited.clear();
  WorkspaceLease lease;
  Workspace& w = *lease;
  w.faceCount = 0;
  w.lineCount = 0;
  const int pixelSize = static_cast<int>(std::lround(std::clamp(fontSize, 1.0f, 1000.0f)));
  FontLibrary& library = FontLibrary::instance();
  const FontChoice& font = chooseFont(w, fontName);
  TTF_Font* primary = library.open(font.face, pixelSize);
  if (!primary) {
    out.rgba.clear();
    out.faces.clear();
    return;
  }
  putAt(out.faces, w.faceCount, font.face.file);

  std::vector<char32_t>& text = w.text;
  decodeInto(utf8, text);
  std::vector<std::string> limits;
  if (text.size() > kMaxCharacters) {
    limits.push_back(formatString("%zu characters, the first %zu drawn", text.size(), kMaxCharacters));
    text.resize(kMaxCharacters);
  }
  const std::string language = languageHint(text);
  RunBuilder builder(primary, font.pattern, language, pixelSize, out, w);
  std::vector<char32_t>& current = w.current;
  current.clear();
  bool cutWide = false, anyCutWide = false, cutTall = false;
  int height = 0;
  auto finishLine = [&]() {
    if (w.lineCount == w.lines.size()) w.lines.emplace_back();
    Line& line = w.lines[w.lineCount];
    line.runs.clear();
    line.width = 0;
    line.ascent = lib().TTF_FontAscent(primary);
    int descent = -lib().TTF_FontDescent(primary);
    builder.build(current);
    for (size_t r = 0; r < w.runCount; ++r) {
      Run& run = w.runs[r];
      if (cutWide) break;
      // Only a run that might pass the side is measured first (no glyph is wider than two ems).
      const int room = kMaxSide - line.width;
      if (run.text.size() * static_cast<size_t>(pixelSize) * 2 > static_cast<size_t>(room)) {
        int tw = 0, th = 0;
        encodeInto(run.text.data(), run.text.data() + run.text.size(), w.utf8);
        if (lib().TTF_SizeUTF8(run.font, w.utf8.c_str(), &tw, &th) != 0 || tw > room) {
          cutRunToWidth(run, room);
          cutWide = anyCutWide = true;
        }
      }
      encodeInto(run.text.data(), run.text.data() + run.text.size(), w.utf8);
      SDL_Surface* surface = drawRun(run, w.utf8);
      const int advance = std::min(advanceOf(run, w.utf8, surface), std::max(room, 0));
      line.width += advance;
      line.ascent = std::max(line.ascent, lib().TTF_FontAscent(run.font));
      descent = std::max(descent, -lib().TTF_FontDescent(run.font));
      line.runs.push_back({surface, run.font, advance});
    }
    line.height = std::max(lib().TTF_FontLineSkip(primary), line.ascent + descent);
    current.clear();
    if (height + line.height > kMaxSide && w.lineCount > 0) {
      cutTall = true;
      freeSurfaces(line);
      return;
    }
    height += line.height;
    ++w.lineCount;
  };
  for (char32_t c : text) {
    if (cutTall) break;
    if (c == '\n') {
      finishLine();
      cutWide = false;
    } else if (c != '\r') {
      current.push_back(c);
    }
  }
  if (!cutTall) finishLine();
  if (anyCutWide) limits.push_back(formatString("lines cut at %d pixels", kMaxSide));
  out.faces.resize(w.faceCount);

  const auto freeAll = [&w] {
    for (size_t n = 0; n < w.lineCount; ++n) freeSurfaces(w.lines[n]);
  };
  for (size_t n = 0; n < w.lineCount; ++n) out.width = std::max(out.width, w.lines[n].width);
  // A picture over the pixel budget keeps its first lines.
  out.height = 0;
  size_t kept = 0;
  for (size_t n = 0; n < w.lineCount; ++n) {
    const Line& line = w.lines[n];
    if (out.height + line.height > kMaxSide ||
        static_cast<size_t>(out.width) * static_cast<size_t>(out.height + line.height) > kMaxPixels)
      break;
    out.height += line.height;
    ++kept;
  }
  if (cutTall || kept < w.lineCount)
    limits.push_back(
        formatString("lines past %d pixels or %zu pixels of picture left out", kMaxSide, kMaxPixels));
  if (out.width == 0 || kept == 0) out.height = 0;  // nothing to show: an empty picture
  try {
    const size_t bytes = static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4;
    // Storage drawn in before grows with room to spare, so that the next, slightly wider text
    // (a clock's "44" after its "11") fits in it too.
    if (out.rgba.capacity() > 0 && bytes > out.rgba.capacity()) out.rgba.reserve(2 * bytes);
    out.rgba.assign(bytes, 0);
  } catch (const std::bad_alloc&) {
    freeAll();
    out.width = out.height = 0;
    out.rgba = {};
    out.limited = "out of memory for its picture, nothing drawn";
    return;
  }
  for (size_t i = 0; i < out.rgba.size(); i += 4) out.rgba[i] = out.rgba[i + 1] = out.rgba[i + 2] = 255;

  int top = 0;
  for (size_t n = 0; n < kept; ++n) {
    Line& line = w.lines[n];
    int x = align == TextAlign::Left    ? 0
            : align == TextAlign::Right ? out.width - line.width
                                        : (out.width - line.width) / 2;
    for (DrawnRun& run : line.runs) {
      if (!run.surface) {
        x += run.advance;
        continue;
      }
      const int y0 = top + line.ascent - lib().TTF_FontAscent(run.font);
      SDL_Surface* s = run.surface;
      for (int y = 0; y < s->h; ++y) {
        const int ty = y0 + y;
        if (ty < 0 || ty >= out.height) continue;
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int px = 0; px < s->w; ++px) {
          const int tx = x + px;
          if (tx < 0 || tx >= out.width) continue;
          const uint8_t a = static_cast<uint8_t>(row[px] >> 24);
          uint8_t& dst =
              out.rgba[(static_cast<size_t>(ty) * static_cast<size_t>(out.width) + static_cast<size_t>(tx)) *
                           4 +
                       3];
          dst = std::max(dst, a);
        }
      }
      x += run.advance;
    }
    top += line.height;
  }
  freeAll();
  for (const std::string& limit : limits) out.limited += (out.limited.empty() ? "" : "; ") + limit;
}

void TextRenderer::addOutline(RenderedText& text, int radius) {
  if (radius <= 0 || text.width == 0 || text.height == 0) return;
  radius = std::min(radius, 64);
  // A deep plum rather than black: it reads as a cartoon ink line, not as a hole in the picture.
  constexpr float kInk[3] = {60, 24, 72};
  const int w = text.width + 2 * radius, h = text.height + 2 * radius;
  // The glyphs' coverage with a margin of `radius` all round, so a tap never leaves it: a point
  // (x, y) of the outlined picture, offset by up to `radius`, is at (x + radius, y + radius).
  const int pw = w + 2 * radius, ph = h + 2 * radius;
  std::vector<float> coverage(static_cast<size_t>(pw) * static_cast<size_t>(ph), 0.0f);
  // How many covered points lie above and left of each point (one row and column more), to tell
  // at once a point with nothing within reach, as most of a word's box is.
  std::vector<int> covered(static_cast<size_t>(pw + 1) * static_cast<size_t>(ph + 1), 0);
  for (int y = 0; y < text.height; ++y)
    for (int x = 0; x < text.width; ++x) {
      const uint8_t a =
          text.rgba[(static_cast<size_t>(y) * static_cast<size_t>(text.width) + static_cast<size_t>(x)) * 4 +
                    3];
      coverage[static_cast<size_t>(y + 2 * radius) * static_cast<size_t>(pw) +
               static_cast<size_t>(x + 2 * radius)] = a / 255.0f;
    }
  for (int y = 0; y < ph; ++y)
    for (int x = 0; x < pw; ++x) {
      const size_t at = static_cast<size_t>(y + 1) * static_cast<size_t>(pw + 1) + static_cast<size_t>(x + 1);
      covered[at] =
          (coverage[static_cast<size_t>(y) * static_cast<size_t>(pw) + static_cast<size_t>(x)] > 0) +
          covered[at - 1] + covered[at - static_cast<size_t>(pw + 1)] -
          covered[at - static_cast<size_t>(pw + 1) - 1];
    }
  auto coveredIn = [&](int x0, int y0, int x1, int y1) {  // the box [x0, x1) x [y0, y1)
    const auto c = [&](int x, int y) {
      return covered[static_cast<size_t>(y) * static_cast<size_t>(pw + 1) + static_cast<size_t>(x)];
    };
    return c(x1, y1) - c(x0, y1) - c(x1, y0) + c(x0, y0);
  };
  // The disc of offsets, each with how much of it lies inside the radius (a soft rim); the whole
  // ones first, since a whole one on a solid glyph ends the search. The ring is the largest of
  // these products, whatever their order.
  struct Tap {
    ptrdiff_t offset;
    float weight;
  };
  std::vector<Tap> disc;
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx) {
      const float weight =
          std::clamp(radius + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.0f, 1.0f);
      if (weight > 0) disc.push_back({static_cast<ptrdiff_t>(dy) * pw + dx, weight});
    }
  std::stable_sort(disc.begin(), disc.end(), [](const Tap& a, const Tap& b) { return a.weight > b.weight; });
  std::vector<uint8_t> out(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const float* centre = &coverage[static_cast<size_t>(y + radius) * static_cast<size_t>(pw) +
                                      static_cast<size_t>(x + radius)];
      const float fill = *centre;
      float ring = 0;
      // A solid glyph point hides its ring, and a point with nothing within reach has none.
      if (fill < 1.0f && coveredIn(x, y, x + 2 * radius + 1, y + 2 * radius + 1) > 0) {
        for (const Tap& t : disc) {
          ring = std::max(ring, centre[t.offset] * t.weight);
          if (ring >= 1.0f) break;
        }
      }
      const float alpha = fill + ring * (1.0f - fill);  // the white glyph over its ink ring
      uint8_t* px = &out[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
      if (alpha <= 0) {
        px[0] = px[1] = px[2] = 255;
        continue;
      }
      for (int c = 0; c < 3; ++c)
        px[c] = static_cast<uint8_t>(std::lround((255.0f * fill + kInk[c] * ring * (1.0f - fill)) / alpha));
      px[3] = static_cast<uint8_t>(std::lround(alpha * 255.0f));
    }
  }
  text.width = w;
  text.height = h;
  text.rgba = std::move(out);
}

}  // namespace engine
