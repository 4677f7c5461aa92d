/*
 * Detaches the target as perform's last act, so nothing here touches it afterwards.
 */
#include "engine/action/RemoveSelf.h"

#include "engine/node/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create() { return autoreleased(new RemoveSelf()); }

void RemoveSelf::perform() { target_->removeFromParent(true); }

}  // namespace engine
