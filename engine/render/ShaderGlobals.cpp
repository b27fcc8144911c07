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

const glm::vec4* ShaderGlobals::FindVector(std::string_view name) const {
    auto it = _vectors.find(name);
    return it == _vectors.end() ? nullptr : &it->second;
}

const glm::mat4* ShaderGlobals::FindMatrix(std::string_view name) const {
    auto it = _matrices.find(name);
    return it == _matrices.end() ? nullptr : &it->second;
}

}  // namespace engine::render
