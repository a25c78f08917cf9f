#pragma once
// The ODBC connect string through which the START export dialog reads the START soils
// database: driver, data source and database file, from the export options.

#include "platform/base/strings/CString.h"

namespace wl {

// "ODBC;DRIVER=…;DSN=…;DBQ=…;", every key written. A value holding ";", "{" or "}" goes in
// braces, so that it cannot end its pair or add keys; other values stand as they are.
CString GroundsConnection(const CString& driver, const CString& dataSource, const CString& path);
// The same from the options "start-gdb-driver", "start-gdb-dsn" and "start-gdb-path".
CString GroundsConnection();

}  // namespace wl
