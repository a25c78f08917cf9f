/*
 * Reads the soils table into a map from description to code, telling the user about each stage.
 * ReadAll does the work, and LoadGrounds turns what it throws into a report and false.
 */
#include "converters/startui/soil/SoilDatabase.h"

#include "platform/base/interaction/MessageBox.h"
#include "platform/odbc/DBException.h"

namespace start {

namespace {

// Returns false with no report of its own when the connection or the recordset does not open;
// `database` then closes as LoadGrounds returns.
bool ReadAll(CDatabase& database, const CString& connection, const CString& table,
             SoilList& soils) {
    AfxMessageBox(L"Сейчас будет подключение к БД грунтов СТАРТ.", MB_OK);
    if (!database.OpenEx(connection, CDatabase::noOdbcDialog)) return false;
    AfxMessageBox(L"Удалось подключится к БД грунтов СТАРТ.", MB_OK);
    CGrounds grounds(&database);
    grounds.m_strTableName = table;
    if (!grounds.Open()) return false;
    for (; !grounds.IsEOF(); grounds.MoveNext())
        soils.emplace(grounds.m_Description, grounds.m_Code);
    grounds.Close();
    database.Close();
    return true;
}

// Shows what was caught, rolls back and lets the exception tell its own text.
bool Failed(CDatabase& database, CException* error, const wchar_t* kind) {
    AfxMessageBox(kind, MB_OK);
    database.Rollback();
    error->ReportError();
    // MFC exceptions are caught by pointer, so the handler has to free them.
    error->Delete();
    return false;
}

}  // namespace

bool LoadGrounds(const CString& connection, const CString& table, SoilList& soils) {
    // Declared outside the try block so that the handlers can still roll it back.
    CDatabase database;
    try {
        return ReadAll(database, connection, table, soils);
    } catch (CDBException* error) {
        return Failed(database, error, L"CDBException");
    } catch (CMemoryException* error) {
        return Failed(database, error, L"CMemoryException");
    } catch (CException* error) {
        return Failed(database, error, L"CException");
    }
}

}  // namespace start
