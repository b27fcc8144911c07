#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/assets/ComponentFields.h"
#include "engine/scene/Component.h"

namespace engine {

// Component types that templates may name. Each type registers its name and its serialised
// fields once.
class ComponentRegistry {
public:
    template <class T>
    void Register(std::string name, std::function<void(T&, const ComponentFields&)> readFields = {}) {
        Entry e;
        e.create = [] { return std::unique_ptr<Component>(new T()); };
        if (readFields)
            e.read = [readFields](Component& c, const ComponentFields& f) { readFields(static_cast<T&>(c), f); };
        _entries[std::move(name)] = std::move(e);
    }

    bool Has(std::string_view name) const { return _entries.find(std::string(name)) != _entries.end(); }

    // A new component of the named type with its fields applied; nullptr for an unknown name.
    std::unique_ptr<Component> Create(std::string_view name, const ComponentFields& fields) const;

private:
    struct Entry {
        std::function<std::unique_ptr<Component>()> create;
        std::function<void(Component&, const ComponentFields&)> read;
    };
    std::unordered_map<std::string, Entry> _entries;
};

}  // namespace engine
