#pragma once
// The list scenes fill with KOBString file names for a frame animation. A scene makes one by plain
// construction (a member or a local): it starts empty, is not auto-released, and belongs to the
// scene; each element is kept alive while it is in the list.
#include "engine/base/Array.h"

class KOBArray : public engine::Array {
 public:
  KOBArray() = default;
  ~KOBArray() override;

  // Appends `object` (kept alive by the list); a null object is ignored with a log line.
  void setObject(engine::Ref* object);
};
