#pragma once

#include <vector>

#include "engine/di/View.h"

namespace campfire {

class AUIHideChecker;
class AUIHiderAnimation;
class AUIHiderFX;

// Shows a piece of UI while every one of its checkers allows it. The checkers are those on its
// own object and its children active when it wakes, in hierarchy order. Every report of a
// checker replays the show or hide (and its effect), also when nothing changed overall.
class UIHider : public engine::di::View {
public:
    AUIHiderAnimation* _animator = nullptr;
    AUIHiderFX* _fx = nullptr;
    std::vector<AUIHideChecker*> _filters;

    void FiltersUpdate();
    void SetVisibility(bool visible);
    bool IsShown() const { return _shown; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void InitFilters();
    bool _shown = true;
    bool _started = false;
};

}  // namespace campfire
