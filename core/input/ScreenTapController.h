#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/di/View.h"

namespace campfire {

class InputService;

// Shows the short tap effect where a button was pressed: an instance of the tap template
// (a system prefab, by name) under this object, removed after a second. Without a template
// nothing is shown.
class ScreenTapController : public engine::di::View {
public:
    static constexpr double kLifetime = 1.0;

    std::string _tapAnim;  // template name in SystemPrefabs; empty: no effect

    void Tap(glm::vec2 position);
    void Tap();

protected:
    void Inject(engine::di::Injector& injector) override;

private:
    InputService* _inputService = nullptr;
    bool _missingReported = false;
};

}  // namespace campfire
