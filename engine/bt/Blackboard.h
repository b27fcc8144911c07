#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include <glm/vec3.hpp>

namespace engine::bt {

// Typed variables of one run of a tree. A variable keeps the type it was declared or first set
// with; a write of another type is refused with a log line. Reads of a missing variable, or as
// another type, give the fallback.
class Blackboard {
public:
    using Value = std::variant<bool, int, float, std::string, glm::vec3>;

    bool Has(std::string_view name) const { return _values.find(name) != _values.end(); }
    std::size_t Size() const { return _values.size(); }

    template <class T>
    T Get(std::string_view name, T fallback = T{}) const {
        auto it = _values.find(name);
        if (it == _values.end()) return fallback;
        const T* v = std::get_if<T>(&it->second);
        return v ? *v : fallback;
    }

    template <class T>
    bool Set(std::string_view name, T value) {
        return Assign(name, Value(std::in_place_type<T>, std::move(value)));
    }

    // Declares a variable with its starting value (replacing any earlier one).
    void Declare(std::string name, Value value) { _values[std::move(name)] = std::move(value); }

private:
    bool Assign(std::string_view name, Value value);

    std::map<std::string, Value, std::less<>> _values;
};

}  // namespace engine::bt
