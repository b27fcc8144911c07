#pragma once

#include "engine/scene/Component.h"
#include "ui/windows/IWindowAnimationStrategy.h"

namespace engine {
class CanvasGroup;
class Transform;
}  // namespace engine

namespace campfire {

// A popup grows in from nothing and shrinks a little as it fades out.
class PopupAnimationStrategy : public engine::Component, public IWindowAnimationStrategy {
public:
    engine::anim::Tween ShowAnimation() override;
    engine::anim::Tween HideAnimation() override;
    void ResetToOpened() override;
    void ResetToClosed() override;

    engine::SceneObject* baseTransform = nullptr;  // the object that scales; this one when unset
    engine::CanvasGroup* canvasGroup = nullptr;    // the one on this object when unset

protected:
    void Awake() override;

private:
    engine::Transform& Base() const;
    void Kill();
};

}  // namespace campfire
