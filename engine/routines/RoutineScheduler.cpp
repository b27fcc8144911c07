#include "engine/routines/RoutineScheduler.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "engine/time/FrameClock.h"

namespace engine {

RoutineScheduler::RoutineScheduler(const FrameClock& clock) : _clock(clock) {}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

void RoutineScheduler::Resolve(Routine::promise_type& p, bool endOfFramePass) {
    p.suspendFrame = _clock.FrameCount();
    p.suspendedAtEndOfFrame = endOfFramePass;
    if (!p.targetResolved && (p.wait == Routine::WaitKind::Seconds || p.wait == Routine::WaitKind::Realtime)) {
        const auto micros = static_cast<std::int64_t>(static_cast<double>(p.seconds) * 1e6 + 0.5);
        const std::int64_t now =
            p.wait == Routine::WaitKind::Seconds ? _clock.TimeMicros() : _clock.UnscaledTimeMicros();
        p.targetMicros = now + micros;
        p.targetResolved = true;
    }
}

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner) {
    if (!routine.Valid()) return {};
    Routine::Handle h = routine._handle;
    if (h.promise().error) {
        try {
            std::rethrow_exception(h.promise().error);
        } catch (const std::exception& e) {
            log::Error(std::string("ROUTINE :: routine failed in its first step: ") + e.what());
        } catch (...) {
            log::Error("ROUTINE :: routine failed in its first step");
        }
        return {};
    }
    if (h.done()) return {};

    auto entry = std::make_unique<Entry>();
    entry->id = _nextId++;
    // Take over the chain of children the first step may already be waiting on.
    Routine::Handle cur = routine.Release();
    while (cur) {
        Push(*entry, cur);
        Resolve(cur.promise(), _inEndOfFrame);
        Routine::Handle next = cur.promise().child;
        cur.promise().child = {};
        cur = next;
    }
    const RoutineHandle handle{entry->id};
    _byId.emplace(entry->id, entry.get());
    _entries.push_back(Slot{std::move(entry), Routine::WaitKind::None, 0, owner});
    NoteWait(_entries.back());
    return handle;
}

bool RoutineScheduler::Ready(Routine::promise_type& p, bool endOfFramePass) const {
    using K = Routine::WaitKind;
    const auto frame = _clock.FrameCount();
    if (p.wait == K::EndOfFrame) {
        if (!endOfFramePass) return false;
        return p.suspendFrame < frame || !p.suspendedAtEndOfFrame;
    }
    if (endOfFramePass) return false;
    if (p.suspendFrame >= frame) return false;
    switch (p.wait) {
        case K::None:
        case K::NextFrame: return true;
        case K::Seconds: return _clock.TimeMicros() >= p.targetMicros;
        case K::Realtime: return _clock.UnscaledTimeMicros() >= p.targetMicros;
        case K::Until: return !p.until || p.until();
        case K::Child: return false;  // the child at the top of the stack is driven instead
        case K::EndOfFrame: return false;
    }
    return false;
}

void RoutineScheduler::NoteWait(Slot& slot) {
    const auto& p = slot.entry->top.promise();
    slot.wait = p.wait;
    slot.wakeMicros = p.targetMicros;
    slot.frame = slot.entry->top.address();
}

// True only where Ready would be false for the top: the end-of-frame pass resumes only an
// end-of-frame wait, the frame pass never does, and a timed wait's time has not come.
bool RoutineScheduler::Idle(const Slot& slot, bool endOfFramePass) const {
    using K = Routine::WaitKind;
    if (endOfFramePass) return slot.wait != K::EndOfFrame;
    switch (slot.wait) {
        case K::EndOfFrame: return true;
        case K::Seconds: return _clock.TimeMicros() < slot.wakeMicros;
        case K::Realtime: return _clock.UnscaledTimeMicros() < slot.wakeMicros;
        default: return false;
    }
}

// `slot` by index: a routine started while this one runs may move the array.
void RoutineScheduler::Drive(std::size_t slot, bool endOfFramePass) {
    Entry& entry = *_entries[slot].entry;
    while (!entry.stopped && entry.top) {
        Routine::Handle top = entry.top;
        auto& p = top.promise();
        if (!top.done()) {
            if (!Ready(p, endOfFramePass)) return;
            p.wait = Routine::WaitKind::None;
            p.until = nullptr;
            _entries[slot].wait = Routine::WaitKind::None;
            top.resume();
            if (entry.stopped) return;
        }
        if (p.error) {
            try {
                std::rethrow_exception(p.error);
            } catch (const std::exception& e) {
                log::Error(std::string("ROUTINE :: routine failed: ") + e.what());
            } catch (...) {
                log::Error("ROUTINE :: routine failed");
            }
            entry.stopped = _anyStopped = true;
            return;
        }
        if (top.done()) {
            top.destroy();
            if (entry.below.empty()) {
                entry.top = {};
                entry.stopped = _anyStopped = true;
                return;
            }
            entry.top = entry.below.back();
            entry.below.pop_back();
            // The parent's wait for this child is over: a frame pass resumes it now; an end-of-frame
            // pass resumes only end-of-frame waits and leaves it to the next frame's pass.
            auto& parent = entry.top.promise();
            parent.wait = Routine::WaitKind::None;
            parent.suspendFrame = -1;
            continue;
        }
        // Suspended again: record the new wait, adopting a child if it awaits one.
        if (p.wait == Routine::WaitKind::Child && p.child) {
            Routine::Handle child = p.child;
            p.child = {};
            Resolve(p, endOfFramePass);
            Routine::Handle cur = child;
            while (cur) {
                Push(entry, cur);
                Resolve(cur.promise(), endOfFramePass);
                Routine::Handle next = cur.promise().child;
                cur.promise().child = {};
                cur = next;
            }
            NoteWait(_entries[slot]);
            return;
        }
        Resolve(p, endOfFramePass);
        NoteWait(_entries[slot]);
        return;
    }
}

