// What a drawn cross-section keeps in its extended data and shows in the navigator, and how a
// stored table field is read back against the template.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/params/CoreMapAccess.h"
#include "platform/base/strings/Utf8.h"
#include "platform/ui/controls/PropertyGrid.h"
#include "warmline/session/tests/DraftTestSupport.h"
#include "warmline/trace-cut-drawing/TraceCutObj.h"
#include "warmline/trace-cuts/TraceCutHolders.h"

namespace {

using wl::CTraceCutObj;
using wl::CTraceCutTable;
using wl::CTraceCutTableField;

// The fields are taken by value and moved into the table, so a braced list can be passed. The main
// flag stays at its default; Project sets it where it is needed.
CTraceCutTable Table(const wchar_t* name, std::vector<CTraceCutTableField> fields) {
    CTraceCutTable table;
    table.name = name;
    table.fields = std::move(fields);
    return table;
}

CTraceCutTableField Field(const wchar_t* name, const wchar_t* value, bool readOnly) {
    return CTraceCutTableField(name, value, readOnly, L"");
}

// An absent key gives "(missing)", which keeps it apart from a key stored with an empty value.
// UTF-8 lets a failed comparison print readable text.
std::string Stored(const CoreMap& map, const wchar_t* key) {
    CString value;
    return GetDataFromCoreMap(map, key, value) ? platform::WideToUtf8(value.GetString())
                                               : "(missing)";
}

// The template set of the configuration, through the session's host.
class TraceCutObject : public ::testing::Test {
protected:
    // The template's table has one field more than the project's, and its B holds a formula where
    // the project's B holds 600, so the tests can tell what came from the template and what from
    // the stored data.
    TraceCutObject() {
        wl::CTraceCutTemplate cutTemplate;
        cutTemplate.name = L"Канал";
        cutTemplate.tables = {
            Table(L"T", {Field(L"B", L"[pipesW] + 100", true), Field(L"H", L"400", false),
                         Field(L"Тип", L"Лоток", false)})};
        templates.Add(cutTemplate);
        host.traceCutTemplates = &templates;
        wl::SetSessionHost(&host);
    }
    // The session keeps a bare pointer to the host, so it is reset here, before the members are
    // destroyed.
    ~TraceCutObject() override { wl::SetSessionHost(nullptr); }

    static wl::CTraceCutProject Project(const wchar_t* templateName) {
        wl::CTraceCutProject project;
        project.SetTemplateName(templateName);
        CTraceCutTable main = Table(L"T", {Field(L"B", L"600", true), Field(L"H", L"400", false)});
        main.main = true;
        project.GetTables().push_back(main);
        return project;
    }

