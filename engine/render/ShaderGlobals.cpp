#include "engine/render/ShaderGlobals.h"

namespace engine::render {

void ShaderGlobals::SetVector(std::string_view name, const glm::vec4& value) {
    auto it = _vectors.find(name);
    if (it != _vectors.end()) {
        it->second = value;
    } else {
        _vectors.emplace(std::string(name), value);
    }
}

void ShaderGlobals::SetMatrix(std::string_view name, const glm::mat4& value) {
    auto it = _matrices.find(name);
    if (it != _matrices.end()) {
        it->second = value;
    } else {
        _matrices.emplace(std::string(name), value);
    }
}

void ShaderGlobals::SetTexture(std::string_view name, std::string_view target) {
    auto it = _textures.find(name);
    if (it != _textures.end()) {
        it->second = std::string(target);
    } else {
        _textures.emplace(std::string(name), std::string(target));
    }
}

const std::string* ShaderGlobals::FindTexture(std::string_view name) const {
    auto it = _textures.find(name);
    return it == _textures.end() ? nullptr : &it->second;
}

void ShaderGlobals::Merge(const ShaderGlobals& other) {
    for (const auto& [name, value] : other._vectors) SetVector(name, value);
    for (const auto& [name, value] : other._matrices) SetMatrix(name, value);
    for (const auto& [name, value] : other._textures) SetTexture(name, value);
}

const glm::vec4* ShaderGlobals::FindVector(std::string_view name) const {
    auto it = _vectors.find(name);
    return it == _vectors.end() ? nullptr : &it->second;
}

const glm::mat4* ShaderGlobals::FindMatrix(std::string_view name) const {
    auto it = _matrices.find(name);
    return it == _matrices.end() ? nullptr : &it->second;
}

}  // namespace engine::render
