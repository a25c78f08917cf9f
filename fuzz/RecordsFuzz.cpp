// Any bytes as the document records a drawing keeps on its document dictionary: items, each a
// tag and a typed value, of the four records, read by a drawing session, written back, and
// read and written again to the same records.

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "dezudi/templates/DwgSerialize.h"
#include "fuzz/FuzzCheck.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/database/Database.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/Dictionary.h"
#include "platform/ed/CommandLine.h"
#include "plinth/database/NamedObjectDictionary.h"
#include "plinth/xdata/AppXdata.h"
#include "warmline/session/WLDraft.h"
#include "warmline/session/WLDraftImpl.h"

namespace {

using kest::fuzz::Require;

constexpr const wchar_t* kDictionary = L"KEST_DOCUMENT_PARAMS";
// An input byte picks a record by its index here, so reordering or adding names changes what
// inputs already collected mean.
constexpr std::array<const wchar_t*, 4> kRecords = {L"KEST_DOCUMENT_DATA", L"COORD_DOCUMENT_DATA",
                                                    L"WL_DOCUMENT_DATA", L"WL_COLLISION_DATA"};
// The records' tags lie from 20000 on.
constexpr int kFirstTag = 20000;
// Tags are drawn modulo this count, so they run from 20000 to 21499.
constexpr int kTags = 1500;
// kKinds stays last: it is the count of kinds and the divisor that keeps a drawn kind in range.
// The order is part of the input format.
enum Kind { kInteger, kLong, kReal, kText, kHandle, kPosition, kDirection, kKinds };

// The bytes, taken from the front.
class Items {
public:
    // Borrows the bytes without copying, so they must outlive the object.
    Items(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool Empty() const { return m_at >= m_size; }
    template <class Value>
    Value Take() {
        Value value{};
        const size_t count = std::min(sizeof value, m_size - m_at);
        std::memcpy(&value, m_data + m_at, count);
        m_at += count;
        return value;
    }
    // A length byte comes first, so a text has at most 255 bytes; a length beyond the input is cut
    // to what is left.
    std::string Text() {
        const size_t count = std::min<size_t>(Take<uint8_t>(), m_size - m_at);
        std::string text(reinterpret_cast<const char*>(m_data + m_at), count);
        m_at += count;
        return text;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

void Put(Items& items, ArxDbgAppXdata& record, Kind kind, int tag) {
    switch (kind) {
        case kInteger:
            record.setInteger(tag, items.Take<int16_t>());
            break;
        case kLong:
            record.setLong(tag, items.Take<int32_t>());
            break;
        case kReal:
            record.setReal(tag, items.Take<double>());
            break;
        case kText:
            record.setString(tag, platform::Utf8ToWide(items.Text()).c_str());
            break;
        case kHandle:
            record.setHandle(tag, AcDbHandle(items.Take<uint64_t>()));
            break;
        case kPosition:
            record.setPosition(
                tag, AcGePoint3d(items.Take<double>(), items.Take<double>(), items.Take<double>()));
            break;
        // Stands for kDirection, the one kind left once the caller has reduced the number by
        // kKinds.
        default:
            record.setDirection(tag, AcGeVector3d(items.Take<double>(), items.Take<double>(),
                                                  items.Take<double>()));
            break;
    }
}

// The pointer takes over the opened dictionary and closes it when it leaves the caller's scope,
// which frees it for the next open. A failure here is not a finding about the input, hence the
// abort.
void OpenDocumentDictionary(AcDb::OpenMode mode, AcDbObjectPointer<AcDbDictionary>& dictionary) {
    AcDbDictionary* opened = nullptr;
    if (cmnAcadDB::getNODNoPrompt(kDictionary, opened, mode) != Acad::eOk ||
        dictionary.acquire(opened) != Acad::eOk)
        std::abort();
}

void Store(const uint8_t* data, size_t size, AcDbDatabase& drawing) {
    std::array<std::unique_ptr<ArxDbgAppXdata>, kRecords.size()> records;
    for (size_t i = 0; i < kRecords.size(); ++i)
        records[i] = std::make_unique<ArxDbgAppXdata>(kRecords[i], &drawing);
    // Each pass takes at least the selector byte, so the loop ends; an item cut off by the end of
    // the input is still stored, filled up with zeros.
    for (Items items(data, size); !items.Empty();) {
        const auto selector = items.Take<uint8_t>();
        const int tag = kFirstTag + items.Take<uint16_t>() % kTags;
        // The remainder picks the record and the quotient the kind, so every byte is valid: 22
        // gives record 22 % 4 = 2, WL_DOCUMENT_DATA, and kind 22 / 4 % 7 = 5, a position.
        Put(items, *records[selector % kRecords.size()],
            static_cast<Kind>(selector / kRecords.size() % kKinds), tag);
    }
    // A record without items takes the one stored before away.
    AcDbObjectPointer<AcDbDictionary> dictionary;
    OpenDocumentDictionary(AcDb::kForWrite, dictionary);
    for (const auto& record : records) record->setXdata(dictionary.object());
}

// The restype range tells which member of the resval union is set. Reals become text with six
// decimals, so the comparison of two saves is that fine.
std::wstring Value(const resbuf& item) {
    const int code = item.restype;
    if (code >= 1000 && code <= 1009) return item.resval.rstring ? item.resval.rstring : L"";
    if (code >= 1010 && code <= 1039)
        return std::to_wstring(item.resval.rpoint[0]) + L"," +
               std::to_wstring(item.resval.rpoint[1]) + L"," +
               std::to_wstring(item.resval.rpoint[2]);
    if (code >= 1040 && code <= 1059) return std::to_wstring(item.resval.rreal);
    if (code == 1071) return std::to_wstring(item.resval.rlong);
    return std::to_wstring(item.resval.rint);
}

// Every item of the dictionary's extended data, as text.
std::wstring Stored() {
    AcDbObjectPointer<AcDbDictionary> dictionary;
    OpenDocumentDictionary(AcDb::kForRead, dictionary);
    resbuf* chain = dictionary->xData();
    std::wstring text;
    for (const resbuf* item = chain; item != nullptr; item = item->rbnext)
        text += std::to_wstring(item->restype) + L"=" + Value(*item) + L"\n";
    // The chain from xData() belongs to the caller; the text holds copies, so it can go now.
    acutRelRb(chain);
    return text;
}

// Each input gets a drawing and a session of its own: one kept drawing gathered every input's
// saved cellar templates, so the runs slowed down as it grew, and an input's result hung on
// the ones before it.
struct FreshDrawing {
    // The drawing member is already constructed when this body runs, and is destroyed only after
    // the destructor body has cleared the pointer to it.
    FreshDrawing() { acdbHostApplicationServices()->setWorkingDatabase(&drawing); }
    ~FreshDrawing() { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }
    AcDbDatabase drawing;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = [] {
        dezudi::CDezudiDwgNode::rxInit();
        return true;
    }();
    (void)registered;
    // Comes before the draft, so that the session is destroyed while its drawing still exists.
    FreshDrawing fresh;
    wl::CWLDraft draft(L"c:\\work\\plan.dwg");
    wl::CWLDraftImpl& session = draft.GetImpl();
    Store(data, size, fresh.drawing);
    // The result is left unchecked, as arbitrary records may be refused; the strict checks start
    // only after a first successful save.
    session.LoadDocumentData();
    if (session.SaveDocumentData()) {
        // The reference is what the session saved, not what the input stored, since a first read
        // may drop or change items.
        const std::wstring saved = Stored();
        Require(session.LoadDocumentData(), "saved document records do not read");
        Require(session.SaveDocumentData(), "read document records do not save");
        Require(Stored() == saved, "document records save again differently");
    }
    platform::ed::clearCommandLine();
    return 0;
}
