#pragma once
// The tables of a template drawing copied into the working drawing's current space. The
// drawing keeps its own layers and styles of the template's names; a copy can be taken back
// whole, the records it brought included.

#include "platform/base/strings/CString.h"
#include "platform/db/database/Database.h"
#include "platform/db/objects/IdMapping.h"

namespace cmnAcadDB {

class CTemplateTables {
public:
    // Prints "\nНе удалось открыть файл шаблона: %s\n" for a template it cannot read and
    // `missing` for one without a table. False then, and on a failed copy, with the drawing
    // as it was. The caller unlocks the layers the copies may land on.
    bool Copy(const CString& templatePath, const wchar_t* missing);
    // The copy of the template's first table; null before a copy.
    AcDbObjectId First() const { return m_first; }
    // Takes back what the copy added: the entities first, then the records and objects they
    // used. Records the drawing had before were not copied and stay.
    void EraseCopies() const;

private:
    AcDbIdMapping m_mapping;
    AcDbObjectId m_first;
};

}  // namespace cmnAcadDB
