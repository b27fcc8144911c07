#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace campfire {

// A countdown text: rewritten once per whole second (the seconds rounded up), in the human
// time format. A first input that rounds up to 0 leaves the authored text.
class DataBinder_Med_IdleTimer : public engine::Component {
public:
    engine::Label* _targetField = nullptr;

    void SetTimeInput(float seconds);

protected:
    void Awake() override;

private:
    int _lastValue = 0;
};

}  // namespace campfire
