/*
 * Converts the catalogue's Excel workbooks into a database over ODBC and keeps a log of the run.
 * The connection string is put together from the "db-opt" options and the conversion rules are
 * read from an XML file; if either fails, the command stops before touching a workbook. After that
 * each workbook stands alone, and an error in one does not stop the rest. The log is opened first
 * and closed on every path that follows.
 */
#include "warmline/about/CatalogueDatabase.h"

#include "bom/catalogue/ExcelToDbConvertor.h"
#include "bom/catalogue/TableDescription.h"
#include "bom/specification/SpecConfig.h"
#include "converters/startui/soil/Grounds.h"
#include "platform/base/files/StdioFile.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/base/system/Exception.h"
#include "platform/ed/CommandLine.h"
#include "warmline/module/App.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/shell/Folders.h"

namespace wl {

namespace {

const CString& DbOption(const wchar_t* key) { return OptionValue<CString>(L"db-opt", key); }

// A semicolon would end the value early and braces have a meaning of their own in a connection
// string, so a value such as a;b is quoted while a plain one passes unchanged.
CString Value(const CString& value) {
    return value.FindOneOf(L";{}") < 0 ? value : start::BraceQuoted(value);
}

// A failed write loses only this entry; the conversion matters more than its log. MFC throws
// exceptions by pointer, so the handler has to delete them.
void WriteEntry(CStdioFile& log, const CString& text) {
    try {
        log.WriteString(text);
    } catch (CException* error) {
        error->Delete();
    }
}

// Closing can throw as well, because it flushes what is still buffered.
void CloseQuietly(CStdioFile& log) {
    try {
        log.Close();
    } catch (CException* error) {
        error->Delete();
    }
}

}  // namespace

// Stops at the first required option that is empty, prints its message and leaves the connection
// argument as it was.
bool BuildConnectionString(CString& connection) {
    struct Required {
        const wchar_t* key;
        const wchar_t* missing;
    };
    const Required required[] = {
        {L"dsn", L"\nНе задано имя источника данных в аплете панели управления ODBC!"},
        {L"trusted-connection", L"\nНе задано подключение по умолчанию!"},
        {L"driver", L"\nНе задано имя драйвера ODBC!"},
        {L"database", L"\nНе задано имя базы данных!"},
    };
    for (const Required& option : required) {
        if (DbOption(option.key).IsEmpty()) {
            acutPrintf(L"%ls", option.missing);
            return false;
        }
    }
    // The optional parts may be empty and then appear as "APP=;" or "WSID=;". The last option is
    // added unquoted, since quoting would turn a list of further key=value pairs into a single
    // value.
    connection = L"DSN=" + Value(DbOption(L"dsn")) + L";Trusted_Connection=" +
                 Value(DbOption(L"trusted-connection")) + L";APP=" + Value(DbOption(L"app")) +
                 L";WSID=" + Value(DbOption(L"wsid")) + L";DRIVER=" + Value(DbOption(L"driver")) +
                 L";DATABASE=" + Value(DbOption(L"database")) + L";" + DbOption(L"other");
    // A password without a user name is ignored.
    if (!DbOption(L"uid").IsEmpty())
        connection += L";UID=" + Value(DbOption(L"uid")) + L";PWD=" + Value(DbOption(L"pwd"));
    return true;
}

void ConvertCatalogueToDatabase() {
    const CString logPath = g_dataRoot.GetPath() + L"convert.log";
    CStdioFile log;
    CFileException openError;
    // Opening with modeCreate empties the log of an earlier run.
    if (!log.Open(logPath, CFile::modeCreate | CFile::modeWrite | CFile::typeText, &openError)) {
        acutPrintf(L"\nНе удалось создать лог-файл: %ls", logPath.GetString());
        AfxMessageBox(L"Каталог данных не доступен для записи. Команда будет прервана.",
                      MB_ICONERROR);
        return;
    }
    acutPrintf(L"\nСоздан лог-файл: %ls", logPath.GetString());

    CString connection;
    if (!BuildConnectionString(connection)) {
        acutPrintf(L"\nНеверная строка подключения к БД");
        WriteEntry(log, L"Error in connection string\n\r");
        CloseQuietly(log);
        return;
    }
    const CString& descriptionPath = OptionValue<CString>(L"db-opt", L"xml-file-path");
    database::TFormat format;
    if (!database::ReadDatabaseXML(descriptionPath, format)) {
        acutPrintf(L"\nНе удалось определить правила конвертации %ls", descriptionPath.GetString());
        WriteEntry(log, L"Error in connection string\n\r");
        CloseQuietly(log);
        return;
    }

    const CSpecConfigHolder* settings = GetApp()->GetConfig().GetSpecConfigHolder();
    // Without settings there are no workbooks, and the command ends with an empty log.
    if (settings != nullptr) {
        const CString rule(L'-', 200);
        for (const auto& [kind, records] : settings->GetConfigMap()) {
            for (const auto& [standard, record] : records) {
                // A workbook listed under several records is converted once for each listing.
                for (const CString& workbook : record.GetDocs()) {
                    WriteEntry(log, rule + L"\n\r");
                    WriteEntry(log, workbook + L"\n\r");
                    try {
                        // Built inside the try block, so an exception from opening the workbook is
                        // also reported and the loop goes on.
                        CExcelToDbConvertor convertor(workbook, format);
                        if (convertor.Convert(connection, log))
                            acutPrintf(L"\nУспешно конвертирован %ls", workbook.GetString());
                        else
                            acutPrintf(L"\nОшибка при конвертации данных в %ls!",
                                       workbook.GetString());
                    } catch (CException* error) {
                        error->ReportError();
                        error->Delete();
                    }
                }
            }
        }
    }
    CloseQuietly(log);
}

}  // namespace wl
