#include "engine/anim/AnimatorController.h"

namespace engine::anim {

std::int32_t AnimatorController::StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<std::int32_t>(h);
}

}  // namespace engine::anim
