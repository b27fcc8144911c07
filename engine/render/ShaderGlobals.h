#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/Color.h"

namespace engine::render {

// Values every shader program may read by name: the world renderer uploads each to every
// program that declares a uniform of that name (float, vec2..vec4 read the leading parts of
// the vector; mat4 the matrix). Programs that do not declare a name are left alone.
class ShaderGlobals {
public:
    ShaderGlobals() = default;
    // Copies and moves take the values, never the slots of the other's ids.
    ShaderGlobals(const ShaderGlobals& other);
    ShaderGlobals& operator=(const ShaderGlobals& other);
    ShaderGlobals(ShaderGlobals&& other) noexcept;
    ShaderGlobals& operator=(ShaderGlobals&& other) noexcept;

    // The id of a global's name, the same everywhere for the life of the process: a caller that
    // sets a value every frame looks its names up once and sets by id, with no text lookup.
    static int PropertyToID(std::string_view name);
    static const std::string& PropertyName(int id);
    void SetVector(int id, const glm::vec4& value);

    void SetVector(std::string_view name, const glm::vec4& value);
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0.f, 0.f, 0.f}); }
    void SetColor(std::string_view name, Color c) { SetVector(name, {c.r, c.g, c.b, c.a}); }
    void SetMatrix(std::string_view name, const glm::mat4& value);

    // A sampler global: every `sampler2D <name>` reads the render target `target`.
    void SetTexture(std::string_view name, std::string_view target);
    const std::string* FindTexture(std::string_view name) const;
    const std::map<std::string, std::string, std::less<>>& Textures() const { return _textures; }
    bool Empty() const { return _vectors.empty() && _matrices.empty() && _textures.empty(); }
    // Copies every value of `other` over this one's.
    void Merge(const ShaderGlobals& other);

    const glm::vec4* FindVector(std::string_view name) const;
    const glm::mat4* FindMatrix(std::string_view name) const;
    const std::map<std::string, glm::vec4, std::less<>>& Vectors() const { return _vectors; }
    const std::map<std::string, glm::mat4, std::less<>>& Matrices() const { return _matrices; }

private:
    std::map<std::string, glm::vec4, std::less<>> _vectors;
    std::map<std::string, glm::mat4, std::less<>> _matrices;
    std::map<std::string, std::string, std::less<>> _textures;
    std::vector<glm::vec4*> _vectorById;  // by id, into _vectors (map nodes never move)
};

}  // namespace engine::render
