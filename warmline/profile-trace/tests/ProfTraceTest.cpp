// The profile trace's parameter map, property rows and companions.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/params/CoreMapAccess.h"
#include "platform/ui/controls/PropertyGrid.h"
#include "warmline/profile-trace/ProfTrace.h"

namespace {

using wl::CHeatMainSegment;
using wl::profile::CProfTrace;

// The plan ends (0,0) and (10,0) differ from the profile ends (10, 98.5) and (40, 98.2), so a
// check that got the plan pair by mistake would see a length of 10 instead of 30. The direction is
// false because a map without that key reads back as true; a fixture of true could not tell the
// two apart.
CHeatMainSegment ChannelSegment() {
    CHeatMainSegment segment(wl::HeatingMainType::kNonThroughChannel, {0, 0}, {10, 0});
    segment.GetProfStart4M() = {10, 98.5};
    segment.GetProfEnd4M() = {40, 98.2};
    segment.SetSectionNumber(L"Уч. 3");
    segment.SetSectionDir(false);
    segment.SetIsDrainage(true);
    segment.SetDrainageSide(wl::HeatingMainType::Side(1));
    segment.SetWallSide(wl::HeatingMainType::Side(1));
    segment.SetChanelHeight(0.8);
    segment.AddProfIdent(L"Профиль 1", wl::HeatingMainType::StartProfIdent(1));
    return segment;
}

// The keys come in the map's own iteration order, so the result is compared as a whole only where
// a single key is expected.
std::vector<std::wstring> Keys(const CoreMap& map) {
    std::vector<std::wstring> keys;
    for (const auto& [key, value] : map) keys.push_back(key.GetString());
    return keys;
}

TEST(ProfTrace, EachPartOfTheMapHoldsItsOwnKeys) {
    const CProfTrace trace(ChannelSegment(), false);
    CoreMap map;
    // A key from before the call must be gone afterwards: Data2Map replaces the content of the map
    // rather than adding to it.
    SetDataToCoreMap(map, L"stale", 1);
    trace.Data2Map(map, CKestObject::eGrafix);
    EXPECT_EQ(Keys(map), std::vector<std::wstring>{L"nafig"});
    // Starts at a value the map does not hold, so the 0 below must have come from the read.
    int placeholder = -1;
    EXPECT_TRUE(GetDataFromCoreMap(map, L"nafig", placeholder));
    EXPECT_EQ(placeholder, 0);

    // With both bits set the graphics part wins: the map holds the placeholder alone and none of
    // the extended keys.
    trace.Data2Map(map, CKestObject::DataType(CKestObject::eXData | CKestObject::eGrafix));
    EXPECT_EQ(Keys(map), std::vector<std::wstring>{L"nafig"});
    // A part with nothing to write still empties the map, here of the placeholder left by the call
    // before.
    trace.Data2Map(map, CKestObject::eAttr);
    EXPECT_TRUE(map.empty());

    trace.Data2Map(map, CKestObject::eXData);
    // Nine is the three texts and the six typed values checked below, so a newly written key fails
    // here until it is added to the checks.
    EXPECT_EQ(map.size(), 9u);
    const struct {
        const wchar_t* key;
        CString text;
    } texts[] = {{L"hm_sec", L"Уч. 3"}, {L"hm_profIdent", L"Профиль 1#1;"}, {L"mark", L"Marking"}};
    for (const auto& t : texts) {
        CString value;
        EXPECT_TRUE(GetDataFromCoreMap(map, t.key, value)) << t.key;
        EXPECT_EQ(value, t.text) << t.key;
    }
    // The starting values are the opposite of, or outside, what is expected, so a read that
    // returns true without filling its argument is caught.
    int laying = -1, drainageSide = -1, wallSide = -1;
    bool direction = true, drainage = false;
    double channel = 0;
    EXPECT_TRUE(GetDataFromCoreMap(map, L"hm_layout", laying));
    EXPECT_TRUE(GetDataFromCoreMap(map, L"hm_sec-dir", direction));
    EXPECT_TRUE(GetDataFromCoreMap(map, L"hm_isDrainage", drainage));
    EXPECT_TRUE(GetDataFromCoreMap(map, L"hm_drainageSide", drainageSide));
    EXPECT_TRUE(GetDataFromCoreMap(map, L"hm_wallSupsSide", wallSide));
    EXPECT_TRUE(GetDataFromCoreMap(map, L"hm_ChanalDepth", channel));
    EXPECT_EQ(laying, wl::HeatingMainType::kNonThroughChannel);
    EXPECT_FALSE(direction);
    EXPECT_TRUE(drainage);
    EXPECT_EQ(drainageSide, 1);
    EXPECT_EQ(wallSide, 1);
    EXPECT_DOUBLE_EQ(channel, 0.8);
}

TEST(ProfTrace, TheMapReadsBackAndOnlyTheOlderKeysMayBeMissing) {
    CoreMap full;
    CProfTrace(ChannelSegment(), false).Data2Map(full, CKestObject::eXData);
    const struct {
        const wchar_t* missing;
        bool read;
    } cases[] = {
        {nullptr, true},           {L"hm_sec-dir", true},       {L"hm_ChanalDepth", true},
        {L"mark", true},           {L"hm_layout", false},       {L"hm_sec", false},
        {L"hm_isDrainage", false}, {L"hm_drainageSide", false}, {L"hm_wallSupsSide", false},
        {L"hm_profIdent", false}};
    // The first case reads the full map and the other nine drop one key apiece, which covers the
    // nine keys that Data2Map writes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing == nullptr ? L"none" : c.missing);
        CoreMap map = full;
        if (c.missing != nullptr) map.erase(c.missing);
        CProfTrace read;
        EXPECT_EQ(read.Map2Data(map, CKestObject::eXData), c.read);
        // After a failed read the segment is not looked at, so the test promises nothing about how
        // much of it was filled.
        if (!c.read) continue;
        const CHeatMainSegment& segment = *read.GetSegment();
        EXPECT_EQ(segment.GetLaying(), wl::HeatingMainType::kNonThroughChannel);
        EXPECT_STREQ(segment.GetSectionNumber(), L"Уч. 3");
        // Without its key the direction comes out true, although the segment that was written had
        // false.
        EXPECT_EQ(segment.GetSectionDir(),
                  c.missing != nullptr && std::wstring(c.missing) == L"hm_sec-dir");
        EXPECT_TRUE(segment.GetIsDrainage());
        // Without its key the height comes out 0, not the 0.8 that was written.
        EXPECT_DOUBLE_EQ(
            segment.GetChanelHeight(),
            c.missing != nullptr && std::wstring(c.missing) == L"hm_ChanalDepth" ? 0 : 0.8);
        EXPECT_EQ(segment.GetProfIdentMap(), ChannelSegment().GetProfIdentMap());
    }
    // A marks text that does not parse fails; a part without extended data reads nothing.
    CoreMap map = full;
    // The written form is the name, a hash sign, the number and a semicolon, as in "Профиль 1#1;".
    // The bare name has no number to read, so the whole read must fail even though the other keys
    // are good.
    SetDataToCoreMap(map, L"hm_profIdent", L"Профиль 1");
    CProfTrace read;
    EXPECT_FALSE(read.Map2Data(map, CKestObject::eXData));
    // An empty map would fail as extended data, since required keys are missing, but for the
    // graphics part it counts as a success.
    EXPECT_TRUE(read.Map2Data(CoreMap(), CKestObject::eGrafix));
}

