#pragma once

#include <stdexcept>
#include <string>

namespace campfire {

// A second instance of a window class that already has one.
class WindowAlreadyRegisteredException : public std::runtime_error {
public:
    explicit WindowAlreadyRegisteredException(const std::string& windowClass) : std::runtime_error("Window : " + windowClass) {}
};

}  // namespace campfire
