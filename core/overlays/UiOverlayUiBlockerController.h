#pragma once

#include "engine/core/Event.h"
#include "engine/di/View.h"

namespace engine {
class SceneObject;
}

namespace campfire {

// Swallows every touch while windows open or close. Counted: each Block is undone by one
// Unblock, so overlapping window animations let input through only when the last one ends.
// An Unblock with nothing blocked is ignored, so input can never be left blocked by a count
// gone below zero.
class UiOverlayUiBlockerController : public engine::di::View {
public:
    engine::Event<> OnUiBlockStatusUpdate;  // kept for listeners; the blocker does not raise it

    void Block();
    void Unblock();
    bool IsUiBlocked() const { return _blocks > 0; }
    int BlockCount() const { return _blocks; }

    engine::SceneObject* _inputBlocker = nullptr;

protected:
    void Awake() override;

private:
    void Apply();
    int _blocks = 0;
};

}  // namespace campfire
