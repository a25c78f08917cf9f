// The elevation mark's parameter map, its copies and its navigator caption.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/params/CoreMapAccess.h"
#include "warmline/plan-traces/mark/MarkPoint.h"

namespace {

using wl::plan::CMarkPoint;

// Keys come in the map's own order, so comparing the whole vector checks that order and also that
// no further key is present.
std::vector<std::wstring> Keys(const CoreMap& map) {
    std::vector<std::wstring> keys;
    for (const auto& [key, value] : map) keys.emplace_back(key.GetString());
    return keys;
}

// Type, point, group and angle all differ from those of a new mark (project, zeros, empty text),
// so a value that was not copied or read shows up in the tests.
CMarkPoint Mark() {
    CMarkPoint mark(dtm::CGroundMark(dtm::CGroundMark::Natural, AcGePoint3d(3, 4, 12.345), L"Г"));
    mark.SetAngle(0.5);
    return mark;
}

TEST(MarkObject, TheMapHoldsGroupAndTypeAsDataAndThePointWithItsLevelAsGraphics) {
    const CMarkPoint mark = Mark();
    CoreMap map;
    mark.Data2Map(map, CKestObject::eXData);
    EXPECT_EQ(Keys(map), (std::vector<std::wstring>{L"group", L"type"}));
    EXPECT_EQ(map[L"group"].GetStr(), L"Г");
    EXPECT_EQ(map[L"type"].GetInt(), 0);
    // The same map is passed again, and group and type are expected to be gone: Data2Map replaces
    // the content instead of adding to it.
    mark.Data2Map(map, CKestObject::eGrafix);
    // The map keeps its keys in code-point order.
    EXPECT_EQ(Keys(map), (std::vector<std::wstring>{L"angle", L"mark"}));
    // The level has no key of its own; it travels as the z of the point, 12.345 here.
    AcGePoint3d point;
    ASSERT_TRUE(GetDataFromCoreMap(map, L"mark", point));
    EXPECT_EQ(point, AcGePoint3d(3, 4, 12.345));
    EXPECT_EQ(mark.GetDataType(), 9);
    EXPECT_EQ(mark.GetObjectCode(), 110);
    EXPECT_EQ(mark.XDataKey(), L"WL_MARK");
    EXPECT_EQ(mark.Tag(), 7000);
}

TEST(MarkObject, AReadStopsAtTheFirstMissingKeyKeepingWhatCameBefore) {
    // Each case names the keys left in the map and what a new mark holds after the read. Group is
    // read before type and mark before angle, so with the angle missing the point is still taken,
    // while the call returns false.
    const struct {
        const char* what;
        CKestObject::DataType part;
        std::vector<const wchar_t*> present;
        bool read;
        const wchar_t* surface;
        AcGePoint3d at;
        double angle;
    } cases[] = {
        {"no type", CKestObject::eXData, {L"group"}, false, L"Г", {0, 0, 0}, 0.0},
        {"no group", CKestObject::eXData, {L"type"}, false, L"", {0, 0, 0}, 0.0},
        {"no angle", CKestObject::eGrafix, {L"mark"}, false, L"", {3, 4, 12.345}, 0.0},
        {"both graphics",
         CKestObject::eGrafix,
         {L"mark", L"angle"},
         true,
         L"",
         {3, 4, 12.345},
         0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CoreMap full;
        // Filled for the same part that is read below, so the keys a case lists are among those
        // written here.
        Mark().Data2Map(full, c.part);
        CoreMap given;
        for (const wchar_t* key : c.present) given[key] = full[key];
        CMarkPoint read;
        EXPECT_EQ(read.Map2Data(given, c.part), c.read);
        EXPECT_EQ(read.GetInfo().GetSurface(), c.surface);
        EXPECT_EQ(read.GetInfo().As3d(), c.at);
        EXPECT_DOUBLE_EQ(read.GetAngle(), c.angle);
        // A new record is a project one until its type is read.
        EXPECT_EQ(read.GetInfo().GetType(), dtm::CGroundMark::Project);
    }
}

TEST(MarkObject, ACopyAndAnAssignmentTakeRecordAndAngle) {
    const CMarkPoint mark = Mark();
    const CMarkPoint copy(mark);
    CMarkPoint assigned;
    assigned = mark;
    // The cast gives both list elements the type const CMarkPoint*; with two different pointer
    // types the list's element type could not be deduced.
    for (const CMarkPoint* other : {&copy, static_cast<const CMarkPoint*>(&assigned)}) {
        EXPECT_EQ(other->GetInfo().As3d(), mark.GetInfo().As3d());
        EXPECT_EQ(other->GetInfo().GetSurface(), L"Г");
        EXPECT_DOUBLE_EQ(other->GetAngle(), 0.5);
    }
    // Assigning through a second name for the same object must change nothing; an operator that
    // cleared its target before copying would lose the angle.
    CMarkPoint& self = assigned;
    assigned = self;
    EXPECT_DOUBLE_EQ(assigned.GetAngle(), 0.5);
}

TEST(MarkObject, TheNavigatorShowsTheLevelWithTwoDecimalsAndAComma) {
    // 12.345 rounds up to 12,35; -0.001 rounds to zero and loses its sign, where plain formatting
    // would give -0,00; 101.5 is padded to two decimals.
    const struct {
        double level;
        const wchar_t* caption;
    } cases[] = {{12.345, L"12,35 м"}, {-0.001, L"0,00 м"}, {101.5, L"101,50 м"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        CMarkPoint mark(
            dtm::CGroundMark(dtm::CGroundMark::Project, AcGePoint3d(0, 0, c.level), L""));
        EXPECT_EQ(mark.GetTreeFiller()->GetTypeName(), L"Отметки");
        EXPECT_EQ(mark.GetTreeFiller()->GetItemName(), c.caption);
    }
}

}  // namespace
