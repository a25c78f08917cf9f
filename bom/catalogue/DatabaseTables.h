#pragma once
// The catalogue tables read from an ODBC data source, as their description says.

#include "bom/catalogue/CatalogueRows.h"
#include "bom/catalogue/TableDescription.h"
#include "platform/base/strings/CString.h"

namespace database {

// `name` as a delimited SQL identifier: in double quotes, an embedded quote doubled.
CString QuoteIdentifier(const CString& name);

// Reads every described table into `store` under its kind and document, replacing what the
// document held. False, with what was read before kept, when a table's columns do not match
// its description or the source fails; a failure is shown with the driver's text.
bool ReadDatabaseTables(const CString& connect, const TFormat& format, spec::DevicesMap& store);

}  // namespace database
