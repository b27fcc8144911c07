#pragma once

#include <string>

namespace engine::sdl {

// Compiles and links one vertex + fragment pair; 0 (and an error line naming `shaderName` or
// `programName`) when either stage fails. Needs a current GL ES context.
class GlProgram {
public:
    static unsigned Link(const std::string& vertexSource, const std::string& fragmentSource, const char* shaderName,
                         const char* programName);
};

}  // namespace engine::sdl
