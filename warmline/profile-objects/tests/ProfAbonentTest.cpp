// Consumer buildings on a profile: the map, the outline towards the nearer end with its
// hatch, the notes and the ordinate, the read back, a draw that fails on a link, the
// buildings of a profile kept in step with a list of records, and the frame's store placing
// them again.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/params/CoreMapAccess.h"
#include "options/records/HatchOptItem.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/data/ResBuf.h"
#include "platform/db/entities/Hatch.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/filing/MemoryDwgFiler.h"
#include "platform/db/ids/Handle.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/RegAppTable.h"
#include "platform/ge/SameBits.h"
#include "platform/testing/RunProgram.h"
#include "platform/ui/controls/PropertyGrid.h"
#include "warmline/profile-objects/frame/ProfObject.h"
#include "warmline/profile-objects/frame/ProfileLinks.h"
#include "warmline/profile-objects/house/ProfAbonentCollection.h"
#include "warmline/profile-objects/tests/ProfileDrawing.h"
#include "warmline/session/tests/ScopedOption.h"

namespace {

using wl::AbonentInfo;
using wl::profile::CProfAbonent;
using wl::profile::CProfObject;

// Builds the record the tests start from; a test that needs something else sets that field
// afterwards. The name also serves as the ordinate's text, which is why tests can compare the
// drawn ordinate with the name they passed.
AbonentInfo Record(double station, double mark, const wchar_t* name = L"Абонент 1") {
    AbonentInfo info;
    info.SetName(name);
    info.SetOrdinateText(name);
    info.SetProfPos(kest::geometry::CPoint2d(station, mark));
    // The two sizes are measured from the mark: with a mark of 100 the outline reaches down to 100
    // - 2 = 98 and up to 100 + 5 = 105, the numbers the outline tests expect.
    info.SetConsructDepth(2.0);
    info.SetConsructHeight(5.0);
    // The note stands this far below the mark while the mark type below is kDepth; for a mark of
    // 100 its leader starts at 99.
    info.SetDepth(1.0);
    info.SetDepthHeightMark(wl::ProfInfoType::kDepth);
    info.SetConnectionObjectId(1234567);
    return info;
}

// The kind's defaults, which the test program's options do not get from the schema.
CHatchOptItem HouseHatch() {
    CHatchOptItem hatch;
    hatch.layer = L"ВЛ_ПРОФИЛЬ_АБОНЕНТ";
    hatch.patternName = L"ANSI31";
    hatch.patternScale = 0.2;
    return hatch;
}

// Fixture for buildings drawn on a real frame. The options are members, so they are in force
// before SetUp or a test body draws anything.
class ProfHouses : public proftest::ProfileDrawing {
protected:
    // A width of 1 makes the far side of an outline lie exactly 1 m from its station, as in 10 and
    // 9 or 60 and 61. Another value here would break the expected positions below.
    const wltest::ScopedOption<double> width{L"prof-house", L"house-width", 1.0};
    const wltest::ScopedOption<CHatchOptItem> hatch{L"prof-house", L"house-hatch", HouseHatch()};

    // Asks the draft at each call and keeps no reference, so a test that drops and loads the draft
    // gets the collection of the new one.
    wl::profile::CProfAbonentCollection& Houses() { return draft->GetProfAbonentCollection(); }

    // The sample frame shortened to a length of its own.
    CProfObject* DrawOfLength(double length) {
        // A length of 100 gives distances of 40 and 60 between the path's points, so the middle,
        // where the outline changes direction, lies at station 50.
        CProfInfo info = profiletest::GroundProfile();
        // The length is that of the path.
        info.SetPathPntDist({length * 0.4, length * 0.6});
        return DrawProfile(info);
    }

    // Draws a building on the given frame and returns the same object the collection was given, so
    // ids renewed by a later UpdateObject are seen through it.
    std::shared_ptr<CProfAbonent> Create(CProfObject* frame, const AbonentInfo& info) {
        auto house = std::make_shared<CProfAbonent>(info);
        // The frame has to be set before CreateObject, which refuses a building without one.
        house->SetProfile(frame);
        // A failed creation is reported but does not stop the test, and the building is still
        // returned, then without a drawn outline.
        EXPECT_TRUE(Houses().CreateObject(house));
        return house;
    }

