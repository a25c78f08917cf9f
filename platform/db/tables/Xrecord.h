#pragma once
// Xrecords: a chain of typed groups that an application keeps in a dictionary.

#include <vector>

#include "platform/db/filing/imp/GroupValue.h"
#include "platform/db/objects/Object.h"

class AcDbXrecord;

namespace platform::db {
// The record's groups where it keeps them, for the platform's own readers that only look.
const std::vector<GroupValue>& XrecordGroups(const AcDbXrecord& record);
}  // namespace platform::db

class AcDbXrecord : public AcDbObject {
    ACRX_DECLARE_MEMBERS(AcDbXrecord);

public:
    AcDbXrecord() = default;

    // A copy of the data that the caller releases with acutRelRb; null when empty.
    Acad::ErrorStatus rbChain(resbuf** chain, AcDbDatabase* auxDatabase = nullptr) const;
    // Replaces all the data. Refused: groups 5 and 105, codes outside 1 to 369 and
    // result-buffer types without a value kind (eInvalidResBuf).
    Acad::ErrorStatus setFromRbChain(const resbuf& chain, AcDbDatabase* auxDatabase = nullptr);
    bool isXlateReferences() const { return m_xlateReferences; }
    void setXlateReferences(bool translate);
    AcDb::DuplicateRecordCloning mergeStyle() const { return m_mergeStyle; }
    void setMergeStyle(AcDb::DuplicateRecordCloning style);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

private:
    friend const std::vector<platform::db::GroupValue>& platform::db::XrecordGroups(
        const AcDbXrecord& record);

    std::vector<platform::db::GroupValue> m_data;
    bool m_xlateReferences = true;
    AcDb::DuplicateRecordCloning m_mergeStyle = AcDb::kDrcIgnore;
};
