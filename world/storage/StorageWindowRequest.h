/*
 * Carries the tab to start on, which is Resources unless the caller sets another.
 */
#pragma once

#include "ui/windows/AWindowRequest.h"
#include "world/storage/eStorageTab.h"

namespace campfire {

class StorageWindowRequest : public AWindowRequest {
public:
    eStorageTab StartTab = eStorageTab::Resources;
};

}  // namespace campfire
