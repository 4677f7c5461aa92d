#pragma once
// How a football shot ends, as the outcome tables print it: shared by the shot matrix of the asset
// check (boxes of the generated pictures) and the same outcomes played through the game.
namespace footballtest {

// Goal, save, miss in the net; Untouched: judged but its box met nothing; Wide: never judged.
enum class Outcome { Goal, Save, Net, Untouched, Wide };

inline char letterOf(Outcome outcome) {
  switch (outcome) {
    case Outcome::Goal:
      return 'G';
    case Outcome::Save:
      return 'S';
    case Outcome::Net:
      return 'N';
    case Outcome::Untouched:
      return '-';
    case Outcome::Wide:
      return 'W';
  }
  return '?';
}

}  // namespace footballtest
