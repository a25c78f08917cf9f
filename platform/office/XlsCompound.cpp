#include "platform/office/XlsCompound.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/office/XlsBytes.h"

namespace platform::office {

namespace {

constexpr std::array<unsigned char, 8> kSignature = {0xD0, 0xCF, 0x11, 0xE0,
                                                     0xA1, 0xB1, 0x1A, 0xE1};
constexpr std::uint32_t kLastSector = 0xFFFFFFFA;  // higher values end or mark a chain
constexpr std::uint32_t kFreeSector = 0xFFFFFFFF;
constexpr std::size_t kHeaderFatEntries = 109;
constexpr std::size_t kEntrySize = 128;
constexpr std::size_t kEntryNameBytes = 64;
constexpr unsigned char kStreamEntry = 2;
constexpr std::size_t kMiniSectorSize = 64;

// The header, the FAT and the directory's first sector: as far as libfreexl reads them.
class CompoundFile {
public:
    explicit CompoundFile(FileBytes bytes) : m_bytes(std::move(bytes)) {}

    std::optional<FileBytes> WorkbookStream() {
        if (!ReadHeader() || !ReadFat()) return std::nullopt;
        const std::optional<std::size_t> entry = WorkbookEntry();
        if (!entry) return std::nullopt;
        const std::uint32_t start = U32(m_bytes, *entry + 0x74);
        const std::size_t size = U32(m_bytes, *entry + 0x78);
        if (size == 0) return std::nullopt;
        return m_miniFatSectors > 0 && size <= m_miniCutoff ? MiniStreamPart(start, size)
                                                            : Stream(start, size);
    }

private:
    // libfreexl reads sectors of 512 or 4096 bytes only, into buffers of 4096.
    bool ReadHeader() {
        if (m_bytes.size() < 512 ||
            !std::equal(kSignature.begin(), kSignature.end(), m_bytes.begin()))
            return false;
        const unsigned shift = U16(m_bytes, 0x1E);
        if ((shift != 9 && shift != 12) || U16(m_bytes, 0x20) != 6) return false;
        m_sectorSize = std::size_t{1} << shift;
        m_miniCutoff = U32(m_bytes, 0x38);
        m_miniFatSectors = U32(m_bytes, 0x40);
        return true;
    }

    bool SectorInFile(std::uint32_t sector) const {
        return sector <= kLastSector &&
               (static_cast<std::size_t>(sector) + 2) * m_sectorSize <= m_bytes.size();
    }

    std::size_t SectorAt(std::uint32_t sector) const {
        return (static_cast<std::size_t>(sector) + 1) * m_sectorSize;
    }

    void AppendSector(std::uint32_t sector, FileBytes& to) const {
        const auto from = m_bytes.begin() + static_cast<std::ptrdiff_t>(SectorAt(sector));
        to.insert(to.end(), from, from + static_cast<std::ptrdiff_t>(m_sectorSize));
    }

    // The FAT's sectors, as many as the header counts: from the header's list, then from the
    // chain of further lists. libfreexl reads every listed sector of the header that is not
    // free, so the rest of the list must be.
    bool ReadFat() {
        const std::size_t count = U32(m_bytes, 0x2C);
        if (count == 0 || count > m_bytes.size() / m_sectorSize) return false;
        std::vector<std::uint32_t> sectors;
        for (std::size_t i = 0; i < kHeaderFatEntries; ++i) {
            const std::uint32_t sector = U32(m_bytes, 0x4C + 4 * i);
            if (i >= count && sector != kFreeSector) return false;
            if (i < count) sectors.push_back(sector);
        }
        const std::size_t perSector = m_sectorSize / 4 - 1;
        std::uint32_t next = U32(m_bytes, 0x44);
        for (std::size_t lists = 0; sectors.size() < count; ++lists) {
            if (!SectorInFile(next) || lists > count) return false;
            const std::size_t at = SectorAt(next);
            for (std::size_t i = 0; i < perSector && sectors.size() < count; ++i)
                sectors.push_back(U32(m_bytes, at + 4 * i));
            next = U32(m_bytes, at + 4 * perSector);
        }
        for (const std::uint32_t sector : sectors) {
            if (!SectorInFile(sector)) return false;
            AppendSector(sector, m_fat);
        }
        return true;
    }

