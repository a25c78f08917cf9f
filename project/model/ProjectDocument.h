#pragma once
// The project file's XML layout: reading a document into a project record and writing a
// record into a new document.

#include "platform/xml/CMarkup.h"
#include "project/model/ProjectData.h"

namespace kest::project {

// Reads the whole document into `data` (every stored field, the snapshot among them); the
// record's path, lost flag, callback and error text are not touched. On false `error`
// names the missing element and `data` may hold part of the document.
bool ReadProjectDocument(CMarkup& xml, ProjectData& data, CString& error);

// A new document holding the record. False when the add-data is not well-formed markup,
// which would make the file unreadable for everyone.
bool WriteProjectDocument(const ProjectData& data, CMarkup& xml);

// Whether the text can stand as the content of an element.
bool IsWellFormedContent(const CString& markup);

}  // namespace kest::project
