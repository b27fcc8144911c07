#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <glm/vec3.hpp>

namespace engine::bt {

// One authored value of a tree document: a task's field or a variable's starting value.
// Whole numbers are kept apart from fractions so that an int field can refuse 1.5; a list of
// texts names several members of one kind (animation states, say).
using FieldValue = std::variant<bool, std::int64_t, double, std::string, glm::vec3, std::vector<std::string>>;

// The authored fields of one node, in document order.
using FieldList = std::vector<std::pair<std::string, FieldValue>>;

}  // namespace engine::bt
