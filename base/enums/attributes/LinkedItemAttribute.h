#pragma once

namespace campfire {

// The pickaxe item a member stands for. TItem is the pickaxe items enumeration (ePickaxeItems,
// base/enums/ePickaxeItems.h); no member carries one yet.
template <class TItem>
struct LinkedItemAttribute {
    TItem Item{};
};

}  // namespace campfire
