#pragma once

#include "engine/di/View.h"

namespace engine {
class CanvasGroup;
}

namespace campfire {

// The full-screen cover over everything. Keeps its authored state until the game start hides it.
class UiOverlayScreenController : public engine::di::View {
public:
    void Show();
    void Hide();
    bool IsShown() const { return _shown; }

    engine::CanvasGroup* _canvasGroup = nullptr;

private:
    bool _shown = true;
};

}  // namespace campfire
