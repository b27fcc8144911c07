#pragma once

namespace engine::di {
class Injector;
}

namespace campfire {

// What the entry sequence's first command decided for the steps after it: an entry while the
// expedition is already on must not take the expedition's view as the island's memo.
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
