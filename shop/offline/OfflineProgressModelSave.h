#pragma once

#include <optional>

#include "core/saves/ASaveData.h"
#include "core/saves/SaveDateTime.h"

namespace campfire {

class OfflineProgressModelSave : public ASaveData {
public:

    std::optional<SaveDateTime> LastExitTime;  // none on a fresh record: no time away

    template <class V>
    void Visit(V& v) {
        v("exit", LastExitTime);
        ASaveData::Visit(v);
    }
};

}  // namespace campfire
