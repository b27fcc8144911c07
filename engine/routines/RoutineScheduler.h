#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/routines/Routine.h"

namespace engine {

class FrameClock;

// Runs started routines. The frame pass runs after the components' Update, the end-of-frame
// pass after rendering. Every wait lasts at least until the next frame, except EndOfFrame.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const FrameClock& clock);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Adopts a routine whose first step has already run. A routine already finished gives an
    // empty handle. `owner` lets a component stop all of its routines at once.
    RoutineHandle Start(Routine routine, const void* owner = nullptr);

    template <class F>
        requires std::is_invocable_r_v<Routine, F>
    RoutineHandle Start(F callable, const void* owner = nullptr) {
        return Start(Routine::From(std::move(callable)), owner);
    }

    // Stops the routine and clears the handle; an empty or finished handle is ignored.
    void Stop(RoutineHandle& handle);
    bool IsRunning(RoutineHandle handle) const;
    void StopAllOwnedBy(const void* owner);
    void StopAll();

    void RunFramePass();
    void RunEndOfFramePass();

    std::size_t Count() const;

private:
    struct Entry {
        std::uint64_t id = 0;
        // The innermost child (the started routine when it waits on none), read each frame, and
        // below it the frames waiting on their children, bottom = the started routine: a routine
        // with no child allocates nothing here.
        Routine::Handle top{};
        std::vector<Routine::Handle> below;
        bool stopped = false;
    };
    // What a pass looks at first, side by side in one array: the top's wait as of its last
    // suspension (it changes only while the routine runs) and its wake time when timed, so a
    // pass passes over a routine asleep or waiting on the other pass without touching its entry
    // or its frames.
    struct Slot {
        std::unique_ptr<Entry> entry;
        Routine::WaitKind wait = Routine::WaitKind::None;
        std::int64_t wakeMicros = 0;
        const void* owner = nullptr;  // here, so a stop by owner scans only this array
        // The top's frame as of its last suspension: only asked for ahead of its resume, never read.
        const void* frame = nullptr;
    };

    void Resolve(Routine::promise_type& p, bool endOfFramePass);
    bool Ready(Routine::promise_type& p, bool endOfFramePass) const;
    void Drive(std::size_t slot, bool endOfFramePass);
    static void NoteWait(Slot& slot);
    bool Idle(const Slot& slot, bool endOfFramePass) const;
    void Destroy(Entry& entry);
    static void Push(Entry& entry, Routine::Handle frame);
    void Compact();

    const FrameClock& _clock;
    std::vector<Slot> _entries;
    // The entries still in _entries, by id: a stop finds its routine at once, and the list is
    // compacted once stopped entries make up half of it (or at the end of a pass).
    std::unordered_map<std::uint64_t, Entry*> _byId;
    std::size_t _stoppedWaiting = 0;  // stopped outside a pass, still in _entries
    std::uint64_t _nextId = 1;
    int _passDepth = 0;
    // Set with any entry's stopped flag, so a pass in which nothing ended sweeps nothing.
    bool _anyStopped = false;
    bool _inEndOfFrame = false;
};

}  // namespace engine
