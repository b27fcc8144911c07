#pragma once

namespace campfire::Constants::Gameplay {

// Survivors that may work one raw resource at a time.
inline constexpr int MaxSurvivorsResourceAssignNumber = 4;
inline constexpr float SpeedUpCoefficient = 0.75f;

// Campfire levels at which features open (open when the level is at least the value).
inline constexpr int PickaxeUnlockCampfireLevel = 3;
inline constexpr int CalendarShopUnlockCampfireLevel = 4;
inline constexpr int ProcessingTimeAbilityUnlockLevel = 3;

}  // namespace campfire::Constants::Gameplay
