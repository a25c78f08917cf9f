/*
 * Edits a drawing's document properties on a detached copy. acdbGetSummaryInfo allocates the
 * object and fills it from the database, the getters and setters touch that copy alone, and
 * acdbPutSummaryInfo writes the whole set of fields back. Custom properties lie in a vector in the
 * order they were added; they are reached by position or by key, and the key forms use find to get
 * the position.
 */
#include "platform/db/database/SummaryInfo.h"

#include "platform/db/data/ResBuf.h"
#include "platform/db/database/Database.h"
#include "platform/db/tables/SymbolTable.h"

using platform::db::SummaryFields;

namespace {

Acad::ErrorStatus Get(const std::wstring& field, ACHAR*& value) {
    return acutNewString(field.c_str(), value);
}

// Null is refused and leaves the field as it was; an empty text is accepted and clears it.
Acad::ErrorStatus Set(std::wstring& field, const ACHAR* value) {
    if (value == nullptr) return Acad::eInvalidInput;
    field = value;
    return Acad::eOk;
}

}  // namespace

AcDbDatabaseSummaryInfo::AcDbDatabaseSummaryInfo(AcDbDatabase* database) : m_database(database) {}

Acad::ErrorStatus AcDbDatabaseSummaryInfo::getTitle(ACHAR*& v) const {
    return Get(m_fields.title, v);
}
Acad::ErrorStatus AcDbDatabaseSummaryInfo::setTitle(const ACHAR* v) {
    return Set(m_fields.title, v);
}
Acad::ErrorStatus AcDbDatabaseSummaryInfo::getSubject(ACHAR*& v) const {
    return Get(m_fields.subject, v);
}
Acad::ErrorStatus AcDbDatabaseSummaryInfo::setSubject(const ACHAR* v) {
    return Set(m_fields.subject, v);
}
Acad::ErrorStatus AcDbDatabaseSummaryInfo::getAuthor(ACHAR*& v) const {
    return Get(m_fields.author, v);
}
Acad::ErrorStatus AcDbDatabaseSummaryInfo::setAuthor(const ACHAR* v) {
    return Set(m_fields.author, v);
}
Acad::ErrorStatus AcDbDatabaseSummaryInfo::getKeywords(ACHAR*& v) const {
    return Get(m_fields.keywords, v);
}
Acad::ErrorStatus AcDbDatabaseSummaryInfo::setKeywords(const ACHAR* v) {
    return Set(m_fields.keywords, v);
}
Acad::ErrorStatus AcDbDatabaseSummaryInfo::getComments(ACHAR*& v) const {
    return Get(m_fields.comments, v);
}
Acad::ErrorStatus AcDbDatabaseSummaryInfo::setComments(const ACHAR* v) {
    return Set(m_fields.comments, v);
}
Acad::ErrorStatus AcDbDatabaseSummaryInfo::getLastSavedBy(ACHAR*& v) const {
    return Get(m_fields.lastSavedBy, v);
}
Acad::ErrorStatus AcDbDatabaseSummaryInfo::setLastSavedBy(const ACHAR* v) {
    return Set(m_fields.lastSavedBy, v);
}
Acad::ErrorStatus AcDbDatabaseSummaryInfo::getRevisionNumber(ACHAR*& v) const {
    return Get(m_fields.revisionNumber, v);
}
Acad::ErrorStatus AcDbDatabaseSummaryInfo::setRevisionNumber(const ACHAR* v) {
    return Set(m_fields.revisionNumber, v);
}
Acad::ErrorStatus AcDbDatabaseSummaryInfo::getHyperlinkBase(ACHAR*& v) const {
    return Get(m_fields.hyperlinkBase, v);
}
Acad::ErrorStatus AcDbDatabaseSummaryInfo::setHyperlinkBase(const ACHAR* v) {
    return Set(m_fields.hyperlinkBase, v);
}

int AcDbDatabaseSummaryInfo::numCustomInfo() const {
    return static_cast<int>(m_fields.custom.size());
}

// A linear search that stops at the first key SameName accepts. `index` is written only on a
// match, so callers may use it only after eOk.
Acad::ErrorStatus AcDbDatabaseSummaryInfo::find(const ACHAR* key, size_t& index) const {
    if (key == nullptr) return Acad::eInvalidInput;
    for (size_t i = 0; i < m_fields.custom.size(); ++i) {
        if (platform::db::SameName(m_fields.custom[i].first, key)) {
            index = i;
            return Acad::eOk;
        }
    }
    return Acad::eKeyNotFound;
}

