/*
 * Declares the concrete alerts, each bound to one request type through ABasicAlert, which runs the
 * timing and animation. A class adds only the widget pointers it fills and a RefreshInfo that
 * fills them; the two without labels of their own add nothing.
 */
#pragma once

#include "ui/alerts/ABasicAlert.h"
#include "ui/alerts/AlertRequests.h"

namespace engine {
// Only pointers to these are held here, so forward declarations are enough.
class Image;
class Label;
}  // namespace engine

namespace campfire {

// The alert kinds: each fills its labels from its request; the rest is authored in its template.
class SoftCurrencyAlert : public ABasicAlert<SoftCurrencyAlertRequest> {};
class CheckInternetAlert : public ABasicAlert<CheckInternetAlertRequest> {};

class UnlockCraftingAlert : public ABasicAlert<UnlockCraftingAlertRequest> {
public:
    static constexpr const char* REFINERY = "REFINERY";
    static constexpr const char* WORKSHOP = "WORKSHOP";
    // Static and free of widgets, so the wording can be had without an alert object.
    static std::string TextFor(std::int32_t craftingType);
    engine::Label* _alertText = nullptr;

protected:
    void RefreshInfo() override;
};

class UpgradeCampfireAlert : public ABasicAlert<UpgradeCampfireAlertRequest> {
public:
    engine::Label* _levelLabel = nullptr;

protected:
    void RefreshInfo() override;
};

class CustomTextAlert : public ABasicAlert<CustomTextAlertRequest> {
public:
    engine::Label* _textLabel = nullptr;

protected:
    void RefreshInfo() override;
};

// Shared by the two income alerts. RefreshInfo is defined in the .cpp, which instantiates it for
// their request types.
template <class T>
class AResourceIncomeAlert : public ABasicAlert<T> {
public:
    engine::Image* resourceImage = nullptr;
    engine::Label* prevValueText = nullptr;
    engine::Label* nextValueText = nullptr;

protected:
    void RefreshInfo() override;
};

// The two kinds look alike but have different request types, hence different AlertType values, so
// both can be on screen at once.
class ResourceAssignAlert : public AResourceIncomeAlert<ResourceAssignAlertRequest> {};
class ResourceUnassignAlert : public AResourceIncomeAlert<ResourceUnassignAlertRequest> {};

}  // namespace campfire
