// The rule sets edited in the settings dialog on an ezdxf plan, taken by the session on OK
// and written to the drawing; the saved record read back by ezdxf.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/db/entities/Line.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/testing/RunProgram.h"
#include "warmline/collisions/CollisionSettings.h"
#include "warmline/plan-commands/topo/tests/PluginFolder.h"
#include "warmline/plan-traces/tests/DialogInput.h"
#include "warmline/session/tests/DraftTestSupport.h"

namespace {

using dialogtest::Queue;
using platform::DialogAnswer;

// Limits in metres by object type, then by laying. In the saved record the channel limit comes
// before the channelless one, so Водопровод gives 1.5 and then 2.0. Кабели has no channel entry,
// which the first test sees as 0.0 followed by 0.5.
const wl::MinDistanceTable kTable = {
    {L"Водопровод", {{L"Тепловые сети в канале", 1.5}, {L"Тепловые сети", 2.0}}},
    {L"Газопровод", {{L"Тепловые сети в канале", 2.25}, {L"Тепловые сети", 4.0}}},
    {L"Кабели", {{L"Тепловые сети", 0.5}}},
};

// Every test starts from a newly written plan.dxf opened as a draft. Interaction is one instance
// for the whole process, so it is reset on construction and destruction to keep one test's dialog
// state out of the next.
class CollisionStore : public drafttest::DraftDrawing {
protected:
    CollisionStore() {
        platform::Interaction::instance().Reset();
        EXPECT_EQ(Script({"write", (folder.Path() / "plan.dxf").string()}), "");
        OpenFile(folder.Path() / "plan.dxf");
        LoadDraft();
    }
    ~CollisionStore() override { platform::Interaction::instance().Reset(); }

