#pragma once

#include "engine/di/View.h"

namespace engine {
namespace anim {
class Animator;
}
class ComponentFields;
class Label;
class SceneObject;
}  // namespace engine

namespace campfire {

// The 3D model of a loot box being opened: its animator, its burst and the count of cards left.
// A box without an animator or its triggers still opens: the window does not wait on it.
class LootBoxRender : public engine::di::View {
public:
    static void ReadFields(LootBoxRender& c, const engine::ComponentFields& f);

    engine::anim::Animator* _animator = nullptr;
    engine::SceneObject* _particles = nullptr;
    engine::Label* _cardsCountText = nullptr;
    engine::SceneObject* _cardsCountHolder = nullptr;

    void SetCardsCount(int count);
    void PlayOpenAnimation();
    void PlayCardAnimation();
    void HideCardCount();

protected:
    // The figure's animator gets the controller its template names.
    void Inject(engine::di::Injector& injector) override;

private:
    void Fire(const char* trigger);
};

}  // namespace campfire
