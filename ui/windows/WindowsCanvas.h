#pragma once

#include "ui/windows/BaseWindowsCanvas.h"

namespace campfire {

// The layer of full windows.
class WindowsCanvas : public BaseWindowsCanvas {
public:
    eWindowType WindowType() const override { return eWindowType::Window; }
};

}  // namespace campfire
