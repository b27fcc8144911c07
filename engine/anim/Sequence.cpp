/*
 * Edits a sequence's timeline through a handle: each call works out a start time and passes the
 * tween's core on to SequenceCore. On an inactive sequence the calls change nothing. Append,
 * Insert and AppendInterval move the last start, which Join reads.
 */
#include "engine/anim/Sequence.h"

#include "engine/anim/PropertyTween.h"
#include "engine/log/Log.h"

namespace engine::anim {

SequenceCore* Sequence::Seq() const {
    return IsActive() ? static_cast<SequenceCore*>(_core.get()) : nullptr;
}

bool Sequence::Adoptable(const Tween& tween) const {
    if (!Seq()) return false;
    if (!tween.IsActive() || tween.Core() == _core) {
        log::Warning("TWEEN :: A finished, killed or self tween cannot join a sequence");
        return false;
    }
    if (tween.Core()->nested) {
        log::Warning("TWEEN :: A tween already in a sequence cannot join another");
        return false;
    }
    return true;
}

Sequence& Sequence::Append(const Tween& tween) {
    if (!Adoptable(tween)) return *this;
    // The end is read before the insert, which moves it. Appending tweens of 1 and 2 seconds to an
    // empty sequence starts the second at 1 and leaves the end at 3.
    const float at = Seq()->End();
    Seq()->SetLastStart(at);
    Seq()->Insert(at, tween.Core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (!Adoptable(tween)) return *this;
    // The last start stays put, so several joins in a row start together.
    Seq()->Insert(Seq()->LastStart(), tween.Core());
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    if (!Adoptable(tween)) return *this;
    Seq()->SetLastStart(at);
    Seq()->Insert(at, tween.Core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = Seq()) {
        // Must come before ExtendTo, which moves the end.
        s->SetLastStart(s->End());
        s->ExtendTo(s->End() + (seconds > 0.f ? seconds : 0.f));
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* s = Seq()) InsertCallback(s->End(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (auto* s = Seq()) {
        // A callback is a tween of zero length whose work is done on completion. It leaves the
        // last start alone.
        auto step = std::make_shared<ProgressTween>(nullptr, nullptr, 0.f);
        step->SetOnComplete(std::move(callback));
        s->Insert(at, std::move(step));
    }
    return *this;
}

std::size_t Sequence::ChildCount() const {
    auto* s = Seq();
    return s ? s->ChildCount() : 0;
}

}  // namespace engine::anim
