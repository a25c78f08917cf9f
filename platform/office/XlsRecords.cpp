#include "platform/office/XlsRecords.h"

#include <bit>
#include <optional>
#include <string>

namespace platform::office {

namespace {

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

double F64(const FileBytes& bytes, std::size_t at) {
    const std::uint64_t bits = static_cast<std::uint64_t>(U32(bytes, at)) |
                               static_cast<std::uint64_t>(U32(bytes, at + 4)) << 32;
    return std::bit_cast<double>(bits);
}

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
std::optional<StoredCells> SheetCells(const FileBytes& stream, std::size_t offset) {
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

}  // namespace

std::optional<std::vector<StoredCells>> ReadStoredCells(const FileBytes& stream) {
    std::vector<StoredCells> sheets;
    for (std::size_t at = 0; at + 4 <= stream.size();) {
        const std::uint16_t type = U16(stream, at);
        const std::size_t length = U16(stream, at + 2);
        if (type == kBoundSheet) {
            std::optional<StoredCells> cells = SheetCells(stream, U32(stream, at + 4));
            if (!cells) return std::nullopt;
            sheets.push_back(std::move(*cells));
        }
        if (type == kEof) return sheets;
        at += 4 + length;
    }
    return std::nullopt;
}

}  // namespace platform::office