    // Reads the outline's points from the drawing, not from the building object, so the tests see
    // what was really stored. The points are in drawing coordinates; callers convert station and
    // mark with GetProfilePoint to compare them.
    static std::vector<AcGePoint2d> Vertices(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbPolyline> outline(id, AcDb::kForRead);
        std::vector<AcGePoint2d> points;
        // An outline that cannot be opened gives an empty list and no failure of its own.
        if (outline.openStatus() != Acad::eOk) return points;
        for (unsigned int i = 0; i < outline->numVerts(); ++i) {
            AcGePoint2d point;
            outline->getPointAt(i, point);
            points.push_back(point);
        }
        return points;
    }
};

TEST(ProfHouseMap, TwelveKeysWithTheConnectedIdAsDecimalText) {
    // The values set here differ from what Record gives, and the negative id also shows that the
    // sign survives the trip through text.
    AbonentInfo info = Record(10, 100);
    info.SetCoord(kest::geometry::CPoint2d(3.0, 4.0));
    info.SetIsSource(true);
    info.SetConnectionObjectId(-42);
    const CProfAbonent house(info);
    CoreMap map;
    // A key put in beforehand shows that Data2Map adds to the map it is given and does not clear
    // it.
    SetDataToCoreMap(map, L"stale", 1);
    // Both kinds of data are asked for at once: the eXData keys and the one eGrafix key, twelve
    // together, with the earlier key as the thirteenth.
    house.Data2Map(map,
                   static_cast<CKestObject::DataType>(CKestObject::eXData | CKestObject::eGrafix));
    std::vector<CString> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    // Iteration follows the map's own key order, in which the capitals of COORD come ahead of the
    // small letters.
    EXPECT_EQ(keys, (std::vector<CString>{L"COORD", L"const-d", L"const-h", L"dep", L"h", L"id",
                                          L"mark", L"nafig", L"name", L"prof-type", L"sea-mark",
                                          L"source", L"stale"}));
    // The id is fetched as a string because it is stored as decimal text, not as a number; the
    // source flag below is stored as an integer, 1 for a source.
    CString id;
    ASSERT_TRUE(GetDataFromCoreMap(map, L"id", id));
    EXPECT_EQ(id, L"-42");
    int source = 0;
    ASSERT_TRUE(GetDataFromCoreMap(map, L"source", source));
    EXPECT_EQ(source, 1);
    // With eGrafix alone the building writes the single key nafig, which tells the two kinds of
    // data apart.
    CoreMap graphics;
    house.Data2Map(graphics, CKestObject::eGrafix);
    ASSERT_EQ(graphics.size(), 1u);
    EXPECT_EQ(graphics.begin()->first, CString(L"nafig"));

    // Taking these two away leaves the eleven eXData keys, so the read below shows that neither of
    // the two is needed for it.
    map.erase(L"stale");
    map.erase(L"nafig");
    // Reading into a default building makes sure the values checked come from the map and not from
    // the original object.
    CProfAbonent read;
    ASSERT_TRUE(read.Map2Data(map, CKestObject::eXData));
    EXPECT_STREQ(read.GetInfo().GetName(), L"Абонент 1");
    EXPECT_EQ(read.GetInfo().GetConnectionObjectId(), -42);
    EXPECT_TRUE(read.IsSource());
    EXPECT_DOUBLE_EQ(read.GetInfo().GetConstructDepth(), 2.0);
    EXPECT_DOUBLE_EQ(read.GetInfo().GetConstructHeight(), 5.0);
    EXPECT_DOUBLE_EQ(read.GetInfo().GetCoord().y, 4.0);
    // A read of the graphics kind asks for no key at all, so even an empty map satisfies it.
    EXPECT_TRUE(CProfAbonent().Map2Data(CoreMap(), CKestObject::eGrafix));
    // COORD is the one optional key among the eleven; the loop that follows shows that the other
    // ten are required.
    CoreMap noCoord = map;
    noCoord.erase(L"COORD");
    EXPECT_TRUE(CProfAbonent().Map2Data(noCoord, CKestObject::eXData));
    for (const wchar_t* needed : {L"name", L"dep", L"h", L"sea-mark", L"prof-type", L"mark",
                                  L"const-h", L"const-d", L"id", L"source"}) {
        // The copy is made anew from the full map on each pass, so a refused read can be put down
        // to the one key removed.
        CoreMap missing = map;
        missing.erase(needed);
        EXPECT_FALSE(CProfAbonent().Map2Data(missing, CKestObject::eXData)) << CString(needed);
    }
    // What was read before a missing key stays.
    CoreMap noSource = map;
    // The source flag is read after the id, so removing it makes the read fail when the id is
    // already taken over. A false return therefore does not mean that the building is unchanged.
    noSource.erase(L"source");
    CProfAbonent partly;
    EXPECT_FALSE(partly.Map2Data(noSource, CKestObject::eXData));
    EXPECT_EQ(partly.GetInfo().GetConnectionObjectId(), -42);
}

TEST(ProfHouseMap, TheConnectedIdReadsAsADecimalNumberUpToTheFirstOtherCharacter) {
    // Blanks before the number are skipped and a sign is accepted; reading stops at the first
    // other character, so "+15x2" gives 15. Text that does not start with a number, such as "abc",
    // gives 0.
    const struct {
        const wchar_t* text;
        int id;
    } cases[] = {{L"123", 123}, {L"  -7", -7}, {L"+15x2", 15}, {L"abc", 0}, {L"", 0}};
    for (const auto& c : cases) {
        CoreMap map;
        CProfAbonent(Record(10, 100)).Data2Map(map, CKestObject::eXData);
        // The map is complete before its id is replaced, so the read depends on nothing but how
        // this text is taken.
        SetDataToCoreMap(map, L"id", CString(c.text));
        CProfAbonent read;
        // Text that is no number does not fail the read. An id of 0 may thus come from a stored 0
        // or from unreadable text.
        ASSERT_TRUE(read.Map2Data(map, CKestObject::eXData)) << CString(c.text);
        EXPECT_EQ(read.GetInfo().GetConnectionObjectId(), c.id) << CString(c.text);
    }
}

TEST_F(ProfHouses, TheOutlineReachesFromTheStationTowardsTheNearerEndOfTheProfile) {
    CProfObject* frame = DrawOfLength(100);
    ASSERT_NE(frame, nullptr);
    const CProfInfo& info = frame->GetProfView()->GetProfInfo();
    // The far side lies one width back for a station in the first half and one width on for a
    // station in the second: 10 - 1 = 9, 60 + 1 = 61. The exact middle, 50, counts with the first
    // half and gives 49.
    const struct { double station, across; } cases[] = {{10, 9}, {60, 61}, {50, 49}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.station);
        const auto house = Create(frame, Record(c.station, 100));
        // The order matters as well as the places: from the mark down to 98, across, up to 105,
        // back to the station and down to the mark. The sixth vertex repeats the first.
        const std::vector<AcGePoint2d> expected = {
            info.GetProfilePoint(c.station, 100), info.GetProfilePoint(c.station, 98),
            info.GetProfilePoint(c.across, 98),   info.GetProfilePoint(c.across, 105),
            info.GetProfilePoint(c.station, 105), info.GetProfilePoint(c.station, 100)};
        const std::vector<AcGePoint2d> points = Vertices(house->getObjectId());
        ASSERT_EQ(points.size(), expected.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            // A tolerance is used because both sides are computed in drawing units from station
            // and mark.
            EXPECT_NEAR(points[i].x, expected[i].x, 1e-9) << i;
            EXPECT_NEAR(points[i].y, expected[i].y, 1e-9) << i;
        }
    }
}

