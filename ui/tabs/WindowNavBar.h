#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/audio/AudioService.h"
#include "engine/assets/ComponentFields.h"
#include "engine/core/Event.h"
#include "engine/di/View.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/tabs/WindowTabButtonElements.h"

namespace campfire {

// A window's row of tab buttons over the tab kinds T. The bar has no notion of the current tab:
// the window says which tab to highlight and which are locked, and listens to OnClickButton.
// Init binds the buttons when the window opens, Clear unbinds them when it has closed.
template <class T>
class WindowNavBar : public engine::di::View {
public:
    engine::Event<T> OnClickButton;
    std::vector<WindowTabButtonElements<T>> tabs;
    engine::Color inactiveColor{0.6f, 0.65f, 0.75f, 1.f};

    // A template's tabs: "tab<i>Button", "tab<i>Select", "tab<i>Text" and "tab<i>Lock" for the
    // first `count` kinds, in their order.
    static void ReadTabs(WindowNavBar& bar, const engine::ComponentFields& f, int count) {
        bar.tabs.resize(static_cast<std::size_t>(count));  // fields resolve into the elements later: they must not move
        for (int i = 0; i < count; ++i) {
            const std::string k = "tab" + std::to_string(i);
            auto& tab = bar.tabs[static_cast<std::size_t>(i)];
            tab.tabType = static_cast<T>(i);
            f.ReadRef(k + "Button", tab.button);
            f.ReadObject(k + "Select", tab.select);
            f.ReadRef(k + "Text", tab.text);
            f.ReadObject(k + "Lock", tab.lockIcon);
        }
    }

    void Init() {
        for (const auto& tab : tabs) {
            _tabElementsDict[tab.tabType] = tab;
            if (!tab.button) continue;
            const T type = tab.tabType;
            _bound.push_back(tab.button->onClick.Subscribe([this, type] { OnClickTabButton(type); }));
        }
    }

    void OnClickTabButton(T tabType) {
        OnClickButton.Raise(tabType);
        if (_audio) _audio->PlaySound(eSoundType::UIDefaultTap);
    }

    void SetButtonActive(T tabType) {
        for (auto& [type, tab] : _tabElementsDict) {
            const bool active = type == tabType;
            const engine::Color tint = active ? engine::Color::White() : inactiveColor;
            if (tab.icon) tab.icon->color = tint;
            if (tab.text) tab.text->color = tint;
            if (tab.select) tab.select->SetActive(active);
        }
    }

    void SetLockedState(T tabType, bool state) {
        for (auto& tab : tabs) {
            if (tab.tabType != tabType) continue;
            if (!tab.lockIcon) return;
            tab.lockIcon->SetActive(state);
            if (tab.button) tab.button->SetInteractivity(!state);
            return;
        }
    }

    void Clear() {
        _bound.clear();
        _tabElementsDict.clear();
    }

protected:
    // None: silent, as without the audio module.
    void Inject(engine::di::Injector& injector) override { _audio = injector.TryGet<AudioService>(); }
    void OnDestroy() override { Clear(); }

private:
    std::map<T, WindowTabButtonElements<T>> _tabElementsDict;
    std::vector<engine::Subscription> _bound;
    AudioService* _audio = nullptr;
};

}  // namespace campfire
