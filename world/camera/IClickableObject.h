#pragma once

namespace campfire {

// Something on the island a tap can reach. Of the ray's hits the camera picks one by priority
// and distance and calls Clicked on it.
class IClickableObject {
public:
    virtual ~IClickableObject() = default;

    virtual int Priority() const { return 10; }
    virtual void Clicked() = 0;
};

}  // namespace campfire
