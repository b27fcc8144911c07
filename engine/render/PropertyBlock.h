#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/math/Color.h"

namespace engine::render {

// Named shader values of one renderer (or of a material), set without making a new material.
// A float is stored as (v, 0, 0, 0); a shader declaring it as float reads x.
// "_Color" tints the material colour. Every operation also takes the name's interned handle
// (ShaderPropertyIds); a handle never handed out is logged and changes nothing.
class PropertyBlock {
public:
    void SetVector(std::string_view name, const glm::vec4& value);
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0.f, 0.f, 0.f}); }
    void SetColor(std::string_view name, Color c) { SetVector(name, {c.r, c.g, c.b, c.a}); }
    bool Remove(std::string_view name);
    void Clear() { _values.clear(); }

    const glm::vec4* Find(std::string_view name) const;

    void SetVector(int id, const glm::vec4& value);
    void SetFloat(int id, float value) { SetVector(id, {value, 0.f, 0.f, 0.f}); }
    void SetColor(int id, Color c) { SetVector(id, {c.r, c.g, c.b, c.a}); }
    bool Remove(int id);
    const glm::vec4* Find(int id) const;
    bool Empty() const { return _values.empty(); }
    const std::vector<std::pair<std::string, glm::vec4>>& Values() const { return _values; }

    friend bool operator==(const PropertyBlock&, const PropertyBlock&) = default;

private:
    std::vector<std::pair<std::string, glm::vec4>> _values;  // in the order first set
};

}  // namespace engine::render
