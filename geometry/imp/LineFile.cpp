/*
 * Packs doubles and a leading record count into bytes, and unpacks them again, carrying each value
 * as its 64-bit pattern so that it comes back bit for bit. Both directions build the layout by
 * shifting, so it does not depend on the byte order of the machine. The record width is not
 * stored: a reader must pass the same valuesPerRecord as the writer did.
 */
#include "geometry/imp/LineFile.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>

namespace kest::geometry {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

void putLittle(std::uint64_t bits, int bytes, unsigned char* out) {
    for (int i = 0; i < bytes; ++i) out[i] = static_cast<unsigned char>(bits >> (8 * i));
}

std::uint64_t getLittle(const unsigned char* in, int bytes) {
    std::uint64_t bits = 0;
    // The cast comes before the shift because a plain byte is promoted only to int, too narrow for
    // shifts up to 56. Bytes 02 01 give 0x0102, that is 258.
    for (int i = 0; i < bytes; ++i) bits |= static_cast<std::uint64_t>(in[i]) << (8 * i);
    return bits;
}

}  // namespace

bool WriteLineFile(const char* path, std::size_t valuesPerRecord,
                   const std::vector<double>& values) {
    // valuesPerRecord must not be zero, and the list must hold whole records: 6 values at 3 per
    // record store the count 2.
    const std::size_t records = values.size() / valuesPerRecord;
    // Tested before the open, because mode "wb" empties an existing file at once.
    if (records > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) return false;
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) return false;
    std::vector<unsigned char> bytes(4 + 8 * values.size());
    putLittle(static_cast<std::uint32_t>(records), 4, bytes.data());
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &values[i], sizeof bits);
        putLittle(bits, 8, bytes.data() + 4 + 8 * i);
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Buffered data reaches the disk only at the close, so its failure counts too.
    const bool closed = std::fclose(file) == 0;
    return written && closed;
}

bool ReadLineFile(const char* path, std::size_t valuesPerRecord, std::vector<double>& values) {
    const File file(std::fopen(path, "rb"));
    if (!file) return false;
    unsigned char head[4];
    if (std::fread(head, 1, sizeof head, file.get()) != sizeof head) return false;
    // Going through the unsigned type keeps the sign bit: FF FF FF FF becomes -1 and is refused
    // below.
    const auto count = static_cast<std::int32_t>(static_cast<std::uint32_t>(getLittle(head, 4)));
    if (count < 0) return false;
    std::vector<double> read;
    std::vector<unsigned char> record(8 * valuesPerRecord);
    for (std::int32_t k = 0; k < count; ++k) {
        if (std::fread(record.data(), 1, record.size(), file.get()) != record.size()) return false;
        for (std::size_t i = 0; i < valuesPerRecord; ++i) {
            const std::uint64_t bits = getLittle(record.data() + 8 * i, 8);
            double value = 0.0;
            std::memcpy(&value, &bits, sizeof value);
            read.push_back(value);
        }
    }
    values = std::move(read);
    return true;
}

}  // namespace kest::geometry
