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
        int slot = -1;  // Resolve: the parameter's slot; -1 when there is none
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
        // Resolve: the name's hash, and the index of the first state of the layer with this name
        // (so states are compared as their names would be).
        std::int32_t hash = 0;
        int nameId = -1;
    };

    struct Transition {
        std::string from;  // empty: from any state (not from the target itself)
        std::string to;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1.f;  // normalised time of `from` after which it may fire
        // Resolve: the states' name ids; `fromState` kAnyState for an empty `from`, kNoState
        // (and `toState` kNoState) for a name the layer lacks.
        int fromState = kNoState;
        int toState = kNoState;
    };

    struct Layer {
        std::string name;
        float weight = 1.f;
        std::string defaultState;  // empty: the first state
        int defaultIndex = 0;      // Resolve: its index (the first state when it is unknown)
        std::vector<State> states;
        std::vector<Transition> transitions;  // the first that holds fires
        // Resolve: per state, the transitions that may leave it, in order (those from it and
        // those from any state to another), so a step asks only those; each with what decides it
        // beside the state: whether it waits for an exit time, and the slots its conditions read
        // (as SlotBit).
        struct Way {
            int transition = 0;
            bool timed = false;
            std::uint64_t reads = 0;
        };
        std::vector<std::vector<Way>> ways;
        // Resolve: per state, the transitions of `ways` that wait for an exit time.
        std::vector<std::vector<int>> timedFrom;
    };

    static constexpr int kAnyState = -1;
    static constexpr int kNoState = -2;

    // One value per parameter name (a name given twice shares it: the last default counts, and
    // it is a trigger when either is).
    struct Slot {
        std::string name;
        bool trigger = false;
        float defaultValue = 0.f;
    };

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    // Names turned into indices once, when the controller is loaded, so a running animator
    // compares numbers. Whoever edits the names afterwards resolves again.
    void Resolve();
    bool resolved = false;
    std::vector<Slot> slots;
    // The slot of a parameter name; -1 when there is none.
    int SlotOf(std::string_view name) const;
    // A slot's bit in a set of slots; the slots from 63 on share the last bit.
    static std::uint64_t SlotBit(int slot) {
        return slot < 0 ? 0 : std::uint64_t{1} << (slot < 63 ? slot : 63);
    }

    // A stable 32-bit hash of a state or parameter name (FNV-1a), as the animator reports it.
    static std::int32_t StringToHash(std::string_view name);
};

}  // namespace engine::anim