TEST(ProfTrace, ACopyTakesTheSegmentButNotTheProfileIdsOrFlag) {
    CProfTrace trace(ChannelSegment(), true);
    CProfTrace frame;
    trace.SetProfile(&frame);
    // The id is made from an arbitrary non-null stub pointer. It only has to answer false to
    // isNull, and nothing here opens it.
    trace.GetOrdinateId() = AcDbObjectId(reinterpret_cast<AcDbStub*>(8));
    trace.GetDepthNoteIds().append(trace.GetOrdinateId());
    const CProfTrace copy(trace);
    // The source has a profile, a raised flag, an ordinate id and one note id, so the empty values
    // seen in the copy cannot simply have been carried over.
    EXPECT_EQ(copy.GetProfile(), nullptr);
    EXPECT_FALSE(copy.IsGraphicsUpdated());
    EXPECT_DOUBLE_EQ(copy.GetSegment()->GetProfEnd().x, 40);
    CProfTrace assigned;
    assigned.SetProfile(&frame);
    assigned = trace;
    EXPECT_EQ(assigned.GetProfile(), &frame);
    EXPECT_STREQ(assigned.GetSegment()->GetSectionNumber(), L"Уч. 3");
    // The id getters return references that can be written through and are not const, hence the
    // cast to read them from a const copy.
    EXPECT_TRUE(const_cast<CProfTrace&>(copy).GetOrdinateId().isNull());
    EXPECT_EQ(const_cast<CProfTrace&>(copy).GetDepthNoteIds().length(), 0);
}

