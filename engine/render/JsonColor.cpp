/*
 * Reads a colour from a hex string or a number array, writing `out` only after the whole value has
 * been checked.
 */
#include "engine/render/JsonColor.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

namespace engine::render {

bool ReadJsonColor(const nlohmann::json& value, Color& out) {
    if (value.is_string()) {
        const std::string s = value.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
        // Checked beforehand because strtol would also accept signs and spaces.
        for (std::size_t i = 1; i < s.size(); ++i)
            if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
        // Two hex digits become 0 to 1: "80" is 128 / 255, about 0.502.
        auto channel = [&](std::size_t at) { return static_cast<float>(std::strtol(s.substr(at, 2).c_str(), nullptr, 16)) / 255.f; };
        out = {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.f};
        return true;
    }
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        // Alpha starts at 1 for three-element arrays. Numbers are taken as they are, without
        // clamping.
        float c[4] = {0.f, 0.f, 0.f, 1.f};
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number()) return false;
            c[i] = value[i].get<float>();
        }
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    return false;
}

}  // namespace engine::render
