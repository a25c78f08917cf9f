#include "platform/db/tables/imp/RecordNameIndex.h"

#include <atomic>

#include "platform/base/strings/CString.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/tables/SymbolTable.h"

namespace platform::db {

namespace {

// Bumped by every rename of a record in a database; an index built at an older count is stale.
std::atomic<std::uint64_t> gNamesEpoch{1};

std::wstring Folded(std::wstring_view name) { return KestUpper(std::wstring(name)); }

}  // namespace

void RecordNameIndex::namesChanged() { ++gNamesEpoch; }

bool RecordNameIndex::isCurrent(const std::vector<AcDbObjectId>& records) const {
    return m_epoch == gNamesEpoch && m_count == records.size();
}

void RecordNameIndex::rebuild(const std::vector<AcDbObjectId>& records) {
    m_byName.clear();
    m_anonymousFrom.clear();
    for (const AcDbObjectId& id : records) {
        if (!id.isValid()) continue;
        if (const auto* record = AcDbSymbolTableRecord::cast(id.stub()->object()))
            m_byName[Folded(record->name())].push_back(id);
    }
    m_epoch = gNamesEpoch;
    m_count = records.size();
}

const std::vector<AcDbObjectId>& RecordNameIndex::candidates(
    const std::vector<AcDbObjectId>& records, std::wstring_view name) {
    static const std::vector<AcDbObjectId> none;
    if (!isCurrent(records)) rebuild(records);
    const auto found = m_byName.find(Folded(name));
    return found == m_byName.end() ? none : found->second;
}

void RecordNameIndex::added(const std::vector<AcDbObjectId>& records, AcDbObjectId id,
                            std::wstring_view name) {
    if (m_epoch != gNamesEpoch || m_count + 1 != records.size()) return forget();
    m_byName[Folded(name)].push_back(id);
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
