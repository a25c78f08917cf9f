/*
 * Builds the connect string from three values, bracing those that would break its key=value pairs.
 */
#include "warmline/exports/grounds/GroundsConnection.h"

#include "converters/startui/soil/Grounds.h"
#include "warmline/options/OptionVariables.h"

namespace wl {

namespace {

CString ConnectValue(const CString& value) {
    const std::wstring& text = value.str();
    return text.find_first_of(L";{}") == std::wstring::npos ? value : start::BraceQuoted(value);
}

}  // namespace

// Values D, S and C:\a.mdb give "ODBC;DRIVER=D;DSN=S;DBQ=C:\a.mdb;". An empty value still leaves
// its key, as in "DSN=;".
CString GroundsConnection(const CString& driver, const CString& dataSource, const CString& path) {
    return L"ODBC;DRIVER=" + ConnectValue(driver) + L";DSN=" + ConnectValue(dataSource) + L";DBQ=" +
           ConnectValue(path) + L";";
}

CString GroundsConnection() {
    return GroundsConnection(OptionValue<CString>(L"exp-opt", L"start-gdb-driver"),
                             OptionValue<CString>(L"exp-opt", L"start-gdb-dsn"),
                             OptionValue<CString>(L"exp-opt", L"start-gdb-path"));
}

}  // namespace wl
