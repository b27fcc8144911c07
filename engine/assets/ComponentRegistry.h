#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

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

    // A check of the fields of every component of that type in a template as it is loaded: a
    // non-empty answer (why) refuses the whole template.
    using TemplateCheck = std::function<std::string(const nlohmann::json& fields)>;
    void AddTemplateCheck(std::string name, TemplateCheck check);
    bool HasTemplateChecks() const { return !_checks.empty(); }
    // Why a component of that type with these fields may not be made; empty when it may.
    std::string CheckFields(std::string_view name, const nlohmann::json& fields) const;

    // A table that belongs with the names templates use (the shapes and camera features a game
    // adds to the engine's own), one per type, made on first use and kept with the registry.
    template <class T>
    T& Extension() {
        std::shared_ptr<void>& slot = _extensions[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

private:
    struct Entry {
        std::function<std::unique_ptr<Component>()> create;
        std::function<void(Component&, const ComponentFields&)> read;
    };
    std::unordered_map<std::string, Entry> _entries;
    std::unordered_map<std::string, std::vector<TemplateCheck>> _checks;
    std::unordered_map<std::type_index, std::shared_ptr<void>> _extensions;
};

}  // namespace engine
