/*
 * Forwards both lookups to the enum extensions; the end delay is the second member of a state's
 * animation data.
 */
#include "units/ai/tasks/gathering/AnimStateLinks.h"

#include "base/enums/EnumExtensions.h"

namespace campfire {

std::span<const eUnitObject> AnimStateLinks::LinkedObjects(eAnimState state) {
    return EnumExtensions::exGetLinkedObjects<eUnitObject>(state);
}

float AnimStateLinks::EndDelay(eAnimState state) { return EnumExtensions::exGetAnimationData(state).second; }

}  // namespace campfire