void RoutineScheduler::Push(Entry& entry, Routine::Handle frame) {
    if (entry.top) entry.below.push_back(entry.top);
    entry.top = frame;
}

void RoutineScheduler::Destroy(Entry& entry) {
    // Taken out first: a frame's destructor may stop routines and compact the list again.
    const Routine::Handle top = std::exchange(entry.top, {});
    std::vector<Routine::Handle> below = std::move(entry.below);
    entry.below.clear();
    if (top) top.destroy();
    for (auto it = below.rbegin(); it != below.rend(); ++it) it->destroy();
}

void RoutineScheduler::Compact() {
    if (_passDepth > 0 || !_anyStopped) return;
    // Cleared first: an entry stopped by a frame's destructor below sets it again.
    _anyStopped = false;
    auto dead = std::remove_if(_entries.begin(), _entries.end(), [this](const Slot& slot) {
        Entry* e = slot.entry.get();
        if (!e->stopped) return false;
        Destroy(*e);
        _byId.erase(e->id);
        return true;
    });
    _entries.erase(dead, _entries.end());
    _stoppedWaiting = 0;
}

void RoutineScheduler::RunFramePass() {
    ++_passDepth;
    // Routines started during the pass are appended; they already ran their first step and wait
    // at least until the next frame, so looking at them now is harmless.
    // The pass waits on the first read of each entry and frame it resumes, each allocated on its
    // own: the next one to resume is asked for while this one runs. Only a hint: a frame that has
    // moved on meanwhile costs one wasted fetch. Nothing during a resume changes whether another
    // routine is idle, so the pass goes straight to the next one it found.
    const auto awake = [this](std::size_t from) {
        while (from < _entries.size() && Idle(_entries[from], false)) ++from;
        return from;
    };
    for (std::size_t i = awake(0); i < _entries.size();) {
        const std::size_t next = awake(i + 1);
        if (next < _entries.size()) {
            __builtin_prefetch(_entries[next].entry.get());
            if (const auto* frame = static_cast<const char*>(_entries[next].frame)) {
                __builtin_prefetch(frame);
                __builtin_prefetch(frame + 64);
            }
        }
        if (!_entries[i].entry->stopped) Drive(i, false);
        i = awake(next);  // past the end found before: the routines started meanwhile
    }
    --_passDepth;
    Compact();
}

void RoutineScheduler::RunEndOfFramePass() {
    ++_passDepth;
    _inEndOfFrame = true;
    for (std::size_t i = 0; i < _entries.size(); ++i)
        if (!Idle(_entries[i], true) && !_entries[i].entry->stopped) Drive(i, true);
    _inEndOfFrame = false;
    --_passDepth;
    Compact();
}

void RoutineScheduler::Stop(RoutineHandle& handle) {
    if (!handle) return;
    const auto found = _byId.find(handle.id);
    handle = {};
    if (found == _byId.end() || found->second->stopped) return;
    Entry& entry = *found->second;
    entry.stopped = _anyStopped = true;
    if (_passDepth > 0) return;  // the pass compacts when it ends
    // Its frames go now, as they always did; the list is compacted in one go later.
    Destroy(entry);
    if (++_stoppedWaiting * 2 > _entries.size()) Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (!handle) return false;
    const auto found = _byId.find(handle.id);
    return found != _byId.end() && !found->second->stopped;
}

void RoutineScheduler::StopAllOwnedBy(const void* owner) {
    if (!owner) return;
    for (auto& slot : _entries)
        if (slot.owner == owner) slot.entry->stopped = _anyStopped = true;
    Compact();
}

void RoutineScheduler::StopAll() {
    for (auto& slot : _entries) slot.entry->stopped = _anyStopped = true;
    Compact();
}

std::size_t RoutineScheduler::Count() const {
    std::size_t n = 0;
    for (const auto& slot : _entries)
        if (!slot.entry->stopped) ++n;
    return n;
}

}  // namespace engine
