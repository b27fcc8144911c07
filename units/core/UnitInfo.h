#pragma once

namespace campfire {

// What a unit is beyond its stats; survivors say whether their survivor is free to act.
class UnitInfo {
public:
    virtual ~UnitInfo() = default;
    virtual bool IsAlive() const { return false; }
};

}  // namespace campfire
