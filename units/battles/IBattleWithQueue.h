#pragma once

namespace campfire {

// The turn queue of a fight, as its battle effects see it.
class IBattleWithQueue {
public:
    virtual ~IBattleWithQueue() = default;
    // The turn passes to the next unit (or only a pending skip is used up).
    virtual void MoveQueueForward() = 0;
    virtual void MoveQueueBackward() = 0;
    // The next pass of the turn is ignored: the unit whose turn it is acts again.
    virtual void SkipNextQueueUpdate() = 0;
};

}  // namespace campfire
