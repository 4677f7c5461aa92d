/*
 * Switches the target's visible flag off, whatever its current value.
 */
#include "engine/action/Hide.h"

#include "engine/node/Node.h"

namespace engine {

Hide* Hide::create() { return autoreleased(new Hide()); }

void Hide::perform() { target_->setVisible(false); }

}  // namespace engine
