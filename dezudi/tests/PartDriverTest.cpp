/*
 * Tests how a section is written to the drawing and read back. The driver draws a polyline frame
 * for each cell and an entity for each object, and ties them together with marks: frames carry the
 * cellar's guid, objects the handle of their frame, and the working frame the handle of its head.
 * Loading starts from the working frame's id and follows these marks through lists of candidate
 * ids. The tests create a section first, then edit, move, erase or reload it and compare the
 * section with the entities. The last test covers the XML form of additional data.
 */
#include <gtest/gtest.h>

#include "dezudi/drawing/AddDataXml.h"
#include "dezudi/drawing/PartDriver.h"
#include "dezudi/layout/objects/CellText.h"
#include "dezudi/tests/DrawingTestSupport.h"
#include "dezudi/tests/LayoutTestSupport.h"
#include "platform/db/entities/MText.h"
#include "platform/db/entities/Polyline.h"
#include "plinth/xdata/EntityMarks.h"
#include "plinth/xdata/HandleText.h"

namespace {

using namespace dezuditest;

// Passed to the driver by address, so it has to outlive each driver; a constant of the file does.
const AcGeVector2d kNone(0.0, 0.0);

CString HandleOf(const AcDbObjectId& id) { return utlXData::handleToStr(id.handle()); }

// Texts come out in the order the cell holds them and other objects are left out, so equal lists
// mean the same texts in the same order.
std::vector<CString> TextsOf(const CCell& cell) {
    std::vector<CString> texts;
    for (const CCellObjectPtr& object : cell.GetObjects())
        if (object->GetType() == dezudi::Text) texts.push_back(TextOf(object).GetText());
    return texts;
}

class PartDriver : public dbtest::DrawingTest {
protected:
    std::unique_ptr<CPart> section = FilledSection();

    // Each call makes a new driver, so nothing is carried from one action to the next except what
    // the section and the drawing hold. Storing needs no candidate lists, hence the null.
    bool Store(dezudi::Action action, const AcGeVector2d& shift = kNone) {
        return CPartDriver(&kHostApp, section.get(), nullptr, &shift).ApplyAction(action);
    }

