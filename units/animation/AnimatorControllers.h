#pragma once

#include <memory>
#include <string_view>

#include "engine/anim/AnimatorControllerLibrary.h"

namespace engine {
class Assets;
}
namespace engine::di {
class Injector;
}
namespace engine::anim {
class Animator;
}

namespace campfire {

// The game's animator controllers: the documents of content/Animators, read once each, with
// the units' state behaviours registered for them.
class AnimatorControllers {
public:
    explicit AnimatorControllers(engine::di::Injector& injector);
    explicit AnimatorControllers(const engine::Assets* assets);

    engine::anim::AnimatorControllerLibrary& Library() { return _library; }
    // Null (logged) for a missing or malformed document.
    std::shared_ptr<const engine::anim::AnimatorController> Load(std::string_view name) { return _library.Load(name); }
    // Gives the animator the controller its template names, unless it plays one already.
    void Assign(engine::anim::Animator& animator);

private:
    engine::anim::AnimatorControllerLibrary _library;
};

}  // namespace campfire