TEST_F(ProfHouses, EveryUpdateHatchesTheOutlineAnewAndLinksTheNewHatch) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    const auto house = Create(frame, Record(40, 100));
    // The id is kept now, since after an update GetHatchId gives the new hatch and the old one
    // could no longer be asked about.
    const AcDbObjectId first = house->GetHatchId();
    AcDbObjectId linked;
    // The link sits in the outline's extended data under the application name HATCH; it must name
    // the same hatch as the building object does.
    ASSERT_EQ(wl::profile::GetXDataLinkedId(house->getObjectId(), L"HATCH", linked), Acad::eOk);
    EXPECT_EQ(linked, first);
    {
        // The block closes the hatch again before the update. An object still open for reading
        // cannot be opened for writing, so the update could not erase it.
        AcDbObjectPointer<AcDbHatch> hatch(first, AcDb::kForRead);
        ASSERT_EQ(hatch.openStatus(), Acad::eOk);
        EXPECT_STREQ(hatch->patternName(), L"ANSI31");
        EXPECT_DOUBLE_EQ(hatch->patternScale(), 0.2);
        EXPECT_EQ(CString(hatch->layer()), CString(L"ВЛ_ПРОФИЛЬ_АБОНЕНТ"));
        ASSERT_EQ(hatch->numLoops(), 1);
        Adesk::Int32 type = 0;
        AcGePoint2dArray loop;
        AcGeDoubleArray bulges;
        ASSERT_EQ(hatch->getLoopAt(0, type, loop, bulges), Acad::eOk);
        // The loop type is a set of bit flags, so the one of interest is tested on its own rather
        // than by comparing the whole value.
        EXPECT_NE(type & AcDbHatch::kExternal, 0);
        const std::vector<AcGePoint2d> outline = Vertices(house->getObjectId());
        // The loop takes over the outline's repeated closing vertex too, hence six points and not
        // five.
        ASSERT_EQ(loop.length(), 6);
        for (int i = 0; i < loop.length(); ++i) EXPECT_TRUE(loop[i].isEqualTo(outline[i])) << i;
    }
    // The building was not changed in any way, yet the update replaces the hatch: the old one is
    // erased and the link moves to the new one.
    ASSERT_TRUE(Houses().UpdateObject(house.get()));
    EXPECT_TRUE(first.isErased());
    EXPECT_FALSE(house->GetHatchId().isErased());
    ASSERT_EQ(wl::profile::GetXDataLinkedId(house->getObjectId(), L"HATCH", linked), Acad::eOk);
    EXPECT_EQ(linked, house->GetHatchId());
}

// The outline's data, application by application in the order held; the hatch's link is
// left out, its name kept.
std::vector<std::wstring> OutlineData(const AcDbObjectId& id) {
    // Turns the extended data into a list of strings that can be compared across updates. The
    // hatch's link is dropped because it changes with each new hatch and would make equal outlines
    // look different.
    AcDbObjectPointer<AcDbPolyline> outline(id, AcDb::kForRead);
    std::vector<std::wstring> data;
    if (outline.openStatus() != Acad::eOk) return data;
    // Without an application name xData returns the data of all applications in one chain. The
    // chain belongs to the caller and has to be released.
    resbuf* chain = outline->xData();
    bool hatch = false;
    for (const resbuf* item = chain; item != nullptr; item = item->rbnext) {
        if (item->restype == AcDb::kDxfRegAppName) {
            // The flag is set anew at each application name, so it skips the items of HATCH and
            // stops skipping at the next name.
            hatch = std::wstring(item->resval.rstring) == L"HATCH";
            data.emplace_back(item->resval.rstring);
        } else if (!hatch) {
            // An item is written as its type code, a colon and, for strings and handles, its text:
            // a handle 2A becomes "1005:2A". For other types the value is left out, so a
            // comparison sees that the item is there and where, but not what it holds.
            data.push_back(
                std::to_wstring(item->restype) + L":" +
                (item->restype == AcDb::kDxfXdAsciiString || item->restype == AcDb::kDxfXdHandle
                     ? std::wstring(item->resval.rstring)
                     : std::wstring()));
        }
    }
    // The strings were copied into the list, so nothing in it points into the chain released here.
    acutRelRb(chain);
    return data;
}

// An update replaces the outline's hatch link where it stands: the outline's other data and
// the order of its applications stay as the first drawing left them, the hatch's link last.
TEST_F(ProfHouses, UpdatesChangeOnlyTheOutlinesHatchLink) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    const auto house = Create(frame, Record(40, 100));
    const std::vector<std::wstring> drawn = OutlineData(house->getObjectId());
    ASSERT_FALSE(drawn.empty());
    // As the items of HATCH are dropped, its bare name can be the last entry only when it is the
    // last application on the outline.
    EXPECT_EQ(drawn.back(), L"HATCH");
    // The second pass starts from data that an update wrote, not the first drawing, so a slow
    // drift in order or content would show as well.
    for (int update = 0; update < 2; ++update) {
        SCOPED_TRACE(update);
        const AcDbObjectId earlier = house->GetHatchId();
        ASSERT_NE(house->GetProfile(), nullptr);
        ASSERT_TRUE(Houses().UpdateObject(house.get()));
        EXPECT_TRUE(earlier.isErased());
        AcDbObjectId linked;
        ASSERT_EQ(wl::profile::GetXDataLinkedId(house->getObjectId(), L"HATCH", linked), Acad::eOk);
        EXPECT_EQ(linked, house->GetHatchId());
        EXPECT_FALSE(linked.isErased());
        EXPECT_EQ(OutlineData(house->getObjectId()), drawn);
    }
}

