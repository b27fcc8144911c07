#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Component.h"

namespace engine {
class FrameClock;
class Runtime;
}

namespace engine::anim {

// Plays an AnimatorController: per layer one current state whose normalised time runs with
// the frame (game time, or real time when `unscaledTime`), timed state events, parameters
// (triggers are used up by the transition they fire) and the first transition that holds.
// On the first step each layer enters its default state. Behaviours attached to a state hear
// its entry, each later frame in it, and its exit; those the controller names for a state are
// made for each animator when the controller is set. A state's clip poses the named parts of
// the figure under the animator's object: each frame the parts any clip moved start from the
// pose they had when first found, and each layer blends over the ones below by its weight. A disabled animator holds its state and pose. Unknown states, parameters and parts
// are logged and ignored. Where the runtime skips what is not drawn (the game's window and
// headless runs), only a figure drawn in the last frame is posed: the states, their timing,
// events and behaviours run all the same, since the game's logic reads them.
class Animator : public Component {
public:
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return _controller.get(); }

    // Attaches `behaviour` to a state of a layer; false (and a log line) when there is none.
    bool AddBehaviour(int layer, std::string_view state, std::shared_ptr<StateMachineBehaviour> behaviour);

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // Leaves the current state of `layer` and enters `state` at `normalizedTime`.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0.f);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    bool IsInState(std::string_view state, int layer = 0) const;
    const std::string& CurrentStateName(int layer = 0) const;

    int LayerCount() const { return _layerCount; }
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Moves every layer on by `seconds` (the component's Update does this each frame).
    void Step(float seconds);

    float speed = 1.f;
    bool unscaledTime = false;
    // The controller document a template names ("controller"); whoever owns the documents sets it.
    std::string controllerName;
    // Raised for each timed state event: its name and the layer.
    std::function<void(std::string_view name, int layer)> onStateEvent;

protected:
    void Update() override;

private:
    // The parts a state's clip moves, one per track, found the first time the state poses.
    struct StateParts {
        bool found = false;
        std::vector<int> parts;  // indices into _parts
    };
    // What a step reads of a layer, kept apart from the rest so the layers of an animator sit
    // together.
    struct LayerRun {
        double normalizedTime = 0.0;
        int current = -1;
        float weight = 1.f;
        bool currentHasBehaviours = false;  // those of `current`, known without looking into them
        // The state whose transitions without exit time were last found not to hold, and the
        // slots (AnimatorController::SlotBit) written since: until the state changes, only
        // those with an exit time or reading a written slot can newly hold.
        int checkedState = -1;
        std::uint64_t written = 0;
        // What a step and its behaviours read of the current state, copied here when it is
        // entered so a quiet step reads the animator alone.
        float length = 1.f;
        float stateSpeed = 1.f;
        bool events = false;
        bool loop = false;
        std::int32_t hash = 0;
        // Set when the last check of `checkedState` found nothing to fire: below this normalised
        // time no transition can newly hold while nothing is written (the next exit time ahead;
        // those already passed failed on values that have not changed since). -inf: ask them all.
        double quietUntil = -std::numeric_limits<double>::infinity();
    };
    struct LayerParts {
        std::vector<std::vector<std::shared_ptr<StateMachineBehaviour>>> behaviours;  // by state index
        std::vector<StateParts> stateParts;  // by state index
    };

    int FindState(int layer, std::string_view name) const;
    AnimatorStateInfo InfoOf(int layer) const;
    void Enter(int layer, int state, double normalizedTime);
    void Exit(int layer);
    void FireEvents(int layer, double from, double to);
    void Pose(int layer);
    bool ShouldPose() const;
    int Part(const std::string& name);
    bool Holds(const AnimatorController::Transition& t, int layer) const;
    // Asks the current state's transitions; true when one fired (the layer is in a new state).
    bool Transitions(int layer);
    void UpdateBehaviours(int layer);
    void UseTriggers(const AnimatorController::Transition& t);
    float* Parameter(std::string_view name, const char* what);
    void Write(float* slot, float value);
    const float* Parameter(std::string_view name) const;
    bool ValidLayer(int layer) const { return layer >= 0 && layer < _layerCount; }
    LayerRun& Run(int layer) {
        return layer < kInlineLayers ? _firstLayers[static_cast<std::size_t>(layer)]
                                     : _moreLayers[static_cast<std::size_t>(layer - kInlineLayers)];
    }
    const LayerRun& Run(int layer) const { return const_cast<Animator*>(this)->Run(layer); }

    std::shared_ptr<const AnimatorController> _controller;
    // The layers' runs: the first ones inside the animator itself, which a step reads anyway.
    static constexpr int kInlineLayers = 2;
    std::array<LayerRun, kInlineLayers> _firstLayers{};
    std::vector<LayerRun> _moreLayers;
    int _layerCount = 0;
    std::vector<LayerParts> _layerParts;  // by layer
    std::vector<float> _values;  // by the controller's parameter slots
    const FrameClock* _clock = nullptr;  // the runtime's, found on the first update
    Runtime* _runtime = nullptr;         // likewise
    struct PartRest {
        Transform* transform = nullptr;  // nullptr: missing (logged once)
        glm::vec3 position{0.f};
        glm::quat rotation{1.f, 0.f, 0.f, 0.f};
        glm::vec3 scale{1.f};
    };
    std::vector<PartRest> _parts;  // found once, with the pose they had then
    std::map<std::string, int, std::less<>> _partIndex;
};

}  // namespace engine::anim
