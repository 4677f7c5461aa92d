/*
 * Flips the visible flag as it is when perform runs, so two toggles cancel out.
 */
#include "engine/action/ToggleVisibility.h"

#include "engine/node/Node.h"

namespace engine {

ToggleVisibility* ToggleVisibility::create() { return autoreleased(new ToggleVisibility()); }

void ToggleVisibility::perform() { target_->setVisible(!target_->isVisible()); }

}  // namespace engine
