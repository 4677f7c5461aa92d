/*
 * Switches the target's visible flag on, whatever its current value.
 */
#include "engine/action/Show.h"

#include "engine/node/Node.h"

namespace engine {

Show* Show::create() { return autoreleased(new Show()); }

void Show::perform() { target_->setVisible(true); }

}  // namespace engine