// The outline's application names in the order held.
std::vector<std::wstring> OutlineApps(const AcDbObjectId& id) {
    std::vector<std::wstring> apps;
    // Data items start with a type code and a colon while application names are stored bare, so an
    // entry without a colon is a name. This relies on the names themselves holding no colon.
    for (const std::wstring& item : OutlineData(id))
        if (item.find(L':') == std::wstring::npos) apps.push_back(item);
    return apps;
}

// A new ordinate and the new hatch are linked in one write: the ordinate's link stays before
// the hatch's, and an ordinate drawn again for an erased one is linked where the old one was.
TEST_F(ProfHouses, ANewOrdinateIsLinkedBeforeTheHatchAndInItsPlaceWhenDrawnAgain) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    const auto house = Create(frame, Record(40, 100));
    // The order from the first drawing is kept for the final comparison, which shows that
    // relinking moved no application.
    const std::vector<std::wstring> apps = OutlineApps(house->getObjectId());
    const auto ordinate = std::find(apps.begin(), apps.end(), L"ORDINATE");
    ASSERT_NE(ordinate, apps.end());
    EXPECT_LT(ordinate - apps.begin(),
              std::find(apps.begin(), apps.end(), L"HATCH") - apps.begin());
    AcDbObjectId linked;
    ASSERT_EQ(wl::profile::GetLinkedOrdinateId(house->getObjectId(), linked), Acad::eOk);
    EXPECT_EQ(linked, house->GetOrdinateId());
    const AcDbObjectId first = house->GetOrdinateId();
    {
        // The ordinate is erased behind the building's back, as a user could do in the drawing.
        // The pointer's block ends before the update, so the entity is closed by then.
        AcDbObjectPointer<AcDbEntity> line(first, AcDb::kForWrite);
        ASSERT_EQ(line.openStatus(), Acad::eOk);
        ASSERT_EQ(line->erase(), Acad::eOk);
    }
    ASSERT_TRUE(Houses().UpdateObject(house.get()));
    // The building still held the id of the erased ordinate; the update has to notice that and
    // draw another instead of keeping the dead id.
    EXPECT_NE(house->GetOrdinateId(), first);
    EXPECT_FALSE(house->GetOrdinateId().isErased());
    ASSERT_EQ(wl::profile::GetLinkedOrdinateId(house->getObjectId(), linked), Acad::eOk);
    EXPECT_EQ(linked, house->GetOrdinateId());
    ASSERT_EQ(wl::profile::GetXDataLinkedId(house->getObjectId(), L"HATCH", linked), Acad::eOk);
    EXPECT_EQ(linked, house->GetHatchId());
    EXPECT_EQ(OutlineApps(house->getObjectId()), apps);
}

TEST_F(ProfHouses, ABuildingReadBackKeepsItsSizesAndMeasuresItsDepthFromTheNote) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    AbonentInfo info = Record(80, 100);
    // Switches the note from depth to height, so it stands at 100 + 0.5 = 100.5. The depth of 1
    // that Record set plays no part in where it is drawn.
    info.SetDepthHeightMark(wl::ProfInfoType::kHeight);
    info.SetHeight(0.5);
    const auto house = Create(frame, info);
    const CProfInfo& profile = frame->GetProfView()->GetProfInfo();
    {
        AcDbObjectPointer<AcDbPolyline> leader(house->GetMarkLineId(), AcDb::kForRead);
        ASSERT_EQ(leader.openStatus(), Acad::eOk);
        AcGePoint2d start;
        leader->getPointAt(0, start);
        EXPECT_TRUE(start.isEqualTo(profile.GetProfilePoint(80, 100.5)));
    }
    // LoadObject hands out a new object through a raw pointer that the caller must delete, so a
    // unique_ptr takes it at once. It is separate from the building the collection already holds.
    CProfAbonent* loaded = nullptr;
    ASSERT_TRUE(Houses().LoadObject(house->getObjectId(), loaded));
    const std::unique_ptr<CProfAbonent> read(loaded);
    EXPECT_EQ(read->GetProfile(), frame);
    // Station, mark and sizes are compared within a tolerance, while ids below must match exactly.
    EXPECT_NEAR(read->GetStation(), 80, 1e-9);
    EXPECT_NEAR(read->GetInfo().GetProfPos().y, 100, 1e-9);
    EXPECT_NEAR(read->GetInfo().GetConstructDepth(), 2, 1e-9);
    EXPECT_NEAR(read->GetInfo().GetConstructHeight(), 5, 1e-9);
    // Whatever the note was drawn as, reading measures a depth from the mark down to the note: 100
    // - 100.5 = -0.5. A negative depth thus means a note above the mark.
    EXPECT_NEAR(read->GetInfo().GetDepth(), -0.5, 1e-9);
    EXPECT_EQ(read->GetInfo().GetConnectionObjectId(), 1234567);
    EXPECT_EQ(read->GetMarkLineId(), house->GetMarkLineId());
    EXPECT_EQ(read->GetMarkNoteId(), house->GetMarkNoteId());
    EXPECT_EQ(read->GetHatchId(), house->GetHatchId());
    EXPECT_EQ(read->GetOrdinateId(), house->GetOrdinateId());
    EXPECT_FALSE(read->GetOrdinateId().isNull());
}

