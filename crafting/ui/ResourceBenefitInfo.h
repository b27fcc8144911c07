#pragma once

#include <functional>
#include <string>

#include "crafting/observatory/ObservatoryUpgrade.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace campfire {

class UIButtonComponent;

// One refined resource of the observatory window: its craft time now and after the next level.
class ResourceBenefitInfo : public engine::Component {
public:
    static constexpr const char* SEC = "s";

    engine::SceneObject* _lockIcon = nullptr;
    engine::CanvasGroup* _frameGroup = nullptr;
    UIButtonComponent* _lockedButton = nullptr;
    engine::Label* _resourceName = nullptr;
    engine::Image* _resourceIcon = nullptr;
    engine::Label* _currentProcessing = nullptr;
    engine::SceneObject* _arrow = nullptr;
    engine::Label* _maxProcessing = nullptr;

    // A craft time t under the refinery's other boosts and the observatory factor m: whole
    // seconds from 100 s on, else at most one decimal, then "s".
    static std::string FormatCraftTime(float time, float boost, float modifier);

    // name and icon as the resource assets give them; times already formatted.
    void Init(const ObservatoryUpgrade& data, bool locked, const std::string& name, const std::string& icon, const std::string& current,
              const std::string& next, std::function<void()> onLockedClicked);
    void ClearCallbacks();
    const ObservatoryUpgrade& Data() const { return _data; }
    bool IsLocked() const { return _locked; }

private:
    ObservatoryUpgrade _data;
    bool _locked = false;
    engine::Subscription _lockedClick;
};

}  // namespace campfire
