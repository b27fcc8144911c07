/*
 * Fetches an enum field's raw JSON as text or an integer, which ReadEnum then matches to a member;
 * a missing key is silent, another kind such as 2.5 is logged.
 */
#include "world/map/ComponentEnumField.h"

#include <nlohmann/json.hpp>

namespace campfire {

bool ComponentEnumField::Read(const engine::ComponentFields& f, std::string_view key, std::string& name, long long& number, bool& isName) {
    const auto& raw = f.Raw();
    const auto it = raw.find(std::string(key));
    if (it == raw.end()) return false;
    if (it->is_string()) {
        name = it->get<std::string>();
        isName = true;
        return true;
    }
    // isName is not reset here, so the caller starts it at false.
    if (it->is_number_integer()) {
        number = it->get<long long>();
        return true;
    }
    engine::log::Warning("ASSETS :: " + std::string(key) + " should be a name or a number; the default is kept");
    return false;
}

}  // namespace campfire
