/*
 * Builds the scenes that the media demos draw: labels, sprites, particles and a plain colour, plus
 * a helper that saves a finished picture. Positions, colours and sizes are computed from loop
 * counters with no random numbers, so the layout is the same on each run. The label texts come
 * from the translation file, and the sprite pictures are made in memory. Coordinates assume a 768
 * by 1024 design with the origin at the bottom left.
 */
#include "media/demo/DemoScenes.h"

#include <cstdlib>
#include <pugixml.hpp>

#include "engine/files/FileUtils.h"
#include "engine/label/Label.h"
#include "engine/node/LayerColor.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture.h"

namespace mediademo {

using engine::Color4B;

namespace {
// An opaque circle in a transparent square. Red grows with x and green with y, so a flipped or
// rotated copy can be told from an upright one.
engine::Texture* disc(int size, const std::string& name) {
  std::vector<uint8_t> px(static_cast<size_t>(size * size * 4), 0);
  const float r = size / 2.0f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Half a pixel is added to measure from pixel centres, which keeps the circle symmetric: at
      // size 128, dx runs from -63.5 to 63.5.
      const float dx = x + 0.5f - r, dy = y + 0.5f - r;
      uint8_t* p = &px[static_cast<size_t>((y * size + x) * 4)];
      p[0] = static_cast<uint8_t>(x * 255 / size);
      p[1] = static_cast<uint8_t>(y * 255 / size);
      p[2] = 200;
      p[3] = dx * dx + dy * dy <= r * r ? 255 : 0;
    }
  }
  return engine::Texture::createWithPixels(size, size, std::move(px), name);
}
}  // namespace

// Gives an empty list when the file is missing or does not parse, so a caller must not count on a
// fixed number of samples.
std::vector<std::string> languageSamples() {
  std::vector<std::string> samples;
  auto text = engine::FileUtils::instance().readFile("MultiLanguage.plist");
  if (!text) return samples;
  pugi::xml_document doc;
  if (!doc.load_buffer(text->data(), text->size())) return samples;
  // The array under "Tap to play": index = LanguageID.
  for (pugi::xml_node key : doc.child("plist").child("dict").children("key")) {
    if (std::string(key.text().get()) != "Tap to play") continue;
    // The search takes the next array after the key, whatever lies between, so it relies on the
    // key having an array of its own.
    for (pugi::xml_node s : key.next_sibling("array").children("string")) samples.push_back(s.text().get());
  }
  return samples;
}

std::vector<std::pair<int, std::string>> allTranslations() {
  std::vector<std::pair<int, std::string>> texts;
  auto text = engine::FileUtils::instance().readFile("MultiLanguage.plist");
  if (!text) return texts;
  pugi::xml_document doc;
  if (!doc.load_buffer(text->data(), text->size())) return texts;
  for (pugi::xml_node key : doc.child("plist").child("dict").children("key")) {
    // The count restarts for each key, so the number in a pair is the entry's index in its array
    // and the same number recurs once per key.
    int lang = 0;
    for (pugi::xml_node s : key.next_sibling("array").children("string"))
      texts.push_back({lang++, s.text().get()});
  }
  return texts;
}

engine::Scene* labelScene() {
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(engine::LayerColor::create(Color4B{250, 240, 220, 255}), -1);
  const char* fonts[] = {"CHEESEBU",  "Arial",      "impact.ttf", "Bubblegum",
                         "helvetica", "CHEESEBU_1", "impact_3"};
  const std::vector<std::string> samples = languageSamples();
  for (size_t i = 0; i < samples.size(); ++i) {
    engine::Label* label = engine::Label::create(samples[i], fonts[i % 7], 44);
    // Eleven samples run from y = 980 down to 180, which leaves room for the two-line label at 60.
    label->setPosition(384, 980 - 80.0f * static_cast<float>(i));
    // The blue part falls by 15 a sample and reaches 50 at the eleventh. From the fifteenth on,
    // 200 - 15 * i would drop below zero and wrap.
    label->setColor({static_cast<uint8_t>(40 * (i % 3)), 40, static_cast<uint8_t>(200 - 15 * i)});
    scene->addChild(label);
  }
  engine::Label* lines = engine::Label::create("+5 \n Seconds", "impact_3", 40);
  lines->setPosition(384, 60);
  lines->setColor({215, 0, 0});
  scene->addChild(lines);
  return scene;
}

