#pragma once

#include "engine/di/Injector.h"

namespace campfire {

class IRVService;

// The game's side of rewarded videos: starts the bound video service.
class RewardedModel {
public:
    explicit RewardedModel(engine::di::Injector& injector);

    void Init();
    bool IsInitialized() const { return _initialized; }
    IRVService* Service() const { return _service; }

private:
    IRVService* _service;
    bool _initialized = false;
};

}  // namespace campfire
