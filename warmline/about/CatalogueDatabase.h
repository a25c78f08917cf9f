#pragma once
// The device catalogue in an ODBC database: the connection string of the options, and the
// command that copies the catalogue's workbooks into the database.

#include "platform/base/strings/CString.h"

namespace wl {

// From the "db-opt" options; false, with the missing option's message printed, when the
// data source, the default connection, the driver or the database is not given. A value
// holding ";", "{" or "}" is put in braces, so that it cannot add attributes of its own.
bool BuildConnectionString(CString& connection);

// The body of the workbook-to-database command: every workbook of the specification
// settings into the database, with "convert.log" in the data folder.
void ConvertCatalogueToDatabase();

}  // namespace wl
