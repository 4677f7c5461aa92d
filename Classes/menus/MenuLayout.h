#pragma once
// Where the four menu screens put their pictures, in design points (origin bottom-left; the
// screens scale them to the window's design size): the screens build from these tables, the asset
// tests check the pictures' boxes with them, and the contact sheet's previews lay them out. Plain
// data without the engine, so the preview tool reads it too.
namespace menus {

// A picture at a point, its z-order among its siblings and its scale.
struct Spot {
  const char* file;
  float x, y;
  int z = 0;
  float scale = 1;
};

// The title screen (Start_Screen). The title picture is the language's own, at kTitle.
namespace title {
inline constexpr Spot kBackground{"MainScreen_Background.png", 384, 512, 0};
inline constexpr Spot kTitle{nullptr, 384, 710, 2};
// Drawn before the play button, so that it hides beneath it while it flies in.
inline constexpr Spot kSoundButton{"sound-on-button.png", 544, 284, 2};
inline constexpr Spot kPlayButton{"MainScreen_play-button.png", 389, 405, 2};
inline constexpr Spot kMiniGameButton{"MiniGame_Button.png", 150, 850, 0};
inline constexpr Spot kLanguageButton{"language-button.png", 625, 850, 0, 0.9f};
}  // namespace title

// The salon chooser (Level_Screen).
namespace chooser {
inline constexpr Spot kBackground{"Level_background.png", 384, 512, 0};
inline constexpr Spot kSpaChoice{"Level_spa-view.png", 240, 750, 5};
inline constexpr Spot kMakeUpChoice{"Level_makeup.png", 509, 330, 5};
inline constexpr Spot kBackButton{"Level_back-button.png", 600, 875, 15};
inline constexpr Spot kMiniGameButton{"MiniGame_Button.png", 600, 740, 0};
inline constexpr Spot kLanguageButton{"language-button.png", 600, 600, 0};
}  // namespace chooser

// The language selection overlay: eleven flags in rows of three, language i at column i % 3 of
// row i / 3, each at kFlagScale.
namespace language {
inline constexpr Spot kBackdrop{"PopUp_Bg.png", 384, 512};
inline constexpr int kBackdropOpacity = 150;
inline constexpr Spot kBox{"PopUp_Box.png", 384, 512};
inline constexpr Spot kClose{"PopUp_Close.png", 620, 850};
inline constexpr float kFlagScale = 0.6f;
inline constexpr float kColumns[] = {180, 380, 580};
inline constexpr float kRows[] = {740, 570, 400, 240};
}  // namespace language

// The mini-game chooser overlay: six games in rows of two, tags 1..6 in this order.
namespace minigames {
inline constexpr Spot kBackdrop{"PopUp_Bg.png", 384, 512};
inline constexpr int kBackdropOpacity = 150;
inline constexpr Spot kPopUp{"MiniGame_pop-Up.png", 384, 512};
inline constexpr Spot kClose{"MiniGame_close.png", 630, 920};
inline constexpr Spot kGames[] = {
    {"Find-Jelly.png", 255, 780}, {"Basket-Ball.png", 515, 780}, {"Foot-Ball.png", 255, 530},
    {"Flappy.png", 515, 530},     {"Base-Ball.png", 255, 275},   {"Jump-in-Water.png", 515, 275},
};
}  // namespace minigames

}  // namespace menus
