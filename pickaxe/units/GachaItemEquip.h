#pragma once

#include <string>

namespace engine {
class SceneObject;
}

namespace campfire {

// A gear item a figure can wear, and the object that shows it.
struct GachaItemEquip {
    std::string ID;
    engine::SceneObject* Equip = nullptr;
};

}  // namespace campfire
