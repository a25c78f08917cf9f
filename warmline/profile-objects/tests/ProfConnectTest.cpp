// Connections on a profile: the ellipse shaped at the profile's scales, its elevation note,
// its map, and the replacement of a profile's connections.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/params/CoreMapAccess.h"
#include "platform/db/entities/Ellipse.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ui/controls/PropertyGrid.h"
#include "warmline/profile-objects/connect/ProfConnectCollection.h"
#include "warmline/profile-objects/frame/ProfileLinks.h"
#include "warmline/profile-objects/tests/ProfileDrawing.h"
#include "warmline/session/tests/ScopedOption.h"

namespace {

using wl::ConnectInfo;
using wl::profile::CProfConnect;
using wl::profile::CProfObject;

// Works on the draft's own connection collection, so a test can check both the object it holds and
// the entities drawn for it.
class ProfConnects : public proftest::ProfileDrawing {
protected:
    wl::profile::CProfConnectCollection& Connects() { return draft->GetProfConnectCollection(); }

    // The sample frame at other scales.
    CProfObject* DrawAt(double horScale, double vertScale) {
        CProfInfo info = profiletest::GroundProfile();
        info.horScale = horScale;
        info.vertScale = vertScale;
        return DrawProfile(info);
    }

    // Builds the data of a connection at a station and mark on the profile. The name and the angle
    // 0.5 are what the map tests look for later, while the position reaches the drawing as the
    // centre of the ellipse.
    static ConnectInfo Record(double station, double mark, const wchar_t* name = L"УТ-1") {
        ConnectInfo info;
        info.SetName(name);
        info.SetAngle(0.5);
        info.SetProfPos(kest::geometry::CPoint2d(station, mark));
        return info;
    }

    // The frame is set before CreateObject because the ellipse is placed and sized by that frame's
    // scales. The returned object is the one the collection works on, so a later UpdateData by id
    // shows up in it. The check is an EXPECT because a fatal ASSERT cannot stand in a function
    // that returns a value; after a failure the caller still gets the object.
    std::shared_ptr<CProfConnect> Create(CProfObject* frame, const ConnectInfo& info) {
        auto connection = std::make_shared<CProfConnect>(info);
        connection->SetProfile(frame);
        EXPECT_TRUE(Connects().CreateObject(connection));
        return connection;
    }

