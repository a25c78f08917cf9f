/*
 * Checks how a device configuration turns its column templates and a parameter map into the fields
 * of a specification row. A test configures templates by column name, gives the row old values
 * where it matters, and then sees which fields are filled, cleared or left alone. The position
 * follows rules of its own, while the other columns fail on an empty map.
 */
#include <gtest/gtest.h>

#include "bom/specification/SpecConfig.h"
#include "bom/specification/SpecRecord.h"

namespace {

using spec::CRecord;

CDeviceConfRecord Configured(const ParamMap& templates) {
    CDeviceConfRecord config;
    for (const auto& [column, pattern] : templates) config.SetSpecField(column, pattern);
    return config;
}

// The template "d" copies spec-pos, here 7, and keeps the old position when the map lacks that
// value. Another non-empty template also keeps the old position, while an empty or absent one
// clears it. The call succeeds in all five cases.
TEST(SpecOutFieldsTest, ThePositionIsTakenOnlyByTheTemplateD) {
    const ParamMap values{{L"spec-pos", L"7"}};
    struct Case {
        const wchar_t* pattern;  // null: no template
        const ParamMap& values;
        const wchar_t* position;
    };
    // Case holds a reference to its map, so the empty map is a named object that outlives the
    // loop.
    const ParamMap none;
    for (const Case& test : {Case{L"d", values, L"7"}, Case{L"d", none, L"старая"},
                             Case{L"[spec-pos]", values, L"старая"}, Case{L"", values, L""},
                             Case{nullptr, values, L""}}) {
        CRecord row;
        row.SetPos(L"старая");
        const CDeviceConfRecord config =
            test.pattern != nullptr ? Configured({{L"pos", test.pattern}}) : Configured({});
        EXPECT_TRUE(config.GetSpecOutPos(test.values, row));
        EXPECT_EQ(row.GetPos(), CString(test.position));
    }
}

TEST(SpecOutFieldsTest, EachColumnIsItsTemplateFilledFromTheParameters) {
    const CDeviceConfRecord config = Configured({{L"name", L"Задвижка Ду[Ду]"},
                                                 {L"type", L"[Марка]"},
                                                 {L"plant", L"Завод"},
                                                 {L"unit", L"шт."},
                                                 {L"mass", L"[M:2]"},
                                                 {L"comment", L"Т[Т]"}});
    // "[M:2]" formats 7.5 with two decimals and a decimal comma, giving "7,50". The code column
    // has no template, so its old value is cleared. The comment template fills XData and leaves
    // the user's comment untouched.
    const ParamMap values{{L"Ду", L"100"}, {L"Марка", L"30с41нж"}, {L"M", L"7.5"}, {L"Т", L"1"}};
    CRecord row;
    row.SetCode(L"старый");
    row.SetComment(L"пользователя");
    ASSERT_TRUE(config.GetSpecOut(values, row));
    EXPECT_EQ(row.GetName(), CString(L"Задвижка Ду100"));
    EXPECT_EQ(row.GetTypeStr(), CString(L"30с41нж"));
    EXPECT_EQ(row.GetCode(), CString());
    EXPECT_EQ(row.GetPlant(), CString(L"Завод"));
    EXPECT_EQ(row.GetUnit(), CString(L"шт."));
    EXPECT_EQ(row.GetCount(), CString(L"0"));
    EXPECT_EQ(row.GetMass(), CString(L"7,50"));
    EXPECT_EQ(row.GetXData(), CString(L"Т1"));
    EXPECT_EQ(row.GetComment(), CString(L"пользователя"));
}

TEST(SpecOutFieldsTest, AnEmptyMapFailsEveryColumnButThePosition) {
    const CDeviceConfRecord config = Configured({{L"name", L"Задвижка"}});
    CRecord row;
    row.SetName(L"прежнее");
    EXPECT_TRUE(config.GetSpecOutPos({}, row));
    using Column = bool (CDeviceConfRecord::*)(const ParamMap&, CRecord&) const;
    // Columns without a template fail here as well, so it is the empty map that decides. The
    // failed name call must leave the old name in place.
    for (const Column column :
         {&CDeviceConfRecord::GetSpecOutName, &CDeviceConfRecord::GetSpecOutType,
          &CDeviceConfRecord::GetSpecOutCode, &CDeviceConfRecord::GetSpecOutPlant,
          &CDeviceConfRecord::GetSpecOutUnit, &CDeviceConfRecord::GetSpecOutCount,
          &CDeviceConfRecord::GetSpecOutMass, &CDeviceConfRecord::GetSpecOutComment})
        EXPECT_FALSE((config.*column)({}, row));
    EXPECT_EQ(row.GetName(), CString(L"прежнее"));
}

// The name is filled with 50, then the type fails on its unknown parameter and ends up empty. The
// plant comes later and keeps its old value, so a failed call leaves the row partly updated.
TEST(SpecOutFieldsTest, AllColumnsStopAtTheFirstTemplateThatCannotBeFilled) {
    const CDeviceConfRecord config =
        Configured({{L"name", L"[Ду]"}, {L"type", L"[нет такого]"}, {L"plant", L"Завод"}});
    CRecord row;
    row.SetPlant(L"прежний");
    EXPECT_FALSE(config.GetSpecOut({{L"Ду", L"50"}}, row));
    EXPECT_EQ(row.GetName(), CString(L"50"));
    EXPECT_EQ(row.GetTypeStr(), CString());
    EXPECT_EQ(row.GetPlant(), CString(L"прежний"));
}

}  // namespace
