/*
 * Tells the engine's component registry how to build the tutorial components that templates name
 * and how to fill them. Each Register call pairs a type with its template name; the lambda beside
 * it copies template fields into the new component. Nothing here runs tutorial logic: the
 * components receive their references and sprites and act on them in their own code.
 */
#include "progression/tutorial/TutorialComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Typewriter.h"
#include "engine/anim/Animator.h"
#include "progression/tutorial/DialogWindow.h"
#include "progression/tutorial/TutorialCharacterController.h"
#include "progression/tutorial/TutorialObjectsController.h"
#include "progression/tutorial/TutorialPointer.h"
#include "progression/tutorial/TutorialShading.h"
#include "units/animation/AnimationsTrigger.h"

namespace campfire {

void RegisterTutorialComponents(engine::ComponentRegistry& r) {
    // The quoted names are the keys looked up in the template's data, so renaming a member is
    // harmless, while changing a string cuts the link to templates that use it.
    r.Register<DialogWindow>("DialogWindow", [](DialogWindow& d, const engine::ComponentFields& f) {
        f.ReadRef("_dialogueText", d._dialogueText);
        f.ReadRef("_typewriter", d._typewriter);
        f.ReadObject("_clickZone", d._clickZone);
        f.ReadObject("_continueIndicator", d._continueIndicator);
        f.ReadObject("_survivorPanel", d._survivorPanel);
        f.ReadObject("_slimeKingPanel", d._slimeKingPanel);
        f.ReadRef("_characterPanel", d._characterPanel);
        f.ReadRef("_characterNamePanel", d._characterNamePanel);
        f.ReadRef("_characterImage", d._characterImage);
        f.ReadRef("_characterName", d._characterName);
        f.Read("_tutorialCharacterSprite", d._tutorialCharacterSprite);
        f.Read("_greenPanelSprite", d._greenPanelSprite);
        f.Read("_bluePanelSprite", d._bluePanelSprite);
        f.Read("_greenNamePanelSprite", d._greenNamePanelSprite);
        f.Read("_blueNamePanelSprite", d._blueNamePanelSprite);
    });
    // No field reader: the pointer has no fields to fill and works on its own scene object.
    r.Register<TutorialPointer>("TutorialPointer");
    r.Register<TutorialCharacterController>("TutorialCharacterController", [](TutorialCharacterController& c, const engine::ComponentFields& f) {
        f.ReadRef("_animator", c._animator);
        f.ReadRef("_animationsTrigger", c._animationsTrigger);
        f.Read("_idleTriggers", c._idleTriggers);
        f.Read("_idleObjects", c._idleObjects);
    });
    r.Register<TutorialObjectsController>("TutorialObjectsController", [](TutorialObjectsController& c, const engine::ComponentFields& f) {
        // This key has no leading underscore, unlike the others here. If shipLighting stays null,
        // the controller's handlers leave the lights alone.
        f.ReadObject("shipLighting", c.shipLighting);
    });
    r.Register<TutorialShading>("TutorialShading", [](TutorialShading& s, const engine::ComponentFields& f) {
        f.ReadRef("_image", s._image);
        f.ReadRef("_raycast", s._raycast);
    });
}

}  // namespace campfire