    // Set while the fixture is built, so the notes are on before a test body creates its first
    // connection.
    const wltest::ScopedOption<bool> notes{L"prof-connect-opt", L"show-mark-note", true};
};

TEST_F(ProfConnects, TheSymbolReadsAsACircleOfItsRadiusAtTheProfilesScales) {
    // The expected semi-axes are 75 times the scale: in the first case 75 * 0.01 = 0.75 vertically
    // and 75 * 0.002 = 0.15 horizontally. The vertical one is the major axis at these scales, and
    // a radius ratio cannot pass 1. In the third case the horizontal 75 * 0.01 = 0.75 is therefore
    // cut to the vertical 0.15, which makes a circle.
    const struct {
        double horScale, vertScale;
        double vertical, horizontal;  // semi-axes in drawing units
    } cases[] = {{0.002, 0.01, 0.75, 0.15}, {0.01, 0.01, 0.75, 0.75}, {0.01, 0.002, 0.15, 0.15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vertScale);
        CProfObject* frame = DrawAt(c.horScale, c.vertScale);
        ASSERT_NE(frame, nullptr);
        const auto connection = Create(frame, Record(50, 108));
        AcDbObjectPointer<AcDbEllipse> ellipse(connection->getObjectId(), AcDb::kForRead);
        ASSERT_EQ(ellipse.openStatus(), Acad::eOk);
        const CProfInfo& info = frame->GetProfView()->GetProfInfo();
        const AcGePoint2d centre = info.GetProfilePoint(50, 108);
        EXPECT_NEAR(ellipse->center().x, centre.x, 1e-9);
        EXPECT_NEAR(ellipse->center().y, centre.y, 1e-9);
        EXPECT_NEAR(ellipse->majorAxis().length(), c.vertical, 1e-9);
        // An ellipse holds its minor semi-axis as a share of the major one, so the horizontal size
        // is the product of the two.
        EXPECT_NEAR(ellipse->majorAxis().length() * ellipse->radiusRatio(), c.horizontal, 1e-9);
        const AcGeVector2d up = info.GetOrdinateVec();
        // The cross product is zero when the major axis runs along the frame's ordinate direction,
        // whichever of the two ways it points.
        EXPECT_NEAR(ellipse->majorAxis().x * up.y - ellipse->majorAxis().y * up.x, 0, 1e-9);
        // The next pass draws its frame from the same sample, so this one is removed first to keep
        // frames of different scales from lying over each other.
        ASSERT_TRUE(Frames().EraseObject(frame));
    }
}

TEST_F(ProfConnects, TheMapHoldsTheNameAndAngleOnly) {
    const CProfConnect connection(Record(10, 105));
    CoreMap map;
    // An entry already in the map has to be gone after Data2Map: a size of 2 with both keys
    // present leaves no room for it, nor for the station and mark.
    SetDataToCoreMap(map, L"stale", 1);
    connection.Data2Map(map, CKestObject::eXData);
    ASSERT_EQ(map.size(), 2u);
    CString name;
    double angle = 0;
    EXPECT_TRUE(GetDataFromCoreMap(map, L"ProfNameMapKey", name));
    EXPECT_TRUE(GetDataFromCoreMap(map, L"ConAngle", angle));
    EXPECT_EQ(name, L"УТ-1");
    EXPECT_DOUBLE_EQ(angle, 0.5);
    CoreMap graphics;
    connection.Data2Map(graphics, CKestObject::eGrafix);
    ASSERT_EQ(graphics.size(), 1u);
    EXPECT_TRUE(graphics.count(L"nafig") == 1);

    CProfConnect read;
    EXPECT_TRUE(read.Map2Data(map, CKestObject::eXData));
    EXPECT_STREQ(read.GetInfo().GetName(), L"УТ-1");
    EXPECT_DOUBLE_EQ(read.GetInfo().GetAngle(), 0.5);
    // Values are set as they are read, the name before the angle. A map without the angle is
    // refused, yet the name has already been taken over, so a false result does not mean an
    // unchanged object.
    CoreMap noAngle = map;
    noAngle.erase(L"ConAngle");
    CProfConnect partly;
    EXPECT_FALSE(partly.Map2Data(noAngle, CKestObject::eXData));
    EXPECT_STREQ(partly.GetInfo().GetName(), L"УТ-1");
    CoreMap noName = map;
    noName.erase(L"ProfNameMapKey");
    EXPECT_FALSE(CProfConnect().Map2Data(noName, CKestObject::eXData));
    // Graphics data asks for no key, so even an empty map is accepted.
    EXPECT_TRUE(CProfConnect().Map2Data(CoreMap(), CKestObject::eGrafix));
}

TEST_F(ProfConnects, OneNoteIsMovedAndAnErasedOneDrawnAgain) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    const auto connection = Create(frame, Record(50, 108));
    const AcDbObjectId first = connection->GetNoteId();
    ASSERT_FALSE(first.isNull());
    // The note is looked up from the ellipse's id alone, which shows that the link is kept in the
    // drawing and not just in the connection object.
    AcDbObjectId linked;
    EXPECT_EQ(wl::profile::GetLinkedNoteId(connection->getObjectId(), linked), Acad::eOk);
    EXPECT_EQ(linked, first);
    ASSERT_TRUE(Connects().UpdateObject(connection.get()));
    EXPECT_EQ(connection->GetNoteId(), first);
    {
        // The inner scope closes the entity before UpdateObject runs; left open for write, it
        // could not be opened again by the update.
        AcDbObjectPointer<AcDbEntity> line(first, AcDb::kForWrite);
        ASSERT_EQ(line->erase(), Acad::eOk);
    }
    ASSERT_TRUE(Connects().UpdateObject(connection.get()));
    EXPECT_NE(connection->GetNoteId(), first);
    EXPECT_FALSE(connection->GetNoteId().isErased());

    // With the notes off, a new connection gets none; the old note stays where it is.
    {
        const wltest::ScopedOption<bool> off(L"prof-connect-opt", L"show-mark-note", false);
        EXPECT_TRUE(Create(frame, Record(80, 108))->GetNoteId().isNull());
        const AcDbObjectId kept = connection->GetNoteId();
        ASSERT_TRUE(Connects().UpdateObject(connection.get()));
        EXPECT_EQ(connection->GetNoteId(), kept);
    }
    // The ids are copied before the erasure so that the entities can still be asked for their
    // state after it.
    const AcDbObjectId note = connection->GetNoteId(), ellipse = connection->getObjectId();
    ASSERT_TRUE(Connects().EraseObject(connection.get()));
    EXPECT_TRUE(note.isErased());
    EXPECT_TRUE(ellipse.isErased());
}

