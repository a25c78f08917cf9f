/*
 * Loads line types from a text file into a drawing's linetype table. The loader finds the file
 * through the host services, reads and decodes it, and parses all of it into definitions before
 * the table is opened. Parsing pairs each header line starting with an asterisk with one pattern
 * line, splits that into fields, and turns them into dashes that may carry text or a shape. The
 * definitions whose names match the request and are not yet in the table are then written as
 * records, and the returned status sums up what happened to them.
 */
#include "platform/db/database/LinetypeFile.h"

#include <cmath>
#include <cwctype>
#include <numbers>

#include "platform/base/files/DiskPath.h"
#include "platform/base/files/WholeFile.h"
#include "platform/base/files/Wildcards.h"
#include "platform/base/strings/AnsiCodePage.h"
#include "platform/base/strings/CString.h"
#include "platform/base/strings/TextEncoding.h"
#include "platform/db/database/Database.h"
#include "platform/db/tables/LinetypeTable.h"
#include "platform/db/tables/TextStyleTable.h"

namespace platform::db {

namespace {

// Carriage returns count as blanks because the parser splits at line feeds only, which leaves one
// at the end of each line of a file with CR LF endings.
std::wstring Trimmed(std::wstring text) {
    const size_t first = text.find_first_not_of(L" \t\r");
    if (first == std::wstring::npos) return {};
    const size_t last = text.find_last_not_of(L" \t\r");
    return text.substr(first, last - first + 1);
}

// Splits at commas outside brackets and quotes.
std::vector<std::wstring> Fields(const std::wstring& text) {
    // Starts with one field, so even an empty text gives a single empty field and fields.back() is
    // valid throughout.
    std::vector<std::wstring> fields(1);
    int depth = 0;
    bool quoted = false;
    for (const wchar_t ch : text) {
        if (ch == L'"') quoted = !quoted;
        if (!quoted && ch == L'[') ++depth;
        if (!quoted && ch == L']') --depth;
        // The pattern A,.5,["GAS",STANDARD,S=.1],-.2 gives four fields, the bracket being one of
        // them. Quotes and brackets stay in the field, since Pattern and Complex recognise
        // elements by them.
        if (ch == L',' && depth == 0 && !quoted)
            fields.emplace_back();
        else
            fields.back() += ch;
    }
    for (std::wstring& field : fields) field = Trimmed(field);
    return fields;
}

bool Number(const std::wstring& text, double& value) {
    // Without this test an empty text would pass as 0, because wcstod would stop at the terminator
    // straight away.
    if (text.empty()) return false;
    wchar_t* end = nullptr;
    value = std::wcstod(text.c_str(), &end);
    // The whole text must be used up: 1.5 passes, 1.5x does not.
    return end != nullptr && *end == L'\0';
}

// The bracket of a complex element: ["TEXT",STYLE,S=...,R=...,X=...,Y=...] or
// [SHAPE,file.shx,...].
bool Complex(const std::wstring& text, LinetypeElement& element) {
    // Takes off the outer brackets, which Pattern has already checked, so that Fields splits at
    // the commas within.
    std::vector<std::wstring> parts = Fields(text.substr(1, text.size() - 2));
    if (parts.size() < 2) return false;
    if (parts[0].size() >= 2 && parts[0].front() == L'"' && parts[0].back() == L'"') {
        element.hasText = true;
        element.text = parts[0].substr(1, parts[0].size() - 2);
    } else {
        element.hasShape = true;
        element.text = parts[0];
    }
    element.styleName = parts[1];
    for (size_t i = 2; i < parts.size(); ++i) {
        const size_t equals = parts[i].find(L'=');
        if (equals == std::wstring::npos) return false;
        // Only the first letter of the key decides, in either case.
        const wchar_t key = static_cast<wchar_t>(std::towupper(parts[i][0]));
        std::wstring valueText = Trimmed(parts[i].substr(equals + 1));
        double value = 0.0;
        const bool degreesSuffix =
            !valueText.empty() && (valueText.back() == L'd' || valueText.back() == L'D');
        // A trailing d is dropped before the number is read; any other suffix makes Number fail
        // and with it the whole definition.
        if (degreesSuffix) valueText.pop_back();
        if (!Number(valueText, value)) return false;
        if (key == L'S')
            element.scale = value;
        else if (key == L'R' || key == L'A') {
            // The file gives degrees and the element keeps radians: R=90 is stored as about
            // 1.5708.
            element.rotation = value * std::numbers::pi / 180.0;
            element.absoluteRotation = key == L'A';
        } else if (key == L'X')
            element.offset.x = value;
        else if (key == L'Y')
            element.offset.y = value;
        else
            return false;
    }
    return true;
}

bool Pattern(const std::wstring& line, LinetypeDefinition& definition) {
    std::vector<std::wstring> fields = Fields(line);
    if (fields.empty()) return false;
    const std::wstring alignment = KestUpper(fields[0]);
    if (alignment != L"A" && alignment != L"S") return false;
    definition.scaledToFit = alignment == L"S";
    for (size_t i = 1; i < fields.size(); ++i) {
        // Empty fields, such as the one after a trailing comma, are skipped.
        if (fields[i].empty()) continue;
        if (fields[i].front() == L'[') {
            // A bracket adds no dash of its own but decorates the one before it, so it cannot come
            // first. From A,.5,-.2,["GAS",STANDARD,S=.1],-.25 come three elements, and the text
            // belongs to the -.2 one.
            if (definition.elements.empty() || fields[i].back() != L']') return false;
            if (!Complex(fields[i], definition.elements.back())) return false;
            continue;
        }
        LinetypeElement element;
        if (!Number(fields[i], element.length)) return false;
        definition.elements.push_back(element);
    }
    return true;
}

// Checks a requested name without wildcards: 1 to 255 characters, none of them from the list
// below.
bool ValidName(const std::wstring& name) {
    return !name.empty() && name.size() <= 255 &&
           name.find_first_of(L"<>/\\\":;?*|,=`") == std::wstring::npos;
}

// The caller holds the table open for writing and has checked that the name is not in it.
Acad::ErrorStatus AddLinetype(AcDbDatabase& database, AcDbLinetypeTable& table,
                              const LinetypeDefinition& definition) {
    auto* record = new AcDbLinetypeTableRecord;
    record->setName(definition.name.c_str());
    record->setComments(definition.description.c_str());
    record->setIsScaledToFit(definition.scaledToFit);
    // The count comes first, since the indexed setters below need their dash to exist.
    record->setNumDashes(static_cast<int>(definition.elements.size()));
    double length = 0.0;
    for (size_t i = 0; i < definition.elements.size(); ++i) {
        const LinetypeElement& element = definition.elements[i];
        const int index = static_cast<int>(i);
        // Gaps have negative lengths, so the pattern length adds absolute values: .5, -.2 and -.25
        // make 0.95.
        length += std::fabs(element.length);
        record->setDashLengthAt(index, element.length);
        if (!element.hasText && !element.hasShape) continue;
        AcDbObjectId style = FindRecord(&database, TableKind::kTextStyle, element.styleName);
        if (style.isNull()) style = database.textstyle();
        record->setShapeStyleAt(index, style);
        record->setShapeScaleAt(index, element.scale);
        record->setShapeRotationAt(index, element.rotation);
        record->setShapeIsUcsOrientedAt(index, !element.absoluteRotation);
        record->setShapeOffsetAt(index, element.offset);
        if (element.hasText) record->setTextAt(index, element.text.c_str());
    }
    record->setPatternLength(length);
    AcDbObjectId id;
    // Once added, the record belongs to the database and is only closed; if add fails it is still
    // owned here and must be deleted.
    const Acad::ErrorStatus es = table.add(id, record);
    if (es == Acad::eOk)
        record->close();
    else
        delete record;
    return es;
}

}  // namespace

std::vector<LinetypeDefinition> ParseLinetypeFile(const std::wstring& text,
                                                  std::vector<std::wstring>& errors) {
    std::vector<LinetypeDefinition> definitions;
    // While this is true, definitions.back() is a header still waiting for its pattern line, which
    // is what makes the back() and pop_back() calls below valid.
    bool expectPattern = false;
    size_t start = 0;
    // A last line without a line feed is still read: end becomes the text size, and start then
    // passes it and ends the loop.
    while (start <= text.size()) {
        size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos) end = text.size();
        const std::wstring line = Trimmed(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.starts_with(L";;")) continue;
        if (line.front() == L'*') {
            // Two headers in a row mean that the first had no pattern, so its name goes to errors
            // and it is dropped.
            if (expectPattern) {
                errors.push_back(definitions.back().name);
                definitions.pop_back();
            }
            const size_t comma = line.find(L',');
            LinetypeDefinition definition;
            // The count is comma - 1 because the asterisk is skipped: in *DASHDOT,Dash dot the
            // comma is at 8, and 7 characters from position 1 give DASHDOT.
            definition.name = Trimmed(
                line.substr(1, comma == std::wstring::npos ? std::wstring::npos : comma - 1));
            if (comma != std::wstring::npos)
                definition.description = Trimmed(line.substr(comma + 1));
            definitions.push_back(definition);
            expectPattern = true;
        } else if (expectPattern) {
            if (!Pattern(line, definitions.back())) {
                errors.push_back(definitions.back().name);
                definitions.pop_back();
            }
            // One line only is taken as the pattern, good or bad; further lines are ignored until
            // the next header.
            expectPattern = false;
        }
    }
    if (expectPattern) {
        errors.push_back(definitions.back().name);
        definitions.pop_back();
    }
    return definitions;
}

