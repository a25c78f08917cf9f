#pragma once
// The file paths of drawings, whether the current drawing was ever saved, and the text of a
// text entity.

#include <string_view>

#include "platform/base/strings/CString.h"
#include "platform/db/database/Database.h"

namespace cmnAcadDB {

// The document's file name when a document holds the database, else the database's own.
CString getFilePath(const AcDbDatabase* database);
// The same name where the document or the database keeps it, valid while neither changes.
std::wstring_view FilePathView(const AcDbDatabase* database);
// The database's own file name; the documents are not asked.
CString getFilePath(const AcDbObjectId& id);
// A drawing never saved has no folder in its name; either separator counts.
bool IsSaveCurrentFile();
// A text, an attribute or its definition, or a multiline text without its format codes;
// false, the text untouched, for anything else.
bool GetTextContent(const AcDbObjectId& id, CString& text);

}  // namespace cmnAcadDB
