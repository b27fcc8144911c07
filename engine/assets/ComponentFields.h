#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.h"

namespace engine {

class Component;
class SceneObject;

// The serialised fields of one component in a template, handed to the component type's field
// reader while the template is instantiated. A missing key or a value of the wrong kind leaves
// the field as the component's constructor set it.
class ComponentFields {
public:
    using Resolver = std::function<SceneObject*(std::string_view path)>;
    using Fixup = std::function<void(const Resolver&)>;

    ComponentFields(const nlohmann::json& fields, std::string context, std::vector<Fixup>& fixups);

    bool Has(std::string_view key) const;

    void Read(std::string_view key, bool& out) const;
    void Read(std::string_view key, int& out) const;
    void Read(std::string_view key, std::int64_t& out) const;
    void Read(std::string_view key, float& out) const;
    void Read(std::string_view key, double& out) const;
    void Read(std::string_view key, std::string& out) const;
    void Read(std::string_view key, glm::vec2& out) const;
    void Read(std::string_view key, glm::vec3& out) const;
    void Read(std::string_view key, Color& out) const;  // [r, g, b, a] floats or "#RRGGBB[AA]"
    void Read(std::string_view key, std::vector<std::string>& out) const;
    void Read(std::string_view key, std::vector<float>& out) const;
    void Read(std::string_view key, std::vector<int>& out) const;

    template <class E>
        requires std::is_enum_v<E>
    void Read(std::string_view key, E& out) const {
        int v = static_cast<int>(out);
        Read(key, v);
        out = static_cast<E>(v);
    }

    // A reference to another object of the same document, by path ("Holder/Bar"; "." is the
    // document's root). Resolved once the whole document exists.
    void ReadObject(std::string_view key, SceneObject*& out) const;
    template <class T>
    void ReadRef(std::string_view key, T*& out) const {
        std::string path;
        Read(key, path);
        if (path.empty()) return;
        T** target = &out;
        std::string where = _context + "." + std::string(key);
        _fixups.push_back([target, path, where](const Resolver& resolve) {
            SceneObject* o = resolve(path);
            *target = o ? FindOn<T>(*o) : nullptr;
            if (!*target) ReportMissing(where, path);
        });
    }
    template <class T>
    void ReadRefs(std::string_view key, std::vector<T*>& out) const {
        std::vector<std::string> paths;
        Read(key, paths);
        if (paths.empty()) return;
        auto* target = &out;
        std::string where = _context + "." + std::string(key);
        _fixups.push_back([target, paths, where](const Resolver& resolve) {
            target->clear();
            for (const auto& p : paths) {
                SceneObject* o = resolve(p);
                T* t = o ? FindOn<T>(*o) : nullptr;
                if (!t) ReportMissing(where, p);
                target->push_back(t);
            }
        });
    }

    const nlohmann::json& Raw() const { return _fields; }

private:
    template <class T>
    static T* FindOn(SceneObject& o);
    static void ReportMissing(const std::string& where, const std::string& path);
    const nlohmann::json* Value(std::string_view key) const;
    void WrongType(std::string_view key, const char* expected) const;

    const nlohmann::json& _fields;
    std::string _context;
    std::vector<Fixup>& _fixups;
};

}  // namespace engine

#include "engine/scene/SceneObject.h"

template <class T>
T* engine::ComponentFields::FindOn(SceneObject& o) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        return &o;
    } else {
        return o.GetComponent<T>();
    }
}