Acad::ErrorStatus AcDbDatabaseSummaryInfo::addCustomSummaryInfo(const ACHAR* key,
                                                                const ACHAR* value) {
    // An empty key is refused, but an empty value is allowed.
    if (key == nullptr || *key == L'\0' || value == nullptr) return Acad::eInvalidInput;
    size_t index = 0;
    if (find(key, index) == Acad::eOk) return Acad::eDuplicateKey;
    m_fields.custom.emplace_back(key, value);
    return Acad::eOk;
}

// The properties behind the deleted one move down: with four entries, deleting index 1 puts the
// former 2 and 3 at 1 and 2. A loop that deletes by index should therefore run from the end.
Acad::ErrorStatus AcDbDatabaseSummaryInfo::deleteCustomSummaryInfo(int index) {
    if (index < 0 || index >= numCustomInfo()) return Acad::eInvalidIndex;
    m_fields.custom.erase(m_fields.custom.begin() + index);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabaseSummaryInfo::deleteCustomSummaryInfo(const ACHAR* key) {
    size_t index = 0;
    if (const Acad::ErrorStatus es = find(key, index); es != Acad::eOk) return es;
    return deleteCustomSummaryInfo(static_cast<int>(index));
}

Acad::ErrorStatus AcDbDatabaseSummaryInfo::getCustomSummaryInfo(int index, ACHAR*& key,
                                                                ACHAR*& value) const {
    if (index < 0 || index >= numCustomInfo()) return Acad::eInvalidIndex;
    acutNewString(m_fields.custom[index].first.c_str(), key);
    return acutNewString(m_fields.custom[index].second.c_str(), value);
}

Acad::ErrorStatus AcDbDatabaseSummaryInfo::setCustomSummaryInfo(int index, const ACHAR* key,
                                                                const ACHAR* value) {
    if (index < 0 || index >= numCustomInfo()) return Acad::eInvalidIndex;
    if (key == nullptr || *key == L'\0' || value == nullptr) return Acad::eInvalidInput;
    size_t other = 0;
    // A match at the same index is the entry being replaced, so its value can change under an
    // unchanged key. With the keys A and B, setting index 1 to B passes, and setting it to A gives
    // eDuplicateKey.
    if (find(key, other) == Acad::eOk && other != static_cast<size_t>(index))
        return Acad::eDuplicateKey;
    m_fields.custom[index] = {key, value};
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabaseSummaryInfo::getCustomSummaryInfo(const ACHAR* key,
                                                                ACHAR*& value) const {
    size_t index = 0;
    if (const Acad::ErrorStatus es = find(key, index); es != Acad::eOk) return es;
    return acutNewString(m_fields.custom[index].second.c_str(), value);
}

// Changes the value of a property that exists and never adds one; the key keeps its stored
// spelling. The key is looked up first, so an unknown key with a null value gives eKeyNotFound,
// not eInvalidInput.
Acad::ErrorStatus AcDbDatabaseSummaryInfo::setCustomSummaryInfo(const ACHAR* key,
                                                                const ACHAR* value) {
    size_t index = 0;
    if (const Acad::ErrorStatus es = find(key, index); es != Acad::eOk) return es;
    if (value == nullptr) return Acad::eInvalidInput;
    m_fields.custom[index].second = value;
    return Acad::eOk;
}

Acad::ErrorStatus acdbGetSummaryInfo(AcDbDatabase* database, AcDbDatabaseSummaryInfo*& info) {
    // Cleared before the check, so a caller that gets an error holds null and not an old pointer.
    info = nullptr;
    if (database == nullptr) return Acad::eNullObjectPointer;
    info = new AcDbDatabaseSummaryInfo(database);
    // Assigned straight to the member as a friend, since fields() gives only const access.
    info->m_fields = platform::db::DatabaseAccess::summary(*database);
    return Acad::eOk;
}

Acad::ErrorStatus acdbPutSummaryInfo(const AcDbDatabaseSummaryInfo* info) {
    if (info == nullptr || info->database() == nullptr) return Acad::eNullObjectPointer;
    // Asked before the assignment, so that a refused write leaves the database's fields unchanged.
    if (const Acad::ErrorStatus es = info->database()->checkWriteAllowed(); es != Acad::eOk)
        return es;
    // Replaces all fields at once, with no merging: when two copies of one database are edited
    // side by side, the one put last overwrites the changes of the other.
    platform::db::DatabaseAccess::summary(*info->database()) = info->fields();
    return Acad::eOk;
}
