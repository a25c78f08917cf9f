/*
 * Turns a section's project into flat key and value maps and back, one part at a time: extended
 * data, geometry and label. Tables are spread over numbered keys, and each field is packed into
 * one string that takes the template to unpack reliably. The project sits in a block owned by the
 * object, so the maps, the project tree and the property grid work on the same data. The template
 * name has to be restored before the tables, because they are read against that template.
 */
#include "warmline/trace-cut-drawing/TraceCutObj.h"

#include "core/params/CoreMapAccess.h"
#include "options/records/EntOptItem.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PropertyRows.h"
#include "warmline/session/ObjectKinds.h"
#include "warmline/session/SessionHost.h"
#include "warmline/trace-cuts/TraceCutHolders.h"
#include "warmline/trace-cuts/TraceCutNumbers.h"

namespace wl {

namespace {

// Key layout: table0, table1 and so on hold the table names. For a table named A, A0 holds the
// main flag and A1 onwards its fields.
constexpr const wchar_t* kTableKey = L"table";

// The template's field name the text starts with before a "(", the longest that does.
CString TemplateFieldName(const CString& stored, const CTraceCutTable& templateTable) {
    // Names may contain brackets themselves. With template fields "d" and "d(out)", the text
    // "d(out)(5<0>)" starts with both "d(" and "d(out)("; taking the longer keeps "out" from being
    // read as part of the value. Empty when no field fits.
    CString name;
    for (const CTraceCutTableField& field : templateTable.fields) {
        const CString opening = field.name + L"(";
        if (field.name.GetLength() > name.GetLength() &&
            stored.Left(opening.GetLength()) == opening)
            name = field.name;
    }
    return name;
}

void WriteTables(const CTraceCutProject& project, CoreMap& map) {
    int n = 0;
    for (const CTraceCutTable& table : project.GetTables()) {
        SetDataToCoreMap(map, NumberedKey(kTableKey, n++), table.name);
        // Number 0 is taken by the main flag, so fields start at 1; ReadTables counts the same
        // way.
        SetDataToCoreMap(map, NumberedKey(table.name, 0), Formatted(L"%d", table.main ? 1 : 0));
        int m = 1;
        for (const CTraceCutTableField& field : table.fields)
            SetDataToCoreMap(map, NumberedKey(table.name, m++), StoredField(field));
    }
}

void ReadTables(const CoreMap& map, const CTraceCutTemplate& cutTemplate,
                CTraceCutProject& project) {
    CString name;
    // Both loops end at the first missing number, so the writer must leave no gaps.
    for (int n = 0; GetDataFromCoreMap(map, NumberedKey(kTableKey, n), name); ++n) {
        CTraceCutTable table;
        table.name = name;
        CString main;
        if (GetDataFromCoreMap(map, NumberedKey(name, 0), main)) table.main = main == L"1";
        // A table the template lacks is still added, with its name and main flag but no fields.
        const CTraceCutTable* templateTable = cutTemplate.FindTable(name);
        CString stored;
        for (int m = 1; GetDataFromCoreMap(map, NumberedKey(name, m), stored); ++m) {
            // A field the template's tables do not know is dropped.
            if (templateTable == nullptr) continue;
            CTraceCutTableField field = ReadStoredField(stored, *templateTable);
            // The template's value is not stored with the drawing; it is looked up at each read
            // and so follows the current template.
            field.templateValue = templateTable->GetFieldValue(field.name);
            table.fields.push_back(field);
        }
        project.AddTable(table);
    }
}

}  // namespace

CString NumberedKey(const CString& key, int number) {
    CString numbered;
    numbered.Format(L"%s%d", key.GetString(), number);
    return numbered;
}

// Null without a session host, or when the host has no templates; callers must test for it.
const CTraceCutProjectHolder* TraceCutTemplates() {
    ISessionHost* host = GetSessionHost();
    return host != nullptr ? host->GetTraceCutTemplates() : nullptr;
}

// Takes apart what StoredField makes. For "d(5<1>)" with a template field d, the rest after the
// bracket is "5<1>)", then "5<1>" without its end, which gives the value "5" and read-only set.
CTraceCutTableField ReadStoredField(const CString& stored, const CTraceCutTable& templateTable) {
    CTraceCutTableField field;
    field.name = TemplateFieldName(stored, templateTable);
    if (field.name.IsEmpty()) {
        // For a name the template does not know, the last bracket is taken as the split. Text
        // without a bracket becomes the name, with value and flag left at their defaults.
        const int opening = stored.ReverseFind(L'(');
        if (opening < 0) {
            field.name = stored;
            return field;
        }
        field.name = stored.Left(opening);
    }
    CString rest = stored.Mid(field.name.GetLength() + 1);
    if (rest.Right(1) == L")") rest = rest.Left(rest.GetLength() - 1);
    // Searched from the end, so a value may hold "<" itself: "<5<0>" gives the value "<5". Without
    // a flag, the whole rest is the value.
    const int open = rest.ReverseFind(L'<');
    if (open < 0) {
        field.value = rest;
        return field;
    }
    const int close = rest.Find(L'>', open);
    // A missing ">" is tolerated: everything after "<" is then the flag.
    const CString digit = close < 0 ? rest.Mid(open + 1) : rest.Mid(open + 1, close - open - 1);
    // Just "0" makes the field editable; any other flag text, even an empty one, makes it
    // read-only.
    field.readOnly = digit != L"0";
    field.value = rest.Left(open);
    return field;
}

// The layout ReadStoredField depends on, such as "d(5<1>)" for a read-only field; change the two
// together.
CString StoredField(const CTraceCutTableField& field) {
    CString stored;
    stored.Format(L"%s(%s<%d>)", field.name.GetString(), field.value.GetString(),
                  field.readOnly ? 1 : 0);
    return stored;
}

// Static because a reference is returned, which must outlive the call.
template <>
const CString& CTraceCutTreeItemFiller::GetTypeName() {
    static const CString type(L"Разрезы");
    return type;
}

template <>
const CString& CTraceCutTreeItemFiller::GetItemName() {
    return m_owner->GetProject()->GetProjectNumber();
}

template <>
AcDbObjectId CTraceCutObjPropFiller::GetObjectId() {
    return m_owner->getObjectId();
}

template <>
void CTraceCutObjPropFiller::FillProperties(CMFCPropertyGridCtrl* grid) {
    if (grid == nullptr) return;
    const CTraceCutProject& project = *m_owner->GetProject();
    const AcGePoint3d& position = project.GetPosition();
    // The scale row cuts 1 / scale to a whole number: 0.05 shows as 1 : 20 and 0.03 as 1 : 33.
    plan::CPropertyRows(grid)
        .Group(L"Общие")
        .Text(L"Номер", project.GetProjectNumber(), L"")
        .Text(L"Имя проекта", project.GetName(), L"")
        .Text(L"Тип прокладки", project.GetTemplateName(), L"")
        .Group(L"Положение")
        .Text(L"Точка вставки", Formatted(L"%.2f; ", position.x) + Formatted(L"%.2f", position.y),
              L"")
        .Text(L"Масштаб", Formatted(L"1 : %d", static_cast<int>(1.0 / project.GetScale())), L"");
}

CTraceCutObj::CTraceCutObj() : m_block(std::make_unique<Block>(this)) {}

CTraceCutObj::CTraceCutObj(const AcDbObjectId& id)
    : CKestObject(id), m_block(std::make_unique<Block>(this)) {}

CTraceCutObj::CTraceCutObj(const CTraceCutProject& project)
    : m_block(std::make_unique<Block>(this, project)) {}

// The block is built on the object that owns it, so a copy gets a block of its own and takes over
// just the project from the other.
CTraceCutObj::CTraceCutObj(const CTraceCutObj& other)
    : CKestObject(other.getObjectId()),
      m_block(std::make_unique<Block>(this, other.m_block->project)) {
    CopyProp(other);
}

CTraceCutObj& CTraceCutObj::operator=(const CTraceCutObj& other) {
    if (this == &other) return *this;
    // The block stays, as it is tied to this object; its project is overwritten.
    m_block->project = other.m_block->project;
    CopyProp(other);
    return *this;
}

CTraceCutObj::~CTraceCutObj() = default;

int CTraceCutObj::GetCode() { return kinds::kTraceCutObj.code; }

const CString& CTraceCutObj::GetXDataMark() const {
    static const CString mark(L"KEST_WL");
    return mark;
}

CString CTraceCutObj::XDataKey() const { return kinds::kTraceCutObj.key; }

const CEntOptItem& CTraceCutObj::GetDefOptions() const {
    return OptionValue<CEntOptItem>(L"trace-cut-opt", L"trace-cut-frame-opt");
}

void CTraceCutObj::Data2Map(CoreMap& map, DataType part) const {
    // Cleared first, so the map holds just the requested part, and an unknown part gives an empty
    // map.
    map.clear();
    const CTraceCutProject& project = m_block->project;
    switch (part) {
        case eXData:
            SetDataToCoreMap(map, L"name", project.GetName());
            SetDataToCoreMap(map, L"tmpl", project.GetTemplateName());
            SetDataToCoreMap(map, L"scale", project.GetScale());
            WriteTables(project, map);
            break;
        case eGrafix:
            SetDataToCoreMap(map, L"pos", project.GetPosition());
            break;
        case eLabel:
            SetDataToCoreMap(map, L"prj-num", project.GetProjectNumber());
            break;
        default:
            break;
    }
}

// A key missing from the map leaves the project's value as it was, and the result is true even
// then.
bool CTraceCutObj::Map2Data(const CoreMap& map, DataType part) {
    CTraceCutProject& project = m_block->project;
    CString text;
    double scale = 0.0;
    AcGePoint3d position;
    switch (part) {
        case eXData: {
            if (GetDataFromCoreMap(map, L"name", text)) project.SetName(text);
            if (GetDataFromCoreMap(map, L"tmpl", text)) project.SetTemplateName(text);
            if (GetDataFromCoreMap(map, L"scale", scale)) project.SetScale(scale);
            // Looked up after the name above is set. Without the template no tables are read, and
            // the name and scale still stand.
            const CTraceCutProjectHolder* templates = TraceCutTemplates();
            const CTraceCutTemplate* cutTemplate =
                templates != nullptr ? templates->FindTemplate(project.GetTemplateName()) : nullptr;
            if (cutTemplate != nullptr) ReadTables(map, *cutTemplate, project);
            break;
        }
        case eGrafix:
            if (GetDataFromCoreMap(map, L"pos", position)) project.SetPosition(position);
            break;
        case eLabel:
            if (GetDataFromCoreMap(map, L"prj-num", text)) project.SetProjectNumber(text);
            break;
        default:
            break;
    }
    return true;
}

}  // namespace wl
