/*
 * Puts a null check in front of the engine array's own addObject.
 */
#include "toolkit/KOBArray.h"

#include "engine/base/Log.h"

KOBArray::~KOBArray() = default;

void KOBArray::setObject(engine::Ref* object) {
  if (!object) {
    engine::log("KOBArray: a null object was not added");
    return;
  }
  addObject(object);
}