std::wstring DecodeFile(const std::string& bytes) {
    // UTF-8 is tried first because it can fail on bytes that do not fit it, which then selects the
    // ANSI code page.
    const auto utf8 = platform::DecodeText(bytes, "utf-8");
    return utf8.ok() ? utf8.value : platform::AnsiToWide(bytes);
}

}  // namespace platform::db

Acad::ErrorStatus acdbLoadLineTypeFile(const ACHAR* linetypeName, const ACHAR* fileName,
                                       AcDbDatabase* database) {
    using namespace platform::db;
    if (database == nullptr) database = acdbHostApplicationServices()->workingDatabase();
    if (database == nullptr) return Acad::eNoDatabase;
    if (linetypeName == nullptr || fileName == nullptr) return Acad::eInvalidInput;
    const std::wstring wanted = linetypeName;
    const bool wildcard = platform::HasWildcards(wanted);
    // A name with wildcards is a pattern to match, not a record name, so it skips the name check.
    if (!wildcard && !ValidName(wanted)) return Acad::eBadLinetypeName;

    ACHAR found[4096];
    if (acdbHostApplicationServices()->findFile(found, 4096, fileName, database) != Acad::eOk)
        return Acad::eFileNotFound;
    std::string bytes;
    std::wstring error;
    if (!platform::ReadWholeFile(platform::DiskPath(found), bytes, error))
        return Acad::eFileNotFound;
    std::vector<std::wstring> broken;
    const std::vector<LinetypeDefinition> definitions =
        ParseLinetypeFile(DecodeFile(bytes), broken);

    AcDbLinetypeTable* table = nullptr;
    // From here the table stays open for writing until the close after the loop, so the loop must
    // not return early.
    if (const Acad::ErrorStatus es = database->getLinetypeTable(table, AcDb::kForWrite);
        es != Acad::eOk)
        return es;
    bool matched = false;
    bool added = false;
    Acad::ErrorStatus result = Acad::eOk;
    const std::wstring upperWanted = KestUpper(wanted);
    for (const LinetypeDefinition& definition : definitions) {
        const std::wstring upperName = KestUpper(definition.name);
        if (wildcard ? !platform::MatchesWildcard(upperName, upperWanted)
                     : upperName != upperWanted)
            continue;
        matched = true;
        // A record already in the table is never replaced, but it counts as matched, which keeps
        // the result from being eUndefinedLineType.
        if (table->has(definition.name.c_str())) continue;
        const Acad::ErrorStatus es = AddLinetype(*database, *table, definition);
        if (es == Acad::eOk)
            added = true;
        else
            result = es;
        if (!wildcard) break;
    }
    table->close();
    if (!matched) return Acad::eUndefinedLineType;
    if (result != Acad::eOk) return result;
    // Of three matches, one new and two already present give eOk; all three present give
    // eDuplicateRecordName.
    return added ? Acad::eOk : Acad::eDuplicateRecordName;
}
