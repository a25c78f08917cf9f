#include "platform/db/tables/imp/RecordNameIndex.h"

#include <mutex>

#include "platform/base/strings/CString.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/tables/SymbolTable.h"

namespace platform::db {

namespace {

// Each drawing's count, bumped by every rename of a record in it; an index built at an older
// count is stale. A drawing starts at 1, above a new index's 0. The counts never leave the
// map, so an index may keep the address of its drawing's count and read it without the lock.
class NamesEpochs {
public:
    const std::atomic<std::uint64_t>& of(const AcDbDatabase* database) {
        const std::lock_guard lock(m_mutex);
        return m_epochs.try_emplace(database, 1).first->second;
    }
    void bump(const AcDbDatabase* database) {
        const std::lock_guard lock(m_mutex);
        m_epochs.try_emplace(database, 1).first->second.fetch_add(1, std::memory_order_release);
    }

private:
    std::mutex m_mutex;
    std::unordered_map<const AcDbDatabase*, std::atomic<std::uint64_t>> m_epochs;
};

NamesEpochs& Epochs() {
    static NamesEpochs epochs;
    return epochs;
}

// The drawing of a table's records: a table's records all live in its drawing.
const AcDbDatabase* DrawingOf(const std::vector<AcDbObjectId>& records) {
    for (const AcDbObjectId& id : records)
        if (!id.isNull()) return id.database();
    return nullptr;
}

}  // namespace

void RecordNameIndex::namesChanged(const AcDbDatabase* database) { Epochs().bump(database); }

std::uint64_t RecordNameIndex::drawingEpoch(const std::vector<AcDbObjectId>& records) {
    const AcDbDatabase* drawing = DrawingOf(records);
    if (m_drawingEpoch == nullptr || drawing != m_drawing) {
        m_drawing = drawing;
        m_drawingEpoch = &Epochs().of(drawing);
    }
    return m_drawingEpoch->load(std::memory_order_acquire);
}

bool RecordNameIndex::isCurrent(const std::vector<AcDbObjectId>& records) {
    return m_count == records.size() && m_epoch == drawingEpoch(records);
}

void RecordNameIndex::rebuild(const std::vector<AcDbObjectId>& records) {
    m_byName.clear();
    m_anonymousFrom.clear();
    for (const AcDbObjectId& id : records) {
        if (!id.isValid()) continue;
        if (const auto* record = AcDbSymbolTableRecord::cast(id.stub()->object()))
            m_byName[record->name()].push_back(id);
    }
    m_epoch = drawingEpoch(records);
    m_count = records.size();
}

const std::vector<AcDbObjectId>& RecordNameIndex::candidates(
    const std::vector<AcDbObjectId>& records, std::wstring_view name) {
    static const std::vector<AcDbObjectId> none;
    if (!isCurrent(records)) rebuild(records);
    const auto found = m_byName.find(name);
    return found == m_byName.end() ? none : found->second;
}

void RecordNameIndex::added(const std::vector<AcDbObjectId>& records, AcDbObjectId id,
                            std::wstring_view name) {
    if (m_count + 1 != records.size() || m_epoch != drawingEpoch(records)) return forget();
    if (const auto found = m_byName.find(name); found != m_byName.end())
        found->second.push_back(id);
    else
        m_byName.emplace(name, std::vector<AcDbObjectId>{id});
    ++m_count;
}

std::size_t RecordNameIndex::anonymousFrom(const std::vector<AcDbObjectId>& records,
                                           wchar_t letter) {
    if (!isCurrent(records)) rebuild(records);
    const auto found = m_anonymousFrom.find(letter);
    return found == m_anonymousFrom.end() ? 1 : found->second;
}

void RecordNameIndex::gaveAnonymous(wchar_t letter, std::size_t number) {
    m_anonymousFrom[letter] = number;
}

}  // namespace platform::db
