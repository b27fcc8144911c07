#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace campfire {

struct ManagementWindowContext;

// A face of the management window.
class ManagementTabBase : public engine::Component {
public:
    virtual void Init(const ManagementWindowContext& context) = 0;
    void Show(bool state) { Object().SetActive(state); }
};

}  // namespace campfire
