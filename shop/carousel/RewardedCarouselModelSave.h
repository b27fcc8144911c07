#pragma once

#include "core/saves/ASaveData.h"

namespace campfire {

class RewardedCarouselModelSave : public ASaveData {
public:

    double Cooldown = 0.0;  // seconds until the next bonus is offered

    template <class V>
    void Visit(V& v) {
        v("cd", Cooldown);
        ASaveData::Visit(v);
    }
};

}  // namespace campfire
