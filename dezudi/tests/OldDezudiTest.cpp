/*
 * Tests the conversion of a cellar stored in the old form: the old entities are grouped by key,
 * the kinds of each group are counted, and the template with the closest counts is assigned to
 * that key. After success the old entities are erased from model space. The fixture registers two
 * templates and opens a drawing made by a script; the score tests need no drawing and feed kind
 * counts straight into the converter.
 */
#include <gtest/gtest.h>

#include "dezudi/cellar/Dezudi.h"
#include "dezudi/cellar/OldDezudiConverter.h"
#include "dezudi/tests/CellarHostDouble.h"
#include "dezudi/tests/DrawingTestSupport.h"

namespace {

using dezudi::COldDezudiConverter;
using Node = DezudiTmplTree::UTreeNode;

// A template of sections whose first rows give the kinds.
std::shared_ptr<DezudiTmpl> WithKinds(const wchar_t* name, const std::vector<int>& kinds) {
    auto tmpl = std::make_shared<DezudiTmpl>();
    tmpl->name = name;
    for (const int kind : kinds) {
        auto style = std::make_unique<PartStyleInfo>();
        style->dataKeys.emplace_back();
        style->dataKeys.back().dataType = kind;
        DezudiTmplTree::AddChild(tmpl->tree.Root(), DezudiTmplItem(std::move(style)));
    }
    return tmpl;
}

// The iterator is handed out as a raw pointer that the caller owns, hence the unique_ptr. Erased
// entities are passed over, so the count falls when the conversion erases.
int EntityCount(AcDbDatabase* db) {
    AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
    AcDbBlockTableRecordIterator* raw = nullptr;
    space->newIterator(raw);
    const std::unique_ptr<AcDbBlockTableRecordIterator> iterator(raw);
    int count = 0;
    for (; !iterator->done(); iterator->step()) ++count;
    return count;
}

class OldCellar : public ::testing::Test {
protected:
    OldCellar() {
        host.file.AddNewTemplate(WithKinds(L"T_a", {0, 0, 1, 1}));
        host.file.AddNewTemplate(WithKinds(L"T_b", {0, 0, 0, 0, 0, 1, 1}));
    }
    // The database is a member and dies right after this body, so the host services must let go of
    // it first; otherwise they would keep a pointer to a destroyed object.
    ~OldCellar() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

    // The mode is passed to the script and picks the drawing's content. The database has to become
    // the working one before the conversion, which is given no database of its own.
    void Open(const char* mode) {
        const auto file = folder / (std::string(mode) + ".dxf");
        const auto made = dbtest::RunScript("make_old_cellar.py", {file.string(), mode});
        ASSERT_TRUE(made.ran && made.exitCode == 0) << made.errors;
        ASSERT_EQ(db.readDwgFile(dbtest::Wide(file).c_str()), Acad::eOk);
        acdbHostApplicationServices()->setWorkingDatabase(&db);
    }

    dezuditest::HostDouble host;
    dbtest::TempFolder folder;
    AcDbDatabase db{false};
};

TEST_F(OldCellar, EveryKeyGetsItsBestTemplateAndTheOldEntitiesGo) {
    Open("plain");
    ASSERT_EQ(EntityCount(&db), 10);
    CDezudi cellar(dezuditest::kHostApp);
    // The map arrives with an old entry, which must be gone afterwards: the results replace the
    // content and are not added to it.
    std::map<CString, CString> data{{L"Dezudi_template", L"old"}};
    ASSERT_TRUE(cellar.LoadOldDezudi(data));
    // K2 counts nothing: both templates score alike and the later name wins.
    EXPECT_EQ(data, (std::map<CString, CString>{{L"K1", L"T_b"}, {L"K2", L"T_b"}}));
    // Nine of the ten entities belonged to the old cellar; the one that is left is not the
    // converter's to erase.
    EXPECT_EQ(EntityCount(&db), 1);
}

// Erasing waits until the scan has gone through. One entity that cannot be opened makes the run
// fail with an empty result and all ten entities still in place.
TEST_F(OldCellar, AnEntityThatCannotBeOpenedStopsTheScanAndNothingIsErased) {
    Open("locked");
    COldDezudiConverter converter(host.file);
    EXPECT_FALSE(converter.Run());
    EXPECT_TRUE(converter.GetResult().empty());
    EXPECT_EQ(EntityCount(&db), 10);
}

TEST_F(OldCellar, WithoutBothLayersNothingIsErased) {
    Open("one-layer");
    CDezudi cellar(dezuditest::kHostApp);
    // With one layer missing there is nothing to convert, which counts as success: the call
    // returns true, empties the map and leaves the nine entities.
    std::map<CString, CString> data{{L"k", L"v"}};
    ASSERT_TRUE(cellar.LoadOldDezudi(data));
    EXPECT_TRUE(data.empty());
    EXPECT_EQ(EntityCount(&db), 9);
}

// The kinds of one old group, the templates on offer with their kinds, and the name expected to
// win.
struct ScoreCase {
    std::vector<int> old;
    std::vector<std::pair<const wchar_t*, std::vector<int>>> templates;
    const wchar_t* best;
};

TEST(OldCellarScores, TheClosestProfileWinsByIntegerQuotients) {
    const ScoreCase cases[] = {
        {{0, 0, 0, 0, 0, 1, 1},
         {{L"near", {0, 0, 1, 1}}, {L"exact", {0, 0, 0, 0, 0, 1, 1}}},
         L"exact"},
        // 2/5 counts as 0, as an empty template's 2/0 does: a tie, to the later name.
        {{0, 0}, {{L"a_five", {0, 0, 0, 0, 0}}, {L"b_empty", {}}}, L"b_empty"},
        {{0, 0, 0, 0, 0, 1, 1}, {{L"near", {0, 0, 1, 1}}, {L"far", {1, 1}}}, L"near"},
        {{}, {}, L""},
    };
    for (const ScoreCase& c : cases) {
        // Counting starts from a full set of zeros, so profiles can be compared kind by kind even
        // where a kind does not occur.
        COldDezudiConverter::KindProfile old = COldDezudiConverter::ZeroKinds();
        for (const int kind : c.old) COldDezudiConverter::CountKind(old, kind);
        COldDezudiConverter::Profiles templates;
        for (const auto& [name, kinds] : c.templates)
            templates[name] = COldDezudiConverter::ProfileTemplate(*WithKinds(name, kinds));
        EXPECT_EQ(COldDezudiConverter::BestTemplate(old, templates), c.best);
    }
}

TEST(OldCellarScores, OnlyTheDrawableKindsAreCounted) {
    COldDezudiConverter::KindProfile profile = COldDezudiConverter::ZeroKinds();
    EXPECT_EQ(profile.size(), 11u);
    // Kinds 9, 12 and -1 are ignored and must not create entries of their own; only 3 is counted,
    // once.
    for (const int kind : {9, 12, -1, 3}) COldDezudiConverter::CountKind(profile, kind);
    EXPECT_EQ(profile.size(), 11u);
    EXPECT_EQ(profile[3], 1);
}

}  // namespace
