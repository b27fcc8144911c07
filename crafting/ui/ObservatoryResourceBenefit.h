#pragma once

#include <string>

#include "crafting/observatory/ObservatoryUpgrade.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace campfire {

// One resource of the observatory's benefits popup: its craft time now and at the last level.
class ObservatoryResourceBenefit : public engine::Component {
public:
    static constexpr const char* SEC = "s";

    engine::CanvasGroup* _canvasGroup = nullptr;
    engine::Image* _resourceIcon = nullptr;
    engine::Label* _resourceName = nullptr;
    engine::Label* _currentProcessing = nullptr;
    engine::SceneObject* _arrow = nullptr;
    engine::Label* _maxProcessing = nullptr;
    engine::SceneObject* _unlockedState = nullptr;
    engine::SceneObject* _lockedState = nullptr;

    // name and icon as the resource assets give them; times already formatted.
    void Init(const ObservatoryUpgrade& data, bool locked, const std::string& name, const std::string& icon, const std::string& current,
              const std::string& max);
    const ObservatoryUpgrade& Data() const { return _data; }
    bool IsLocked() const { return _locked; }
    bool IsMaxed() const { return _maxed; }

private:
    ObservatoryUpgrade _data;
    bool _locked = false;
    bool _maxed = false;
};

}  // namespace campfire