engine::Scene* spriteScene(int sprites) {
  engine::Scene* scene = engine::Scene::create();
  std::vector<uint8_t> bg(768 * 1024 * 4);
  for (size_t i = 0; i < bg.size(); i += 4) {
    const size_t p = i / 4;
    // The divisors fit the ramps into a byte: 767 / 3 and 1023 / 4 both give 255.
    bg[i] = static_cast<uint8_t>((p % 768) / 3);
    bg[i + 1] = static_cast<uint8_t>((p / 768) / 4);
    bg[i + 2] = 120;
    bg[i + 3] = 255;
  }
  engine::Sprite* background = engine::Sprite::createWithTexture(
      engine::Texture::createWithPixels(768, 1024, std::move(bg), "bg.png"));
  background->setPosition(384, 512);
  scene->addChild(background, -1);
  engine::Texture* ball = disc(128, "disc.png");
  for (int i = 0; i < sprites; ++i) {
    engine::Sprite* s = engine::Sprite::createWithTexture(ball);
    // 97 shares no factor with 768, nor 151 with 1024, so the sprites scatter and a position
    // returns only after 3072 of them. Sprite 8, for example, lands at x = 776 % 768 = 8 and y =
    // 1208 % 1024 = 184.
    s->setPosition(static_cast<float>((i * 97) % 768), static_cast<float>((i * 151) % 1024));
    s->setRotation(static_cast<float>(i * 13 % 360));
    s->setScale(0.5f + static_cast<float>(i % 5) * 0.15f, 0.6f + static_cast<float>(i % 3) * 0.2f);
    if (i % 2) s->setOpacity(128);
    if (i % 7 == 0) s->setFlipX(true);
    // Four z-orders mix the sprites, so drawing order differs from creation order. The background
    // at -1 stays behind them and the labels at 10 in front.
    scene->addChild(s, i % 4);
  }
  for (int i = 0; i < 5; ++i) {
    engine::Label* label = engine::Label::create("Score " + std::to_string(i * 100), "CHEESEBU", 40);
    label->setPosition(384, 200.0f + 150.0f * static_cast<float>(i));
    scene->addChild(label, 10);
  }
  return scene;
}

engine::Scene* particleScene() {
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(engine::LayerColor::create(Color4B{30, 30, 60, 255}), -1);
  const char* files[] = {"Glodstar.plist",
                         "HitParticle.plist",
                         "Ice_particle1.plist",
                         "Spr1_particle.plist",
                         "Spr2_particle.plist",
                         "Tool_Complete.plist",
                         "starsSuccess.plist",
                         "fw_green.plist",
                         "ParticalComplete_2.plist",
                         "new_Frog_Small_Particle.plist",
                         "PressView_Finish1Par.plist",
                         "SimpleTAskFinishStars2.plist"};
  int i = 0;
  for (const char* file : files) {
    engine::ParticleSystem* system = engine::ParticleSystem::create(file);
    // Three columns at x = 128, 384 and 640. The row comes from an integer division, so file 4
    // sits at 384, 650, and twelve files fill four rows down to y = 150.
    system->setPosition(128.0f + 256.0f * static_cast<float>(i % 3),
                        900.0f - 250.0f * static_cast<float>(i / 3));
    scene->addChild(system);
    engine::Label* name = engine::Label::create(file, "Arial", 16);
    name->setPosition(system->getPositionX(), system->getPositionY() - 110);
    scene->addChild(name);
    ++i;
  }
  return scene;
}

engine::Scene* colourScene(unsigned char r, unsigned char g, unsigned char b) {
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(engine::LayerColor::create(Color4B{r, g, b, 255}));
  engine::LayerColor* marker = engine::LayerColor::create(Color4B{255, 255, 255, 255}, 100, 100);
  // Measured from its lower-left corner, the 100-point square has its middle at 384, 512, the
  // centre of the design.
  marker->setPosition(334, 462);
  scene->addChild(marker);
  return scene;
}

void keepPicture(const std::string& name, int width, int height, const std::vector<unsigned char>& rgba) {
  const char* dir = std::getenv("LUMI_DEMO_DIR");
  // Pictures are kept only on request: with LUMI_DEMO_DIR unset or empty nothing is written.
  if (!dir || !*dir) return;
  engine::Screenshot::writePng(std::string(dir) + "/" + name, width, height, rgba);
}

}  // namespace mediademo
