#pragma once
// A drawing's summary information: its title, author and the other document properties,
// and the custom properties as key and value pairs.

#include <string>
#include <utility>
#include <vector>

#include "platform/ge/Adesk.h"
#include "platform/ge/ErrorStatus.h"

class AcDbDatabase;

namespace platform::db {

struct SummaryFields {
    std::wstring title;
    std::wstring subject;
    std::wstring author;
    std::wstring keywords;
    std::wstring comments;
    std::wstring lastSavedBy;
    std::wstring revisionNumber;
    std::wstring hyperlinkBase;
    std::vector<std::pair<std::wstring, std::wstring>> custom;

    bool operator==(const SummaryFields&) const = default;
};

}  // namespace platform::db

class AcDbDatabaseSummaryInfo {
public:
    explicit AcDbDatabaseSummaryInfo(AcDbDatabase* database);

    // Texts handed out are allocated: release them with acutDelString.
    Acad::ErrorStatus getTitle(ACHAR*& value) const;
    Acad::ErrorStatus setTitle(const ACHAR* value);
    Acad::ErrorStatus getSubject(ACHAR*& value) const;
    Acad::ErrorStatus setSubject(const ACHAR* value);
    Acad::ErrorStatus getAuthor(ACHAR*& value) const;
    Acad::ErrorStatus setAuthor(const ACHAR* value);
    Acad::ErrorStatus getKeywords(ACHAR*& value) const;
    Acad::ErrorStatus setKeywords(const ACHAR* value);
    Acad::ErrorStatus getComments(ACHAR*& value) const;
    Acad::ErrorStatus setComments(const ACHAR* value);
    Acad::ErrorStatus getLastSavedBy(ACHAR*& value) const;
    Acad::ErrorStatus setLastSavedBy(const ACHAR* value);
    Acad::ErrorStatus getRevisionNumber(ACHAR*& value) const;
    Acad::ErrorStatus setRevisionNumber(const ACHAR* value);
    Acad::ErrorStatus getHyperlinkBase(ACHAR*& value) const;
    Acad::ErrorStatus setHyperlinkBase(const ACHAR* value);

    int numCustomInfo() const;
    // eDuplicateKey when the key is there already.
    Acad::ErrorStatus addCustomSummaryInfo(const ACHAR* key, const ACHAR* value);
    Acad::ErrorStatus deleteCustomSummaryInfo(int index);
    Acad::ErrorStatus deleteCustomSummaryInfo(const ACHAR* key);
    Acad::ErrorStatus getCustomSummaryInfo(int index, ACHAR*& key, ACHAR*& value) const;
    Acad::ErrorStatus setCustomSummaryInfo(int index, const ACHAR* key, const ACHAR* value);
    // eKeyNotFound for a key that is not there.
    Acad::ErrorStatus getCustomSummaryInfo(const ACHAR* key, ACHAR*& value) const;
    Acad::ErrorStatus setCustomSummaryInfo(const ACHAR* key, const ACHAR* value);

    AcDbDatabase* database() const { return m_database; }
    const platform::db::SummaryFields& fields() const { return m_fields; }

private:
    friend Acad::ErrorStatus acdbGetSummaryInfo(AcDbDatabase*, AcDbDatabaseSummaryInfo*&);
    Acad::ErrorStatus find(const ACHAR* key, size_t& index) const;

    AcDbDatabase* m_database;
    platform::db::SummaryFields m_fields;
};

// A copy of the database's summary information, which the caller deletes; changes reach
// the database through acdbPutSummaryInfo.
Acad::ErrorStatus acdbGetSummaryInfo(AcDbDatabase* database, AcDbDatabaseSummaryInfo*& info);
Acad::ErrorStatus acdbPutSummaryInfo(const AcDbDatabaseSummaryInfo* info);
