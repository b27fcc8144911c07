#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "base/utils/OrderedMap.h"

namespace campfire {

// Puts groups of documents on disk on a thread of its own, so a frame never waits for the
// disk's syncs. Groups are written in the order they were handed over; groups still waiting
// when the next one comes are merged into one (the later text of a document wins), which
// still lands whole: after a crash the folder holds the state before or after them.
class DocumentWriter {
public:
    // Texts by document name, in the order first handed over.
    using Texts = OrderedMap<std::string, std::string>;
    // Writes one folder's group; called on the writer's thread only.
    using Commit = std::function<void(const std::string& folder, const Texts& texts)>;

    explicit DocumentWriter(Commit commit);
    // Writes what was handed over, then stops the thread.
    ~DocumentWriter();
    DocumentWriter(const DocumentWriter&) = delete;
    DocumentWriter& operator=(const DocumentWriter&) = delete;

    void Hand(const std::string& folder, Texts texts);
    // Returns once everything handed over so far is written (or its failure logged). Not from
    // inside a commit.
    void Wait();

private:
    void Run();

    Commit _commit;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    OrderedMap<std::string, Texts> _waiting;  // by folder
    bool _writing = false;
    bool _stopping = false;
    std::thread _thread;  // last: starts once the rest is made
};

}  // namespace campfire
