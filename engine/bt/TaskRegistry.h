#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/bt/Task.h"
#include "engine/bt/TaskFields.h"

namespace engine::bt {

// The game's task types that tree documents may name. Each registers its name and its field
// reader once; a second registration of a name, or one that takes a composite's name, is refused.
class TaskRegistry {
public:
    using Factory = std::function<std::unique_ptr<Task>(TaskFields&)>;

    // Whether a type has an OnStart and an OnEnd of its own: the walk skips the base's empty ones.
    struct Hooks {
        bool start = true;
        bool end = true;
    };

    template <class T>
    bool Register(std::string name, std::function<void(T&, TaskFields&)> readFields = {}) {
        const Hooks hooks{!std::is_same_v<decltype(&T::OnStart), void (Task::*)()>,
                          !std::is_same_v<decltype(&T::OnEnd), void (Task::*)()>};
        return Add(std::move(name), [readFields](TaskFields& f) -> std::unique_ptr<Task> {
            auto task = std::make_unique<T>();
            if (readFields) readFields(*task, f);
            return task;
        }, hooks);
    }

    bool Has(std::string_view name) const { return _entries.find(std::string(name)) != _entries.end(); }
    // nullptr for a name never registered.
    const Factory* Find(std::string_view name) const;
    // Both hooks for a name never registered.
    Hooks HooksOf(std::string_view name) const;

    // The node types the run time itself provides.
    static bool IsComposite(std::string_view name);

private:
    bool Add(std::string name, Factory factory, Hooks hooks);

    struct Entry {
        Factory factory;
        Hooks hooks;
    };
    std::unordered_map<std::string, Entry> _entries;
};

}  // namespace engine::bt
