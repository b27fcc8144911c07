#pragma once

#include <stdexcept>
#include <string>

namespace campfire {

// A window class that has no template (kept for callers; the manager answers false instead).
class WindowNotRegisteredException : public std::runtime_error {
public:
    explicit WindowNotRegisteredException(const std::string& windowClass) : std::runtime_error("Window : " + windowClass) {}
};

}  // namespace campfire
