/*
 * Commits documents on a background thread, grouped by folder. Hand queues texts and wakes the
 * thread, which takes the whole queue and commits it; Wait blocks until nothing is queued or being
 * written. The mutex guards the queue and both flags.
 */
#include "core/files/DocumentWriter.h"

#include <utility>

namespace campfire {

DocumentWriter::DocumentWriter(Commit commit) : _commit(std::move(commit)), _thread([this] { Run(); }) {}

// Joins only after Run has drained the queue, so texts already handed over are still committed.
DocumentWriter::~DocumentWriter() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    _thread.join();
}

void DocumentWriter::Hand(const std::string& folder, Texts texts) {
    if (texts.empty()) return;
    {
        std::lock_guard lock(_mutex);
        Texts& waiting = _waiting[folder];
        // A newer text replaces a queued one of the same name, so only the latest is committed.
        for (auto& [name, text] : texts) waiting.insert_or_assign(name, std::move(text));
    }
    _wake.notify_one();
}

void DocumentWriter::Wait() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _waiting.empty() && !_writing; });
}

void DocumentWriter::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stopping || !_waiting.empty(); });
        if (_waiting.empty()) return;  // stopping, and everything is written
        OrderedMap<std::string, Texts> groups = std::move(_waiting);
        _waiting.clear();
        // Set before unlocking; otherwise Wait would see an empty queue and return in mid-commit.
        _writing = true;
        // Commits run unlocked so that Hand need not wait for them.
        lock.unlock();
        for (const auto& [folder, texts] : groups) _commit(folder, texts);
        lock.lock();
        _writing = false;
        _idle.notify_all();
    }
}

}  // namespace campfire
