#pragma once

#include <typeindex>
#include <typeinfo>

namespace campfire {

// Restricts a field to subclasses of `Type` in the editor's inspector. Data for the editor tooling only: the game never reads it.
class SubClassTypeAttribute {
public:
    explicit SubClassTypeAttribute(std::type_index type) : _type(type) {}
    std::type_index Type() const { return _type; }

private:
    std::type_index _type;
};

}  // namespace campfire