    // The section read back from the drawing as a new load would.
    std::unique_ptr<CPart> Reload(Candidates& candidates, bool* loaded = nullptr) {
        // The new section knows only the frame's id and its direction; name, size, head and texts
        // must all come from the drawing.
        auto read = std::make_unique<CPart>(section->GetObjectId(), AcGeVector2d(1, 0));
        const bool ok = CPartDriver(&kHostApp, read.get(), candidates.lists(), &kNone).Load(true);
        if (loaded != nullptr) *loaded = ok;
        return read;
    }
};

TEST_F(PartDriver, ACreatedSectionDrawsClosedFramesAtTheCellCornersWithTheirRecords) {
    ASSERT_TRUE(Store(dezudi::Create));
    for (const CCell* cell : {static_cast<const CCell*>(&section->GetHeadCell()),
                              static_cast<const CCell*>(&section->GetWorkingCell())}) {
        AcDbObjectPointer<AcDbPolyline> frame(cell->GetObjectId(), AcDb::kForRead);
        ASSERT_EQ(frame.openStatus(), Acad::eOk);
        EXPECT_TRUE(frame->isClosed());
        ASSERT_EQ(frame->numVerts(), 4u);
        // The frame has four vertices and is closed by its flag, not by repeating the first point.
        // The vertices follow the outline's order, which other code relies on for the base point.
        for (unsigned int i = 0; i < 4; ++i) {
            AcGePoint2d vertex;
            frame->getPointAt(i, vertex);
            ExpectPoint(vertex, cell->GetOutline()[i].x, cell->GetOutline()[i].y);
        }
        EXPECT_EQ(StringItem(cell->GetObjectId(), L"PROF_HANDLE", 20001), kGuid);
        EXPECT_EQ(StringItem(cell->GetObjectId(), L"KEST_DEZUDI", 20001), kGuid);
    }
    const CWorkingCell& working = section->GetWorkingCell();
    // Corner 3 of the outline is the section's base point, here (10, 20).
    ExpectPoint(working.GetOutline()[3], 10.0, 20.0);
    EXPECT_EQ(StringItem(working.GetObjectId(), L"WORKING_CELL", 20301), L"Отметки земли");
    // This handle is the only link from the working frame to its head, and loading needs it to
    // find the head again.
    EXPECT_EQ(StringItem(working.GetObjectId(), L"WORKING_CELL", 20302),
              HandleOf(section->GetHeadCell().GetObjectId()));
    EXPECT_EQ(StringItem(working.GetObjectId(), L"WORKING_CELL", 20303), kGuid);

    Candidates candidates(db.get());
    EXPECT_EQ(candidates.cache[48].length(), 1);
    EXPECT_EQ(candidates.cache[49].length(), 1);
    // Three texts are drawn in all, over both cells. Each stores its kind under its own
    // application name, and the host's mark repeats that name so that a reader knows where to
    // look.
    ASSERT_EQ(candidates.cache[45].length(), 3);
    for (const AcDbObjectId& id : candidates.cache[45]) {
        EXPECT_EQ(IntItem(id, L"DEZUDI_CELL_BASE_OBJECT_KEY", 20001), dezudi::Text);
        EXPECT_EQ(StringItem(id, kHostApp, 7501), L"DEZUDI_CELL_BASE_OBJECT_KEY");
    }
    EXPECT_EQ(IntItem(working.GetObjectId(), kHostApp, 7500), 49);
    EXPECT_EQ(IntItem(section->GetHeadCell().GetObjectId(), L"HEAD_CELL", 20202),
              section->GetHeadCell().GetHAlign());
    const CCellObjectPtr& value = working.GetObjects()[0];
    AcDbObjectPointer<AcDbMText> text(value->GetObjectId(), AcDb::kForRead);
    ASSERT_EQ(text.openStatus(), Acad::eOk);
    ExpectPoint(AcGePoint2d(text->location().x, text->location().y), TextOf(value).GetPosition().x,
                TextOf(value).GetPosition().y);
    // An object is marked with the handle of its frame, not with the guid, so it can be assigned
    // to one cell among many of the same cellar.
    EXPECT_EQ(StringItem(value->GetObjectId(), L"KEST_DEZUDI", 20001),
              HandleOf(working.GetObjectId()));
}

TEST_F(PartDriver, ASectionReadsBackWithItsHeadAndEveryObjectGoesToOneCell) {
    ASSERT_TRUE(Store(dezudi::Create));
    Candidates candidates(db.get());
    // The count is taken before loading, because loading takes the ids it uses out of the lists.
    const int lines = candidates.cache[46].length();
    bool loaded = false;
    const std::unique_ptr<CPart> read = Reload(candidates, &loaded);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(read->GetShowHead());
    EXPECT_EQ(read->GetHeadCell().GetObjectId(), section->GetHeadCell().GetObjectId());
    EXPECT_EQ(read->GetHeadName(), L"Отметки земли");
    EXPECT_EQ(read->GetHeadCell().GetName(), L"Отметки земли");
    EXPECT_EQ(read->GetDezudiGuid(), kGuid);
    EXPECT_EQ(TextsOf(read->GetWorkingCell()), TextsOf(section->GetWorkingCell()));
    EXPECT_EQ(TextsOf(read->GetHeadCell()), TextsOf(section->GetHeadCell()));
    EXPECT_NEAR(read->GetWorkingLength(), 200.0, 1e-9);
    EXPECT_NEAR(read->GetHeight(), 12.0, 1e-9);
    ExpectPoint(read->GetBasePoint(), 10.0, 20.0);
    // Once the load is ended, the lists hold just the ids that no cell took. Both being empty
    // shows that each object found its cell and none was left over.
    candidates.EndLoad();
    EXPECT_TRUE(candidates.cache[45].isEmpty());
    // The objects of both cells minus the three texts must be as many as the line candidates were,
    // so no line went to two cells.
    EXPECT_EQ(lines, static_cast<int>(read->GetWorkingCell().GetObjects().size() +
                                      read->GetHeadCell().GetObjects().size()) -
                         3);
    EXPECT_TRUE(candidates.cache[46].isEmpty());
}

TEST_F(PartDriver, EditsInTheDrawingComeBackAndAFrameWithAFifthVertexIsRefused) {
    ASSERT_TRUE(Store(dezudi::Create));
    const AcDbObjectId edited = section->GetWorkingCell().GetObjects()[0]->GetObjectId();
    {
        AcDbObjectPointer<AcDbMText> text(edited, AcDb::kForWrite);
        text->setContents(L"13,0");
        text->setLocation(AcGePoint3d(44, 15, 0));
    }
    // This goes the other way from storing: the content and position edited in the drawing are
    // taken into the section's own object.
    ASSERT_TRUE(CPartDriver(&kHostApp, section.get(), nullptr, &kNone).UpdateObjectsGrafix(false));
    const CCellText& text = TextOf(section->GetWorkingCell().GetObjects()[0]);
    EXPECT_EQ(text.GetText(), L"13,0");
    ExpectPoint(text.GetPosition(), 44.0, 15.0);

    {
        AcDbObjectPointer<AcDbPolyline> frame(section->GetObjectId(), AcDb::kForWrite);
        frame->addVertexAt(4, AcGePoint2d(300, 300));
    }
    Candidates candidates(db.get());
    bool loaded = true;
    Reload(candidates, &loaded);
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(Store(dezudi::Update));
}

TEST_F(PartDriver, MarksMatchWhateverTheirCase) {
    ASSERT_TRUE(Store(dezudi::Create));
    const AcDbObjectId id = section->GetWorkingCell().GetObjects()[0]->GetObjectId();
    CString lower = HandleOf(section->GetObjectId());
    lower.MakeLower();
    // The mark is rewritten in lower case while the frame's handle is in upper case; both working
    // texts must still be found.
    ASSERT_TRUE(utlXData::markEntity(id, L"KEST_DEZUDI", lower));
    Candidates candidates(db.get());
    const std::unique_ptr<CPart> read = Reload(candidates);
    EXPECT_EQ(TextsOf(read->GetWorkingCell()).size(), 2u);
}

TEST_F(PartDriver, AnUpdateMovesFramesAndObjectsByTheDisplacementOnce) {
    ASSERT_TRUE(Store(dezudi::Create));
    const AcGePoint2d before = TextOf(section->GetWorkingCell().GetObjects()[0]).GetPosition();
    // The displacement acts on the section and on its entities together: the base goes from (10,
    // 20) to (15, 17). Had it been applied twice, the base would be at (20, 14).
    ASSERT_TRUE(Store(dezudi::Update, AcGeVector2d(5.0, -3.0)));
    ExpectPoint(section->GetBasePoint(), 15.0, 17.0);
    const CCellObjectPtr& value = section->GetWorkingCell().GetObjects()[0];
    ExpectPoint(TextOf(value).GetPosition(), before.x + 5.0, before.y - 3.0);
    // The entity is checked apart from the section's object, since one could move without the
    // other.
    AcDbObjectPointer<AcDbMText> text(value->GetObjectId(), AcDb::kForRead);
    ExpectPoint(AcGePoint2d(text->location().x, text->location().y), before.x + 5.0,
                before.y - 3.0);
    AcDbObjectPointer<AcDbPolyline> frame(section->GetObjectId(), AcDb::kForRead);
    AcGePoint2d base;
    frame->getPointAt(3, base);
    ExpectPoint(base, 15.0, 17.0);
}

TEST_F(PartDriver, ErasingTakesFramesAndObjectsAway) {
    ASSERT_TRUE(Store(dezudi::Create));
    // The ids are kept beforehand because the section no longer lists its objects after the erase.
    const AcDbObjectId frame = section->GetObjectId();
    const AcDbObjectId text = section->GetWorkingCell().GetObjects()[0]->GetObjectId();
    // Clearing the values first must not leave their entities behind in the drawing: the text is
    // expected to be erased along with the frame.
    section->ClearValues();
    ASSERT_TRUE(Store(dezudi::Erase));
    EXPECT_TRUE(section->GetWorkingCell().GetObjects().empty());
    EXPECT_TRUE(section->GetWorkingCell().GetPositionedTexts().empty());
    EXPECT_TRUE(section->GetHeadCell().GetObjects().empty());
    for (const AcDbObjectId& id : {frame, text}) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        EXPECT_EQ(entity.openStatus(), Acad::eWasErased);
    }
    // An empty cache means that no entity of any section, the head's included, is left to be found
    // by a later load.
    EXPECT_TRUE(ObjectCache(db.get()).empty());
}

