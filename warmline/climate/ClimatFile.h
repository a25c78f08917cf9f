#pragma once
// The data folder's climate file: documents, countries, regions and places with their
// climatology, in the order the list keeps them.

#include <vector>

#include "platform/base/strings/CString.h"
#include "warmline/climate/ClimatData.h"

namespace wl {

// Replaces the list by the file's documents. A missing file is said on the command line; it,
// an unreadable file or one without "root" leave the list as it was. A document or country
// without a name fails the reading, the documents read before it kept; a region or place
// without a name ends its level's reading, and a place's incomplete record keeps what it
// held up to the gap. True when the list holds a document.
bool LoadClimatFile(std::vector<CClimatDocument>& documents, const CString& path);

// Writes the list over the file (through a temporary file); false, writing nothing, when the
// file exists and cannot be written.
bool SaveClimatFile(const std::vector<CClimatDocument>& documents, const CString& path);

}  // namespace wl
