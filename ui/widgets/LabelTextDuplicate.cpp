/*
 * Compares the source with the last text copied, not with the target, so a target changed
 * elsewhere stays until the source changes or the component is enabled again.
 */
#include "ui/widgets/LabelTextDuplicate.h"

#include "engine/ui/Label.h"

namespace campfire {

void LabelTextDuplicate::Copy() {
    if (!_sourceText || !_targetText) return;
    _targetText->text = _sourceText->text;
    _copied = _sourceText->text;
    _hasCopied = true;
}

void LabelTextDuplicate::LateUpdate() {
    if (_sourceText && (!_hasCopied || _sourceText->text != _copied)) Copy();
}

}  // namespace campfire
