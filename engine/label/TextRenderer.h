#pragma once
// Lays out and draws a label's text into a picture: lines split at "\n" and centred, each line cut
// into runs of one script and one face, each run shaped by HarfBuzz (through SDL_ttf) with its
// script and direction, so Arabic is joined and right to left and Devanagari gets its conjuncts
// and vowel signs. A character the chosen face lacks falls back to a face that has it.
//
// The picture is white with the glyphs' coverage as alpha: the label tints it with its colour.
//
// Texts come from translation files a player may replace, so what one label may cost is bounded:
// at most kMaxCharacters are drawn, no line wider and no picture taller than kMaxSide, and no
// picture larger than kMaxPixels (lines past it are left out). What was cut is said in `limited`,
// for the label's one log line; running out of memory gives an empty picture, said there too.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class TextAlign { Left, Center, Right };

struct RenderedText {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;       // rows top to bottom
  std::vector<char32_t> missing;   // characters no installed face could draw
  std::vector<std::string> faces;  // face files used, in order of first use
  std::string limited;             // what the bounds cut, or why nothing was drawn; empty when nothing
};

class TextRenderer {
 public:
  // The game's longest text is a few dozen characters and its widest label under 800 pixels.
  static constexpr size_t kMaxCharacters = 1000;
  static constexpr int kMaxSide = 4096;
  static constexpr size_t kMaxPixels = size_t{4096} * 1024;  // 16 MiB of picture

  static RenderedText render(const std::string& utf8, const std::string& fontName, float fontSize,
                             TextAlign align = TextAlign::Center);
  // The same into `out`, whose lists keep their storage: a text drawn again (a clock's every
  // second) allocates nothing once they have grown, and nor does the work in between.
  static void renderInto(RenderedText& out, const std::string& utf8, const std::string& fontName,
                         float fontSize, TextAlign align = TextAlign::Center);
  // Rings the glyphs with a dark outline `radius` pixels wide, so the text stays readable over
  // busy pictures (a burst of sparks, a bright sky). The picture grows by `radius` on every side;
  // the label's tint colours the white glyphs and only darkens the outline further.
  static void addOutline(RenderedText& text, int radius);
  // UTF-8 to code points; a malformed sequence reads as U+FFFD, never past the end.
  static std::vector<char32_t> decodeUtf8(const std::string& utf8);
  static std::string encodeUtf8(const std::vector<char32_t>& codepoints);
};

}  // namespace engine
