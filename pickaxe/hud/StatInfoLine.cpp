/*
 * Shows one stat's value through PickaxeStatLine's formatting and passes clicks on its info button
 * to a callback, handing over the line itself so one callback can serve several lines.
 */
#include "pickaxe/hud/StatInfoLine.h"

#include "engine/assets/ComponentFields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "pickaxe/hud/PickaxeStatLine.h"
#include "ui/buttons/UIButtonComponent.h"

namespace campfire {

void StatInfoLine::ReadFields(const engine::ComponentFields& f) {
    f.ReadRef("_infoButton", _infoButton);
    f.Read("_stat", _stat);
    f.ReadRef("_value", _value);
    f.Read("_isPercentValue", _isPercentValue);
}

engine::RectTransform* StatInfoLine::ButtonOrigin() const {
    return _infoButton ? _infoButton->Object().GetComponent<engine::RectTransform>() : nullptr;
}

void StatInfoLine::SetData(float value) {
    if (_value) _value->text = PickaxeStatLine::FormatValue(_stat, value, _isPercentValue);
}

void StatInfoLine::OnEnable() {
    if (_infoButton)
        _click = _infoButton->OnClicked.Subscribe([this] {
            // The callback is looked up at click time, so it may be set before or after the line
            // is enabled; without one a click does nothing.
            if (_callback) _callback(*this);
        });
}

void StatInfoLine::OnDisable() { _click.Reset(); }

}  // namespace campfire