TEST_F(PartDriver, AHiddenHeadIsNotDrawnAndANeverDrawnHeadIsDrawnOnUpdate) {
    // The style is changed in a copy and has to be set again to take effect.
    CPartStyle hidden = section->GetStyle();
    hidden.SetHeadShow(false);
    section->SetStyle(hidden);
    ASSERT_TRUE(Store(dezudi::Create));
    EXPECT_TRUE(section->GetHeadCell().GetObjectId().isNull());
    EXPECT_FALSE(section->GetObjectId().isNull());
    hidden.SetHeadShow(true);
    section->SetStyle(hidden);
    // The update meets a head without an entity and has to create it instead of changing it, then
    // write its handle into the working frame, which was stored without one.
    ASSERT_TRUE(Store(dezudi::Update));
    EXPECT_FALSE(section->GetHeadCell().GetObjectId().isNull());
    EXPECT_EQ(StringItem(section->GetObjectId(), L"WORKING_CELL", 20302),
              HandleOf(section->GetHeadCell().GetObjectId()));
}

TEST(AddDataXml, EntriesComeOutInKeyOrderAndEveryKeyReadsBack) {
    // An empty key, a leading digit and a blank cannot be element names in XML, and the last value
    // needs escaping; each pair must still come back unchanged. Keys that are valid names are used
    // as the element's name directly.
    const std::map<CString, CString> data{{L"zeta", L"1"},    {L"add-prec", L"2"},
                                          {L"", L"empty"},    {L"1st", L"digit"},
                                          {L"a b", L"blank"}, {L"раздел", L"<&>"}};
    const CString text = dezudi::drawing::AddDataToXml(data);
    const std::wstring doc(static_cast<const wchar_t*>(text));
    EXPECT_LT(doc.find(L"<add-prec>2</add-prec>"), doc.find(L"<zeta>1</zeta>"));
    std::map<CString, CString> read;
    ASSERT_TRUE(dezudi::drawing::AddDataFromXml(text, read));
    EXPECT_EQ(read, data);
    // Empty text counts as valid and means no entries. The map still holds the six pairs from
    // before, so this also shows that reading clears it first.
    EXPECT_TRUE(dezudi::drawing::AddDataFromXml(L"", read));
    EXPECT_TRUE(read.empty());
}

}  // namespace
