/*
 * Declares the assign panel's card, which adds a click event, a resource badge, a selection
 * outline and a slot link to the base card. The slot link is kept apart from the scene parent:
 * MoveToSlot sets both, RemoveSlot only the link.
 */
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "survivors/ui/SurvivorBaseCard.h"

namespace engine {
class SceneObject;
}

namespace campfire {

class SurvivorAssignCardSlot;
class UIButtonComponent;

// A survivor's card in the idle or the busy section of the assign panel.
class SurvivorAssignCard : public SurvivorBaseCard {
public:
    // Shared by the slide and the pop-in, so both kinds of move take equally long.
    static constexpr float kMoveTime = 0.25f;

    UIButtonComponent* button = nullptr;
    engine::SceneObject* resourceContainer = nullptr;
    engine::Image* resourceImage = nullptr;
    engine::SceneObject* whiteOutline = nullptr;
    engine::SceneObject* yellowOutline = nullptr;

    engine::Event<SurvivorAssignCard*> OnClickedButton;

    void DisableAssignedResource();
    void SetAssignedResource(const std::string& sprite);
    void SetSelectedState(bool selected);
    void MoveToSlot(SurvivorAssignCardSlot* slot, bool withAnim, bool withAppearAnim);
    // Neither moves the card nor frees the slot's busy flag.
    void RemoveSlot() { _slot = nullptr; }
    void AddTutorialButtonMarkerComponent(const std::string& markerName);

    SurvivorAssignCardSlot* Slot() const { return _slot; }
    bool IsSelected() const { return _selected; }

protected:
    void Awake() override;
    void OnDestroy() override { _click.Reset(); }

private:
    // Not owned; null until the first move and after RemoveSlot.
    SurvivorAssignCardSlot* _slot = nullptr;
    bool _selected = false;
    engine::Subscription _click;
};

}  // namespace campfire
