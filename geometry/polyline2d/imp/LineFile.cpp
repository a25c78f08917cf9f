/*
 * Converts between a flat list of doubles and the byte layout of a line file. The writer builds
 * the entire content in memory before handing it over in one call; the reader loads the entire
 * file and checks count, size and tail before it decodes a value. Both use the same byte helpers
 * and tail builder, so a layout change has to suit both directions.
 */
#include "geometry/polyline2d/imp/LineFile.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "platform/base/files/WholeFile.h"

namespace kest::geometry {

namespace {

constexpr std::size_t kCountBytes = 4;
constexpr std::size_t kValueBytes = 8;

// Lowest byte first whatever the host's byte order: a count of 258 goes out as 2, 1, 0, 0.
void putLittle(std::string& out, std::uint64_t bits, std::size_t bytes) {
    for (std::size_t i = 0; i < bytes; ++i) out.push_back(static_cast<char>(bits >> (8 * i)));
}

// The step through unsigned char matters: where char is signed, a byte of 0x80 or more would
// otherwise sign-extend and set the higher bits too.
std::uint64_t getLittle(std::string_view in, std::size_t bytes) {
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < bytes; ++i) {
        bits |= static_cast<std::uint64_t>(static_cast<unsigned char>(in[i])) << (8 * i);
    }
    return bits;
}

std::string markFor(std::string_view mark, std::uint32_t count) {
    std::string tail(mark);
    putLittle(tail, count, kCountBytes);
    return tail;
}

}  // namespace

bool WriteLineFile(const char* path, std::size_t valuesPerRecord, const std::vector<double>& values,
                   std::string_view mark) {
    const std::size_t records = values.size() / valuesPerRecord;
    // The count is read back as a signed 32-bit number.
    if (path == nullptr ||
        records > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        return false;
    }
    const auto count = static_cast<std::uint32_t>(records);
    std::string bytes;
    bytes.reserve(kCountBytes + kValueBytes * values.size() + mark.size() + kCountBytes);
    putLittle(bytes, count, kCountBytes);
    for (const double value : values) {
        std::uint64_t bits = 0;
        // Copying the bit pattern, not converting the number, lets the value come back exactly.
        std::memcpy(&bits, &value, sizeof bits);
        putLittle(bytes, bits, kValueBytes);
    }
    if (!mark.empty()) bytes += markFor(mark, count);
    std::wstring error;
    return platform::ReplaceFile(path, bytes, error);
}

bool ReadLineFile(const char* path, std::size_t valuesPerRecord, std::vector<double>& values,
                  std::string_view mark) {
    if (path == nullptr) return false;
    std::string file;
    std::wstring error;
    if (!platform::ReadWholeFile(path, file, error) || file.size() < kCountBytes) return false;
    const std::string_view bytes(file);
    const auto count =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(getLittle(bytes, kCountBytes)));
    if (count < 0) return false;
    const std::size_t recordBytes = kValueBytes * valuesPerRecord;
    const std::string_view body = bytes.substr(kCountBytes);
    const auto records = static_cast<std::size_t>(count);
    // Dividing avoids a product that could overflow. With two values per record, a 40-byte body
    // has room for 40 / 16 = 2 records, so a count of 3 is refused.
    if (records > body.size() / recordBytes) return false;
    const std::string_view rest = body.substr(records * recordBytes);
    // An empty rest passes even when a mark is given, so unmarked files stay readable.
    if (!rest.empty() && (mark.empty() || rest != markFor(mark, static_cast<std::uint32_t>(count))))
        return false;
    std::vector<double> read;
    read.reserve(records * valuesPerRecord);
    for (std::size_t i = 0; i < records * valuesPerRecord; ++i) {
        const std::uint64_t bits = getLittle(body.substr(i * kValueBytes), kValueBytes);
        double value = 0.0;
        std::memcpy(&value, &bits, sizeof value);
        read.push_back(value);
    }
    values = std::move(read);
    return true;
}

}  // namespace kest::geometry
