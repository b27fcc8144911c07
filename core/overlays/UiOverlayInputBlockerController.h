#pragma once

#include "engine/core/Event.h"
#include "engine/di/View.h"

namespace engine {
class SceneObject;
}

namespace campfire {

// An invisible full-screen touch catcher for the game's own sequences (tutorial steps, the
// campfire upgrade). An on/off switch: its callers do not pair their calls (the dialogs only
// unblock), so one Unblock releases whatever blocked.
class UiOverlayInputBlockerController : public engine::di::View {
public:
    engine::Event<> OnUiBlockStatusUpdate;

    void Block();
    void Unblock();
    bool IsUiBlocked() const;

    engine::SceneObject* _inputBlocker = nullptr;

protected:
    void Awake() override;

private:
    bool _blocked = false;  // when there is no blocker object
};

}  // namespace campfire
