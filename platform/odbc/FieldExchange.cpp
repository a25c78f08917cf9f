/*
 * Walks a record set's columns in one of two passes: Name collects the column names, Fetch hands
 * out the record's fields one after another. The RFX functions run in both and touch their bound
 * member only when NextField returns a field.
 */
#include "platform/odbc/FieldExchange.h"

#include <cstdlib>

const CDBVariant* CFieldExchange::NextField(const wchar_t* column) {
    if (m_nOperation == Name) {
        m_columns.emplace_back(column);
        return nullptr;
    }
    // Fields are matched by position, not by name, so both passes must name the columns in the
    // same order.
    const std::size_t index = m_next++;
    return m_record != nullptr && index < m_record->size() ? &(*m_record)[index] : nullptr;
}

void RFX_Text(CFieldExchange* exchange, const wchar_t* column, CString& value, int maxLength, int,
              short) {
    const CDBVariant* field = exchange->NextField(column);
    if (field == nullptr) return;
    const CString text = platform::odbc::FieldText(*field);
    // A limit of 4 turns "abcdef" into "abcd"; zero or less means no limit.
    value = maxLength > 0 && text.GetLength() > maxLength ? text.Left(maxLength) : text;
}

void RFX_Double(CFieldExchange* exchange, const wchar_t* column, double& value) {
    const CDBVariant* field = exchange->NextField(column);
    if (field == nullptr) return;
    switch (field->m_dwType) {
        case DBVT_DOUBLE:
            value = field->m_dblVal;
            break;
        case DBVT_SINGLE:
            value = field->m_fltVal;
            break;
        case DBVT_LONG:
            value = field->m_lVal;
            break;
        case DBVT_SHORT:
            value = field->m_iVal;
            break;
        case DBVT_STRING:
        case DBVT_WSTRING:
            // Reads the leading number, so "12.5 kg" gives 12.5 and text without one gives 0.
            value = std::wcstod(field->m_string.GetString(), nullptr);
            break;
        default:
            break;
    }
}
