/*
 * Fixes the shared tab bar template to eStorageTab and adds no members.
 */
#pragma once

#include "ui/tabs/WindowNavBar.h"
#include "world/storagewindow/eStorageTab.h"

namespace campfire {

class StorageNavBar : public WindowNavBar<eStorageTab> {};

}  // namespace campfire
