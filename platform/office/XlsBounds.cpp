#include "platform/office/XlsBounds.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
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
constexpr std::uint16_t kEof = 0x000A;
constexpr std::uint16_t kDimensions = 0x0200;
// The oldest format's dimensions record. libfreexl takes it for one in some places and not
// in others, so none is sound in a later format's stream; with no bytes it ends
// libfreexl's walk of the stream.
constexpr std::uint16_t kOldDimensions = 0x0000;
constexpr std::uint16_t kMulRk = 0x00BD;
constexpr std::uint16_t kCellRecords[] = {0x0203, 0x027E, 0x0205, 0x0204, 0x00FD, kMulRk};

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

bool IsCell(const Record& record) {
    return std::find(std::begin(kCellRecords), std::end(kCellRecords), record.type) !=
           std::end(kCellRecords);
}

bool InsideTheSheet(const FileBytes& stream, const Record& record, bool biff8) {
    const std::size_t at = record.data;
    if (record.type == kDimensions) {
        const std::size_t rows = biff8 ? U32(stream, at + 4) : U16(stream, at + 2);
        const std::size_t columns = U16(stream, at + (biff8 ? 10 : 6));
        return Within(record, at + (biff8 ? 12 : 8)) && rows <= kMaxRows && columns <= kMaxColumns;
    }
    return !IsCell(record) || (Within(record, at + 4) && U16(stream, at + 2) < kMaxColumns);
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

// The sheets as libfreexl sizes and fills them. Each dimensions record sizes the sheet whose
// BOF came last after an EOF, and at the end of its walk every sheet it has not met takes
// the size of that one again, losing the cells made before. A cell outside that sheet's size
// (or outside any sheet) fails the walk and loses its text. So every listed sheet must be
// met, with one dimensions record of its own, and every cell after it must lie inside it.
class SheetSizes {
public:
    SheetSizes(const FileBytes& stream, bool biff8) : m_stream(stream), m_biff8(biff8) {}

    void List(const Record& sheet) { m_sizes[U32(m_stream, sheet.data)]; }

    void Take(const Record& record) {
        if (record.type == kBof && m_afterEof) {
            const auto sheet = m_sizes.find(record.data - 4);
            m_active = sheet != m_sizes.end() ? &sheet->second : nullptr;
            if (m_active != nullptr) ++m_met;
        }
        m_afterEof = record.type == kEof;
        if (record.type == kDimensions) {
            if (m_active == nullptr) return;
            const bool biff8 = m_biff8;  // a row index of 32 bits
            ++m_active->records;
            m_active->rows =
                biff8 ? U32(m_stream, record.data + 4) : U16(m_stream, record.data + 2);
            m_active->columns = U16(m_stream, record.data + (biff8 ? 10 : 6));
        } else if (IsCell(record)) {
            m_cellsInside = m_cellsInside && m_active != nullptr && CellInside(record, *m_active);
        }
    }

    bool EachMetSizedOnceAndFilledInside() const {
        return m_cellsInside && m_met == m_sizes.size() &&
               std::all_of(m_sizes.begin(), m_sizes.end(),
                           [](const auto& sheet) { return sheet.second.records == 1; });
    }

private:
    struct Size {
        int records = 0;
        std::size_t rows = 0;
        std::size_t columns = 0;
    };

    // A cell before the sheet's size is left for a second walk, which never comes when
    // every sheet is sized.
    bool CellInside(const Record& cell, const Size& size) const {
        if (size.records == 0) return true;
        const std::size_t row = U16(m_stream, cell.data);
        const std::size_t column = U16(m_stream, cell.data + 2);
        const std::size_t last =
            cell.type == kMulRk && cell.length >= 6 ? column + (cell.length - 6) / 6 - 1 : column;
        return row < size.rows && column <= last && last < size.columns;
    }

    const FileBytes& m_stream;
    bool m_biff8;
    std::map<std::size_t, Size> m_sizes;  // by the offset of the sheet's BOF
    Size* m_active = nullptr;
    std::size_t m_met = 0;
    bool m_afterEof = false;
    bool m_cellsInside = true;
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
    SheetSizes sizes(stream, biff8);
    bool walked = false;  // by libfreexl, which ends at a record of no type and no bytes
    for (std::size_t at = 0; at + 4 <= stream.size();) {
        const std::optional<Record> record = RecordAt(stream, at);
        if (!record || !StringsFit(stream, *record, biff8) ||
            !InsideTheSheet(stream, *record, biff8))
            return false;
        if (record->type == kOldDimensions && record->length > 0) return false;
        walked = walked || record->type == kOldDimensions;
        if (!walked) {
            if (record->type == kBoundSheet) sizes.List(*record);
            sizes.Take(*record);
        }
        if (record->type == kSst) {
            if (!shared.Start(*record)) return false;
        } else if (record->type == kContinue) {
            if (!shared.Continue(*record)) return false;
        } else {
            shared.Close();
        }
        at = record->data + record->length;
    }
    return sizes.EachMetSizedOnceAndFilledInside();
}

}  // namespace platform::office