    // A chain of exactly the sectors that hold `size` bytes, inside the file and the FAT and
    // free of loops: libfreexl reads a longer one past the stream's end.
    std::optional<FileBytes> Stream(std::uint32_t sector, std::size_t size) const {
        const std::size_t sectors = (size + m_sectorSize - 1) / m_sectorSize;
        if (sectors > m_bytes.size() / m_sectorSize) return std::nullopt;
        FileBytes stream;
        for (std::size_t count = 0; count < sectors; ++count) {
            if (!SectorInFile(sector) || static_cast<std::size_t>(sector) * 4 + 4 > m_fat.size())
                return std::nullopt;
            AppendSector(sector, stream);
            sector = U32(m_fat, static_cast<std::size_t>(sector) * 4);
        }
        if (sector <= kLastSector) return std::nullopt;
        stream.resize(size);
        return stream;
    }

    // libfreexl takes a short workbook stream as the first bytes of the root's mini stream,
    // whatever its own chain says: the stream is read only where the two agree.
    std::optional<FileBytes> MiniStreamPart(std::uint32_t start, std::size_t size) const {
        const std::size_t rootSize = U32(m_bytes, m_directoryAt + 0x78);
        if (EntryName(m_directoryAt) != u"Root Entry" || size > rootSize) return std::nullopt;
        std::optional<FileBytes> mini = Stream(U32(m_bytes, m_directoryAt + 0x74), rootSize);
        std::optional<FileBytes> miniFat =
            Stream(U32(m_bytes, 0x3C), m_miniFatSectors * m_sectorSize);
        if (!mini || !miniFat) return std::nullopt;
        std::uint32_t sector = start;
        for (std::size_t index = 0; index * kMiniSectorSize < size; ++index) {
            if (sector != index || index * 4 + 4 > miniFat->size()) return std::nullopt;
            sector = U32(*miniFat, index * 4);
        }
        if (sector <= kLastSector) return std::nullopt;
        mini->resize(size);
        return mini;
    }

    // The name as libfreexl compares it: the entry's UTF-16 text up to its first zero.
    std::optional<std::u16string> EntryName(std::size_t at) const {
        const std::size_t length = U16(m_bytes, at + 0x40);
        if (length > kEntryNameBytes || length % 2 != 0) return std::nullopt;
        std::u16string name;
        for (std::size_t i = 0; i < length / 2; ++i) {
            const auto unit = static_cast<char16_t>(U16(m_bytes, at + 2 * i));
            if (unit == 0) break;
            name += unit;
        }
        return name;
    }

    // libfreexl looks at the entries of the directory's first sector only, in order, and
    // takes the first one named as a workbook stream and the last root before it.
    std::optional<std::size_t> WorkbookEntry() {
        const std::uint32_t first = U32(m_bytes, 0x30);
        if (!SectorInFile(first)) return std::nullopt;
        m_directoryAt = SectorAt(first);
        for (std::size_t i = 0; i < m_sectorSize / kEntrySize; ++i) {
            const std::size_t at = m_directoryAt + i * kEntrySize;
            const std::optional<std::u16string> name = EntryName(at);
            if (!name) return std::nullopt;
            if (*name == u"Root Entry" && i != 0) return std::nullopt;
            if (*name != u"Workbook" && *name != u"Book") continue;
            if (m_bytes[at + 0x42] != kStreamEntry) return std::nullopt;
            return at;
        }
        return std::nullopt;
    }

    FileBytes m_bytes;
    std::size_t m_sectorSize = 512;
    std::size_t m_miniCutoff = 0;
    std::size_t m_miniFatSectors = 0;
    std::size_t m_directoryAt = 0;
    FileBytes m_fat;
};

}  // namespace

std::optional<FileBytes> ReadWorkbookStream(FileBytes file) {
    return CompoundFile(std::move(file)).WorkbookStream();
}

}  // namespace platform::office
