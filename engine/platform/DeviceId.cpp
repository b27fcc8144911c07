/*
 * Get returns the kept identifier if it is well formed; otherwise it makes one, tries to store it
 * and returns it either way. The check covers the whole file content, so even a trailing newline
 * gets the identifier replaced.
 */
#include "engine/platform/DeviceId.h"

#include <cstdint>
#include <random>

#include "engine/log/Log.h"
#include "engine/platform/FileSystem.h"

namespace engine::platform {

namespace {
constexpr std::size_t kDigits = 32;
constexpr const char* kFileName = "device_id";

std::string MakeId() {
    std::random_device device;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    id.reserve(kDigits);
    while (id.size() < kDigits) {
        std::uint32_t bits = device();
        // Each draw gives eight digits, lowest four bits first, so four draws fill the identifier;
        // a draw of 0x1f adds "f1000000".
        for (int i = 0; i < 8 && id.size() < kDigits; ++i, bits >>= 4) id += kHex[bits & 0xF];
    }
    return id;
}
}  // namespace

bool DeviceId::IsWellFormed(const std::string& id) {
    if (id.size() != kDigits) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string DeviceId::Get(const std::filesystem::path& dataRoot) {
    const auto file = dataRoot / kFileName;
    // A missing file and an unreadable one both give no value, so either leads to a new
    // identifier.
    if (auto kept = FileSystem::ReadWholeFile(file)) {
        if (IsWellFormed(*kept)) return *kept;
        engine::log::Warning("DEVICE :: '" + file.string() + "' holds no device identifier; a new one is made");
    }
    const std::string id = MakeId();
    // Not kept: the next run makes another one, which is all that can be done.
    if (!FileSystem::WriteFileAtomic(file, id)) engine::log::Warning("DEVICE :: the device identifier cannot be kept");
    return id;
}

}  // namespace engine::platform
