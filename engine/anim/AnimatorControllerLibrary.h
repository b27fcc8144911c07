#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/StateMachineBehaviour.h"

namespace engine {
class Assets;
class ComponentFields;
}  // namespace engine

namespace engine::anim {

// Animator controllers authored as documents ("Animators/<name>.json"), one per unit template:
// parameters, keyframed clips of the figure's parts, and layers of states and transitions.
// State behaviours are named by type; the game registers each type once with its field reader.
// A state without a clip (or naming one the document lacks) is logged and holds still; an
// unknown behaviour type is logged and left out; a malformed document is refused (logged, null).
//
// { "name", "parameters": [{ "name", "type": "Int|Float|Bool|Trigger", "value" }],
//   "clips": [{ "name", "length", "tracks": [{ "part", "keys": [{ "time", "position", "rotation"
//             (Euler degrees), "scale" }] }] }],
//   "layers": [{ "name", "weight", "default", "states": [{ "name", "clip", "length", "speed",
//              "loop", "events": [{ "time", "name" }], "behaviours": [{ "type", <fields> }] }],
//              "transitions": [{ "from", "to", "conditions": [{ "parameter", "mode", "threshold" }],
//              "exitTime" }] }] }
class AnimatorControllerLibrary {
public:
    using BehaviourReader = std::function<std::shared_ptr<StateMachineBehaviour>(const ComponentFields&)>;

    explicit AnimatorControllerLibrary(const Assets* assets = nullptr) : _assets(assets) {}

    // False (logged) for a name registered already.
    bool RegisterBehaviour(std::string type, BehaviourReader reader);

    std::shared_ptr<const AnimatorController> Load(std::string_view name);
    std::shared_ptr<const AnimatorController> Parse(std::string_view text, std::string_view name) const;

private:
    const Assets* _assets;
    std::unordered_map<std::string, BehaviourReader> _behaviours;
    std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> _cache;
};

}  // namespace engine::anim
