#pragma once

#include <string>

namespace campfire {

// Names a list element in the editor's inspector by one of its fields. Data for the editor tooling only: the game never reads it.
struct ElementNameAttribute {
    std::string FieldName;
    std::string Aux;
};

}  // namespace campfire
