/*
 * Holds the parts of the timer helper that need no template: cancelling all callbacks, the
 * null-node log and the spelling of scheduler keys.
 */
#include "toolkit/KOBTimer.h"

void KOBTimer::KOBUnscheduleAllSelectors(engine::Node* node) {
  if (!checkNode(node, "KOBUnscheduleAllSelectors")) return;
  node->unscheduleAllCallbacks();
}

void KOBTimer::logNoNode(const char* operation) { engine::log("%s: no node, nothing scheduled", operation); }

std::string KOBTimer::keyFromBytes(const void* bytes, std::size_t size) {
  static const char kHex[] = "0123456789abcdef";
  const auto* p = static_cast<const unsigned char*>(bytes);
  std::string key = "KOBTimer#";
  for (std::size_t i = 0; i < size; ++i) {
    // High half first, two digits a byte: 0x2f adds "2f".
    key += kHex[p[i] >> 4];
    key += kHex[p[i] & 0xf];
  }
  return key;
}
