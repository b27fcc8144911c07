#pragma once

#include "progression/tutorial/ATutorial.h"

namespace campfire {

// The first coin mission: the shop opened once and a coins offer taken.
class T11_ShopIntroduction : public TaggedTutorial<eTutorials::T11_ShopIntroduction> {
public:
    std::vector<std::unique_ptr<ATutorialStep>> Steps() override;
};

}  // namespace campfire
