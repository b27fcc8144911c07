#pragma once

#include "ui/windows/AWindowRequest.h"

namespace campfire {

// Opens the settings popup; no fields of its own.
class SettingsPopupRequest : public AWindowRequest {};

}  // namespace campfire
