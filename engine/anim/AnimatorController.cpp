/*
 * Turns the names in a controller into indices and, per state, lists the transitions that may
 * leave it. Resolve fills the slots first, since conditions look them up through SlotOf, and sets
 * the states' name ids before building the lists that compare them.
 */
#include "engine/anim/AnimatorController.h"

namespace engine::anim {

std::int32_t AnimatorController::StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        // Through unsigned char, so bytes above 127 hash alike whether char is signed or not.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<std::int32_t>(h);
}

// Rebuilds its results from scratch, so it can be run again after an edit.
void AnimatorController::Resolve() {
    slots.clear();
    for (const auto& p : parameters) {
        int slot = SlotOf(p.name);
        if (slot < 0) {
            slot = static_cast<int>(slots.size());
            slots.push_back({p.name});
        }
        Slot& s = slots[static_cast<std::size_t>(slot)];
        s.trigger = s.trigger || p.type == ParameterType::Trigger;
        s.defaultValue = p.type == ParameterType::Trigger ? 0.f : p.defaultValue;
    }
    for (auto& layer : layers) {
        auto find = [&layer](std::string_view name) {
            for (std::size_t i = 0; i < layer.states.size(); ++i)
                if (layer.states[i].name == name) return static_cast<int>(i);
            return kNoState;
        };
        for (auto& s : layer.states) {
            s.hash = StringToHash(s.name);
            // States named Idle, Run, Run get the ids 0, 1, 1.
            s.nameId = find(s.name);
        }
        const int first = layer.defaultState.empty() ? 0 : find(layer.defaultState);
        layer.defaultIndex = first < 0 ? 0 : first;
        for (auto& t : layer.transitions) {
            t.fromState = t.from.empty() ? kAnyState : find(t.from);
            t.toState = find(t.to);
            for (auto& c : t.conditions) c.slot = SlotOf(c.parameter);
        }
        layer.ways.assign(layer.states.size(), {});
        layer.timedFrom.assign(layer.states.size(), {});
        for (std::size_t i = 0; i < layer.states.size(); ++i) {
            const int current = layer.states[i].nameId;
            for (std::size_t k = 0; k < layer.transitions.size(); ++k) {
                const Transition& t = layer.transitions[k];
                // The same test on the states as in Animator::Holds; the two must agree, or a step
                // would miss transitions.
                if (!(t.fromState == kAnyState ? t.toState != current : t.fromState == current)) continue;
                Layer::Way way{static_cast<int>(k), t.hasExitTime, 0};
                // An unknown parameter adds no bit, and no write can make its condition hold.
                for (const auto& c : t.conditions) way.reads |= SlotBit(c.slot);
                layer.ways[i].push_back(way);
                if (t.hasExitTime) layer.timedFrom[i].push_back(static_cast<int>(k));
            }
        }
    }
    resolved = true;
}

int AnimatorController::SlotOf(std::string_view name) const {
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace engine::anim
