#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine::anim {

class StateMachineBehaviour;

// The authored part of an animation state machine: parameters, and per layer the states and
// the transitions between them. Plain data, shared by every animator that plays it.
struct AnimatorController {
    enum class ParameterType { Trigger, Bool, Float, Int };
    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Trigger;
        float defaultValue = 0.f;  // bools: non-zero is true
    };

    enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
    struct Condition {
        std::string parameter;
        ConditionMode mode = ConditionMode::If;  // a trigger or a true bool
        float threshold = 0.f;
    };

    // A timed event inside a state: raised once each time the state's play passes
    // `normalizedTime` (once per loop of a looping state).
    struct StateEvent {
        float normalizedTime = 0.f;
        std::string name;
    };

    struct State {
        std::string name;
        float length = 1.f;  // seconds of one loop at speed 1
        float speed = 1.f;
        bool loop = false;
        std::vector<StateEvent> events;
        std::string clip;                              // as authored; empty: the state holds still
        std::shared_ptr<const AnimationClip> motion;  // the clip found for it, if any
        // Makers of the behaviours on this state: each animator gets its own instances.
        std::vector<std::function<std::shared_ptr<StateMachineBehaviour>()>> behaviours;
    };

    struct Transition {
        std::string from;  // empty: from any state (not from the target itself)
        std::string to;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1.f;  // normalised time of `from` after which it may fire
    };

    struct Layer {
        std::string name;
        float weight = 1.f;
        std::string defaultState;  // empty: the first state
        std::vector<State> states;
        std::vector<Transition> transitions;  // the first that holds fires
    };

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    // A stable 32-bit hash of a state or parameter name (FNV-1a), as the animator reports it.
    static std::int32_t StringToHash(std::string_view name);
};

}  // namespace engine::anim