TEST(ProfTrace, ItsRowsAreForReadingTheEndsIncluded) {
    CProfTrace trace(ChannelSegment(), false);
    EXPECT_EQ(trace.GetTreeFiller()->GetTypeName(), L"Сегмент трассы");
    EXPECT_EQ(trace.GetTreeFiller()->GetItemName(), L"Сегмент трассы");
    // Two separate traces give the same filler, so it must not keep anything that belongs to one
    // trace.
    EXPECT_EQ(CProfTrace().GetTreeFiller(), trace.GetTreeFiller());

    CMFCPropertyGridCtrl grid;
    trace.GetPropFiller()->FillProperties(&grid);
    // An assertion and not an expectation: the code below takes the groups by index and would go
    // on with missing ones.
    ASSERT_EQ(grid.GetPropertyCount(), 2);
    const CMFCPropertyGridProperty* general = grid.GetProperty(0);
    EXPECT_STREQ(general->GetName(), L"Общие");
    ASSERT_EQ(general->GetSubItemsCount(), 2);
    EXPECT_STREQ(general->GetSubItem(0)->GetName(), L"Тип прокладки");
    EXPECT_EQ(CString(general->GetSubItem(0)->GetValue().bstrVal),
              CString(ChannelSegment().GetLayingStr()));
    EXPECT_STREQ(general->GetSubItem(1)->GetName(), L"Дренаж");
    const CMFCPropertyGridProperty* geometry = grid.GetProperty(1);
    EXPECT_STREQ(geometry->GetName(), L"Геометрия");
    ASSERT_EQ(geometry->GetSubItemsCount(), 5);
    const wchar_t* names[] = {L"Начало", L"Конец", L"Длина", L"Расстояние", L"Уклон"};
    // The rows are checked by position, and the value checks below rely on the same order: 1 is
    // the end, 2 the length, 3 the distance, 4 the incline.
    for (int i = 0; i < 5; ++i) EXPECT_STREQ(geometry->GetSubItem(i)->GetName(), names[i]);
    const CMFCPropertyGridProperty* end = geometry->GetSubItem(1);
    ASSERT_EQ(end->GetSubItemsCount(), 2);
    EXPECT_DOUBLE_EQ(end->GetSubItem(0)->GetValue().dblVal, 40);
    EXPECT_DOUBLE_EQ(end->GetSubItem(1)->GetValue().dblVal, 98.2);
    // The length runs along the slope: 30 across and 0.3 down give about 30.0015, while the
    // distance in the next row stays 30. The tolerance is there because 98.5 - 98.2 is not exactly
    // 0.3 in binary.
    EXPECT_NEAR(geometry->GetSubItem(2)->GetValue().dblVal, std::hypot(30, 0.3), 1e-12);
    EXPECT_DOUBLE_EQ(geometry->GetSubItem(3)->GetValue().dblVal, 30);
    EXPECT_DOUBLE_EQ(geometry->GetSubItem(4)->GetValue().dblVal, ChannelSegment().GetIncline());
    // Nothing would take an edit back, so no row and no coordinate can be edited.
    for (int g = 0; g < 2; ++g)
        for (int i = 0; i < grid.GetProperty(g)->GetSubItemsCount(); ++i) {
            const CMFCPropertyGridProperty* row = grid.GetProperty(g)->GetSubItem(i);
            EXPECT_FALSE(row->IsAllowEdit()) << row->GetName();
            // The coordinates are sub-items of the start and end rows, with an edit flag of their
            // own, so checking the row alone would not cover them.
            for (int k = 0; k < row->GetSubItemsCount(); ++k)
                EXPECT_FALSE(row->GetSubItem(k)->IsAllowEdit()) << row->GetName();
        }
    // A null grid must be accepted; returning without a crash is the whole check.
    trace.GetPropFiller()->FillProperties(nullptr);
}

}  // namespace
