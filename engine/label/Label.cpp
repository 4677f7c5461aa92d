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
  // (A backend may have let go of the texture's own copy of the pixels once it held them.)
  const bool plainShown = outline_ == 0 && plainKept_ &&
                          picture_->pixels().size() == static_cast<size_t>(picture_->width()) *
                                                           static_cast<size_t>(picture_->height()) * 4;
  outline_ = pixels;
  if (!plainShown) {
    redraw();
    return;
  }
  // A label is outlined just after it is made: the text it shows is the plain text to ring, so it
  // is not drawn a second time (the same picture, warnings and faces as drawing it again).
  warnIfSizeNotPositive();
  RenderedText rendered;
  rendered.width = picture_->width();
  rendered.height = picture_->height();
  rendered.missing = missing_;
  rendered.faces = faces_;
  rendered.limited = limited_;
  try {
    rendered.rgba = picture_->pixels();
    TextRenderer::addOutline(rendered, outline_);
  } catch (const std::bad_alloc&) {
    rendered = RenderedText();
    rendered.limited = "out of memory, nothing drawn";
  }
  show(std::move(rendered));
}

void Label::warnIfSizeNotPositive() const {
  if (fontSize_ <= 0) {
    log("label \"%s\": font size %g is not positive, drawn at 1", shownInLog(text_).c_str(),
        static_cast<double>(fontSize_));
  }
}

void Label::redraw() {
  warnIfSizeNotPositive();
  RenderedText rendered;
  try {
    rendered = TextRenderer::render(text_, fontName_, fontSize_, align_);
    TextRenderer::addOutline(rendered, outline_);
  } catch (const std::bad_alloc&) {
    rendered = RenderedText();
    rendered.limited = "out of memory, nothing drawn";
  }
  show(std::move(rendered));
}

void Label::show(RenderedText rendered) {
  // What setOutline may ring without drawing the text again: the plain text, drawn whole.
  plainKept_ = outline_ == 0 && rendered.limited.find("out of memory") == std::string::npos;
  limited_ = rendered.limited;
  if (!rendered.limited.empty())
    warn("label \"%s\": text too large, %s", shownInLog(text_).c_str(), rendered.limited.c_str());
  if (!rendered.missing.empty()) {
    warn("label \"%s\": %zu character(s) have no glyph in any installed face", shownInLog(text_).c_str(),
         rendered.missing.size());
  }
  missing_ = std::move(rendered.missing);
  faces_ = std::move(rendered.faces);
  const Rect rect{0, 0, static_cast<float>(rendered.width), static_cast<float>(rendered.height)};
  picture_->updatePixels(rendered.width, rendered.height, std::move(rendered.rgba));
  setTexture(picture_.get());
  setTextureRect(rect);
}

void Label::describe(DumpFields& fields) const {
  Sprite::describe(fields);
  fields.remove("file");
  fields.setString("text", text_);
}

}  // namespace engine
