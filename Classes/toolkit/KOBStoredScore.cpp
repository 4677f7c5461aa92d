/*
 * Keeps one integer per key in the engine's store. Reading checks presence, then type, then range,
 * and a failed check gives 0; writing checks nothing, so a bad score is caught only when read
 * back.
 */
#include "toolkit/KOBStoredScore.h"

#include <variant>

#include "engine/base/Log.h"
#include "engine/services/Services.h"
#include "engine/storage/KeyValueStore.h"

namespace {

const char* typeName(const engine::StoreValue& value) {
  if (std::holds_alternative<bool>(value)) return "a true/false value";
  if (std::holds_alternative<float>(value) || std::holds_alternative<double>(value)) return "a fraction";
  if (std::holds_alternative<std::string>(value)) return "a text";
  return "an integer";
}

}  // namespace

int KOBStoredScore::fetchScore(const std::string& key, int highest) {
  const engine::KeyValueStore& store = engine::Services::store();
  const auto found = store.values().find(key);
  if (found == store.values().end()) return 0;
  // No conversion happens here: a stored 12.0 is refused although it is whole.
  const int* score = std::get_if<int>(&found->second);
  if (!score) {
    engine::warn("stored %s is %s, not a score; reading 0", key.c_str(), typeName(found->second));
    return 0;
  }
  // Both ends pass: with `highest` 50, 50 is returned but 51 and -1 read as 0.
  if (*score < 0 || *score > highest) {
    engine::warn("stored %s is %d, outside 0..%d; reading 0", key.c_str(), *score, highest);
    return 0;
  }
  return *score;
}

void KOBStoredScore::applyScore(const std::string& key, int score) {
  engine::KeyValueStore& store = engine::Services::store();
  store.setIntegerForKey(key, score);
  store.flush();
}
