/*
 * Checks the making of text entities, a few small helpers, and the functions that let the user
 * pick an entity or select entities from code. Text creation is compared with the defaults of the
 * session's drawing. Picks are fed as queued coordinates aimed at one line in that drawing, and
 * selections are read back from the editor's pickfirst set. Selection tests also look at the
 * number of open selection sets, which must return to zero.
 */
#include <gtest/gtest.h>

#include <memory>
#include <numbers>

#include "platform/db/ids/AdsName.h"
#include "platform/db/tables/HeldOpening.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/db/tables/TextStyleTable.h"
#include "platform/ed/InputControl.h"
#include "platform/ed/selection/SelectionSets.h"
#include "plinth/common/PlinthLanguage.h"
#include "plinth/database/ErrorStatus.h"
#include "plinth/entities/Texts.h"
#include "plinth/tests/DocumentSession.h"
#include "plinth/view/EntityPicking.h"

namespace {

class Texts : public DocumentSession {
protected:
    // The table is closed again on return, so the new style can be looked up at once by the
    // function under test.
    AcDbObjectId addStyle(const wchar_t* name) {
        AcDbObjectPointer<AcDbTextStyleTable> styles(db()->textStyleTableId(), AcDb::kForWrite);
        auto style = std::make_unique<AcDbTextStyleTableRecord>();
        style->setName(name);
        AcDbObjectId id;
        EXPECT_EQ(platform::db::AddNewRecord(*styles, std::move(style), id), Acad::eOk);
        return id;
    }
};

TEST_F(Texts, TakeTheDrawingsDefaultsAndWhatIsGiven) {
    // The text is not yet part of a database, as its null id below shows, so the caller owns it
    // and has to delete it.
    std::unique_ptr<AcDbText> bare(cmnAcadDB::CreateAcDbText());
    EXPECT_EQ(bare->textStyle(), db()->textstyle());
    EXPECT_DOUBLE_EQ(bare->height(), db()->textsize());
    EXPECT_EQ(bare->layerId(), db()->clayer());
    EXPECT_TRUE(bare->objectId().isNull());

    std::unique_ptr<AcDbText> named(cmnAcadDB::CreateAcDbText(L"Т1"));
    EXPECT_STREQ(named->textStringConst(), L"Т1");

    std::unique_ptr<AcDbText> placed(cmnAcadDB::CreateAcDbText(AcGePoint3d(1, 2, 3), L"Т2"));
    EXPECT_EQ(placed->position(), AcGePoint3d(1, 2, 3));
    EXPECT_STREQ(placed->textStringConst(), L"Т2");
}

TEST_F(Texts, KeepTheDefaultsForANullStyleNoHeightAndNoRotation) {
    // A null style and a height of 0 mean "not given": both must fall back to the drawing's values
    // rather than be set on the text.
    std::unique_ptr<AcDbText> text(
        cmnAcadDB::CreateAcDbText(AcGePoint3d(5, 5, 0), L"x", AcDbObjectId::kNull, 0, 0));
    EXPECT_EQ(text->textStyle(), db()->textstyle());
    EXPECT_DOUBLE_EQ(text->height(), db()->textsize());
    EXPECT_DOUBLE_EQ(text->rotation(), 0);
}

TEST_F(Texts, TakeAGivenStyleHeightAndRotation) {
    const AcDbObjectId style = addStyle(L"Подписи");
    // Passes the drawing explicitly, where the calls above leave it to the default argument.
    std::unique_ptr<AcDbText> text(cmnAcadDB::CreateAcDbText(AcGePoint3d(5, 5, 0), L"x", style, 3.5,
                                                             std::numbers::pi / 4, db()));
    EXPECT_EQ(text->textStyle(), style);
    EXPECT_DOUBLE_EQ(text->height(), 3.5);
    EXPECT_DOUBLE_EQ(text->rotation(), std::numbers::pi / 4);
}

TEST_F(Texts, ThrowTheFailingStatusInsteadOfAHalfMadeText) {
    // A layer is no text style.
    try {
        // The id is valid but belongs to a layer, so setting it as the style fails after the text
        // object has been made. The exception carries the status of that step.
        std::unique_ptr<AcDbText> text(
            cmnAcadDB::CreateAcDbText(AcGePoint3d(), L"x", db()->clayer(), 1, 0));
        FAIL() << "no exception";
    } catch (const cmnAcadDB::CErrorStatus& error) {
        EXPECT_EQ(error.GetErrorStatus(), Acad::eInvalidInput);
    }
}

TEST_F(Texts, TheUserAbortMessageAndTheCurrentLayer) {
    // Another test may have left the library in Russian.
    languagePack::InitPlinthLanguage(languagePack::Localization::English);
    cmnAcadDB::PrintUserAbort();
    EXPECT_EQ(platform::ed::commandLineText(), L"\nCommand aborted by user.");
    EXPECT_EQ(cmnAcadDB::GetCurrentLayerName(), CString(L"0"));
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    EXPECT_THROW(cmnAcadDB::GetCurrentLayerName(), cmnAcadDB::CErrorStatus);
    // The fixture's drawing is made current again before the session is torn down.
    acdbHostApplicationServices()->setWorkingDatabase(db());
}

TEST_F(Texts, NamesAndPointsAreCopiedWhole) {
    // The first number needs more than 32 bits, so a copy through a 32-bit integer would lose its
    // upper digits and fail.
    const ads_name source = {0x1234567890LL, 7};
    ads_name name = {0, 0};
    cmnAcadDB::copyEname(name, source);
    EXPECT_EQ(name[0], source[0]);
    EXPECT_EQ(name[1], source[1]);
    const ads_point from = {1.5, -2, 3.25};
    ads_point to = {0, 0, 0};
    cmnAcadDB::copyAdsPt(to, from);
    EXPECT_EQ(std::vector<double>(to, to + 3), std::vector<double>(from, from + 3));
}

class Picking : public DocumentSession {
protected:
    Picking() { line = addLine(db()); }
    // Input flags and the pickfirst set belong to the editor, not to the drawing, so they are
    // cleared by hand for the next test.
    ~Picking() override {
        acedInitGet(0, nullptr);
        acedSSSetFirst(nullptr, nullptr);
    }
    AcDbObjectId line;
};

struct PickCase {
    std::vector<std::wstring> answers;
    Acad::ErrorStatus status;
    bool picked;
};

void PrintTo(const PickCase& c, std::ostream* out) { *out << testing::PrintToString(c.answers); }

class Picks : public Picking, public testing::WithParamInterface<PickCase> {};

// A point that hits nothing leads to another prompt: after the misses at (5,0) and (9,9) the pick
// at (0.5,0.5) still succeeds. Enter and Escape both end with eUserBreak and a null id, whether or
// not a miss came before.
TEST_P(Picks, AskUntilSomethingIsPickedOrTheUserGivesUp) {
    for (const std::wstring& answer : GetParam().answers)
        platform::Interaction::instance().QueuePromptAnswer(answer);
    AcDbObjectId id;
    AcGePoint2d point(-1, -1);
    EXPECT_EQ(cmnAcadDB::selectEntity(L"\nВыберите трубу: ", id, &point), GetParam().status);
    EXPECT_EQ(id, GetParam().picked ? line : AcDbObjectId::kNull);
    if (GetParam().picked) {
        EXPECT_EQ(point, AcGePoint2d(0.5, 0.5));
    }
    // Misses and breaking off add no message of their own to the command line.
    EXPECT_EQ(platform::ed::commandLineText(), L"");
}

// The line runs from (0,0) to (1,1); "" is Enter, no answer left is Escape.
INSTANTIATE_TEST_SUITE_P(Answers, Picks,
                         testing::Values(PickCase{{L"0.5,0.5"}, Acad::eOk, true},
                                         PickCase{{L"5,0", L"9,9", L"0.5,0.5"}, Acad::eOk, true},
                                         PickCase{{L"5,0", L""}, Acad::eUserBreak, false},
                                         PickCase{{L""}, Acad::eUserBreak, false},
                                         PickCase{{}, Acad::eUserBreak, false},
                                         PickCase{{L"5,0"}, Acad::eUserBreak, false}));

// The point argument may be left out when just the id matters.
TEST_F(Picking, APickWithoutPointWanted) {
    platform::Interaction::instance().QueuePromptAnswer(L"0.25,0.25");
    AcDbObjectId id;
    EXPECT_EQ(cmnAcadDB::selectEntity(L"\nВыберите: ", id), Acad::eOk);
    EXPECT_EQ(id, line);
}

TEST_F(Picking, ANearestPickGivesThePointOnTheEntity) {
    for (const wchar_t* answer : {L"5,0", L"0.5,0.51"})
        platform::Interaction::instance().QueuePromptAnswer(answer);
    AcDbObjectId id;
    AcGePoint3d point(-1, -1, -1);
    EXPECT_EQ(cmnAcadDB::selectEntityNearest(L"\nВыберите: ", id, point), Acad::eOk);
    EXPECT_EQ(id, line);
    // The pick at (0.5, 0.51) lies beside the line y = x. Its foot on the line has the mean of
    // both coordinates, (0.5 + 0.51) / 2 = 0.505.
    EXPECT_TRUE(point.isEqualTo(AcGePoint3d(0.505, 0.505, 0))) << point.x << ", " << point.y;
    // Both queued answers are used up, so this call meets Escape.
    EXPECT_EQ(cmnAcadDB::selectEntityNearest(L"\nВыберите: ", id, point), Acad::eUserBreak);
}

TEST_F(Picking, OneEntityBecomesThePickfirstSelection) {
    EXPECT_TRUE(cmnAcadDB::makeEntitySelected(line));
    EXPECT_EQ(platform::ed::pickFirstSelection().entities, std::vector<AcDbObjectId>{line});
    EXPECT_FALSE(cmnAcadDB::makeEntitySelected(AcDbObjectId::kNull));
    // The set built to pass the entity on has to be freed on success and on failure alike, since
    // ADS allows a limited number of them at a time.
    EXPECT_EQ(platform::ed::openSelectionSets(), 0u);
}

TEST_F(Picking, EntitiesThatCannotBeAddedLeaveTheOthersSelected) {
    const AcDbObjectId erased = addLine(db());
    const AcDbObjectId kept = addLine(db());
    {
        AcDbObjectPointer<AcDbLine> entity(erased, AcDb::kForWrite);
        ASSERT_EQ(entity->erase(), Acad::eOk);
    }
    AcDbObjectIdArray ids;
    for (const AcDbObjectId& id : {line, erased, AcDbObjectId::kNull, kept}) ids.append(id);
    // False reports that something could not be added, yet the two good lines are selected in
    // their given order.
    EXPECT_FALSE(cmnAcadDB::makeEntitiesSelected(ids));
    EXPECT_EQ(platform::ed::pickFirstSelection().entities, (std::vector<AcDbObjectId>{line, kept}));
    EXPECT_EQ(platform::ed::openSelectionSets(), 0u);

    // Takes out the erased id and leaves the null one in the array. The call then succeeds, so in
    // a list a null id is passed over, whereas makeEntitySelected refuses it.
    ids.removeAt(1);
    EXPECT_TRUE(cmnAcadDB::makeEntitiesSelected(ids));
}

TEST_F(Picking, ASubEntityBecomesThePickfirstSelection) {
    AcDbObjectIdArray ids;
    ids.append(line);
    // The path names the line as the one object on the way and its edge 1 as the part to select.
    // An empty path is refused below.
    EXPECT_TRUE(cmnAcadDB::makeSubEntitySelected(
        AcDbFullSubentPath(ids, AcDbSubentId(AcDb::kEdgeSubentType, 1))));
    EXPECT_EQ(platform::ed::pickFirstSelection().subentities.size(), 1u);
    EXPECT_FALSE(cmnAcadDB::makeSubEntitySelected(AcDbFullSubentPath()));
    EXPECT_EQ(platform::ed::openSelectionSets(), 0u);
}

}  // namespace
