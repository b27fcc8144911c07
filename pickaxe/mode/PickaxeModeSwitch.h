#pragma once

namespace engine::di {
class Injector;
}

namespace campfire {

// What the entry sequence's first command decided for the steps after it: an entry while the
// expedition is already on must not load the scene again nor take the expedition's view as the
// island's memo. An ignored sequence waits on nothing, so it runs through before any other
// resumes; its last step clears the mark.
class PickaxeModeSwitch {
public:
    PickaxeModeSwitch() = default;
    explicit PickaxeModeSwitch(engine::di::Injector&) {}

    bool EntryIgnored() const { return _entryIgnored; }
    void SetEntryIgnored(bool ignored) { _entryIgnored = ignored; }

private:
    bool _entryIgnored = false;
};

}  // namespace campfire
