/*
 * Registers the UI components by name, most of them with a function that copies named fields into
 * a component. The strings are the link to the data being read, so renaming a C++ member leaves
 * them valid, while changing a string breaks data that uses the old one. A new public setting on
 * these components is not read until a line is added here.
 */
#include "ui/components/UiComponentTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "ui/components/DestroyerComponent.h"
#include "ui/components/DontDestroyObject.h"
#include "ui/components/EmptyCanvasRaycastTarget.h"
#include "ui/components/GlowImage.h"
#include "ui/components/ImageAnimatorComponent.h"
#include "ui/components/RenderOrderSelector.h"
#include "ui/components/SpriteAnimatorComponent.h"
#include "ui/components/RotatorComponent.h"

namespace campfire {

void RegisterUiComponents(engine::ComponentRegistry& registry) {
    registry.Register<RotatorComponent>("RotatorComponent", [](RotatorComponent& r, const engine::ComponentFields& f) {
        f.Read("unscaledTime", r.unscaledTime);
        f.Read("localRotation", r.localRotation);
        f.Read("x", r.x);
        f.Read("y", r.y);
        f.Read("z", r.z);
        f.Read("speedX", r.speedX);
        f.Read("speedY", r.speedY);
        f.Read("speedZ", r.speedZ);
    });
    // No field reader is given, so nothing is read into this component here.
    registry.Register<DontDestroyObject>("DontDestroyObject");
    registry.Register<EmptyCanvasRaycastTarget>("EmptyCanvasRaycastTarget",
                                                [](EmptyCanvasRaycastTarget& t, const engine::ComponentFields& f) {
                                                    f.Read("raycastTarget", t.raycastTarget);
                                                });
    // Registered without fields: its delay, destroy type and callback are set from code through
    // DestroyerConfig, as PooledEffect does.
    registry.Register<DestroyerComponent>("DestroyerComponent");
    registry.Register<ImageAnimatorComponent>("ImageAnimatorComponent",
                                              [](ImageAnimatorComponent& a, const engine::ComponentFields& f) {
                                                  // If this stays null, the component takes the image
                                                  // on its own object when enabled.
                                                  f.ReadRef("Target", a.Target);
                                                  f.Read("List", a.List);
                                                  // Copied as it stands; values below 1 are dealt with
                                                  // while playing.
                                                  f.Read("Fps", a.Fps);
                                                  f.Read("RandStartIndex", a.RandStartIndex);
                                                  f.Read("LoopAnimation", a.LoopAnimation);
                                              });
    // There is no target field, because OnEnable replaces sRenderer with the image on the
    // component's own object each time.
    registry.Register<SpriteAnimatorComponent>("SpriteAnimatorComponent",
                                               [](SpriteAnimatorComponent& a, const engine::ComponentFields& f) {
                                                   f.Read("List", a.List);
                                                   f.Read("Fps", a.Fps);
                                                   f.Read("RandStartIndex", a.RandStartIndex);
                                                   f.Read("LoopAnimation", a.LoopAnimation);
                                               });
    registry.Register<RenderOrderSelector>("RenderOrderSelector", [](RenderOrderSelector& s, const engine::ComponentFields& f) {
        // The field called "renderer" names an object, so it fills rendererObject and not the
        // renderer member. Awake then picks the canvas or mesh renderer from it, which means this
        // has to be read before Awake runs.
        f.ReadRef("renderer", s.rendererObject);
    });
    registry.Register<GlowImage>("GlowImage", [](GlowImage& g, const engine::ComponentFields& f) {
        // The image whose look the glow copies, given as a reference and not as a plain value.
        f.ReadRef("_target", g._target);
        f.Read("_glowAnimTime", g._glowAnimTime);
        f.Read("_glowAnimDelay", g._glowAnimDelay);
        f.Read("_animateOnStart", g._animateOnStart);
        f.Read("_animateOnEnable", g._animateOnEnable);
        f.Read("_animateBackwards", g._animateBackwards);
        f.Read("_manualAnimation", g._manualAnimation);
        // Matters only when _manualAnimation is set.
        f.Read("_manualAnimProgress", g._manualAnimProgress);
        // The sprite and color members are inherited from Image; a field registered for Image
        // itself is not picked up by this function unless it is listed here too.
        f.Read("sprite", g.sprite);
        f.Read("color", g.color);
    });
}

}  // namespace campfire
