#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace campfire {

class Survivor;

// A survivor's portrait with its level (when the card has a level text).
class SurvivorBaseCard : public engine::Component {
public:
    static constexpr const char* kDefaultPortrait = "IconSurvivor";
    static constexpr float kAppearTime = 0.25f;

    engine::Label* level = nullptr;
    engine::Image* image = nullptr;

    virtual void SetData(Survivor* survivor);
    void Show(bool state, bool withAnim);
    void ShowWithAnim();
    Survivor* GetSurvivor() const { return _survivor; }

protected:
    void DrawLevel();

    Survivor* _survivor = nullptr;
};

}  // namespace campfire
