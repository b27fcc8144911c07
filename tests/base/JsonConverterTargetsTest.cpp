/*
 * Pins down which field types each JSON converter accepts, entirely at compile time: a converter
 * that starts accepting or refusing another type breaks the build, not a test run.
 */
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/enums/eStorageItem.h"
#include "base/json/TryDate.h"
#include "base/json/TryDouble.h"
#include "base/json/TryEnum.h"
#include "base/json/TryFloat.h"
#include "base/json/TryFloatArray.h"
#include "base/json/TryInt.h"
#include "base/json/TryIntArray.h"
#include "base/json/TryLong.h"

namespace campfire {
namespace {

// Each converter serves exactly its own field type (JsonFieldReader::ReadWith refuses any other
// at compile time), so a 64-bit field cannot be read through the 32-bit converter by mistake.
TEST(JsonConverterTargets, EachConverterTakesExactlyItsFieldType) {
    // Neither widening nor narrowing counts as a match: the 32-bit converter refuses a 64-bit
    // field and the 64-bit one refuses a 32-bit field.
    static_assert(TryInt::CanConvert<std::int32_t>() && !TryInt::CanConvert<std::int64_t>() &&
                  !TryInt::CanConvert<float>() && !TryInt::CanConvert<bool>());
    static_assert(TryLong::CanConvert<std::int64_t>() && !TryLong::CanConvert<std::int32_t>());
    static_assert(TryFloat::CanConvert<float>() && !TryFloat::CanConvert<double>());
    static_assert(TryDouble::CanConvert<double>() && !TryDouble::CanConvert<float>());
    // List converters accept a vector, a C array or a std::array, as long as the element type is
    // exact. A single int32 field is refused, even though a single JSON number can be read into a
    // list.
    static_assert(TryIntArray::CanConvert<std::vector<std::int32_t>>() && TryIntArray::CanConvert<std::int32_t[3]>() &&
                  TryIntArray::CanConvert<std::array<std::int32_t, 2>>() && !TryIntArray::CanConvert<std::int32_t>() &&
                  !TryIntArray::CanConvert<std::vector<std::int64_t>>() && !TryIntArray::CanConvert<std::vector<float>>());
    static_assert(TryFloatArray::CanConvert<std::vector<float>>() && TryFloatArray::CanConvert<float[2]>() &&
                  !TryFloatArray::CanConvert<std::vector<double>>());
    // An enum converter is tied to its own enum and does not take a plain int.
    static_assert(TryEnum<eStorageItem>::CanConvert<eStorageItem>() && !TryEnum<eStorageItem>::CanConvert<int>());
    static_assert(TryDate::CanConvert<DateTime>() && !TryDate::CanConvert<std::string>());
    SUCCEED();
}

}  // namespace
}  // namespace campfire
