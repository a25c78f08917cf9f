#include "platform/office/XlsRecords.h"

#include <algorithm>
#include <array>
#include <bit>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace platform::office {

namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::array<unsigned char, 8> kSignature = {0xD0, 0xCF, 0x11, 0xE0,
                                                     0xA1, 0xB1, 0x1A, 0xE1};
constexpr std::uint32_t kLastSector = 0xFFFFFFFA;  // higher values end or mark a chain
constexpr std::size_t kHeaderFatEntries = 109;
constexpr std::size_t kDirectoryEntrySize = 128;
constexpr unsigned char kStreamEntry = 2;

constexpr std::uint16_t kBof = 0x0809;
constexpr std::uint16_t kEof = 0x000A;
constexpr std::uint16_t kBoundSheet = 0x0085;
constexpr std::uint16_t kNumber = 0x0203;
constexpr std::uint16_t kRk = 0x027E;
constexpr std::uint16_t kMulRk = 0x00BD;
constexpr std::uint16_t kBoolErr = 0x0205;
constexpr std::uint16_t kDimensions = 0x0200;
// The dimensions record of the oldest format, which libfreexl takes in every stream.
constexpr std::uint16_t kOldDimensions = 0x0000;

std::uint16_t U16(const Bytes& bytes, std::size_t at) {
    return at + 2 <= bytes.size() ? static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8) : 0;
}

std::uint32_t U32(const Bytes& bytes, std::size_t at) {
    return at + 4 <= bytes.size() ? static_cast<std::uint32_t>(U16(bytes, at)) |
                                        static_cast<std::uint32_t>(U16(bytes, at + 2)) << 16
                                  : 0;
}

double F64(const Bytes& bytes, std::size_t at) {
    const std::uint64_t bits = static_cast<std::uint64_t>(U32(bytes, at)) |
                               static_cast<std::uint64_t>(U32(bytes, at + 4)) << 32;
    return std::bit_cast<double>(bits);
}

// The compound file the binary workbook is stored in: its sectors, their chains and the
// streams of its directory.
class CompoundFile {
public:
    explicit CompoundFile(Bytes bytes) : m_bytes(std::move(bytes)) {}

    bool Open() {
        if (m_bytes.size() < 512 ||
            !std::equal(kSignature.begin(), kSignature.end(), m_bytes.begin()))
            return false;
        const unsigned shift = U16(m_bytes, 0x1E);
        const unsigned miniShift = U16(m_bytes, 0x20);
        if (shift < 7 || shift > 16 || miniShift > shift) return false;
        m_sectorSize = std::size_t{1} << shift;
        m_miniSectorSize = std::size_t{1} << miniShift;
        m_miniCutoff = U32(m_bytes, 0x38);
        if (!ReadFat()) return false;
        return Chain(U32(m_bytes, 0x30), m_directory) && Chain(U32(m_bytes, 0x3C), m_miniFat) &&
               RootStream();
    }

    // The stream of that name directly in the directory, or none.
    std::optional<Bytes> Stream(const std::u16string& name) const {
        for (std::size_t at = 0; at + kDirectoryEntrySize <= m_directory.size();
             at += kDirectoryEntrySize) {
            if (m_directory[at + 0x42] != kStreamEntry || EntryName(at) != name) continue;
            const std::uint32_t start = U32(m_directory, at + 0x74);
            const std::size_t size = U32(m_directory, at + 0x78);
            Bytes stream;
            const bool read = size < m_miniCutoff ? MiniChain(start, stream) : Chain(start, stream);
            if (!read || stream.size() < size) return std::nullopt;
            stream.resize(size);
            return stream;
        }
        return std::nullopt;
    }

private:
    std::u16string EntryName(std::size_t at) const {
        const std::size_t length = std::min<std::size_t>(U16(m_directory, at + 0x40), 64) / 2;
        std::u16string name;
        for (std::size_t i = 0; i + 1 < length; ++i)
            name += static_cast<char16_t>(U16(m_directory, at + 2 * i));
        return name;
    }

    bool SectorInFile(std::uint32_t sector) const {
        return (static_cast<std::size_t>(sector) + 2) * m_sectorSize <= m_bytes.size();
    }

    void AppendSector(std::uint32_t sector, Bytes& to) const {
        const auto from =
            m_bytes.begin() + static_cast<std::ptrdiff_t>((sector + 1) * m_sectorSize);
        to.insert(to.end(), from, from + static_cast<std::ptrdiff_t>(m_sectorSize));
    }

    std::uint32_t FatEntry(const Bytes& table, std::uint32_t index) const {
        return static_cast<std::size_t>(index) * 4 + 4 <= table.size() ? U32(table, index * 4)
                                                                       : kLastSector + 1;
    }

