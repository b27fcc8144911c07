#include "core/analytics/AnalyticsBindings.h"

#include "core/analytics/AnalyticsModel.h"
#include "core/analytics/PrepareCloudAnalyticsCommand.h"
#include "core/analytics/PrepareSocialSdkCommand.h"
#include "core/analytics/SendStartAnalyticsCommand.h"
#include "core/contexts/GameBindings.h"
#include "engine/platform/LocalAnalyticsService.h"
#include "engine/platform/LocalAttributionClient.h"
#include "engine/platform/LocalSocialSdk.h"

namespace campfire {

void BindAnalytics(GameBindings& b) {
    b.SaveRecord<AnalyticsModelSave>(25);

    // The clients live as long as the process's bindings; the manager is the preload context's.
    b.Model<engine::platform::LocalAnalyticsService>();
    b.Model<engine::platform::LocalAttributionClient>();
    b.Model<engine::platform::LocalSocialSdk>();
    b.Model<AnalyticsModel>();  // 34 of the game context's models

    b.StartStep<PrepareCloudAnalyticsCommand>(eGameStartStep::PrepareCloudAnalytics);
    b.StartStep<SendStartAnalyticsCommand>(eGameStartStep::SendStartAnalytics);
    b.StartStep<PrepareSocialSdkCommand>(eGameStartStep::PrepareSocialSdk);
}

}  // namespace campfire