    static std::string Script(const std::vector<std::string>& arguments) {
        // A failing script is reported with its error text, but EXPECT lets the test go on and the
        // output is returned either way for the caller to compare.
        std::vector<std::string> command{
            "/usr/bin/python3", std::string(KEST_COLLISION_TESTS) + "/collision_drawing.py"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        const kest::testing::ProgramResult result =
            kest::testing::RunProgram(command, std::chrono::seconds(120));
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        return result.output;
    }

    bool Edit(const std::vector<dialogtest::Input>& input) {
        // The answers must be queued before the dialog runs, because it takes them in order while
        // it is open. True means the settings were left with OK, even when the drawing then
        // refused the record.
        Queue(input);
        return wl::EditCollisionSettings(*draft, table, results);
    }

    // The record of the drawing saved now, as ezdxf reads it.
    std::string Saved() {
        // Each call saves over the same file, so a test that compares two states keeps the
        // returned text of the first.
        const std::filesystem::path saved = folder.Path() / "saved.dxf";
        EXPECT_EQ(db->saveAs(platform::Utf8ToWide(saved.string()).c_str()), Acad::eOk);
        return Script({"record", saved.string()});
    }

    // A copy for each test: the import test adds a type to it without changing kTable.
    wl::MinDistanceTable table = kTable;
    std::vector<wl::CollisionResult> results;
};

TEST_F(CollisionStore, SetsOfTwoNoneAndOneObjectsAreStoredOneAfterTheOther) {
    // Answer 183 starts a set and the OK carrying field 190 closes it with its type. Between them,
    // 187 with field 199 takes a whole layer, and 188 picks objects at a point until an empty
    // input. The last OK closes the settings themselves.
    ASSERT_TRUE(Edit(
        {DialogAnswer(L"183"), DialogAnswer(L"187"), DialogAnswer(L"OK", {{L"199", L"ВОДА"}}),
         DialogAnswer(L"OK", {{L"190", L"Водопровод"}}), DialogAnswer(L"183"),
         DialogAnswer(L"OK", {{L"190", L"Кабели"}}), DialogAnswer(L"183"), DialogAnswer(L"188"),
         L"5,40", L"", DialogAnswer(L"OK", {{L"190", L"Газопровод"}}), DialogAnswer(L"OK")}));
    // The codes run on without gaps: one for the number of sets, then name, type, two limits,
    // object count and one handle per object for each set. Three sets with 2, 0 and 1 objects take
    // 1 + 3 * 5 + 3 = 19 codes, 21000 to 21018. After the empty set's count at 21012 the next name
    // follows at once.
    EXPECT_EQ(Saved(),
              "21000 1070 3\n"
              "21001 1000 Набор1\n21002 1000 Водопровод\n21003 1040 1.5\n21004 1040 2.0\n"
              "21005 1070 2\n21006 1005 ВОДА@0\n21007 1005 ВОДА@20\n"
              "21008 1000 Набор2\n21009 1000 Кабели\n21010 1040 0.0\n21011 1040 0.5\n"
              "21012 1070 0\n"
              "21013 1000 Набор3\n21014 1000 Газопровод\n21015 1040 2.25\n21016 1040 4.0\n"
              "21017 1070 1\n21018 1005 ГАЗ@40\n");
    EXPECT_EQ(draft->GetCollisionRuleSets().size(), 3u);
}

TEST_F(CollisionStore, ALayerTakesItsEntitiesOfEveryLayout) {
    ASSERT_TRUE(Edit({DialogAnswer(L"183"), DialogAnswer(L"187"),
                      DialogAnswer(L"OK", {{L"199", L"КАБЕЛЬ"}}),
                      DialogAnswer(L"OK", {{L"190", L"Кабели"}}), DialogAnswer(L"OK")}));
    const std::string saved = Saved();
    // Count and handle are searched as one piece, so a second object in the set would fail the
    // test too.
    EXPECT_NE(saved.find("21005 1070 1\n21006 1005 КАБЕЛЬ@60\n"), std::string::npos) << saved;
}

TEST_F(CollisionStore, CancelStoresNothing) {
    // The first OK accepts the new set and the cancel then leaves the settings around it, so an
    // already accepted set has to be dropped as well.
    EXPECT_FALSE(Edit({DialogAnswer(L"183"), DialogAnswer(L"OK"), DialogAnswer(L"Отмена")}));
    EXPECT_TRUE(draft->GetCollisionRuleSets().empty());
}

TEST_F(CollisionStore, AListTheRecordCannotHoldIsRefusedAndTheStoredOneStays) {
    // A plan whose one layer holds more objects than the record has tags for.
    EXPECT_EQ(Script({"write", (folder.Path() / "many.dxf").string(), "12000"}), "");
    // The fixture has already loaded a draft from plan.dxf; it is dropped before the other drawing
    // is opened and loaded in its place.
    DropDraft();
    OpenFile(folder.Path() / "many.dxf");
    LoadDraft();
    // A small set is stored first, so that there is an earlier record the refused one could
    // damage.
    ASSERT_TRUE(Edit({DialogAnswer(L"183"), DialogAnswer(L"188"), L"5,40", L"",
                      DialogAnswer(L"OK", {{L"190", L"Газопровод"}}), DialogAnswer(L"OK")}));
    const std::string before = Saved();
    // Cleared so that the message looked for below can come from the second edit alone.
    platform::ed::clearCommandLine();

    // The edit still returns true, as the dialog was accepted; the refusal shows in the command
    // line and in the rule sets, which stay at the one gas set.
    ASSERT_TRUE(
        Edit({DialogAnswer(L"183"), DialogAnswer(L"187"), DialogAnswer(L"OK", {{L"199", L"МНОГО"}}),
              DialogAnswer(L"OK", {{L"190", L"Кабели"}}), DialogAnswer(L"OK")}));
    EXPECT_NE(CommandLine().find(L"\nОшибка при записи данных в чертеж!"), std::wstring::npos);
    // ASSERT rather than EXPECT, because front() on an empty list is undefined.
    ASSERT_EQ(draft->GetCollisionRuleSets().size(), 1u);
    EXPECT_EQ(draft->GetCollisionRuleSets().front().objects.length(), 1);
    EXPECT_EQ(Saved(), before);
}

// The handle text of the model-space line at that height, as an importer reports it.
std::string HandleAt(AcDbDatabase* db, double y, bool prefixed) {
    AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
    AcDbBlockTableRecordIterator* raw = nullptr;
    EXPECT_EQ(space->newIterator(raw), Acad::eOk);
    // newIterator hands over ownership of the iterator, so the smart pointer deletes it on every
    // return path.
    const std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
    for (; !it->done(); it->step()) {
        AcDbObjectId id;
        it->getEntityId(id);
        const AcDbObjectPointer<AcDbLine> line(id, AcDb::kForRead);
        // An entity that is not a line fails to open as one and is skipped before startPoint is
        // reached. The heights are compared exactly, which suits whole numbers such as 0, 20 and
        // 40.
        if (line.openStatus() != Acad::eOk || line->startPoint().y != y) continue;
        // A 64-bit handle needs at most 16 hexadecimal digits and a terminator, 17 characters in
        // all.
        ACHAR text[20];
        id.handle().getIntoAsciiBuffer(text);
        return (prefixed ? "0x" : "") + platform::WideToUtf8(text);
    }
    return "none";
}

TEST_F(CollisionStore, ASurveyImportedTwiceAddsTwoPairsOfSetsByTypeWithTheTablesLimits) {
    // This is the type both water codes lead to. The gas type of the import is left out of the
    // table on purpose of the zero limit checked below.
    table[L"Водопровод и напорная канализация"] = {{L"Тепловые сети в канале", 1.0},
                                                   {L"Тепловые сети", 1.5}};
    const topotest::PluginFolder plugin(folder.Path());
    // Two water pipes (one handle without "0x"), a gas pipe, an unknown code, a lost handle.
    plugin.Importer(
        "CredoImport.dll", "ok",
        {HandleAt(db, 0, true) + "|2|Tk_4|0,0 10,0", HandleAt(db, 40, true) + "|2|Tk_13|0,40 10,40",
         HandleAt(db, 20, false) + "|2|5020100001|0,20 10,20",
         HandleAt(db, 20, true) + "|2|НЕТ_ТАКОГО|0,20 10,20", "0xFFFFF|2|Tk_4|0,0 1,1"});
    // Two imports in one session of the dialog: each adds its own water and gas set, giving 2 * 2
    // = 4, and the second does not merge into the first.
    ASSERT_TRUE(Edit({DialogAnswer(L"186"), DialogAnswer(L"186"), DialogAnswer(L"OK")}));
    const std::vector<wl::CollisionRuleSet>& sets = draft->GetCollisionRuleSets();
    ASSERT_EQ(sets.size(), 4u);
    // Pass 0 looks at sets 0 and 1, pass 1 at sets 2 and 3; both must be alike.
    for (int pass = 0; pass < 2; ++pass) {
        const wl::CollisionRuleSet& water = sets[pass * 2];
        const wl::CollisionRuleSet& gas = sets[pass * 2 + 1];
        EXPECT_EQ(water.name, CString(L"ИМПОРТ_Водопровод и напорная канализация"));
        EXPECT_EQ(water.objectType, CString(L"Водопровод и напорная канализация"));
        EXPECT_EQ(water.objects.length(), 2);
        EXPECT_DOUBLE_EQ(water.channelDistance, 1.0);
        EXPECT_DOUBLE_EQ(water.channellessDistance, 1.5);
        EXPECT_EQ(gas.name, CString(L"ИМПОРТ_Газопровод среднего давления"));
        EXPECT_EQ(gas.objects.length(), 1);
        // A type the table lacks leaves its limits at 0.
        EXPECT_DOUBLE_EQ(gas.channelDistance, 0.0);
    }
    const std::string saved = Saved();
    EXPECT_NE(saved.find("21006 1005 ВОДА@0\n21007 1005 ВОДА@20\n"), std::string::npos) << saved;
}

}  // namespace
