/*
 * Fills an icon and two income labels from the request each time the base alert refreshes its
 * data, leaving out any widget that is not wired.
 */
#pragma once

#include "ui/alerts/ABasicAlert.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "base/format/TextFormatterExtensions.h"

namespace campfire {

// A resource's icon and its income per second before and after.
template <class T>
class AResourceIncomeAlert : public ABasicAlert<T> {
public:
    engine::Image* resourceImage = nullptr;
    engine::Label* prevValueText = nullptr;
    engine::Label* nextValueText = nullptr;

protected:
    void RefreshInfo() override {
        if (!this->_data) return;
        // An empty icon name keeps the sprite the image already has, so a request without an icon
        // does not blank it.
        if (resourceImage && !this->_data->ResourceIcon.empty()) resourceImage->sprite = this->_data->ResourceIcon;
        if (prevValueText) prevValueText->text = TextFormatterExtensions::exToIdleIncome(this->_data->OldValue, 1, 1);
        if (nextValueText) nextValueText->text = TextFormatterExtensions::exToIdleIncome(this->_data->CurrentValue, 1, 1);
    }
};

}  // namespace campfire
