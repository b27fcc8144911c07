/*
 * Shows, hides and mirrors the hand through its scene object.
 */
#include "progression/tutorial/TutorialPointer.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace campfire {

void TutorialPointer::Show() { Object().SetActive(true); }

void TutorialPointer::Hide() { Object().SetActive(false); }

void TutorialPointer::SetSide(bool isRight, bool isUpend) {
    // SetSide(false, true) sets (-1, -1, 1), replacing any earlier scale.
    Object().GetTransform().SetLocalScale({isRight ? 1.f : -1.f, isUpend ? -1.f : 1.f, 1.f});
}

}  // namespace campfire
