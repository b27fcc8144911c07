#include "engine/di/CommandBinder.h"

#include <algorithm>

namespace engine::di {

// The records' subscriptions stop the listening (quietly where a signal went first).
CommandBinder::~CommandBinder() = default;

void CommandBinder::Unbind(SignalBase& signal) {
    std::erase_if(_records, [&](const Record& r) { return r.signal == &signal; });
}

void CommandBinder::Forget(std::uint64_t id) {
    std::erase_if(_records, [id](const Record& r) { return r.id == id; });
}

}  // namespace engine::di
