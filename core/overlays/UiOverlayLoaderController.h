#pragma once

#include "engine/di/View.h"

namespace engine {
class CanvasGroup;
class SceneObject;
}  // namespace engine

namespace campfire {

// A waiting layer with a spinner (shown while an ad is fetched). Hidden when created.
class UiOverlayLoaderController : public engine::di::View {
public:
    void Show();
    void Hide();
    bool IsShown() const { return _shown; }

    engine::CanvasGroup* _canvasGroup = nullptr;
    engine::SceneObject* _loader = nullptr;

protected:
    void Awake() override;

private:
    bool _shown = false;
};

}  // namespace campfire