TEST_F(ProfHouses, TheOrdinateShowsItsTextAsTheSourceOrConsumerOptionSays) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    // The two options are set to opposite values, so a building that followed the wrong one would
    // be caught.
    const wltest::ScopedOption<bool> sources(L"prof-house", L"source-ordinate", false);
    const wltest::ScopedOption<bool> consumers(L"prof-house", L"customer-ordinate", true);
    AbonentInfo source = Record(30, 100, L"Котельная");
    source.SetIsSource(true);
    const auto plant = Create(frame, source);
    const auto consumer = Create(frame, Record(90, 100, L"Дом 5"));
    const CProfView& view = *frame->GetProfView();
    CString text;
    // The plant's ordinate exists but carries no text. It is asked first, while the string is
    // still empty, so the next check shows that nothing was written to it.
    EXPECT_FALSE(view.GetOrdinateText(plant->GetOrdinateId(), text));
    EXPECT_TRUE(text.IsEmpty());
    ASSERT_TRUE(view.GetOrdinateText(consumer->GetOrdinateId(), text));
    EXPECT_EQ(text, L"Дом 5");
    AcDbObjectId linked;
    ASSERT_EQ(wl::profile::GetLinkedOrdinateId(consumer->getObjectId(), linked), Acad::eOk);
    EXPECT_EQ(linked, consumer->GetOrdinateId());
}

TEST_F(ProfHouses, ADrawThatCannotLinkItsNotesLeavesNothingBehind) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    // Counted after the frame is drawn, so the later comparison is about the building's entities
    // alone.
    const int before = EntitiesInModelSpace();
    {
        // No new application can be registered while the table is held.
        AcDbObjectPointer<AcDbRegAppTable> applications(db->regAppTableId(), AcDb::kForWrite);
        ASSERT_EQ(applications.openStatus(), Acad::eOk);
        // Built by hand because Create expects success. It is also the first building of this
        // drawing: after an earlier one its applications would already be registered and holding
        // the table would not have the same effect.
        auto house = std::make_shared<CProfAbonent>(Record(40, 100));
        house->SetProfile(frame);
        EXPECT_FALSE(Houses().CreateObject(house));
        // The outline's id is cleared as well, so the building does not point to an entity of the
        // failed draw.
        EXPECT_TRUE(house->getObjectId().isNull());
    }
    EXPECT_EQ(EntitiesInModelSpace(), before);
    // A building whose draw failed is not kept in the collection either.
    EXPECT_EQ(Houses().GetCount(), 0u);
}

TEST_F(ProfHouses, WithoutAFrameNothingIsDrawn) {
    ASSERT_NE(Draw(), nullptr);
    const int before = EntitiesInModelSpace();
    // The drawing does contain a frame, but the building was not given it; a building does not
    // look for a frame by itself.
    auto house = std::make_shared<CProfAbonent>(Record(40, 100));
    EXPECT_FALSE(Houses().CreateObject(house));
    EXPECT_EQ(EntitiesInModelSpace(), before);
}

TEST_F(ProfHouses, AProfilesBuildingsFollowItsRecordsAndGoWithTheFrame) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    const auto kept = Create(frame, Record(50, 100, L"Дом 1"));
    const auto dropped = Create(frame, Record(120, 100, L"Дом 2"));
    // The ids are copied out so that the outlines can be checked on their own after the update.
    const AcDbObjectId keptId = kept->getObjectId(), droppedId = dropped->getObjectId();
    // Half a millionth off the first building's station of 50, this record still counts as the
    // same place, so that building is updated and not replaced.
    AbonentInfo moved = Record(50 + 5e-7, 101, L"Дом 1а");
    moved.SetIsSource(true);
    // The list is the full wanted state. The record at 50 updates the first building, the one at
    // 200 matches none and is drawn new, and the building at 120 is erased because no record names
    // it.
    ASSERT_TRUE(Houses().UpdateProfileObjects(frame, {moved, Record(200, 100, L"Дом 3")}));
    EXPECT_TRUE(droppedId.isErased());
    EXPECT_FALSE(keptId.isErased());
    std::vector<AbonentInfo> infos;
    // The last argument is null because the building objects are not wanted here, just their
    // records.
    ASSERT_TRUE(Houses().GetProfileObjects(frame, &infos, nullptr));
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_STREQ(infos[0].GetName(), L"Дом 1а");
    EXPECT_TRUE(infos[0].IsSource());
    EXPECT_STREQ(infos[1].GetName(), L"Дом 3");
    AbonentInfo found;
    // The search uses a tolerance of station too: 200 - 5e-7 finds the building at 200. At 120
    // nothing is found, as that building went with its record.
    ASSERT_TRUE(Houses().FindByProfPos(frame, found, 200 - 5e-7));
    EXPECT_STREQ(found.GetName(), L"Дом 3");
    EXPECT_FALSE(Houses().FindByProfPos(frame, found, 120));
    EXPECT_FALSE(Houses().UpdateProfileObjects(nullptr, {}));

    const int before = EntitiesInModelSpace();
    // The object created at the start can still be used here, since the update changed it in
    // place.
    ASSERT_TRUE(Houses().EraseObject(kept.get()));
    // Outline, hatch, ordinate with its text, leader and note.
    EXPECT_LT(EntitiesInModelSpace(), before - 4);
    // The building at 200 is still on the frame at this point; erasing the frame takes it along
    // and empties the collection.
    ASSERT_TRUE(Frames().EraseObject(frame));
    EXPECT_EQ(Houses().GetCount(), 0u);
}

