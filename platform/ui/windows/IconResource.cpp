#include "platform/ui/windows/IconResource.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/base/modules/BinaryResources.h"
#include "platform/ui/windows/DibPixels.h"
#include "platform/ui/windows/StockIcons.h"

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

namespace {

// A width or height of 0 in the directory stands for 256.
int Extent(int given) { return given == 0 ? 256 : given; }

const KestIcon* LoadEntry(HINSTANCE module, const IconGroupEntry& entry) {
    HRSRC image = FindResourceW(module, MAKEINTRESOURCEW(entry.image), RT_ICON);
    std::optional<DibImage> pixels =
        ReadDib(Bytes(module, image), SizeofResource(module, image), Extent(entry.height), true);
    if (!pixels) return nullptr;
    return new KestIcon{pixels->width, pixels->height, std::move(pixels->pixels), {}};
}

std::vector<IconGroupEntry> GroupOf(HINSTANCE module, LPCWSTR name) {
    HRSRC group = FindResourceW(module, name, RT_GROUP_ICON);
    return ReadIconGroup(Bytes(module, group), SizeofResource(module, group));
}

}  // namespace

const KestIcon* LoadIconResource(HINSTANCE module, LPCWSTR name, int width) {
    const std::vector<IconGroupEntry> entries = GroupOf(module, name);
    if (entries.empty()) return nullptr;
    const auto found =
        std::find_if(entries.begin(), entries.end(),
                     [&](const IconGroupEntry& entry) { return Extent(entry.width) == width; });
    return LoadEntry(module, found != entries.end() ? *found : entries.front());
}

}  // namespace platform::ui

HICON LoadIconImage(HINSTANCE module, LPCWSTR name, int width, int height) {
    using platform::ui::IconGroupEntry;
    if (module == nullptr)
        if (HICON stock =
                platform::ui::StockIcon(name, width == 0 ? 32 : width, height == 0 ? 32 : height))
            return stock;
    const std::vector<IconGroupEntry> entries = platform::ui::GroupOf(module, name);
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const IconGroupEntry& e) {
        return width == 0 ||
               (platform::ui::Extent(e.width) == width && platform::ui::Extent(e.height) == height);
    });
    if (found == entries.end()) return nullptr;
    return const_cast<KestIcon*>(platform::ui::LoadEntry(module, *found));
}

HICON LoadIconW(HINSTANCE module, LPCWSTR name) { return LoadIconImage(module, name, 32, 32); }
