/*
 * Writes the required level into the label, so 7 reads "LVL 7".
 */
#include "ui/alerts/UpgradeCampfireAlert.h"

#include <string>
#include "engine/ui/Label.h"

namespace campfire {

void UpgradeCampfireAlert::RefreshInfo() {
    if (_levelLabel && _data) _levelLabel->text = "LVL " + std::to_string(_data->CampfireLevel);
}

}  // namespace campfire
