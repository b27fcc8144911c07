#pragma once

#include <string>

#include "base/json/JsonFieldReader.h"
#include "base/json/TryEnum.h"

namespace campfire {

// One entry of an object table; by default the object is a template's asset id.
template <class E, class T = std::string>
struct ObjectSet {
    E Type{};
    T Obj{};

    void ReadFields(JsonFieldReader& reader) {
        reader.ReadWith<TryEnum<E>>("Type", Type);
        reader.Read("Obj", Obj);
    }
};

}  // namespace campfire
