/*
 * Binds the generic window navigation bar to the storage tabs.
 */
#pragma once

#include "ui/tabs/WindowNavBar.h"
#include "world/storage/eStorageTab.h"

namespace campfire {

class StorageNavBar : public WindowNavBar<eStorageTab> {};

}  // namespace campfire
