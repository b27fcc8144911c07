#pragma once

#include <string>
#include <string_view>

#include "engine/assets/ComponentFields.h"
#include "engine/log/Log.h"
#include "base/enums/EnumInfo.h"

namespace campfire {

class ComponentEnumField {
public:
    // The field as a member name or a number; false when it is neither (or missing).
    static bool Read(const engine::ComponentFields& f, std::string_view key, std::string& name, long long& number, bool& isName);

    // An enumeration field of a scene component, written by member name ("Tree") or by value.
    template <ReflectedEnum E>
    static void ReadEnum(const engine::ComponentFields& f, std::string_view key, E& out) {
        std::string name;
        long long number = 0;
        bool isName = false;
        if (!Read(f, key, name, number, isName)) return;
        std::optional<E> value;
        if (isName) {
            value = EnumInfo<E>::FromName(name);
        } else if (EnumInfo<E>::IsMember(static_cast<E>(number))) {
            value = static_cast<E>(number);
        }
        if (value)
            out = *value;
        else
            engine::log::Warning("ASSETS :: " + std::string(key) + " \"" + (isName ? name : std::to_string(number)) + "\" is not a " +
                                 std::string(EnumInfo<E>::TypeName()) + "; the default is kept");
    }
};

}  // namespace campfire
