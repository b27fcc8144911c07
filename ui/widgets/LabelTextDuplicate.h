#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace campfire {

// Mirrors the text of one label into another whenever the first changes (checked each frame
// while enabled, and once when enabled).
class LabelTextDuplicate : public engine::Component {
public:
    engine::Label* _sourceText = nullptr;
    engine::Label* _targetText = nullptr;

    void Copy();

protected:
    void OnEnable() override { Copy(); }
    void LateUpdate() override;

private:
    std::string _copied;
    bool _hasCopied = false;
};

}  // namespace campfire
