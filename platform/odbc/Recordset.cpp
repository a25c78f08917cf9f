#include "platform/odbc/Recordset.h"

#include <cstdio>
#include <string>

#include "platform/base/strings/Utf8.h"
#include "platform/odbc/DBException.h"
#include "platform/odbc/Database.h"

namespace {

// A misuse of the record set, reported as the driver manager reports its own.
[[noreturn]] void ThrowMisuse(const wchar_t* text) { throw new CDBException(-1, text, L""); }

}  // namespace

BOOL CRecordset::Open(UINT openType, const CString& sql, DWORD /*options*/) {
    return Open(openType, sql, std::vector<CDBVariant>{});
}

BOOL CRecordset::Open(UINT openType, const CString& sql,
                      const std::vector<CDBVariant>& parameters) {
    Close();
    if (openType != forwardOnly) ThrowMisuse(L"Only forward-only record sets are supported.");
    platform::odbc::Statement statement = platform::odbc::Execute(*m_database, sql, parameters);
    const auto columns = platform::odbc::Guarded([&] { return statement.Columns(); });
    m_statement.emplace(std::move(statement));
    for (const auto& column : columns)
        m_fields.push_back({CString(platform::Utf8ToWide(column.name)), column.sqlType,
                            column.precision, column.scale, column.nullability});
    Fetch();
    return TRUE;
}

void CRecordset::Close() {
    m_statement.reset();
    m_fields.clear();
    m_record.clear();
    m_eof = true;
}

void CRecordset::MoveNext() {
    if (m_eof) ThrowMisuse(L"Attempt to move past the end.");
    Fetch();
}

void CRecordset::Fetch() {
    m_record.clear();
    m_eof = m_fields.empty() || !platform::odbc::Guarded([&] { return m_statement->Fetch(); });
    if (m_eof) return;
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const unsigned long type = platform::odbc::FieldTypeOf(m_fields[i].m_nSQLType);
        m_record.push_back(platform::odbc::FromValue(
            platform::odbc::Guarded([&] { return m_statement->Read(static_cast<int>(i), type); })));
    }
}

void CRecordset::GetODBCFieldInfo(short index, CODBCFieldInfo& info) const {
    if (index < 0 || index >= GetODBCFieldCount()) ThrowMisuse(L"No such field.");
    info = m_fields[index];
}

const CDBVariant& CRecordset::Field(short index) const {
    if (m_eof) ThrowMisuse(L"No current record.");
    if (index < 0 || index >= GetODBCFieldCount()) ThrowMisuse(L"No such field.");
    return m_record[index];
}

void CRecordset::GetFieldValue(short index, CDBVariant& value) const { value = Field(index); }

void CRecordset::GetFieldValue(short index, CString& value) const {
    const CDBVariant& field = Field(index);
    switch (field.m_dwType) {
        case DBVT_NULL:
            value.Empty();
            break;
        case DBVT_BOOL:
            value = field.m_boolVal ? L"1" : L"0";
            break;
        case DBVT_UCHAR:
            value = CString(std::to_wstring(field.m_chVal));
            break;
        case DBVT_SHORT:
            value = CString(std::to_wstring(field.m_iVal));
            break;
        case DBVT_LONG:
            value = CString(std::to_wstring(field.m_lVal));
            break;
        case DBVT_SINGLE:
        case DBVT_DOUBLE: {
            char text[64];
            std::snprintf(text, sizeof text, "%.15g",
                          field.m_dwType == DBVT_SINGLE ? field.m_fltVal : field.m_dblVal);
            value = CString(text);
            break;
        }
        default:
            value = field.m_string;
            break;
    }
}
