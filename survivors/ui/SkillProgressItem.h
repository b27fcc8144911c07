#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

namespace campfire {

// A value now, an arrow and the value after the next level.
class SkillProgressItem : public engine::Component {
public:
    engine::Label* currentText = nullptr;
    engine::Label* nextText = nullptr;
    engine::SceneObject* arrow = nullptr;

    void UpdateData(double current, double next, bool isShortFormat, int digits, bool showTime);
    void SetToMaxLevel(double current, bool isShortFormat, int digits, bool showTime);
    static std::string Format(double value, bool isShortFormat, int digits, bool showTime);
};

}  // namespace campfire
