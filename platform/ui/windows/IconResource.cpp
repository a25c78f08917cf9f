#include "platform/ui/windows/IconResource.h"

#include <cstddef>
#include <cstdint>

#include "platform/base/modules/BinaryResources.h"

namespace {

struct Bytes {
    const unsigned char* data = nullptr;
    std::size_t size = 0;

    std::uint32_t Read(std::size_t at, int count) const {
        std::uint32_t value = 0;
        for (int i = count - 1; i >= 0; --i)
            value = (value << 8) | data[at + static_cast<std::size_t>(i)];
        return value;
    }
};

Bytes Resource(HINSTANCE module, LPCWSTR name, LPCWSTR type) {
    HRSRC resource = FindResourceW(module, name, type);
    if (resource == nullptr) return {};
    return {static_cast<const unsigned char*>(LockResource(LoadResource(module, resource))),
            SizeofResource(module, resource)};
}

// The id of the group's entry of that size: entries are 14 bytes after a 6-byte head.
int EntryOf(const Bytes& group, int width, int height) {
    if (group.data == nullptr || group.size < 6) return -1;
    const std::size_t count = group.Read(4, 2);
    for (std::size_t i = 0; i < count && 6 + (i + 1) * 14 <= group.size; ++i) {
        const std::size_t at = 6 + i * 14;
        const int w = group.data[at] == 0 ? 256 : group.data[at];
        const int h = group.data[at + 1] == 0 ? 256 : group.data[at + 1];
        if (width == 0 || (w == width && h == height))
            return static_cast<int>(group.Read(at + 12, 2));
    }
    return -1;
}

}  // namespace

HICON LoadIconImage(HINSTANCE module, LPCWSTR name, int width, int height) {
    const int id = EntryOf(Resource(module, name, RT_GROUP_ICON), width, height);
    if (id < 0) return nullptr;
    const Bytes image = Resource(module, MAKEINTRESOURCEW(id), RT_ICON);
    if (image.data == nullptr || image.size < 40 || image.Read(0, 4) < 40) return nullptr;
    const int w = static_cast<int>(static_cast<std::int32_t>(image.Read(4, 4)));
    const int h = static_cast<int>(static_cast<std::int32_t>(image.Read(8, 4))) / 2;
    if (w <= 0 || h <= 0 || w > 256 || h > 256 || image.Read(14, 2) != 32) return nullptr;
    const std::size_t start = image.Read(0, 4);
    const std::size_t stride = static_cast<std::size_t>(w) * 4;
    if (image.size < start + stride * static_cast<std::size_t>(h)) return nullptr;
    auto* icon = new KestIcon{w, h, {}};
    icon->pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int row = 0; row < h; ++row) {
        // Rows from the bottom, pixels as blue, green, red, alpha.
        const std::size_t line = start + stride * static_cast<std::size_t>(h - 1 - row);
        for (int x = 0; x < w; ++x) {
            const std::size_t at = line + static_cast<std::size_t>(x) * 4;
            icon->pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(w) +
                         static_cast<std::size_t>(x)] =
                image.data[at + 3] == 0
                    ? CLR_INVALID
                    : RGB(image.data[at + 2], image.data[at + 1], image.data[at]);
        }
    }
    return icon;
}

HICON LoadIconW(HINSTANCE module, LPCWSTR name) { return LoadIconImage(module, name, 32, 32); }
