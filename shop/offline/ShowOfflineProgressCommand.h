#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class OfflineProgressModel;

// From here on a regained focus may count time away again.
class ShowOfflineProgressCommand : public engine::di::Command {
public:
    explicit ShowOfflineProgressCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    OfflineProgressModel& _offline;
};

}  // namespace campfire
