#pragma once

#include <stdexcept>
#include <string>

namespace engine::di {

// Raised when something asks for a type nobody bound, or a binding cannot be made.
class BindingError : public std::runtime_error {
public:
    explicit BindingError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine::di
