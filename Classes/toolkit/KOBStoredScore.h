#pragma once
// Best scores kept in the engine's key/value store. A stored score is only trusted when it is a
// whole number the game could have written: an integer from 0 to the game's own highest possible
// score. Anything else (a text, a fraction, a negative or impossibly large number, a damaged file
// read back as another type) reads as 0 with one log line naming the key, so a broken settings file
// can never show a nonsense best score or stop a new one from being recorded.
//
// Every write is flushed at once, so a score survives the game being closed right after.
#include <string>

class KOBStoredScore {
 public:
  // The score stored under `key`; 0 when there is none, or (logged) when it is not an integer in
  // 0..`highest`.
  static int fetchScore(const std::string& key, int highest);
  // Stores `score` under `key` and writes the settings to disk.
  static void applyScore(const std::string& key, int score);
};
