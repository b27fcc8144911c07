#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "units/icons/UIIconHideState.h"

namespace engine {
class Canvas;
class CanvasGroup;
class ComponentFields;
class Image;
class SceneObject;
class Transform;
}  // namespace engine

namespace campfire {

// A small world-space widget over a unit that pops in and out and can be held hidden by several
// independent reasons; it shows only while none is set.
class UIIcon : public engine::Component {
public:
    static constexpr float kHideTime = 0.3f;
    static constexpr float kShowTime = 0.5f;
    static constexpr float kBounceTime = 0.4f;

    static void ReadFields(UIIcon& c, const engine::ComponentFields& f);

    bool IsHidden() const { return _hidden; }
    bool CanvasEnabled() const;
    engine::Transform* UIHolder() const { return _uiHolder; }
    bool IsVisible() const { return _state == 0; }
    std::int32_t HideReasons() const { return _state; }
    // `sprite` names a sprite of the sprite library.
    void SetIcon(const std::string& sprite);

    void AddHideState(std::int32_t flags);
    void RemoveHideState(std::int32_t flags);
    void AddHideState(UIIconHideState flag) { AddHideState(static_cast<std::int32_t>(flag)); }
    void RemoveHideState(UIIconHideState flag) { RemoveHideState(static_cast<std::int32_t>(flag)); }

    virtual void HideInstant();
    virtual void Hide();
    virtual void ShowInstant();
    virtual void Show();
    void Bounce(float scale);

    std::int32_t _hideMask = static_cast<std::int32_t>(UIIconHideState::HiddenManually);
    engine::Canvas* _canvasRenderer = nullptr;
    engine::CanvasGroup* _canvas = nullptr;
    engine::Transform* _uiHolder = nullptr;
    engine::Image* _icon = nullptr;

protected:
    void Awake() override;
    virtual void OnHidden();
    virtual void OnShowed();
    static void ReadIconFields(UIIcon& c, const engine::ComponentFields& f);

private:
    void HideInternal(bool instant);
    void ShowInternal(bool instant);
    bool Has(std::int32_t flags) const { return (_state & flags) == flags; }

    std::int32_t _state = 0;
    bool _hidden = false;
    engine::SceneObject* _uiHolderObject = nullptr;  // as authored; its transform is the holder
};

}  // namespace campfire
