#include "platform/ui/windows/IconResource.h"

#include <algorithm>
#include <cstdint>

#include "platform/base/modules/BinaryResources.h"
#include "platform/ui/windows/DibPixels.h"

namespace platform::ui {

namespace {

const unsigned char* Bytes(HINSTANCE module, HRSRC resource) {
    return static_cast<const unsigned char*>(LockResource(LoadResource(module, resource)));
}

unsigned Word(const unsigned char* at) { return at[0] | (static_cast<unsigned>(at[1]) << 8); }

DWORD Dword(const unsigned char* at) { return Word(at) | (static_cast<DWORD>(Word(at + 2)) << 16); }

}  // namespace

std::vector<IconGroupEntry> ReadIconGroup(const unsigned char* bytes, std::size_t size) {
    // A header of three words, then entries of 14 bytes: width, height, colours, reserved,
    // planes, bits, size, image id.
    constexpr std::size_t kHeader = 6;
    constexpr std::size_t kEntry = 14;
    if (bytes == nullptr || size < kHeader) return {};
    const unsigned count = Word(bytes + 4);
    if (size < kHeader + kEntry * count) return {};
    std::vector<IconGroupEntry> entries;
    for (unsigned index = 0; index < count; ++index) {
        const unsigned char* entry = bytes + kHeader + kEntry * index;
        entries.push_back({entry[0], entry[1], static_cast<int>(Word(entry + 6)), Dword(entry + 8),
                           static_cast<WORD>(Word(entry + 12))});
    }
    return entries;
}

const KestIcon* LoadIconResource(HINSTANCE module, LPCWSTR name, int width) {
    HRSRC group = FindResourceW(module, name, RT_GROUP_ICON);
    const std::vector<IconGroupEntry> entries =
        ReadIconGroup(Bytes(module, group), SizeofResource(module, group));
    if (entries.empty()) return nullptr;
    // A width of 0 in the directory stands for 256.
    auto widthOf = [](const IconGroupEntry& entry) { return entry.width == 0 ? 256 : entry.width; };
    const auto found =
        std::find_if(entries.begin(), entries.end(),
                     [&](const IconGroupEntry& entry) { return widthOf(entry) == width; });
    const IconGroupEntry& chosen = found != entries.end() ? *found : entries.front();
    HRSRC image = FindResourceW(module, MAKEINTRESOURCEW(chosen.image), RT_ICON);
    std::optional<DibImage> pixels = ReadDib(Bytes(module, image), SizeofResource(module, image),
                                             chosen.height == 0 ? 256 : chosen.height, true);
    if (!pixels) return nullptr;
    return new KestIcon{pixels->width, pixels->height, std::move(pixels->pixels)};
}

}  // namespace platform::ui