    wl::CTraceCutProjectHolder templates;
    drafttest::RecordingHost host;
};

// "table0" holds the table's name, and that name starts the table's own keys: T0 is the main flag,
// and the fields follow from T1 on, in their order. The first missing number ends a list, as T3
// and table1 show.
TEST_F(TraceCutObject, AMainTableIsStoredByNameFlagAndFieldsInOrder) {
    const CTraceCutObj object(Project(L"Канал"));
    CoreMap map;
    object.Data2Map(map, CKestObject::eXData);
    EXPECT_EQ(Stored(map, L"table0"), "T");
    EXPECT_EQ(Stored(map, L"T0"), "1");
    EXPECT_EQ(Stored(map, L"T1"), "B(600<1>)");
    EXPECT_EQ(Stored(map, L"T2"), "H(400<0>)");
    EXPECT_EQ(Stored(map, L"T3"), "(missing)");
    EXPECT_EQ(Stored(map, L"table1"), "(missing)");
}

TEST_F(TraceCutObject, TheStoredTableReadsBackAgainstItsTemplate) {
    CoreMap map;
    CTraceCutObj(Project(L"Канал")).Data2Map(map, CKestObject::eXData);
    CTraceCutObj read;
    // The object read into has no project data of its own, so everything checked below comes
    // through the map and the template.
    ASSERT_TRUE(read.Map2Data(map, CKestObject::eXData));
    ASSERT_EQ(read.GetProject()->GetTables().size(), 1U);
    const CTraceCutTable& table = read.GetProject()->GetTables()[0];
    EXPECT_EQ(table.name, L"T");
    EXPECT_TRUE(table.main);
    // The stored fields decide what comes back: the template's third field, Тип, is not added to
    // the table.
    ASSERT_EQ(table.fields.size(), 2U);
    EXPECT_EQ(table.fields[0].name, L"B");
    EXPECT_EQ(table.fields[0].value, L"600");
    EXPECT_TRUE(table.fields[0].readOnly);
    // The formula is not part of the stored text "B(600<1>)"; it is found in the template by the
    // field's name.
    EXPECT_EQ(table.fields[0].templateValue, L"[pipesW] + 100");
    EXPECT_EQ(table.fields[1].name, L"H");
    EXPECT_FALSE(table.fields[1].readOnly);
}

TEST_F(TraceCutObject, WithoutTheTemplateNoTableIsReadAndATableItLacksKeepsNoField) {
    CoreMap map;
    // Storing needs no template, so an unknown name can be written; it is the reading that then
    // leaves the tables out.
    CTraceCutObj(Project(L"Нет такого")).Data2Map(map, CKestObject::eXData);
    CTraceCutObj unknown;
    unknown.Map2Data(map, CKestObject::eXData);
    EXPECT_TRUE(unknown.GetProject()->GetTables().empty());

    // Changes the holder the host points to, so the next read sees the renamed table. The stored
    // "T" then has no counterpart: the table itself comes back, but without its fields.
    templates[L"Канал"].tables[0].name = L"Другая";
    CTraceCutObj(Project(L"Канал")).Data2Map(map, CKestObject::eXData);
    CTraceCutObj bare;
    bare.Map2Data(map, CKestObject::eXData);
    ASSERT_EQ(bare.GetProject()->GetTables().size(), 1U);
    EXPECT_TRUE(bare.GetProject()->GetTables()[0].fields.empty());
}

struct StoredCase {
    const wchar_t* stored;
    std::vector<const wchar_t*> templateFields;
    const wchar_t* name;
    const wchar_t* value;
    bool readOnly;
};

class StoredField : public ::testing::TestWithParam<StoredCase> {};

// Each case builds a template table from bare names, since the names are what the split depends
// on.
TEST_P(StoredField, ReadsNameValueAndFlag) {
    CTraceCutTable templateTable;
    for (const wchar_t* name : GetParam().templateFields)
        templateTable.fields.push_back(Field(name, L"", false));
    const CTraceCutTableField field = wl::ReadStoredField(GetParam().stored, templateTable);
    EXPECT_EQ(field.name, GetParam().name);
    EXPECT_EQ(field.value, GetParam().value);
    EXPECT_EQ(field.readOnly, GetParam().readOnly);
}

// In "L(1)(5<1>)" both L and L(1) are followed by a bracket; taking L would give the value "1)(5",
// while the longer name leaves 5. In "B(600)" there is no digit between "<" and ">", so the value
// runs up to the closing bracket and the flag is false.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredField,
    ::testing::Values(
        StoredCase{L"B(600<1>)", {L"B"}, L"B", L"600", true},
        StoredCase{L"H(400<0>)", {L"H"}, L"H", L"400", false},
        // A value holding "(" keeps its field by the template's name.
        StoredCase{L"Тип(Лоток Л4 (ж/б)<0>)", {L"Тип"}, L"Тип", L"Лоток Л4 (ж/б)", false},
        // The longest name the text starts with wins.
        StoredCase{L"L(1)(5<1>)", {L"L", L"L(1)"}, L"L(1)", L"5", true},
        // No name fits: split at the last "(".
        StoredCase{L"Тип(Лоток Л4 (ж/б)<0>)", {L"B"}, L"Тип(Лоток Л4 ", L"ж/б)", false},
        StoredCase{L"B(600)", {L"B"}, L"B", L"600", false}));

// The value has a bracket of its own, and it survives because the fixture's template has a field
// named Тип. Split at the last "(", the name would come out as "Тип(Лоток Л4 ".
TEST_F(TraceCutObject, TheStoredFormKeepsAValueWithABracket) {
    wl::CTraceCutProject project = Project(L"Канал");
    project.GetTables()[0].fields.push_back(Field(L"Тип", L"Лоток Л4 (ж/б)", false));
    CoreMap map;
    CTraceCutObj(project).Data2Map(map, CKestObject::eXData);
    EXPECT_EQ(Stored(map, L"T3"), "Тип(Лоток Л4 (ж/б)<0>)");
    CTraceCutObj read;
    read.Map2Data(map, CKestObject::eXData);
    ASSERT_EQ(read.GetProject()->GetTables()[0].fields.size(), 3U);
    EXPECT_EQ(read.GetProject()->GetTables()[0].GetFieldValue(L"Тип"), L"Лоток Л4 (ж/б)");
}