TEST_F(ProfConnects, AReadConnectionFindsItsFrameAndSnapsItsStation) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    // The station lies 1e-7 off the frame's start. Reading it back gives exactly 0, hence the
    // exact comparison below, while the mark is compared within a tolerance.
    const auto connection = Create(frame, Record(1e-7, 108));
    CProfConnect* loaded = nullptr;
    ASSERT_TRUE(Connects().LoadObject(connection->getObjectId(), loaded));
    // LoadObject hands out a new object through the raw pointer, and the test takes ownership of
    // it here.
    const std::unique_ptr<CProfConnect> read(loaded);
    EXPECT_EQ(read->GetProfile(), frame);
    EXPECT_EQ(read->GetInfo().GetProfPos().x, 0.0);
    EXPECT_NEAR(read->GetInfo().GetProfPos().y, 108, 1e-9);
    EXPECT_STREQ(read->GetInfo().GetName(), L"УТ-1");
    EXPECT_DOUBLE_EQ(read->GetInfo().GetAngle(), 0.5);
    EXPECT_EQ(read->GetNoteId(), connection->GetNoteId());

    CString hint;
    ASSERT_TRUE(Connects().GetObjectHint(connection->getObjectId(), hint));
    EXPECT_EQ(hint, L"Подключения");
    EXPECT_FALSE(Connects().GetObjectHint(frame->getObjectId(), hint));
    EXPECT_EQ(connection->GetTreeFiller()->GetItemName(), L"Подключения");
    EXPECT_EQ(connection->GetTreeFiller()->GetTypeName(), L"Проф_Подключение");
    EXPECT_EQ(Connects().GetClassName(), L"CProfConnectCollection");

    CMFCPropertyGridCtrl grid;
    connection->GetPropFiller()->FillProperties(&grid);
    ASSERT_EQ(grid.GetPropertyCount(), 2);
    EXPECT_STREQ(grid.GetProperty(0)->GetSubItem(0)->GetName(), L"Наименование");
    const CMFCPropertyGridProperty* place = grid.GetProperty(1);
    ASSERT_EQ(place->GetSubItemsCount(), 2);
    EXPECT_STREQ(place->GetSubItem(1)->GetName(), L"Отметка");
    // The mark is shown as text with two decimals and a comma, and not as a number.
    EXPECT_EQ(CString(place->GetSubItem(1)->GetValue().bstrVal), L"108,00");
    EXPECT_FALSE(place->GetSubItem(1)->IsAllowEdit());
}

TEST_F(ProfConnects, AProfilesConnectionsAreReplacedByNewOnes) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    const auto kept = Create(frame, Record(50, 108));
    const AcDbObjectId old = kept->getObjectId();
    // The first record repeats the station and mark of the connection already there, and its
    // ellipse is still erased: connections are not matched by station but replaced as a whole. The
    // id is taken beforehand for that reason.
    ASSERT_TRUE(
        Connects().UpdateProfileObjects(frame, {Record(50, 108), Record(80, 109, L"УТ-2")}));
    EXPECT_TRUE(old.isErased());
    std::vector<ConnectInfo> infos;
    ASSERT_TRUE(Connects().GetProfileObjects(frame, &infos, nullptr));
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_STREQ(infos[1].GetName(), L"УТ-2");
    ConnectInfo found;
    // A station 5e-7 away from the stored 80 still counts as the same place.
    ASSERT_TRUE(Connects().FindByProfPos(frame, found, 80 + 5e-7));
    EXPECT_STREQ(found.GetName(), L"УТ-2");
}

TEST_F(ProfConnects, AMovedEllipseIsTakenInOnItsNewPlace) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    const auto connection = Create(frame, Record(50, 108));
    const CProfInfo& info = frame->GetProfView()->GetProfInfo();
    const AcGePoint2d to = info.GetProfilePoint(70, 110);
    {
        // The ellipse is moved directly in the drawing, with its axes kept, as an edit outside the
        // collection would do. The pointer is closed at the end of the scope, before UpdateData
        // reads the new centre.
        AcDbObjectPointer<AcDbEllipse> ellipse(connection->getObjectId(), AcDb::kForWrite);
        ASSERT_EQ(ellipse->set(AcGePoint3d(to.x, to.y, 0), ellipse->normal(), ellipse->majorAxis(),
                               ellipse->radiusRatio()),
                  Acad::eOk);
    }
    ASSERT_TRUE(Connects().UpdateData(connection->getObjectId()));
    // The centre is turned back into a station and a mark through the frame's scales, so the
    // record follows the entity and no longer says 50 and 108.
    EXPECT_NEAR(connection->GetInfo().GetProfPos().x, 70, 1e-9);
    EXPECT_NEAR(connection->GetInfo().GetProfPos().y, 110, 1e-9);
    EXPECT_EQ(connection->GetProfile(), frame);
}

}  // namespace
