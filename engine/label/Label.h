#pragma once
// A true-type text label: text, font name and size, colour (the node colour tints the white
// glyphs), several lines split at "\n" and centred. Changing the text, font or size draws the text
// again at once, so the content size is always that of the text shown.
//
// Font names are the game's ("CHEESEBU", "impact.ttf", ...), resolved through the font map; any
// character the face lacks is drawn from a face that has it (see TextRenderer).
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/label/TextRenderer.h"
#include "engine/node/Sprite.h"

namespace engine {

class Label : public Sprite {
 public:
  static Label* create(const std::string& text, const std::string& fontName, float fontSize);

  std::string className() const override { return "Label"; }

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setFontName(const std::string& fontName);
  const std::string& getFontName() const { return fontName_; }
  void setFontSize(float fontSize);
  float getFontSize() const { return fontSize_; }
  void setAlignment(TextAlign align);
  // A dark outline this many pixels wide round the glyphs (0: none), for text shown over busy
  // pictures; the label grows by the outline on every side.
  void setOutline(int pixels);
  int getOutline() const { return outline_; }

  // Characters of the text that no installed face could draw (empty when every glyph exists).
  const std::vector<char32_t>& missingGlyphs() const { return missing_; }
  // Font files the text was drawn with.
  const std::vector<std::string>& facesUsed() const { return faces_; }

  void describe(DumpFields& fields) const override;

 protected:
  Label() = default;

 private:
  void redraw();

  std::string text_, fontName_;
  float fontSize_ = 12;
  TextAlign align_ = TextAlign::Center;
  int outline_ = 0;
  bool drawnBefore_ = false, roomMade_ = false;
  RefPtr<Texture> picture_;
  std::vector<char32_t> missing_;
  std::vector<std::string> faces_;
};

}  // namespace engine
