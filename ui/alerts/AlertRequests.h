#pragma once

#include <cstdint>
#include <string>

#include "ui/alerts/AlertRequest.h"

namespace engine {
class Image;
}

namespace campfire {

// The alert kinds' requests. Each is one small record; they share this header as the records of
// one document do.
class SoftCurrencyAlertRequest : public AlertRequest {};
class CheckInternetAlertRequest : public AlertRequest {};

// The crafting building that must be crafted first: the values of eCraftingType (0 Refined,
// 1 Items), kept as a number because the crafting subsystem sits above this one.
class UnlockCraftingAlertRequest : public AlertRequest {
public:
    static constexpr std::int32_t kRefined = 0;
    static constexpr std::int32_t kItems = 1;
    std::int32_t CraftingType = kRefined;
};

class UpgradeCampfireAlertRequest : public AlertRequest {
public:
    int CampfireLevel = 0;
};

class CustomTextAlertRequest : public AlertRequest {
public:
    std::string Text;
};

// The income per second of a resource before and after survivors were (un)assigned.
class ResourceAssignAlertRequest : public AlertRequest {
public:
    std::string ResourceIcon;  // sprite name
    double OldValue = 0;
    double CurrentValue = 0;
};
class ResourceUnassignAlertRequest : public ResourceAssignAlertRequest {};

}  // namespace campfire
