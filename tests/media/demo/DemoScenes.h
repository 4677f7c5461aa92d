#pragma once
// Tiny scenes, one per drawing feature, that tests screenshot and that a person can look at
// (set LUMI_DEMO_DIR to a folder to keep the pictures).
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace mediademo {

// The sample texts of the eleven interface languages, as the translations spell them.
std::vector<std::string> languageSamples();
// Every translated text of every key, each with its language index.
std::vector<std::pair<int, std::string>> allTranslations();

// Every language's sample in one of the game's fonts each, on a light background.
engine::Scene* labelScene();
// A sprite field: background, rotated, scaled, flipped, tinted and translucent sprites, labels.
engine::Scene* spriteScene(int sprites);
// The game's particle effects side by side on a dark background.
engine::Scene* particleScene();
// Plain scene of one colour with a marker square, for transitions.
engine::Scene* colourScene(unsigned char r, unsigned char g, unsigned char b);

// Saves `rgba` under LUMI_DEMO_DIR as `name` when that variable is set.
void keepPicture(const std::string& name, int width, int height, const std::vector<unsigned char>& rgba);

}  // namespace mediademo
