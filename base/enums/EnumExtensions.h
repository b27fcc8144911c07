#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "base/constants/Scenes.h"
#include "base/enums/EnumAttributeTable.h"
#include "base/enums/EnumInfo.h"
#include "base/enums/attributes/ItemDescriptionAttribute.h"
#include "base/enums/attributes/ItemNameAttribute.h"
#include "base/enums/attributes/ItemSoundAttribute.h"
#include "base/enums/attributes/LinkUnitObjectsAttribute.h"
#include "base/enums/attributes/LinkedTypeAttribute.h"
#include "base/enums/attributes/MapLinkAttribute.h"
#include "base/enums/attributes/MultiStageAnimSequenceAttribute.h"
#include "base/enums/eGameMaps.h"
#include "base/enums/eTutorials.h"

namespace campfire {

// Readers of the data hung on enumeration members (EnumAttributeTable) and on classes.
// A value that is not a named member carries nothing, so every reader gives its default.
class EnumExtensions {
public:
    EnumExtensions() = delete;

    // The first annotation of kind Attr on the member, or nullptr.
    template <class Attr, ReflectedEnum E>
    static const Attr* GetAttribute(E value) {
        if (!EnumInfo<E>::IsMember(value)) return nullptr;
        for (const auto& entry : EnumAttributeTable<E, Attr>::kEntries)
            if (entry.member == value) return &entry.attribute;
        return nullptr;
    }

    template <ReflectedEnum E>
    static std::string_view exGetName(E value) {
        const auto* attribute = GetAttribute<ItemNameAttribute>(value);
        return attribute ? attribute->Text : std::string_view{};
    }

    template <ReflectedEnum E>
    static std::string_view exGetDescription(E value) {
        const auto* attribute = GetAttribute<ItemDescriptionAttribute>(value);
        return attribute ? attribute->Text : std::string_view{};
    }

    // The eSoundType value, or -1 when the member has no sound.
    template <ReflectedEnum E>
    static std::int32_t exGetItemSound(E value) {
        const auto* attribute = GetAttribute<ItemSoundAttribute>(value);
        return attribute ? attribute->Sound : -1;
    }

    // The linked class's type name; empty when there is none.
    template <ReflectedEnum E>
    static std::string_view GetLinkedType(E value) {
        const auto* attribute = GetAttribute<LinkedTypeAttribute>(value);
        return attribute ? attribute->Type : std::string_view{};
    }

    // The linked unit objects; members without a link share one empty array.
    template <class TObject, ReflectedEnum E>
    static std::span<const TObject> exGetLinkedObjects(E value) {
        const auto* attribute = GetAttribute<LinkUnitObjectsAttribute<TObject>>(value);
        if (attribute) return attribute->Objects;
        static const std::vector<TObject> emptyObjects;
        return emptyObjects;
    }

    static Constants::Scenes::Maps exGetMapScene(eGameMaps value) {
        const auto* attribute = GetAttribute<MapLinkAttribute>(value);
        return attribute ? attribute->Map : Constants::Scenes::Maps::Map_1;
    }

    // A class carries its tutorial id as `static constexpr eTutorials kTutorialID`.
    template <class T>
    static constexpr eTutorials exGetTutorialID() {
        if constexpr (requires { T::kTutorialID; })
            return static_cast<eTutorials>(T::kTutorialID);
        else
            return eTutorials::Undefined;
    }

    // (found, end delay) of a multi-stage animation member.
    template <ReflectedEnum E>
    static std::pair<bool, float> exGetAnimationData(E value) {
        const auto* attribute = GetAttribute<MultiStageAnimSequenceAttribute>(value);
        return attribute ? std::pair{true, attribute->EndDelay} : std::pair{false, 0.f};
    }
};

}  // namespace campfire
