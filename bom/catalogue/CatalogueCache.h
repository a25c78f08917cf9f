#pragma once
// The catalogue cache: every kind's documents with their stamps and tables, so that a start
// reads only the workbooks that changed.

#include "bom/catalogue/CatalogueRows.h"
#include "platform/base/strings/CString.h"

namespace spec {

// Adds what the file holds to `devices`; false when it is no cache file. A row with another
// number of values than its header is dropped, and so is a table without a header.
bool LoadCatalogueCache(const CString& path, DevicesMap& devices);

// Writes the whole catalogue; a failed write leaves the old file as it was.
bool SaveCatalogueCache(const CString& path, const DevicesMap& devices);

}  // namespace spec
