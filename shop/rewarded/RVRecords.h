#pragma once

#include <string>

namespace campfire {

// What the rewarded-video service hands back to the game. Plain records, passed by value.

// The end of one load request for an ad unit.
struct RVLoadInfo {
    std::string AdUnitId;
    bool IsSuccess = false;
};

// The end of one show. The service fills the ad unit, the placement text and the two display
// flags; HasInternet and UsedAdTicket belong to the rewarded model.
struct RVDisplayInfo {
    std::string AdUnitId;
    std::string Placement;
    bool HasInternet = false;
    bool IsDisplayed = false;
    bool IsRewardGranted = false;
    bool UsedAdTicket = false;
};

// The revenue of one impression, as the ad network reported it.
struct RVRevenueInfo {
    std::string AdUnitIdentifier;
    std::string Currency;
    std::string NetworkName;
    double Value = 0.0;
    std::string Location;  // country code of the device
};

}  // namespace campfire
