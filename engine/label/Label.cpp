#include "engine/label/Label.h"

#include <algorithm>
#include <new>
#include <vector>

#include "engine/base/Log.h"
#include "engine/node/DumpFields.h"
#include "engine/render/Texture.h"

namespace engine {

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize) {
  auto* label = new Label();
  label->text_ = text;
  label->fontName_ = fontName;
  label->fontSize_ = fontSize;
  Texture* picture = Texture::createWithPixels(0, 0, {}, "label:" + fontName);
  if (!label->initWithTexture(picture, Rect{})) {
    delete label;
    return nullptr;
  }
  label->picture_ = picture;
  label->redraw();
  label->autorelease();
  return label;
}

void Label::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  redraw();
}

void Label::setFontName(const std::string& fontName) {
  if (fontName == fontName_) return;
  fontName_ = fontName;
  redraw();
}

void Label::setFontSize(float fontSize) {
  if (fontSize == fontSize_) return;
  fontSize_ = fontSize;
  redraw();
}

void Label::setAlignment(TextAlign align) {
  if (align == align_) return;
  align_ = align;
  redraw();
}

namespace {

// What the shared picture storage keeps between labels: more than any counter or clock needs.
constexpr size_t kKeptPictureBytes = size_t{1} << 20;

// A label's text as a log line shows it: a text of thousands of characters stays one short line.
std::string shownInLog(const std::string& text) {
  constexpr size_t kShown = 80;
  const std::vector<char32_t> codepoints = TextRenderer::decodeUtf8(text);
  if (codepoints.size() <= kShown) return text;
  return TextRenderer::encodeUtf8({codepoints.begin(), codepoints.begin() + kShown}) + "...";
}

}  // namespace

void Label::setOutline(int pixels) {
  pixels = std::max(0, pixels);
  if (pixels == outline_) return;
  outline_ = pixels;
  redraw();
}

void Label::redraw() {
  if (fontSize_ <= 0) {
    log("label \"%s\": font size %g is not positive, drawn at 1", shownInLog(text_).c_str(),
        static_cast<double>(fontSize_));
  }
  // Shared by every label: one picture's storage, not one for each, and a text drawn again (a
  // clock's every second) finds it grown already. The texture copies the picture into its own.
  thread_local RenderedText rendered;
  try {
    TextRenderer::renderInto(rendered, text_, fontName_, fontSize_, align_);
    TextRenderer::addOutline(rendered, outline_);
  } catch (const std::bad_alloc&) {
    rendered = RenderedText();
    rendered.limited = "out of memory, nothing drawn";
  }
  if (!rendered.limited.empty())
    warn("label \"%s\": text too large, %s", shownInLog(text_).c_str(), rendered.limited.c_str());
  if (!rendered.missing.empty()) {
    warn("label \"%s\": %zu character(s) have no glyph in any installed face", shownInLog(text_).c_str(),
         rendered.missing.size());
  }
  missing_ = rendered.missing;
  faces_ = rendered.faces;
  const Rect rect{0, 0, static_cast<float>(rendered.width), static_cast<float>(rendered.height)};
  // A text that has changed once changes again (a clock, a counter): at its first change the
  // label makes room for a picture three times as large (a counter's next digit), and twice the
  // size whenever a text outgrows that, so that the texts to come fit in storage it has. A text
  // never changed costs nothing extra.
  const size_t bytes = rendered.rgba.size();
  if (drawnBefore_ && !roomMade_) {
    picture_->reservePixels(3 * std::max(bytes, picture_->pixels().size()));
    roomMade_ = true;
  } else if (drawnBefore_ && picture_->pixelCapacity() < bytes) {
    picture_->reservePixels(2 * bytes);
  }
  drawnBefore_ = true;
  picture_->copyPixels(rendered.width, rendered.height, rendered.rgba);
  // A rare large text (a long translation over many lines) does not keep its storage for the rest.
  if (rendered.rgba.capacity() > kKeptPictureBytes) rendered.rgba = {};
  setTexture(picture_.get());
  setTextureRect(rect);
}

void Label::describe(DumpFields& fields) const {
  Sprite::describe(fields);
  // The picture is drawn here rather than loaded, so the dump identifies the label by its text.
  fields.remove("file");
  fields.setString("text", text_);
}

}  // namespace engine
