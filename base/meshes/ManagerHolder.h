#pragma once

namespace engine {
class Runtime;
class Transform;
}  // namespace engine

namespace campfire {

// A root scene object named "System Managers" that managers made at run time hang under.
class ManagerHolder {
public:
    // Made on first use (again if it was destroyed), first among its siblings.
    static engine::Transform& Holder(engine::Runtime& runtime);
};

}  // namespace campfire
