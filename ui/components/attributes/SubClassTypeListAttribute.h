#pragma once

#include <typeindex>
#include <typeinfo>

namespace campfire {

// Restricts a list's elements to subclasses of `Type` in the editor's inspector. Data for the editor tooling only: the game never reads it.
class SubClassTypeListAttribute {
public:
    explicit SubClassTypeListAttribute(std::type_index type) : _type(type) {}
    std::type_index Type() const { return _type; }

private:
    std::type_index _type;
};

}  // namespace campfire
