// Any bytes as a table of the START soils database, read as the START export dialog reads
// its soil list. The bytes are text: the table's name on the first line (after a tab, another
// name to ask for), its columns on the second (tab-separated, "name=TYPE", or a bare name of
// START's type), then one row a line, tab-separated, "\N" for a null. The table is written
// into a SQLite file through the ODBC driver the product reads it with.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "converters/startui/soil/SoilDatabase.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/odbc/DBVariantType.h"
#include "platform/odbc/OdbcCalls.h"

namespace {

using kest::fuzz::Require;
using Cells = std::vector<std::string>;

constexpr std::string_view kTextColumns[] = {"Code", "Name", "Description", "NameE",
                                             "DescriptionE"};

Cells Split(std::string_view text, char separator) {
    Cells cells;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        cells.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return cells;
        start = end + 1;
    }
}

std::string Quoted(std::string_view name) {
    std::string quoted = "\"";
    for (const char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// A declared type holding a brace takes START's: the SQLite ODBC driver's reading of braces
// in a type spins for minutes.
std::string Declaration(const std::string& column) {
    const size_t typed = column.rfind('=');
    if (typed != std::string::npos && column.find_first_of("{}", typed) == std::string::npos)
        return Quoted(column.substr(0, typed)) + " " + column.substr(typed + 1);
    bool text = false;
    for (const std::string_view name : kTextColumns) text = text || name == column;
    return Quoted(column) + (text ? " TEXT" : " REAL");
}

platform::odbc::Value Cell(const Cells& row, size_t column) {
    platform::odbc::Value value;
    if (column >= row.size() || row[column] == "\\N") return value;
    value.type = DBVT_STRING;
    value.text = row[column];
    return value;
}

// One connection writes every input's table into one file, so the driver stays loaded from
// input to input; the table is dropped again once read. A file left in doubt is made afresh.
class SoilsFile {
public:
    SoilsFile() : m_file(kest::fuzz::InputFile("soils.db")) {}

    std::string Connect() const { return "DRIVER=SQLite3;Database=" + m_file.string(); }

    // False when SQLite refuses the table.
    bool Write(const std::string& table, const Cells& columns, const std::vector<Cells>& rows) {
        std::string create = "CREATE TABLE " + Quoted(table) + " (";
        std::string insert = "INSERT INTO " + Quoted(table) + " VALUES (";
        for (size_t at = 0; at < columns.size(); ++at) {
            create += (at ? ", " : "") + Declaration(columns[at]);
            insert += at ? ", ?" : "?";
        }
        try {
            platform::odbc::Connection& writer = Writer();
            writer.SetAutocommit(false);
            try {
                platform::odbc::Statement(writer, create + ")", {});
                for (const Cells& row : rows) {
                    std::vector<platform::odbc::Value> values;
                    for (size_t at = 0; at < columns.size(); ++at) values.push_back(Cell(row, at));
                    platform::odbc::Statement(writer, insert + ")", values);
                }
                writer.EndTransaction(true);
            } catch (const platform::odbc::Failure&) {
                writer.EndTransaction(false);
                writer.SetAutocommit(true);
                return false;
            }
            writer.SetAutocommit(true);
        } catch (const platform::odbc::Failure&) {
            Reset();
            return false;
        }
        return true;
    }

    void Drop(const std::string& table) {
        try {
            platform::odbc::Statement(Writer(), "DROP TABLE " + Quoted(table), {});
        } catch (const platform::odbc::Failure&) {
            Reset();
        }
    }

private:
    platform::odbc::Connection& Writer() {
        if (!m_writer.IsOpen()) m_writer.Open(Connect());
        return m_writer;
    }
    void Reset() {
        m_writer.Close();
        std::filesystem::remove(m_file);
    }

    std::filesystem::path m_file;
    platform::odbc::Connection m_writer;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Cells lines = Split({reinterpret_cast<const char*>(data), size}, '\n');
    if (lines.size() < 2) return 0;
    const Cells names = Split(lines[0], '\t');
    const std::string& created = names[0];
    const std::wstring asked = platform::Utf8ToWide(names.size() > 1 ? names[1] : created);
    const std::vector<Cells> rows = [&] {
        std::vector<Cells> split;
        for (size_t at = 2; at < lines.size(); ++at) split.push_back(Split(lines[at], '\t'));
        return split;
    }();
    static SoilsFile soils;
    if (!soils.Write(created, Split(lines[1], '\t'), rows)) return 0;
    start::SoilList list;
    if (start::LoadGrounds(platform::Utf8ToWide(soils.Connect()).c_str(), asked.c_str(), list))
        Require(list.size() <= rows.size(), "a soil list longer than its table");
    platform::Interaction::instance().Reset();
    soils.Drop(created);
    return 0;
}
