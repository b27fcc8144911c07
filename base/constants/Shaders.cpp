#include "base/constants/Shaders.h"

#include <string>
#include <unordered_map>

namespace campfire::Constants::Shaders {

int PropertyToID(std::string_view name) {
    // Function-local so the handles above can be made during static initialisation.
    static std::unordered_map<std::string, int> ids;
    const int next = static_cast<int>(ids.size()) + 1;
    return ids.try_emplace(std::string(name), next).first->second;
}

}  // namespace campfire::Constants::Shaders