// The entity as a drawing file holds it; empty for one erased or not opened.
std::vector<unsigned char> Filed(const AcDbObjectId& id, AcDbDatabase* db) {
    // The bytes of two moments can be compared directly, which catches any change in a stored
    // field without naming the fields.
    AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk) return {};
    platform::db::MemoryDwgFiler filer(AcDb::kFileFiler, db);
    EXPECT_EQ(entity->dwgOutFields(&filer), Acad::eOk);
    return filer.bytes();
}

// What the frame's store may leave of a building: the outline's vertices and data but the
// hatch's link, and its notes and ordinate as filed.
struct Placed {
    // A snapshot for comparing a building before and after a store. The hatch is left out on
    // purpose, as each store replaces it, and is checked by ExpectHatchedAnew instead.
    std::vector<AcGePoint2d> vertices;
    std::vector<std::wstring> data;
    std::vector<std::vector<unsigned char>> companions;

    bool operator==(const Placed& other) const {
        // Sizes are compared first because the loop indexes both lists by the length of this one.
        if (vertices.size() != other.vertices.size()) return false;
        for (std::size_t i = 0; i < vertices.size(); ++i)
            if (!platform::ge::SameBits(vertices[i], other.vertices[i])) return false;
        return data == other.data && companions == other.companions;
    }
};

// Buildings on either half of the frame, a source and a long name among them.
const AbonentInfo kPlacedBuildings[] = {
    Record(40, 100, L"Дом 1"),
    [] {
        // A lambda called on the spot lets a constant array hold a record that needs one more
        // setter than Record offers.
        AbonentInfo source = Record(150, 104.25, L"Котельная");
        source.SetIsSource(true);
        return source;
    }(),
    Record(260, 98.5, L"Жилой дом с нежилыми помещениями на первом этаже № 12"),
};

// Adds a frame that already carries buildings and has been stored once, so the tests compare one
// store with the next and not with the first drawing.
class StoredHouses : public ProfHouses {
protected:
    // The frame with the buildings, stored once as a plot's closing store does.
    void SetUp() override {
        frame = Draw();
        ASSERT_NE(frame, nullptr);
        // The buildings are kept in the order of kPlacedBuildings, and the snapshots and hatch
        // lists below share that order, so one index means the same building throughout.
        for (const AbonentInfo& info : kPlacedBuildings) houses.push_back(Create(frame, info));
        ASSERT_TRUE(Frames().UpdateObject(frame));
    }

    Placed PlacedOf(CProfAbonent& house) {
        // The outline is read by vertices and data rather than filed whole, because its filed form
        // would include the hatch's link.
        Placed placed{Vertices(house.getObjectId()), OutlineData(house.getObjectId()), {}};
        // The order of the companions is fixed and a missing one keeps its slot as an empty entry,
        // so slot j is the same kind of entity in two snapshots.
        for (const AcDbObjectId& id :
             {house.GetMarkLineId(), house.GetMarkNoteId(), house.GetDepthLineId(),
              house.GetDepthTextId(), house.GetOrdinateId()})
            placed.companions.push_back(id.isNull() ? std::vector<unsigned char>() : Filed(id, db));
        return placed;
    }

    std::vector<Placed> PlacedHouses() {
        std::vector<Placed> placed;
        for (const auto& house : houses) placed.push_back(PlacedOf(*house));
        return placed;
    }

    // Has to be called before the store under test: afterwards the buildings already give their
    // new hatches.
    std::vector<AcDbObjectId> Hatches() const {
        std::vector<AcDbObjectId> hatches;
        for (const auto& house : houses) hatches.push_back(house->GetHatchId());
        return hatches;
    }

    // Each building's hatch stands linked to its outline and fills it, the earlier one gone.
    void ExpectHatchedAnew(const std::vector<AcDbObjectId>& earlier) {
        for (std::size_t i = 0; i < houses.size(); ++i) {
            SCOPED_TRACE(i);
            CProfAbonent& house = *houses[i];
            EXPECT_TRUE(earlier[i].isErased());
            AcDbObjectId linked;
            // A failed ASSERT leaves this function but not the test that called it, so the
            // remaining buildings go unchecked while the caller carries on.
            ASSERT_EQ(wl::profile::GetXDataLinkedId(house.getObjectId(), L"HATCH", linked),
                      Acad::eOk);
            EXPECT_EQ(linked, house.GetHatchId());
            AcDbObjectPointer<AcDbHatch> hatch(linked, AcDb::kForRead);
            ASSERT_EQ(hatch.openStatus(), Acad::eOk);
            Adesk::Int32 type = 0;
            AcGePoint2dArray loop;
            AcGeDoubleArray bulges;
            ASSERT_EQ(hatch->getLoopAt(0, type, loop, bulges), Acad::eOk);
            const std::vector<AcGePoint2d> outline = Vertices(house.getObjectId());
            ASSERT_EQ(loop.length(), static_cast<int>(outline.size()));
            // The comparison is exact, not within a tolerance: the loop must hold the very
            // coordinates of the outline as it now stands.
            for (int j = 0; j < loop.length(); ++j)
                EXPECT_TRUE(platform::ge::SameBits(loop[j], outline[j])) << j;
        }
    }

    // A plain pointer that the fixture does not delete; it is what Draw returned and what the
    // tests pass back to Frames().
    CProfObject* frame = nullptr;
    std::vector<std::shared_ptr<CProfAbonent>> houses;
};

// A store of the unchanged frame leaves every building as laid, bit for bit, its record
// unwritten; only the hatch is drawn anew on the same outline.
TEST_F(StoredHouses, AStoreOfTheUnchangedFrameLeavesTheBuildingsAsLaid) {
    // Both snapshots must be taken ahead of the store, the hatch ids in particular, since the
    // store renews them.
    const std::vector<Placed> laid = PlacedHouses();
    const std::vector<AcDbObjectId> hatches = Hatches();
    ASSERT_TRUE(Frames().UpdateObject(frame));
    const std::vector<Placed> stored = PlacedHouses();
    ASSERT_EQ(stored.size(), laid.size());
    for (std::size_t i = 0; i < laid.size(); ++i) EXPECT_TRUE(stored[i] == laid[i]) << i;
    ExpectHatchedAnew(hatches);
}

