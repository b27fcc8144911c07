#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine::render {

// The parameters of a procedural shape as a template gives them: numbers, colours and number
// lists by name. A missing name reads as the builder's default.
struct MeshParams {
    std::map<std::string, float, std::less<>> numbers;
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, std::vector<float>, std::less<>> lists;

    float Number(std::string_view name, float fallback) const;
    int Integer(std::string_view name, int fallback) const;
    Color ColorOf(std::string_view name, Color fallback) const;
    const std::vector<float>* List(std::string_view name) const;

    // A stable text of every value, so equal parameters share one built mesh.
    std::string Key() const;
};

}  // namespace engine::render
