/*
 * Pins the built schema: its size, its default values, and how a rebuild treats each kind of
 * option. Most tests change live variables, call BuildSchema again and see which changes are gone.
 * The last two look options up by group and key text and check how a failed lookup is reported.
 * References taken before a rebuild are read after it, so the build has to write into the existing
 * variables and not replace them.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "options/records/DeviceOpt.h"
#include "options/records/MTextOptItem.h"
#include "options/records/PolyOptItem.h"
#include "platform/base/strings/Utf8.h"
#include "profile/view/ProfOpt.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/options/schema/SchemaTables.h"
#include "warmline/options/tests/OptionsTestSupport.h"

namespace {

using wl::OptionValue;
using wloptionstest::BuiltOptions;

// Adding or removing an option means changing the total here and the row count in the lookup test,
// both 501.
TEST_F(BuiltOptions, TheSchemaHoldsItsGroupsAndOptions) {
    const auto& groups = options.GetGroups();
    EXPECT_EQ(groups.size(), 49u);
    std::size_t count = 0;
    for (const auto& [key, group] : groups) count += group.Items().size();
    EXPECT_EQ(count, 501u);
}

TEST_F(BuiltOptions, PathDefaultsFollowTheDataFolder) {
    struct Case {
        const wchar_t* group;
        const wchar_t* key;
        CString path;
    };
    // Built from the fixture's temporary root, so a default with a fixed folder in it would fail.
    const Case cases[] = {
        {L"project-opt", L"StampPath", Root() + L"Шаблоны\\Штамп.dwg"},
        {L"db-opt", L"xml-file-path", Root() + L"Каталог изделий\\Database.xml"},
        {L"dev-opt", L"preview-path", Root() + L"Конструктор видов\\Предварительный просмотр"},
        {L"dev-opt", L"composing-rules", Root() + L"Трассировка.xml"},
        {L"fixed-support-opt", L"trestle-catalog",
         Root() + L"Каталог изделий\\Неподвижные опоры\\ТС-670.00.00 СБ (опора неподвижная "
                  L"хомутовая с корпусом для трубопроводов DN 57-377 мм).xls"},
        {L"exp-opt", L"material-file-path", Root() + L"Материал.xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(OptionValue<CString>(c.group, c.key), c.path);
    }
    // Checked apart from the table because this path comes from a function and not from a group
    // and key.
    EXPECT_EQ(wl::SlidingSupportsFilePath(), Root() + L"Подвижные опоры.xml");
}

// Two sides of one rule: the fields a row lists get its values, and a field it does not list keeps
// what it held, here a scale of 4.0.
TEST_F(BuiltOptions, RecordDefaultsSetOnlyTheirListedFields) {
    auto& device = OptionValue<CDeviceOpt>(L"dev-opt", L"def-options");
    EXPECT_EQ(device.layer, L"ВЛ_ИЗДЕЛИЯ");
    EXPECT_EQ(device.linetype, L"ByLayer");
    EXPECT_EQ(device.color, 256);
    EXPECT_EQ(device.lineWeight, -1);
    EXPECT_EQ(device.materialName, L"ByLayer");

    auto& note = OptionValue<CMTextOptItem>(L"trace-cut-opt", L"trace-cut-note-text-opt");
    note.linetypeScale = 4.0;
    options.BuildSchema();
    // Not listed, so a rebuild leaves it.
    EXPECT_EQ(note.linetypeScale, 4.0);
    EXPECT_EQ(note.height, 5.0);
}

// Unlike the note text above, this record is reset before its row is applied. The colour 3 and
// "DASHED" give way to the values of a default-constructed item, and then the row's layer is set.
TEST_F(BuiltOptions, ClearedRecordsLoseWhatTheRowDoesNotList) {
    auto& stamp = OptionValue<CEntOptItem>(L"project-opt", L"StampEntOpt");
    stamp.color = 3;
    stamp.linetype = L"DASHED";
    options.BuildSchema();
    EXPECT_EQ(stamp.color, CEntOptItem().color);
    EXPECT_EQ(stamp.linetype, CEntOptItem().linetype);
    EXPECT_EQ(stamp.layer, L"ВЛ_ШТАМП");
}

TEST_F(BuiltOptions, ACopiedRecordFollowsItsSource) {
    auto& overground = OptionValue<CEntOptItem>(L"trace-opt", L"overground-opt");
    auto& underground = OptionValue<CEntOptItem>(L"trace-opt", L"underground-opt");
    // The scales start apart, at 7.0 and 2.0, so they can agree afterwards only if the build
    // copies or resets them. The test asks for equality and not for a certain number.
    overground.linetypeScale = 7.0;
    underground.linetypeScale = 2.0;
    options.BuildSchema();
    EXPECT_EQ(underground.layer, overground.layer);
    EXPECT_EQ(underground.linetypeScale, overground.linetypeScale);
    // These two fields are the copy's own, set over what came from the source.
    EXPECT_EQ(underground.linetype, L"Подземная");
    EXPECT_EQ(underground.linetypeFile, L"WL.lin");
}

// Four changed options, two outcomes: the project path and the command text are initial values and
// stay, while the palette number and flag go back to 0 and false.
TEST_F(BuiltOptions, InitialValuesSurviveARebuild) {
    OptionValue<CString>(L"project-opt", L"LastOpenProject") = L"C:\\P\\p.kpr";
    OptionValue<int>(L"project-opt", L"ActivePalette") = 3;
    OptionValue<CString>(L"dbl-click-opt", L"poly-cmd") = L"_other ";
    OptionValue<bool>(L"project-opt", L"ShowProjPalette") = true;
    options.BuildSchema();
    EXPECT_EQ(OptionValue<CString>(L"project-opt", L"LastOpenProject"), L"C:\\P\\p.kpr");
    EXPECT_EQ(OptionValue<CString>(L"dbl-click-opt", L"poly-cmd"), L"_other ");
    EXPECT_EQ(OptionValue<int>(L"project-opt", L"ActivePalette"), 0);
    EXPECT_FALSE(OptionValue<bool>(L"project-opt", L"ShowProjPalette"));
}

TEST_F(BuiltOptions, SchemeLengthsFollowTheNetOffset) {
    // The offset is pinned first because the three lengths below are the ones that go with 3.0.
    EXPECT_EQ(OptionValue<double>(L"scheme", L"scheme-net-disp"), 3.0);
    EXPECT_EQ(OptionValue<double>(L"scheme", L"scheme-fix-sup-traceL"), 5.0);
    EXPECT_EQ(OptionValue<double>(L"scheme", L"scheme-comp-traceL"), 9.0);
    EXPECT_EQ(OptionValue<double>(L"scheme", L"scheme-tUnit-traceL"), 5.0);
}

TEST_F(BuiltOptions, TheProfileRecordIsTheBoundOne) {
    ProfOpt& record = wl::GetProfOpt();
    // Addresses are compared, not values, since an equal copy would not show that the option and
    // the record share storage.
    EXPECT_EQ(&OptionValue<CString>(L"prof-graphics-opt", L"opt-name"), &record.optName);
    EXPECT_EQ(&OptionValue<CPolyOptItem>(L"prof-graphics-opt", L"profile-support-line-opt"),
              &record.supportLineOpt);
    record.nameTag = L"X";
    record.xDataMark = L"Y";
    options.BuildSchema();
    // Paired by index with the expected texts; a new tag needs an entry in both arrays and a
    // higher loop limit.
    const CString tags[] = {record.lengthParamName,      record.heightParamName,
                            record.scaleOffsetParamName, record.horScaleTag,
                            record.vertScaleTag,         record.nameTag};
    const wchar_t* expected[] = {
        L"ШИРИНА",  L"ВЫСОТА", L"МАСШТ_ОТСТУП", L"ГОРИЗОНТАЛЬНЫЙ_МАСШТАБ", L"ВЕРТИКАЛЬНЫЙ_МАСШТАБ",
        L"НАЗВАНИЕ"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(tags[i], expected[i]);
    EXPECT_EQ(record.xDataMark, L"KEST_WL");
    EXPECT_EQ(record.ordinateLineOpt.globalWidth, 0.01);
}

// Found by the texts alone, wherever the caller keeps them; a group and key are matched
// exactly and as a pair.
TEST(OptionVariables, EveryOptionIsFoundByItsGroupAndKeyTexts) {
    std::size_t rows = 0;
    for (const wl::schema::OptionGroup& group : wl::schema::AllGroups()) {
        // A fresh string has another address than the table's text, so a lookup that compared
        // pointers would fail here.
        const std::wstring groupText(group.key);
        for (const wl::schema::OptionRow& row : group.rows) {
            const std::wstring keyText(row.key);
            const wl::OptionVariable variable =
                wl::FindOptionVariable(groupText.c_str(), keyText.c_str());
            EXPECT_EQ(variable, wl::FindOptionVariable(group.key, row.key));
            // The row type's numeric value must equal the position of its type in the variant, so
            // the two lists have to keep the same order.
            EXPECT_EQ(variable.index(), static_cast<std::size_t>(row.type))
                << platform::WideToUtf8(groupText + L"/" + keyText);
            ++rows;
        }
    }
    EXPECT_EQ(rows, 501u);
    // Near misses: wrong letter case, a real key under the wrong group, and pairs whose joined
    // text equals that of a real one. "project-op" and "tStampPath" join to the same
    // "project-optStampPath" as the valid pair, so a match on joined text alone would accept them.
    for (const auto& [group, key] :
         std::initializer_list<std::pair<const wchar_t*, const wchar_t*>>{
             {L"PROJECT-OPT", L"StampPath"},
             {L"project-opt", L"stamppath"},
             {L"project-op", L"tStampPath"},
             {L"project-optStampPath", L""},
             {L"", L"project-optStampPath"},
             {L"db-opt", L"StampPath"}}) {
        EXPECT_THROW(wl::FindOptionVariable(group, key), std::out_of_range)
            << platform::WideToUtf8(std::wstring(group) + L"/" + key);
    }
}

TEST(OptionVariables, UnknownOptionsAndWrongTypesThrow) {
    EXPECT_THROW(OptionValue<int>(L"project-opt", L"no-such-key"), std::out_of_range);
    // The option exists but holds a string, so the failure is a different exception from that of
    // an unknown key.
    EXPECT_THROW(OptionValue<int>(L"project-opt", L"StampPath"), std::bad_variant_access);
}

}  // namespace
