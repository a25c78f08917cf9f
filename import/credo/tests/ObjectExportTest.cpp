// The export over a drawing as CREDO writes it: which blocks become records, with what code,
// name and points, and in what order.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "import/credo/CredoSwitch.h"
#include "import/credo/ObjectExport.h"
#include "import/credo/tests/CredoDrawing.h"

namespace {

using credotest::CredoDrawing;
using topotest::Raised;

// The attribute tag under which the checks below look up a record's name.
constexpr wchar_t kName[] = L"Наименование";

class ObjectExportTest : public CredoDrawing {
protected:
    // The switch is set through a free function and so outlives the fixture. Turning it on again
    // here keeps a test that switched it off, even one that ended early, from changing the tests
    // that run after it.
    ~ObjectExportTest() override { credo::AllowCredoIII(true); }

    // The records of one run by block name; each block at most once.
    std::map<std::string, TopoObject> Run() {
        // The list starts empty, so what it holds afterwards comes from this run alone. Each
        // record is then keyed by the block its handle leads back to: an empty block name means a
        // handle that matches no known block, and a failed emplace means that one block gave two
        // records. Both are reported without stopping, and the first record of a block is the one
        // kept.
        TopoObjectList records;
        credo::CExportAllTopoObjects(&records).Execute();
        std::map<std::string, TopoObject> byBlock;
        for (const TopoObject& record : records) {
            const std::string block = BlockOf(record.handle);
            EXPECT_FALSE(block.empty()) << record.handle;
            EXPECT_TRUE(byBlock.emplace(block, record).second) << block;
        }
        return byBlock;
    }
};

TEST_F(ObjectExportTest, BlocksAreRecognisedByTheirExactSetOfTags) {
    // A row with a null code expects no record, and its name stays an empty optional. A row with a
    // code must have a name too, because the loop dereferences it; L"" there means the attribute
    // is present with empty text, not that it is absent.
    const struct {
        const char* block;
        const wchar_t* code;  // null: no record
        std::optional<const wchar_t*> name;
    } cases[] = {
        {"tk7_empty", L"Tk_7", L"Канализация производств._ливневая"},
        {"tk7_named", L"Tk_7", L"Сток"},
        {"t121_1a", L"T121_1a", L""},
        {"t122", L"T122", L""},
        {"t131", L"T131", L"Трубопроводы подводные_под дном"},
        {"tk13", L"Tk_13", L"Газопровод"},
        {"t133", L"T133", L""},
        {"t134", L"T134", L""},
        {"t114", L"T114", L""},
        {"repeated_tag", L"Tk_7", L"Канализация производств._ливневая"},
        {"credo3", L"T122", L"Трубопроводы подземные"},
        {"t122_more", nullptr, {}},
        {"tk7_less", nullptr, {}},
        {"other_case", nullptr, {}},
        {"credo3_blank", nullptr, {}},
        {"credo3_empty", nullptr, {}},
        {"credo3_point", nullptr, {}},
        {"no_polyline", nullptr, {}},
        {"one_vertex", nullptr, {}},
        {"twice", nullptr, {}},
        {"never", nullptr, {}},
        {"nested", L"Tk_7", L"Канализация производств._ливневая"},
        {"nested_deep", L"Tk_7", L"Канализация производств._ливневая"},
        {"holder", nullptr, {}},
        {"in_twice", nullptr, {}},
        {"in_never", nullptr, {}},
    };
    // One run serves all rows, so the blocks are judged side by side in the same drawing.
    const std::map<std::string, TopoObject> records = Run();
    for (const auto& c : cases) {
        const auto found = records.find(c.block);
        if (c.code == nullptr) {
            EXPECT_EQ(found, records.end()) << c.block;
            // Leaves before c.name and found->second are touched; neither holds a value for a row
            // without a record.
            continue;
        }
        // Fatal, unlike the checks after it, since the next line dereferences the iterator.
        ASSERT_NE(found, records.end()) << c.block;
        const TopoObject& record = found->second;
        EXPECT_EQ(std::wstring(record.code), c.code) << c.block;
        // at() throws when the name attribute is missing, so a record without it fails even where
        // the expected name is empty, as for "t122".
        EXPECT_EQ(std::wstring(record.attributes.at(kName)), *c.name) << c.block;
        EXPECT_EQ(record.metricType, emtLine) << c.block;
        EXPECT_EQ(record.attributes.count(kDescriptionAttribute), 0u) << c.block;
    }
}

TEST_F(ObjectExportTest, TheRecordHoldsEveryAttributeTheLaterOfOneTagAndThePlainHandle) {
    const std::map<std::string, TopoObject> records = Run();
    const TopoObject& repeated = records.at("repeated_tag");
    // The whole map is compared, so an extra attribute fails as surely as a missing one. A tag
    // that repeats in the block has a single entry here, with its later value.
    EXPECT_EQ(repeated.attributes, (TopoAttributes{{L"Диаметр", L"100"},
                                                   {L"Материал", L"чугун"},
                                                   {kName, L"Канализация производств._ливневая"}}));
    EXPECT_EQ(std::wstring(repeated.handle), Expected("repeated_tag").handle);
    EXPECT_NE(std::wstring(repeated.handle).substr(0, 2), L"0x");
    EXPECT_EQ(std::wstring(records.at("credo3").attributes.at(L"Код объекта CREDO-III")), L"T122");
}

TEST_F(ObjectExportTest, WithoutTheCredoIIISwitchACodedBlockIsLeftOutWhateverItsOtherTags) {
    // The first run lacks "credo3" but keeps "tk7_empty", so the switch drops coded blocks and not
    // the whole export. The second run over the same drawing brings "credo3" back, which shows
    // that the switch alone made the difference.
    credo::AllowCredoIII(false);
    const std::map<std::string, TopoObject> records = Run();
    EXPECT_EQ(records.count("credo3"), 0u);
    EXPECT_EQ(records.count("tk7_empty"), 1u);
    credo::AllowCredoIII(true);
    EXPECT_EQ(Run().count("credo3"), 1u);
}

TEST_F(ObjectExportTest, LinesComeInWorldPointsChainedOrTheLongestPiece) {
    const std::map<std::string, TopoObject> records = Run();
    for (const char* block : {"tk7_empty", "rotated", "chain_backward", "chain_front",
                              "apart_longest", "apart_equal", "chain_drops_stray", "stray_seed",
                              "within_tolerance", "closed", "nested", "nested_deep"}) {
        // Fatal, because at() below would throw for a block without a record.
        ASSERT_EQ(records.count(block), 1u) << block;
        const TopoPoints& points = records.at(block).points;
        const TopoPoints& expected = Expected(block).points;
        // The sizes must agree before the loop, which indexes both lists by the same i. Points are
        // compared in order, so a line with the right vertices in reverse fails.
        ASSERT_EQ(points.size(), expected.size()) << block;
        for (std::size_t i = 0; i < points.size(); ++i)
            EXPECT_LT(points[i].distanceTo(expected[i]), 1e-9) << block << " " << i;
    }
}

TEST_F(ObjectExportTest, ABlockInsertedOnlyInsideAnotherComesInTheWorldsFrameNotItsHolders) {
    const std::map<std::string, TopoObject> records = Run();
    ASSERT_EQ(records.count("nested"), 1u);
    // Compared exactly, without the tolerance used above: the line runs 7 units along y, from
    // 17000 to 17007, at x = 100.
    EXPECT_EQ(records.at("nested").points, (TopoPoints{{100, 17000, 0}, {100, 17007, 0}}));
    EXPECT_EQ(std::wstring(records.at("nested").handle), Expected("nested").handle);
}

TEST_F(ObjectExportTest, RecordsFollowThoseTheListHeldInTheOrderOfTheBlockTable) {
    // Two records stand in the list beforehand, so the export's own begin at index 2. Finding the
    // first text still at index 0 shows that the run appends and neither clears the list nor
    // inserts in front.
    TopoObjectList records(2);
    records[0].code = L"раньше";
    credo::CExportAllTopoObjects(&records).Execute();
    ASSERT_GT(records.size(), 2u);
    EXPECT_EQ(std::wstring(records[0].code), L"раньше");
    EXPECT_EQ(BlockOf(records[2].handle), "tk7_empty");
    EXPECT_EQ(BlockOf(records[3].handle), "tk7_named");
    EXPECT_EQ(BlockOf(records.back().handle), "nested_deep");
}

TEST_F(ObjectExportTest, NoListFailsWithItsOwnText) {
    EXPECT_EQ(Raised([] { credo::CExportAllTopoObjects(nullptr).Execute(); }),
              L"Не задан вектор для приема экспортируемых топографических объектов.");
}

TEST_F(ObjectExportTest, NoWorkingDrawingIsTheCadsNullPointer) {
    // The fixture has already made a drawing current, so it is taken away before the export runs.
    // The status name in quotes is the part that tells this failure from other CAD errors.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    TopoObjectList records;
    EXPECT_EQ(Raised([&] { credo::CExportAllTopoObjects(&records).Execute(); }),
              L"Ошибка взаимодействия с AutoCAD: \"eNullObjectPointer\".");
}

}  // namespace
