#pragma once

namespace campfire {

// What the tutorial model needs of the offline progress above it (bound by shop/offline).
class ITutorialOfflineProgress {
public:
    virtual ~ITutorialOfflineProgress() = default;
    // The exit time written now: a game killed during the tutorial counts from its start.
    virtual void SaveLastExitDateTime() = 0;
    virtual bool IsOfflinePopupShowing() const = 0;
};

}  // namespace campfire
