#include "ui/alerts/CustomTextAlert.h"

#include <cctype>
#include "engine/ui/Label.h"

namespace campfire {

void CustomTextAlert::RefreshInfo() {
    if (!_textLabel || !_data) return;
    std::string text = _data->Text;
    for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    _textLabel->text = text;
}

}  // namespace campfire
