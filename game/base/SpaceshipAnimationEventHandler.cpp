/*
 * Turns the crash clip's named animation event into a typed event; other names are ignored.
 */
#include "game/base/SpaceshipAnimationEventHandler.h"

namespace game {

void SpaceshipAnimationEventHandler::OnAnimationEvent(std::string_view name) {
    if (name == kCrashEvent) CrashSpaceship();
}

void SpaceshipAnimationEventHandler::CrashSpaceship() {
    SpaceshipCrashedEvent.Raise();
}

}  // namespace game
