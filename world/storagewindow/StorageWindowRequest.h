/*
 * Window request holding a starting tab, preset to Resources so callers may leave it alone.
 */
#pragma once

#include "ui/windows/AWindowRequest.h"
#include "world/storagewindow/eStorageTab.h"

namespace campfire {

class StorageWindowRequest : public AWindowRequest {
public:
    eStorageTab StartTab = eStorageTab::Resources;
};

}  // namespace campfire
