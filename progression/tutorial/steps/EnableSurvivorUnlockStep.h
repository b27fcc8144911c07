#pragma once

#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

class SurvivorsModel;

// Lets a freed survivor's unlock animation play.
class EnableSurvivorUnlockStep : public ATutorialStep {
public:
    explicit EnableSurvivorUnlockStep(int survivorId) : _survivorId(survivorId) {}
    void Inject(engine::di::Injector& injector) override;
    void Start() override;

private:
    int _survivorId;
    SurvivorsModel* _survivors = nullptr;
};

}  // namespace campfire
