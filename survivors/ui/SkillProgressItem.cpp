/*
 * Shows an ability value either as a pair, now and after the next level, or alone once there is no
 * next level. Both methods set the visibility of the arrow and the second label, so a line can
 * switch between the two looks in either direction.
 */
#include "survivors/ui/SkillProgressItem.h"

#include <string>

#include "base/format/TextFormatterExtensions.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

namespace campfire {

std::string SkillProgressItem::Format(double value, bool isShortFormat, int digits, bool showTime) {
    // The short form ignores showTime: the "s" suffix is added only to the dot format.
    if (isShortFormat) return TextFormatterExtensions::exToIdleFormat(value, digits, 1);
    return TextFormatterExtensions::exDotFormat(value, digits) + (showTime ? "s" : "");
}

void SkillProgressItem::UpdateData(double current, double next, bool isShortFormat, int digits, bool showTime) {
    if (arrow) arrow->SetActive(true);
    if (currentText) currentText->text = Format(current, isShortFormat, digits, showTime);
    if (nextText) {
        // SetToMaxLevel may have hidden this label for the ability shown before, so it is switched
        // back on.
        nextText->Object().SetActive(true);
        nextText->text = Format(next, isShortFormat, digits, showTime);
    }
}

void SkillProgressItem::SetToMaxLevel(double current, bool isShortFormat, int digits, bool showTime) {
    if (arrow) arrow->SetActive(false);
    if (currentText) currentText->text = Format(current, isShortFormat, digits, showTime);
    if (nextText) nextText->Object().SetActive(false);
}

}  // namespace campfire
