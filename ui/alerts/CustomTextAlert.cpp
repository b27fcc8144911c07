/*
 * Writes the request's text, upper-cased, into the label; a missing label or request leaves it
 * unchanged.
 */
#include "ui/alerts/CustomTextAlert.h"

#include "base/format/TextFormatterExtensions.h"
#include "engine/ui/Label.h"

namespace campfire {

void CustomTextAlert::RefreshInfo() {
    if (!_textLabel || !_data) return;
    _textLabel->text = TextFormatterExtensions::exToUpper(_data->Text);
}

}  // namespace campfire
