#pragma once

#include "engine/di/Command.h"
#include "shop/rewarded/RequestAd.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class RewardedModel;

// Without a ready video or a held ticket nothing happens at all; else the video (or the ticket)
// and then the request's success action when granted, its failure action otherwise.
class ShowAdWithResultCommand : public engine::di::Command {
public:
    ShowAdWithResultCommand(engine::di::Injector& injector, const RequestAd& data);
    void Execute() override;

private:
    RewardedModel& _rewarded;
    RequestAd _data;
};

}  // namespace campfire
