#pragma once

#include <functional>
#include <memory>

#include "engine/anim/SequenceCore.h"
#include "engine/anim/Tween.h"

namespace engine::anim {

// A handle on a sequence. Tweens added to it leave the manager's top level: they run only as
// part of the sequence (killing by target no longer reaches them; kill the sequence).
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceCore> core) : Tween(core) {}

    // After the last child.
    Sequence& Append(const Tween& tween);
    // At the same time as the child added last.
    Sequence& Join(const Tween& tween);
    // At `at` seconds from the sequence's start.
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

    std::size_t ChildCount() const;

private:
    SequenceCore* Seq() const;
    bool Adoptable(const Tween& tween) const;
};

}  // namespace engine::anim
