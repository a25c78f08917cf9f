#include "platform/office/XlsBounds.h"

#include <cstdint>
#include <optional>

#include "platform/office/Workbook.h"

namespace platform::office {

namespace {

constexpr std::uint16_t kBof = 0x0809;
constexpr std::uint16_t kBiff8 = 0x0600;
constexpr std::uint16_t kBiff5 = 0x0500;
constexpr std::size_t kMaxRecord = 8224;

constexpr std::uint16_t kFormat = 0x041E;
constexpr std::uint16_t kLabel = 0x0204;
constexpr std::uint16_t kBoundSheet = 0x0085;
constexpr std::uint16_t kSst = 0x00FC;
constexpr std::uint16_t kContinue = 0x003C;
constexpr std::uint16_t kDimensions = 0x0200;
constexpr std::uint16_t kCellRecords[] = {0x0203, 0x027E, 0x0205, 0x0204, 0x00FD, 0x00BD};

constexpr unsigned char kWide = 0x01;
constexpr unsigned char kPhonetic = 0x04;
constexpr unsigned char kRich = 0x08;

struct Record {
    std::uint16_t type = 0;
    std::size_t data = 0;    // where its bytes begin in the stream
    std::size_t length = 0;  // how many
};

// A string of the format's wide kind at `at`: its flags, then the counts libfreexl skips.
struct StringHead {
    std::size_t chars = 0;  // where the characters begin
    std::size_t width = 1;
    std::size_t trailing = 0;  // the bytes of formatting runs and phonetics after them
    bool phonetic = false;
};

StringHead ReadStringHead(const FileBytes& stream, std::size_t at) {
    const unsigned char flags = stream[at];
    StringHead head{at + 1, (flags & kWide) != 0 ? 2u : 1u, 0, (flags & kPhonetic) != 0};
    std::size_t runs = 0;
    if (head.phonetic) head.chars += 4;
    if ((flags & kRich) != 0) {
        runs = U16(stream, head.chars);
        head.chars += 2;
    }
    head.trailing = runs * 4;
    return head;
}

bool Within(const Record& record, std::size_t end) { return end <= record.data + record.length; }

// A string of `count` characters after its flags at `at`, all inside the record.
bool WideStringFits(const FileBytes& stream, const Record& record, std::size_t at,
                    std::size_t count) {
    if (!Within(record, at + 1)) return false;
    const StringHead head = ReadStringHead(stream, at);
    return Within(record, head.chars) && Within(record, head.chars + count * head.width);
}

bool StringsFit(const FileBytes& stream, const Record& record, bool biff8) {
    const std::size_t at = record.data;
    switch (record.type) {
        case kFormat:
            return !biff8 || (Within(record, at + 4) &&
                              WideStringFits(stream, record, at + 4, U16(stream, at + 2)));
        case kLabel:
            if (!Within(record, at + 8)) return false;
            return biff8 ? WideStringFits(stream, record, at + 8, U16(stream, at + 6))
                         : Within(record, at + 8 + U16(stream, at + 6));
        case kBoundSheet: {
            if (!Within(record, at + 7)) return false;
            const std::size_t count = stream[at + 6];
            if (!biff8) return Within(record, at + 7 + count);
            return Within(record, at + 8) &&
                   Within(record, at + 8 + count * (stream[at + 7] != 0 ? 2 : 1));
        }
        default:
            return true;
    }
}

bool InsideTheSheet(const FileBytes& stream, const Record& record, bool biff8) {
    const std::size_t at = record.data;
    if (record.type == kDimensions) {
        const std::size_t rows = biff8 ? U32(stream, at + 4) : U16(stream, at + 2);
        const std::size_t columns = U16(stream, at + (biff8 ? 10 : 6));
        return Within(record, at + (biff8 ? 12 : 8)) && rows <= kMaxRows && columns <= kMaxColumns;
    }
    for (const std::uint16_t type : kCellRecords)
        if (record.type == type) return Within(record, at + 4) && U16(stream, at + 2) < kMaxColumns;
    return true;
}

// The shared strings as libfreexl reads them: from the table's record on through the
// continue records right after it, a string cut at a record's end going on in the next one
// after a flags byte of its own. It keeps one slot per string the table counts.
class SharedStrings {
public:
    explicit SharedStrings(const FileBytes& stream) : m_stream(stream) {}

    bool Start(const Record& record) {
        if (m_seen || !Within(record, record.data + 8)) return false;
        m_seen = true;
        m_open = true;
        m_left = U32(m_stream, record.data + 4);
        // Every string takes three bytes at least.
        return m_left <= m_stream.size() / 3 && Strings(record, record.data + 8);
    }

    bool Continue(const Record& record) {
        if (!m_open) return true;
        std::size_t at = record.data;
        if (m_cutChars > 0) {
            if (!Within(record, at + 1)) return false;
            const std::size_t width = (m_stream[at] & kWide) != 0 ? 2 : 1;
            at += 1 + m_cutChars * width;
            if (!Within(record, at)) return false;
            at += m_cutTrailing;
            m_cutChars = 0;
            --m_left;
        }
        return Strings(record, at);
    }

    void Close() { m_open = false; }

private:
    bool Strings(const Record& record, std::size_t at) {
        for (; m_left > 0; --m_left) {
            if (!Within(record, at + 1)) return true;  // the next record goes on
            if (!Within(record, at + 3)) return false;
            const std::size_t count = U16(m_stream, at);
            const StringHead head = ReadStringHead(m_stream, at + 2);
            // The phonetics' size is read as a half of its field: where they end is unknown.
            if (head.phonetic || !Within(record, head.chars)) return false;
            const std::size_t available = record.data + record.length - head.chars;
            if (count * head.width > available) {
                m_cutChars = count - available / head.width;
                m_cutTrailing = head.trailing;
                return true;
            }
            at = head.chars + count * head.width + head.trailing;
        }
        return true;
    }

    const FileBytes& m_stream;
    bool m_seen = false;
    bool m_open = false;
    std::size_t m_left = 0;
    std::size_t m_cutChars = 0;
    std::size_t m_cutTrailing = 0;
};

std::optional<Record> RecordAt(const FileBytes& stream, std::size_t at) {
    const Record record{U16(stream, at), at + 4, U16(stream, at + 2)};
    if (record.length > kMaxRecord || record.data + record.length > stream.size())
        return std::nullopt;
    return record;
}

}  // namespace

bool RecordsStayInBounds(const FileBytes& stream) {
    const std::optional<Record> bof = RecordAt(stream, 0);
    if (!bof || bof->type != kBof || bof->length < 2) return false;
    const std::uint16_t version = U16(stream, bof->data);
    if (version != kBiff8 && version != kBiff5) return false;
    const bool biff8 = version == kBiff8;
    SharedStrings shared(stream);
    for (std::size_t at = 0; at + 4 <= stream.size();) {
        const std::optional<Record> record = RecordAt(stream, at);
        if (!record || !StringsFit(stream, *record, biff8) ||
            !InsideTheSheet(stream, *record, biff8))
            return false;
        if (record->type == kSst) {
            if (!shared.Start(*record)) return false;
        } else if (record->type == kContinue) {
            if (!shared.Continue(*record)) return false;
        } else {
            shared.Close();
        }
        at = record->data + record->length;
    }
    return true;
}

}  // namespace platform::office
