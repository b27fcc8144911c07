#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
namespace particles {
class ParticleSystem;
}
class CanvasGroup;
class Image;
class Label;
}  // namespace engine

namespace campfire {

class UIButtonComponent;

// How a button looks: it shrinks a little while pressed, shows its pressed and disabled pictures
// and colours, dims its price while it cannot be tapped, and on each pre-click spawns its effect
// at the centre of the target and restarts its particle system.
class UIButtonVisuals : public engine::Component {
public:
    UIButtonComponent* _buttonComponent = nullptr;  // the one on this object when unset
    engine::SceneObject* _targetTransform = nullptr;  // this object when unset
    engine::Image* _targetImage = nullptr;
    float _pressScaleMul = 0.95f;
    float _pressScaleTime = 0.15f;
    bool _showAnimWithDisabledInteract = false;
    std::string _pressedSprite;
    engine::Color _pressedColor = engine::Color::White();
    std::string _disabledSprite;
    engine::Color _disabledColor = engine::Color::White();
    engine::CanvasGroup* _priceGroup = nullptr;
    float _disabledAlpha = 0.5f;
    engine::Image* _additionalImage = nullptr;
    engine::Label* _additionalText = nullptr;
    engine::Color _additionalActiveColor = engine::Color::White();
    engine::Color _additionalDisableColor = engine::Color::White();
    // An effect template, "<folder>/<name>" under the content folder (a UiParticleSystem that
    // destroys itself when finished, say); a missing one is logged once.
    std::string _onClickSpawnVfx;
    engine::particles::ParticleSystem* _onClickPlayVfx = nullptr;

    bool Pressed() const { return _pressed; }
    void ApplyInteractableLook();
    // Restarts the particle system alone.
    void PlayVfx();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PointerDown();
    void PointerUp();
    void ResetLook();
    bool Interactable() const;
    void KillScale();
    void PreClick();

    glm::vec3 _originalScale{1.f};
    std::string _originalSprite;
    engine::Color _originalColor = engine::Color::White();
    engine::anim::Tween _scaleAnim;
    bool _pressed = false;
    engine::Subscription _down, _up, _interactivity, _strategy, _preClick;
    bool _vfxMissingReported = false;
};

}  // namespace campfire