TEST_F(TraceCutObject, PositionAndNumberAreTheirOwnParts) {
    wl::CTraceCutProject project = Project(L"Канал");
    project.SetPosition(AcGePoint3d(1.5, 2.5, 0.0));
    project.SetProjectNumber(L"12");
    const CTraceCutObj object(project);
    CoreMap map;
    object.Data2Map(map, CKestObject::eGrafix);
    AcGePoint3d position;
    ASSERT_TRUE(GetDataFromCoreMap(map, L"pos", position));
    EXPECT_EQ(position, AcGePoint3d(1.5, 2.5, 0.0));
    // The position is the sole entry of this part. The size is still 1 after the label is written
    // into the same map, so Data2Map replaces the map's content instead of adding to it.
    EXPECT_EQ(map.size(), 1U);
    object.Data2Map(map, CKestObject::eLabel);
    EXPECT_EQ(Stored(map, L"prj-num"), "12");
    EXPECT_EQ(map.size(), 1U);
}

struct ScaleCase {
    double scale;
    const wchar_t* shown;
};

class TraceCutRows : public ::testing::TestWithParam<ScaleCase> {};

// The point is shown with two decimals, so 10.126 becomes 10.13 and -3.5 becomes -3.50. The scale
// is shown as one to its reciprocal: 1 / 0.05 = 20 gives "1 : 20".
TEST_P(TraceCutRows, ShowTheProjectAndItsPlace) {
    wl::CTraceCutProject project;
    project.SetProjectNumber(L"12");
    project.SetName(L"Участок");
    project.SetTemplateName(L"Канал");
    project.SetScale(GetParam().scale);
    project.SetPosition(AcGePoint3d(10.126, -3.5, 0.0));
    CTraceCutObj object(project);
    EXPECT_EQ(object.GetTreeFiller()->GetTypeName(), L"Разрезы");
    EXPECT_EQ(object.GetTreeFiller()->GetItemName(), L"12");
    CMFCPropertyGridCtrl grid;
    object.GetPropFiller()->FillProperties(&grid);
    // A null grid is accepted, and the call adds nothing to the grid filled before it.
    object.GetPropFiller()->FillProperties(nullptr);
    std::vector<std::wstring> rows;
    // Flattens the groups into "group/name=value" lines, so one comparison covers order, grouping
    // and texts. An editable row would end in " edit"; none of the expected ones does, so the rows
    // are for reading.
    for (int g = 0; g < grid.GetPropertyCount(); ++g) {
        const CMFCPropertyGridProperty& group = *grid.GetProperty(g);
        for (int i = 0; i < group.GetSubItemsCount(); ++i) {
            CMFCPropertyGridProperty& row = *group.GetSubItem(i);
            rows.push_back(std::wstring(group.GetName()) + L"/" + row.GetName() + L"=" +
                           row.FormatProperty().str() + (row.IsAllowEdit() ? L" edit" : L""));
        }
    }
    EXPECT_EQ(rows, (std::vector<std::wstring>{
                        L"Общие/Номер=12", L"Общие/Имя проекта=Участок",
                        L"Общие/Тип прокладки=Канал", L"Положение/Точка вставки=10.13; -3.50",
                        std::wstring(L"Положение/Масштаб=") + GetParam().shown}));
}

INSTANTIATE_TEST_SUITE_P(Scales, TraceCutRows,
                         ::testing::Values(ScaleCase{0.05, L"1 : 20"}, ScaleCase{0.1, L"1 : 10"}));

// The fillers are built with their owner, so a copy needs fillers bound to itself: with shared
// ones, the copy's tree item would go on showing the number of the original, 7, instead of 8.
TEST(TraceCutObjectCopy, ACopyHasItsOwnProjectAndFillers) {
    wl::CTraceCutProject project;
    project.SetProjectNumber(L"7");
    CTraceCutObj object(project);
    CTraceCutObj copy(object);
    copy.GetProject()->SetProjectNumber(L"8");
    EXPECT_EQ(object.GetProject()->GetProjectNumber(), L"7");
    EXPECT_NE(copy.GetTreeFiller(), object.GetTreeFiller());
    EXPECT_EQ(copy.GetTreeFiller()->GetItemName(), L"8");
    // Assignment brings the project over, and the copy's filler shows the new number.
    copy = object;
    EXPECT_EQ(copy.GetTreeFiller()->GetItemName(), L"7");
    // Assigning an object to itself must leave its project whole.
    copy = copy;
    EXPECT_EQ(copy.GetProject()->GetProjectNumber(), L"7");
}

}  // namespace
