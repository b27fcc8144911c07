#pragma once

#include <string>
#include <vector>

#include "ui/assets/ObjectSet.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

// Authored object templates by enumeration member; first match wins.
template <class TEnum, class TObject = std::string>
class AssetsEnumObject {
public:
    std::vector<ObjectSet<TEnum, TObject>> Items;

    // The entry's object, or a default-made one (an empty id) when the member has none.
    const TObject& GetObject(TEnum key) const {
        for (const auto& item : Items)
            if (item.Type == key) return item.Obj;
        static const TObject none{};
        return none;
    }

    void ReadFields(JsonFieldReader& reader) { reader.Read("Items", Items); }
};

}  // namespace campfire