// A store of the frame at another scale or place moves every building's outline to the new
// geometry, its notes and its ordinate with it, and hatches it anew.
TEST_F(StoredHouses, AStoreOfAChangedFrameMovesTheBuildings) {
    // The cases build on each other: the base point is moved on a frame already at twice the
    // scale. That is why the snapshots are taken again at the start of each pass.
    const struct {
        const char* change;
        void (*apply)(CProfInfo&);
    } cases[] = {
        {"twice the horizontal scale",
         [](CProfInfo& info) { info.SetHorScale(info.GetHorScale() * 2.0); }},
        {"the base point moved",
         [](CProfInfo& info) { info.SetBasePoint(info.GetBasePoint() + AcGeVector2d(25, -10)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        const std::vector<Placed> laid = PlacedHouses();
        const std::vector<AcDbObjectId> hatches = Hatches();
        // A copy is changed and handed back through Set together with the view's present options,
        // so nothing but the geometry differs at the store.
        CProfInfo info = frame->GetProfView()->GetProfInfo();
        c.apply(info);
        ASSERT_TRUE(frame->GetProfView()->Set(info, frame->GetProfView()->GetProfOpt()));
        ASSERT_TRUE(Frames().UpdateObject(frame));
        const CProfInfo& moved = frame->GetProfView()->GetProfInfo();
        for (std::size_t i = 0; i < houses.size(); ++i) {
            SCOPED_TRACE(i);
            CProfAbonent& house = *houses[i];
            // A building keeps its place as station and mark, which the change of frame does not
            // touch; just the point this gives in the drawing is new.
            const auto& position = house.GetInfo().GetProfPos();
            const Placed placed = PlacedOf(house);
            ASSERT_EQ(placed.vertices.size(), 6u);
            EXPECT_TRUE(
                placed.vertices[0].isEqualTo(moved.GetProfilePoint(position.x, position.y)));
            for (std::size_t j = 0; j < placed.companions.size(); ++j) {
                // An empty slot is a companion the building did not have, and two empty slots
                // would compare equal, so those are passed over.
                if (!placed.companions[j].empty()) {
                    EXPECT_NE(placed.companions[j], laid[i].companions[j]) << j;
                }
            }
            AcDbObjectPointer<AcDbPolyline> level(house.GetMarkLineId(), AcDb::kForRead);
            ASSERT_EQ(level.openStatus(), Acad::eOk);
            AcGePoint2d start;
            level->getPointAt(0, start);
            // The note's line has to follow the new geometry at the right mark, not merely move:
            // for the building at 100 with a depth of 1 it starts at 99.
            EXPECT_TRUE(start.isEqualTo(
                moved.GetProfilePoint(position.x, position.y - house.GetInfo().GetDepth())));
        }
        ExpectHatchedAnew(hatches);
    }
}

// The record keeps no ordinate text: a session that reads the drawing again takes each one
// from the drawn text, and a store that places the building again keeps it.
TEST_F(ProfHouses, ABuildingReadAgainKeepsItsOrdinateTextThroughAStore) {
    // Both options are on so that the source and the consumer each have a drawn text to be read
    // back.
    const wltest::ScopedOption<bool> sources(L"prof-house", L"source-ordinate", true);
    const wltest::ScopedOption<bool> consumers(L"prof-house", L"customer-ordinate", true);
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    AbonentInfo source = Record(220, 104, L"Котельная №1");
    source.SetIsSource(true);
    Create(frame, Record(60, 103, L"Школа №3"));
    Create(frame, source);
    // Drops the objects and builds them again from the drawing alone. The frame pointer from
    // before must not be used past this point, which is why the view is fetched anew below.
    DropDraft();
    LoadDraft();
    ASSERT_EQ(Houses().GetCount(), 2u);
    const CProfView& view = *Frames().GetObjects().front()->GetProfView();
    std::vector<CString> read, stored;
    for (const auto& house : Houses().GetObjects()) {
        // The text is taken before the update, so the first list shows what reading found and the
        // second what the store drew from it.
        read.emplace_back(house->GetInfo().GetOrdinateText());
        ASSERT_TRUE(Houses().UpdateObject(house.get()));
        CString text;
        EXPECT_TRUE(view.GetOrdinateText(house->GetOrdinateId(), text));
        stored.push_back(text);
    }
    // One list serves both checks, in the order the buildings were created; a text lost on reading
    // or on storing would fail its own comparison.
    const std::vector<CString> names{L"Школа №3", L"Котельная №1"};
    EXPECT_EQ(read, names);
    EXPECT_EQ(stored, names);
}

TEST_F(ProfHouses, TheNavigatorNamesTheBuildingAndShowsItsPlace) {
    CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    const auto house = Create(frame, Record(50, 104.25, L"Дом 7"));
    CString hint;
    ASSERT_TRUE(Houses().GetObjectHint(house->getObjectId(), hint));
    EXPECT_EQ(hint, L"ХТ на профиле");
    // An entity that is not a building gets no hint here, so the collection can be asked about any
    // id.
    EXPECT_FALSE(Houses().GetObjectHint(frame->getObjectId(), hint));
    EXPECT_EQ(Houses().GetClassName(), L"CProfAbonentCollection");
    EXPECT_EQ(house->GetTreeFiller()->GetTypeName(), L"Абонент");
    EXPECT_EQ(house->GetTreeFiller()->GetItemName(), L"Дом 7");
    EXPECT_EQ(house->GetPropFiller()->GetObjectId(), house->getObjectId());

    CMFCPropertyGridCtrl grid;
    house->GetPropFiller()->FillProperties(&grid);
    ASSERT_EQ(grid.GetPropertyCount(), 2);
    const CMFCPropertyGridProperty* common = grid.GetProperty(0);
    EXPECT_STREQ(common->GetName(), L"Общие");
    // Checked with ASSERT because the lines after it fetch the sub-items by index.
    ASSERT_EQ(common->GetSubItemsCount(), 2);
    EXPECT_STREQ(common->GetSubItem(0)->GetName(), L"Маркировка");
    EXPECT_STREQ(common->GetSubItem(1)->GetName(), L"Ордината");
    const CMFCPropertyGridProperty* place = grid.GetProperty(1);
    EXPECT_STREQ(place->GetName(), L"Положение");
    ASSERT_EQ(place->GetSubItemsCount(), 2);
    EXPECT_STREQ(place->GetSubItem(1)->GetName(), L"Отметка");
    // The mark is shown as the record holds it, and the grid does not let it be edited.
    EXPECT_DOUBLE_EQ(place->GetSubItem(1)->GetValue().dblVal, 104.25);
    EXPECT_FALSE(place->GetSubItem(1)->IsAllowEdit());
}

// Towards the nearer end, as ezdxf reads the outlines in the frame's terms: from 10 m back
// to 9, from 60 m on to 61, and from the middle of 100 m back.
TEST_F(ProfHouses, EzdxfReadsEachOutlineTowardsTheNearerEnd) {
    CProfObject* frame = DrawOfLength(100);
    ASSERT_NE(frame, nullptr);
    std::vector<std::string> command = {
        "/usr/bin/python3",
        std::string(KEST_PROFILE_OBJECT_TESTS) + "/profile_kinds.py",
        "shapes",
        (folder / "houses.dxf").string(),
        "1000",
        "2000",
        "0",
        "0.002",
        "0.02",
        "100"};
    // Buildings go to the script as handles, because object ids hold for the running session while
    // handles are saved in the file. The script prints its lines in this same order.
    for (double station : {10.0, 60.0, 50.0})
        command.push_back(platform::WideToUtf8(
            platform::db::HandleText(Create(frame, Record(station, 100))->getObjectId().handle())));
    // Saving comes after the loop, which draws the buildings as it collects their handles; a file
    // saved earlier would not contain them. Entry 3 of the command is the path the script will
    // open.
    ASSERT_EQ(db->saveAs(platform::Utf8ToWide(command[3]).c_str()), Acad::eOk);
    const auto read = kest::testing::RunProgram(command);
    // The exit code is checked first, so a script that fails shows its own error text and not just
    // a difference in output.
    ASSERT_EQ(read.exitCode, 0) << read.errors;
    EXPECT_EQ(read.output,
              "line 10.000000 100.000000 10.000000 98.000000 9.000000 98.000000 9.000000 "
              "105.000000 10.000000 105.000000 10.000000 100.000000\n"
              "line 60.000000 100.000000 60.000000 98.000000 61.000000 98.000000 61.000000 "
              "105.000000 60.000000 105.000000 60.000000 100.000000\n"
              "line 50.000000 100.000000 50.000000 98.000000 49.000000 98.000000 49.000000 "
              "105.000000 50.000000 105.000000 50.000000 100.000000\n");
}

// Another reader, ezdxf, finds the outline's six vertices at the profile positions its own
// arithmetic gives, the hatch the outline links, and the stored map key by key.
TEST_F(ProfHouses, EzdxfReadsTheOutlineTheHatchAndTheMap) {
    CProfObject* frame = DrawOfLength(100);
    ASSERT_NE(frame, nullptr);
    // Station 60 lies in the second half of the 100 m frame, so the outline runs on to 61. As a
    // source, the building should show 1 under that key of the map.
    AbonentInfo info = Record(60, 100, L"Дом 9");
    info.SetIsSource(true);
    const auto house = Create(frame, info);
    const std::filesystem::path saved = folder / "house.dxf";
    ASSERT_EQ(db->saveAs(platform::Utf8ToWide(saved.string()).c_str()), Acad::eOk);
    const auto read = kest::testing::RunProgram(
        {"/usr/bin/python3", std::string(KEST_PROFILE_OBJECT_TESTS) + "/profile_kinds.py", "house",
         saved.string(),
         platform::WideToUtf8(platform::db::HandleText(house->getObjectId().handle())), "1000",
         "2000", "0", "0.002", "0.02", "100"});
    ASSERT_EQ(read.exitCode, 0) << read.errors;
    // Fields that neither Record nor this test sets, such as the coordinates and the height,
    // appear as zeros and are not left out. The stored map has the eleven eXData keys; nafig is
    // not among them, nor is the ordinate's text.
    EXPECT_EQ(read.output,
              "code 120\n"
              "vertex 60.000000 100.000000\n"
              "vertex 60.000000 98.000000\n"
              "vertex 61.000000 98.000000\n"
              "vertex 61.000000 105.000000\n"
              "vertex 60.000000 105.000000\n"
              "vertex 60.000000 100.000000\n"
              "hatch ANSI31 0.2 loops 1 vertices 6 layer ВЛ_ПРОФИЛЬ_АБОНЕНТ\n"
              "map COORD 0.0 0.0\n"
              "map const-d 2.0\n"
              "map const-h 5.0\n"
              "map dep 1.0\n"
              "map h 0.0\n"
              "map id 1234567\n"
              "map mark 0\n"
              "map name Дом 9\n"
              "map prof-type 1\n"
              "map sea-mark 0.0\n"
              "map source 1\n");
}

}  // namespace
