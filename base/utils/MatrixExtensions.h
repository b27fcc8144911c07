#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace campfire {

// Reading a 4x4 transform matrix. Rows and columns count from 0 and mRC is row R, column C;
// glm indexes m[column][row].
class MatrixExtensions {
public:
    MatrixExtensions() = delete;

    // (m03, m13, m23).
    static glm::vec3 exPosition(const glm::mat4& m);
    // Looks along column 2 with column 1 as up; identity when column 2 is zero.
    static glm::quat exRotation(const glm::mat4& m);
    // Lengths of columns 0, 1 and 2 over all four rows.
    static glm::vec3 exScale(const glm::mat4& m);
};

}  // namespace campfire
