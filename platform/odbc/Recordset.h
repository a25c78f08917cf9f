#pragma once
// The result of one statement, as MFC's CRecordset, read forward whatever the open type
// (a dynamic cursor is refused): fields by index, typed by the column's SQL type, and the
// columns a derived set binds through its field exchange. Failures throw a new CDBException.

#include <memory>
#include <optional>
#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/base/system/Types.h"
#include "platform/odbc/DBVariant.h"
#include "platform/odbc/FieldExchange.h"
#include "platform/odbc/OdbcCalls.h"

class CDatabase;

// The record set's own default open type.
inline constexpr UINT AFX_DB_USE_DEFAULT_TYPE = 0xFFFFFFFF;

struct CODBCFieldInfo {
    CString m_strName;
    short m_nSQLType = 0;
    unsigned long m_nPrecision = 0;
    short m_nScale = 0;
    short m_nNullability = 0;
};

class CRecordset {
public:
    enum OpenType : UINT { dynaset, snapshot, forwardOnly, dynamic };
    enum OpenOptions : DWORD { none = 0, readOnly = 0x0004, executeDirect = 0x2000 };
    static constexpr short DEFAULT_FIELD_TYPE = -1;

    // Without a database, Open connects through GetDefaultConnect.
    explicit CRecordset(CDatabase* database = nullptr);
    CRecordset(const CRecordset&) = delete;
    CRecordset& operator=(const CRecordset&) = delete;
    virtual ~CRecordset();

    // Runs `sql` and stands on its first record. An empty `sql` is GetDefaultSQL; a text that
    // is not a statement names a table, whose bound columns (all of them, when the set binds
    // none) are selected.
    virtual BOOL Open(UINT openType, const CString& sql, DWORD options = none);
    BOOL Open(UINT openType = AFX_DB_USE_DEFAULT_TYPE, LPCWSTR sql = nullptr, DWORD options = none);
    BOOL Open(UINT openType, const CString& sql, const std::vector<CDBVariant>& parameters);
    virtual void Close();
    BOOL IsOpen() const { return m_statement.has_value(); }

    BOOL IsEOF() const { return m_eof; }
    void MoveNext();

    short GetODBCFieldCount() const { return static_cast<short>(m_fields.size()); }
    void GetODBCFieldInfo(short index, CODBCFieldInfo& info) const;
    // The current record's field `index` (0-based) in its column's own type.
    void GetFieldValue(short index, CDBVariant& value) const;
    // The field as text; a null field gives empty text.
    void GetFieldValue(short index, CString& value) const;

    virtual CString GetDefaultConnect();
    virtual CString GetDefaultSQL();
    virtual void DoFieldExchange(CFieldExchange* exchange);

    UINT m_nDefaultType = snapshot;

protected:
    CDatabase* m_pDatabase;

private:
    void Fetch();
    const CDBVariant& Field(short index) const;
    CString StatementFor(const CString& sql);

    std::unique_ptr<CDatabase> m_ownDatabase;
    std::optional<platform::odbc::Statement> m_statement;
    std::vector<CODBCFieldInfo> m_fields;
    std::vector<CDBVariant> m_record;
    bool m_eof = true;
};
