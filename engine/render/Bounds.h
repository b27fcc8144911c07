#pragma once

#include <limits>

#include <glm/glm.hpp>

namespace engine::render {

// An axis-aligned box. A default one is empty (min above max) and grows with Encapsulate.
struct Bounds {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};

    bool Empty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return Empty() ? glm::vec3(0.f) : max - min; }

    void Encapsulate(const glm::vec3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    void Encapsulate(const Bounds& other) {
        if (other.Empty()) return;
        Encapsulate(other.min);
        Encapsulate(other.max);
    }
    // The box around this one moved by `m` (its eight corners transformed).
    Bounds Transformed(const glm::mat4& m) const {
        Bounds out;
        if (Empty()) return out;
        for (int i = 0; i < 8; ++i) {
            const glm::vec3 corner{(i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z};
            out.Encapsulate(glm::vec3(m * glm::vec4(corner, 1.f)));
        }
        return out;
    }
};

}  // namespace engine::render