    // The sectors of the FAT, as many as the header counts: from the header's list, then from
    // the chain of further lists.
    bool ReadFat() {
        const std::size_t count = U32(m_bytes, 0x2C);
        if (count == 0 || count > m_bytes.size() / m_sectorSize) return false;
        std::vector<std::uint32_t> sectors;
        for (std::size_t i = 0; i < kHeaderFatEntries && sectors.size() < count; ++i)
            sectors.push_back(U32(m_bytes, 0x4C + 4 * i));
        const std::size_t perSector = m_sectorSize / 4 - 1;
        std::uint32_t next = U32(m_bytes, 0x44);
        while (sectors.size() < count) {
            if (next > kLastSector || !SectorInFile(next)) return false;
            const std::size_t at = (static_cast<std::size_t>(next) + 1) * m_sectorSize;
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

    // The sectors of a chain, in order; false for a chain that leaves the file or loops.
    bool Chain(std::uint32_t sector, Bytes& to) const {
        for (std::size_t count = 0; sector <= kLastSector; ++count) {
            if (!SectorInFile(sector) || count > m_fat.size() / 4) return false;
            AppendSector(sector, to);
            sector = FatEntry(m_fat, sector);
        }
        return true;
    }

    bool MiniChain(std::uint32_t sector, Bytes& to) const {
        for (std::size_t count = 0; sector <= kLastSector; ++count) {
            const std::size_t at = static_cast<std::size_t>(sector) * m_miniSectorSize;
            if (at + m_miniSectorSize > m_miniStream.size() || count > m_miniFat.size() / 4)
                return false;
            to.insert(to.end(), m_miniStream.begin() + static_cast<std::ptrdiff_t>(at),
                      m_miniStream.begin() + static_cast<std::ptrdiff_t>(at + m_miniSectorSize));
            sector = FatEntry(m_miniFat, sector);
        }
        return true;
    }

    // The root entry's stream holds the small streams.
    bool RootStream() {
        if (m_directory.size() < kDirectoryEntrySize) return false;
        return Chain(U32(m_directory, 0x74), m_miniStream);
    }

    Bytes m_bytes;
    std::size_t m_sectorSize = 512;
    std::size_t m_miniSectorSize = 64;
    std::size_t m_miniCutoff = 4096;
    Bytes m_fat;
    Bytes m_miniFat;
    Bytes m_directory;
    Bytes m_miniStream;
};

std::wstring ErrorText(unsigned code) {
    switch (code) {
        case 0x00:
            return L"#NULL!";
        case 0x07:
            return L"#DIV/0!";
        case 0x0F:
            return L"#VALUE!";
        case 0x17:
            return L"#REF!";
        case 0x1D:
            return L"#NAME?";
        case 0x24:
            return L"#NUM!";
        case 0x2A:
            return L"#N/A";
        default:
            return L"#ERROR";
    }
}

// An RK value: a 30-bit integer or the high bits of a double, either perhaps in hundredths.
double RkValue(std::uint32_t rk) {
    const double value =
        (rk & 2) != 0 ? static_cast<double>(static_cast<std::int32_t>(rk) >> 2)
                      : std::bit_cast<double>(static_cast<std::uint64_t>(rk & 0xFFFFFFFC) << 32);
    return (rk & 1) != 0 ? value / 100 : value;
}

// The cell records of the sheet whose BOF is at `offset`; those of a chart or another
// substream inside it aside. None for a damaged sheet, which libfreexl reads without a word
// while losing memory over it: one cut off before its EOF, or with a second dimensions record
// (a run of zero bytes is one of the old format's).
std::optional<StoredCells> SheetCells(const Bytes& stream, std::size_t offset) {
    StoredCells cells;
    int depth = 0;
    int dimensions = 0;
    for (std::size_t at = offset; at + 4 <= stream.size();) {
        const std::uint16_t type = U16(stream, at);
        const std::size_t length = U16(stream, at + 2);
        const std::size_t data = at + 4;
        at = data + length;
        if (at > stream.size()) break;
        if (type == kBof) ++depth;
        if (type == kEof && --depth <= 0) return depth == 0 ? std::optional(cells) : std::nullopt;
        if (depth != 1) continue;
        if ((type == kDimensions || type == kOldDimensions) && ++dimensions > 1)
            return std::nullopt;
        const unsigned row = U16(stream, data);
        const unsigned column = U16(stream, data + 2);
        if (type == kNumber && length >= 14) {
            cells[{row, column}] = {StoredCell::Number, F64(stream, data + 6), {}};
        } else if (type == kRk && length >= 10) {
            cells[{row, column}] = {StoredCell::Number, RkValue(U32(stream, data + 6)), {}};
        } else if (type == kBoolErr && length >= 8) {
            const bool error = stream[data + 7] != 0;
            cells[{row, column}] = {error ? StoredCell::Error : StoredCell::Boolean, 0.0,
                                    error ? ErrorText(stream[data + 6]) : std::wstring()};
        } else if (type == kMulRk && length >= 6) {
            const std::size_t count = (length - 6) / 6;
            for (std::size_t i = 0; i < count; ++i)
                cells[{row, column + static_cast<unsigned>(i)}] = {
                    StoredCell::Number, RkValue(U32(stream, data + 4 + 6 * i + 2)), {}};
        }
    }
    return std::nullopt;
}

std::optional<Bytes> FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

std::optional<std::vector<StoredCells>> ReadStoredCells(const std::filesystem::path& path) {
    std::optional<Bytes> bytes = FileBytes(path);
    if (!bytes) return std::nullopt;
    CompoundFile file(std::move(*bytes));
    if (!file.Open()) return std::nullopt;
    std::optional<Bytes> stream = file.Stream(u"Workbook");
    if (!stream) stream = file.Stream(u"Book");
    if (!stream) return std::nullopt;
    std::vector<StoredCells> sheets;
    for (std::size_t at = 0; at + 4 <= stream->size();) {
        const std::uint16_t type = U16(*stream, at);
        const std::size_t length = U16(*stream, at + 2);
        if (type == kBoundSheet) {
            std::optional<StoredCells> cells = SheetCells(*stream, U32(*stream, at + 4));
            if (!cells) return std::nullopt;
            sheets.push_back(std::move(*cells));
        }
        if (type == kEof) return sheets;
        at += 4 + length;
    }
    return std::nullopt;
}

}  // namespace platform::office
