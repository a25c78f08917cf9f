#include "platform/base/modules/ElfSection.h"

#include <elf.h>
#include <link.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace platform {

namespace {

using Header = ElfW(Ehdr);
using SectionHeader = ElfW(Shdr);

#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr unsigned char kByteOrder = ELFDATA2LSB;
#else
constexpr unsigned char kByteOrder = ELFDATA2MSB;
#endif
constexpr unsigned char kClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;

// Reads exactly `length` bytes at `offset`.
bool ReadAt(int fd, std::uint64_t offset, void* buffer, std::size_t length) {
    auto* bytes = static_cast<char*>(buffer);
    while (length > 0) {
        const ssize_t n = ::pread(fd, bytes, length, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        offset += static_cast<std::uint64_t>(n);
        length -= static_cast<std::size_t>(n);
    }
    return true;
}

bool IsNativeElf(const Header& header) {
    return std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 &&
           header.e_ident[EI_CLASS] == kClass && header.e_ident[EI_DATA] == kByteOrder &&
           header.e_shentsize == sizeof(SectionHeader);
}

std::optional<std::string> ReadBytes(int fd, const SectionHeader& section, std::size_t limit) {
    if (section.sh_type == SHT_NOBITS || section.sh_size > limit) return std::nullopt;
    std::string bytes(section.sh_size, '\0');
    if (!ReadAt(fd, section.sh_offset, bytes.data(), bytes.size())) return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<std::string> ReadElfSection(int fd, std::string_view name, std::size_t limit) {
    Header header{};
    if (!ReadAt(fd, 0, &header, sizeof header) || !IsNativeElf(header)) return std::nullopt;

    // Files with very many sections keep the true count and string-table index
    // in the first section header.
    SectionHeader first{};
    if (header.e_shoff == 0 || !ReadAt(fd, header.e_shoff, &first, sizeof first))
        return std::nullopt;
    const std::uint64_t count = header.e_shnum != 0 ? header.e_shnum : first.sh_size;
    const std::uint64_t namesIndex =
        header.e_shstrndx != SHN_XINDEX ? header.e_shstrndx : first.sh_link;
    constexpr std::uint64_t kMostSections = 1u << 20;
    if (count == 0 || count > kMostSections || namesIndex >= count) return std::nullopt;

    std::vector<SectionHeader> sections(count);
    if (!ReadAt(fd, header.e_shoff, sections.data(), count * sizeof(SectionHeader)))
        return std::nullopt;
    constexpr std::size_t kMostNameBytes = 1u << 24;
    const auto names = ReadBytes(fd, sections[namesIndex], kMostNameBytes);
    if (!names) return std::nullopt;
    for (const SectionHeader& section : sections) {
        if (section.sh_name >= names->size()) continue;
        if (std::string_view(names->c_str() + section.sh_name) == name)
            return ReadBytes(fd, section, limit);
    }
    return std::nullopt;
}

}  // namespace platform
