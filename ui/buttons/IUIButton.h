#pragma once

namespace campfire {

// What callers ask of any button.
class IUIButton {
public:
    virtual ~IUIButton() = default;
    virtual bool IsInteractable() const = 0;
};

}  // namespace campfire
