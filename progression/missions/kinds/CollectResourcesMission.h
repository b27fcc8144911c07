#pragma once

#include "progression/missions/AMission.h"

namespace campfire {

// A resource entering storage, refunds aside; its kinds differ by where the go button leads.
class CollectResourcesMission : public AMission {
public:
    void GetParameters() override;
    void LoadParameters() override;
    void Subscribe() override;

protected:
    void Describe();
};

}  // namespace campfire
