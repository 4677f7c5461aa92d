#pragma once
// A game's ways out to the screen beneath it: the back key, and the buttons that go home with an
// interstitial. Leaving is one-way: a second way out in the same frame (a back key and a button, two
// fingers on two buttons) must not pop the screen beneath as well, so the first one taken claims
// the way out and every later one does nothing.
class KOBWayOut {
 public:
  // True the first time only; a game calls it before a way out of its own (a replay that presents
  // a fresh game).
  bool claim();
  bool isTaken() const { return taken_; }

  // The back key: the host hears the game is no longer the main screen, every sound effect stops,
  // the main interstitial is asked for, and the screen beneath comes back.
  void backKey();
  // `sound` (when given), the interstitial of `adUnit`, and the screen beneath comes back.
  void popWithInterstitial(const char* adUnit, const char* sound = nullptr);
  // `sound` (when given) and the screen beneath comes back, with no interstitial.
  void pop(const char* sound = nullptr);

 private:
  bool taken_ = false;
};
