#pragma once

#include <string>
#include <string_view>

namespace engine::render {

// Shader property names interned to integer handles for the run: the same name always gives the
// same handle, different names different ones, from 1 up (0 is never a property). Property
// blocks and materials take the handles wherever they take the names.
class ShaderPropertyIds {
public:
    static int ToId(std::string_view name);
    // The name behind a handle; null for a number never handed out.
    static const std::string* NameOf(int id);
};

}  // namespace engine::render
