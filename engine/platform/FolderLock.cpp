#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <utility>

namespace engine::platform {

// One open folder and its lock, shared by the holders of this process.
struct FolderLock::Shared {
    int fd = -1;
    std::pair<dev_t, ino_t> id{};
    ~Shared();
};

namespace {

// The folders this process holds, by device and inode: a second flock of a new descriptor in
// the same process would be refused, as if another copy held it.
std::mutex& RegistryMutex() {
    static std::mutex m;
    return m;
}
std::map<std::pair<dev_t, ino_t>, std::weak_ptr<FolderLock::Shared>>& Registry() {
    static std::map<std::pair<dev_t, ino_t>, std::weak_ptr<FolderLock::Shared>> held;
    return held;
}

}  // namespace

FolderLock::Shared::~Shared() {
    {
        std::lock_guard lock(RegistryMutex());
        auto it = Registry().find(id);
        if (it != Registry().end() && it->second.expired()) Registry().erase(it);
    }
    if (fd >= 0) ::close(fd);  // closing the last descriptor drops the lock
}

FolderLock FolderLock::Acquire(const std::filesystem::path& folder) {
    FolderLock result;
    int fd;
    do {
        fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        result._error = errno;
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result._error = errno;
        ::close(fd);
        return result;
    }
    const std::pair<dev_t, ino_t> id{info.st_dev, info.st_ino};
    std::lock_guard lock(RegistryMutex());
    if (auto held = Registry()[id].lock()) {
        ::close(fd);
        result._shared = std::move(held);
        result._state = State::Held;
        return result;
    }
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int error = errno;
        ::close(fd);
        Registry().erase(id);
        result._error = error;
        result._state = error == EWOULDBLOCK ? State::HeldElsewhere : State::Unsupported;
        return result;
    }
    auto shared = std::make_shared<Shared>();
    shared->fd = fd;
    shared->id = id;
    Registry()[id] = shared;
    result._shared = std::move(shared);
    result._state = State::Held;
    return result;
}

bool FolderLock::IsShared() const {
    std::lock_guard lock(RegistryMutex());
    return _shared && _shared.use_count() > 1;
}

}  // namespace engine::platform
