#pragma once

#include "engine/core/Subscription.h"

#include <cstdint>
#include <memory>

#include "engine/di/View.h"
#include "engine/routines/Routine.h"

namespace engine {
class CanvasGroup;
class ComponentFields;
class Label;
class Typewriter;
}  // namespace engine

namespace campfire {

class AnimationsTrigger;
class GetOutOfCutsceneSignal;

// Ends the opening cutscene: when its animation leaves its state the screen fades to
// "SOME TIME LATER...", and 1.5 s later the island takes over. The hand-over runs once,
// however many exit events the animation raises.
class StartCutsceneManager : public engine::di::View {
public:
    static constexpr const char* kHandOverText = "SOME TIME LATER...";
    static constexpr float kHandOverDelay = 1.5f;

    static void ReadFields(StartCutsceneManager& c, const engine::ComponentFields& f);

    AnimationsTrigger* _trigger = nullptr;
    engine::CanvasGroup* _uiTransition = nullptr;
    engine::Label* _label = nullptr;
    engine::Typewriter* _typeWriter = nullptr;

    bool HandedOver() const { return _handedOver; }

protected:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnExit();
    engine::Routine HandOver();

    GetOutOfCutsceneSignal* _getOut = nullptr;
    engine::Subscription _exitToken;
    bool _handedOver = false;
};

}  // namespace campfire
