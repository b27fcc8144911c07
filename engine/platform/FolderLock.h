#pragma once

#include <filesystem>
#include <memory>

namespace engine::platform {

// An exclusive lock (flock) on a folder, held while the object lives: it tells the one copy of
// the game that writes there, alive or not, without trusting process ids (a dead writer's id is
// often in use again after a reboot or in a container). The kernel drops it with the process,
// however that ends. Within one process the lock is shared: every holder there is one writer.
class FolderLock {
public:
    enum class State {
        Held,           // this process writes in the folder
        HeldElsewhere,  // another process holds it
        Unsupported,    // the folder cannot be locked (no such folder, a file system without locks)
    };

    FolderLock() = default;
    // Tries once, without waiting; the folder must exist.
    static FolderLock Acquire(const std::filesystem::path& folder);

    State GetState() const { return _state; }
    bool IsHeld() const { return _state == State::Held; }
    // Whether another holder in this process has the folder too (so its writes may be in flight).
    bool IsShared() const;
    // What failed, when Unsupported.
    int Error() const { return _error; }

    // The open folder that holds the lock, one per folder in the process.
    struct Shared;

private:
    std::shared_ptr<Shared> _shared;
    State _state = State::Unsupported;
    int _error = 0;
};

}  // namespace engine::platform
