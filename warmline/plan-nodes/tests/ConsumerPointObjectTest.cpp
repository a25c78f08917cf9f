// The consumer connection's constants and stored values: the keys and types of each data
// part, the base-model id as signed decimal text, the keys read in their stored order.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/params/CoreMapAccess.h"
#include "options/records/EntOptItem.h"
#include "warmline/plan-nodes/tests/ConsumerPointTesting.h"
#include "warmline/session/ObjectCache.h"

namespace {

using consumertest::Record;
using wl::AbonentInfo;
using wl::plan::CPlnConsumerPoint;

// Checks how a consumer connection turns into a CoreMap and back. MapOf writes the chosen data
// parts, which combine as bit flags; a test then drops or replaces a key and has Map2Data read the
// map into another connection whose starting values differ, so that taken and kept values can be
// told apart. The extended data tests need no drawing. Those of the graphic part and the options
// run on ConsumerGraphics, because reading the place and the turn requires a current draft.
CoreMap MapOf(const CPlnConsumerPoint& point, int parts) {
    CoreMap map;
    point.Data2Map(map, static_cast<CKestObject::DataType>(parts));
    return map;
}

// Sets the values the reading tests look for, such as the sea level mark 101.75 and the id 17,
// which a default record does not have. A comparison after a read therefore shows whether the key
// was taken.
AbonentInfo Full() {
    AbonentInfo info = Record(17, 3, 4, 0.5);
    info.SetDepth(1.5);
    info.SetHeight(0.25);
    info.SetSeaLevelMark(101.75);
    info.SetProfileType(wl::ProfInfoType::kExistingSurface);
    info.SetDepthHeightMark(wl::ProfInfoType::kSeaLevelMark);
    info.SetConsructHeight(2.5);
    info.SetConsructDepth(0.75);
    return info;
}

TEST(ConsumerPointKind, TheKindsConstantsAreTheStoredOnes) {
    const CPlnConsumerPoint point;
    EXPECT_EQ(point.GetObjectCode(), 116);
    EXPECT_EQ(CPlnConsumerPoint::GetCode(), 116);
    EXPECT_EQ(point.GetXDataMark(), L"KEST_WL");
    EXPECT_EQ(point.GetDataType(), 9);
    EXPECT_EQ(point.XDataKey(), L"WL_ConsumerPoint");
    EXPECT_EQ(point.Tag(), 7000);
    EXPECT_EQ(CString(CPlnConsumerPoint::Kind().hint), L"Точка подключения потребителя");

    wl::CObjectCache cache;
    wl::plan::CConsumerPointCollection connections(cache);
    EXPECT_EQ(connections.GetClassName(), L"CConsumerPointCollection");
}

TEST(ConsumerPointKind, EachDataPartHoldsItsOwnKeysAndTypes) {
    const CPlnConsumerPoint point(Full());
    const struct {
        int parts;
        const wchar_t* key;
        CoreParam::Type type;
    } cases[] = {
        {CKestObject::eXData, L"name", CoreParam::eStr},
        {CKestObject::eXData, L"descr", CoreParam::eStr},
        {CKestObject::eXData, L"dep", CoreParam::eDbl},
        {CKestObject::eXData, L"h", CoreParam::eDbl},
        {CKestObject::eXData, L"sea-mark", CoreParam::eDbl},
        {CKestObject::eXData, L"prof-type", CoreParam::eInt},
        {CKestObject::eXData, L"mark", CoreParam::eInt},
        {CKestObject::eXData, L"const-h", CoreParam::eDbl},
        {CKestObject::eXData, L"const-d", CoreParam::eDbl},
        {CKestObject::eXData, L"id", CoreParam::eStr},
        {CKestObject::eGrafix, L"pnt", CoreParam::ePoint2d},
        {CKestObject::eGrafix, L"ang", CoreParam::eDbl},
    };
    std::size_t xdata = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::WideToUtf8(c.key));
        CoreMap map = MapOf(point, c.parts);
        ASSERT_EQ(map.count(c.key), 1u);
        EXPECT_EQ(map[c.key].GetType(), c.type);
        // Adds one for each row of the extended data part. The size check after the loop then
        // fails if the map holds a key the table does not list.
        xdata += c.parts == CKestObject::eXData;
    }
    EXPECT_EQ(MapOf(point, CKestObject::eXData).size(), xdata);
    EXPECT_EQ(MapOf(point, CKestObject::eGrafix).size(), 2u);
    // Both parts together give all twelve rows, ten of extended data and two of graphics, so no
    // key of one part hides a key of the other.
    EXPECT_EQ(MapOf(point, CKestObject::eXData | CKestObject::eGrafix).size(), std::size(cases));
    EXPECT_TRUE(MapOf(point, CKestObject::eLabel).empty());

    CoreMap map = MapOf(point, CKestObject::eXData);
    EXPECT_EQ(map[L"name"].GetStr(), L"Корпус 3");
    EXPECT_EQ(map[L"descr"].GetStr(), L"Жилой дом");
    EXPECT_DOUBLE_EQ(map[L"sea-mark"].GetDbl(), 101.75);
    EXPECT_EQ(map[L"prof-type"].GetInt(), 0);
    EXPECT_EQ(map[L"mark"].GetInt(), 2);
    EXPECT_EQ(map[L"id"].GetStr(), L"17");
}

TEST(ConsumerPointKind, TheIdIsSignedDecimalTextBothWays) {
    const struct {
        int id;
        const wchar_t* text;
    } cases[] = {{-1, L"-1"}, {0, L"0"}, {42, L"42"}, {INT_MAX, L"2147483647"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const CoreMap map = MapOf(CPlnConsumerPoint(Record(c.id, 0, 0)), CKestObject::eXData);
        EXPECT_EQ(map.at(L"id").GetStr(), c.text);
        // Starts from 99, an id none of the cases uses, so the expected value can only come from
        // the map.
        CPlnConsumerPoint read(Record(99, 0, 0));
        ASSERT_TRUE(read.Map2Data(map, CKestObject::eXData));
        EXPECT_EQ(read.GetInfo().GetConnectionObjectId(), c.id);
    }
}

// A text that is not all one number would tie the connection to another consumer.
TEST(ConsumerPointKind, AnIdThatIsNoWholeNumberFailsTheRead) {
    // Digits followed by letters, digits between blanks and a number too large for an int are
    // refused just like plain letters; no leading part is taken.
    for (const wchar_t* text : {L"", L"abc", L"12abc", L" 7 ", L"99999999999"}) {
        SCOPED_TRACE(platform::WideToUtf8(text));
        CoreMap map = MapOf(CPlnConsumerPoint(Full()), CKestObject::eXData);
        SetDataToCoreMap(map, L"id", text);
        CPlnConsumerPoint read(Record(5, 0, 0));
        EXPECT_FALSE(read.Map2Data(map, CKestObject::eXData));
        // A refused text leaves the id the record had before the read.
        EXPECT_EQ(read.GetInfo().GetConnectionObjectId(), 5);
    }
}

TEST(ConsumerPointKind, WithoutAnOrdinateTextTheRecordKeepsItsOwn) {
    CoreMap map = MapOf(CPlnConsumerPoint(Full()), CKestObject::eXData);
    map.erase(L"descr");
    AbonentInfo before;
    // A text different from the one in Full, so the check shows that the old value stays and is
    // neither emptied nor replaced.
    before.SetOrdinateText(L"прежний");
    CPlnConsumerPoint read(before);
    ASSERT_TRUE(read.Map2Data(map, CKestObject::eXData));
    EXPECT_EQ(read.GetInfo().GetOrdinateText(), CString(L"прежний"));
    EXPECT_EQ(read.GetInfo().GetName(), CString(L"Корпус 3"));
    EXPECT_EQ(read.GetInfo().GetConnectionObjectId(), 17);
    // The construction depth is stored near the end, so finding it read proves that the gap at
    // descr did not stop the reading.
    EXPECT_DOUBLE_EQ(read.GetInfo().GetConstructDepth(), 0.75);
}

// The keys are read in their stored order: those before a missing one are taken, the rest
// are not.
TEST(ConsumerPointKind, AMissingKeyStopsTheReadWhereItStands) {
    // The order is name, dep, h, sea-mark, prof-type, mark, const-h, const-d, id. Without mark,
    // for example, the name and the sea level mark are already taken but the construction height
    // is not. A failed read thus leaves a partly filled record, and reordering the reads would
    // change these rows.
    const struct {
        const wchar_t* dropped;
        bool nameTaken;
        bool seaMarkTaken;
        bool constructionTaken;
    } cases[] = {
        {L"name", false, false, false},    {L"dep", true, false, false},
        {L"h", true, false, false},        {L"sea-mark", true, false, false},
        {L"prof-type", true, true, false}, {L"mark", true, true, false},
        {L"const-h", true, true, false},   {L"const-d", true, true, true},
        {L"id", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::WideToUtf8(c.dropped));
        CoreMap map = MapOf(CPlnConsumerPoint(Full()), CKestObject::eXData);
        map.erase(c.dropped);
        CPlnConsumerPoint read;
        EXPECT_FALSE(read.Map2Data(map, CKestObject::eXData));
        const AbonentInfo& info = read.GetInfo();
        EXPECT_EQ(CString(info.GetName()) == L"Корпус 3", c.nameTaken);
        EXPECT_EQ(info.GetSeaLevelMark() == 101.75, c.seaMarkTaken);
        EXPECT_EQ(info.GetConstructHeight() == 2.5, c.constructionTaken);
        // The id is read last, so in every row it keeps the default -1, even where all the other
        // values were taken.
        EXPECT_EQ(info.GetConnectionObjectId(), -1);
    }
}

TEST(ConsumerPointKind, AReadMakesTheRecordAConsumersWhateverItWas) {
    AbonentInfo source = Full();
    // The stored map has no key for this flag, so it is the read itself that has to reset it.
    source.SetIsSource(true);
    CPlnConsumerPoint read(source);
    ASSERT_TRUE(
        read.Map2Data(MapOf(CPlnConsumerPoint(Full()), CKestObject::eXData), CKestObject::eXData));
    EXPECT_FALSE(read.GetInfo().IsSource());
}

TEST(ConsumerPointObject, ACopyHasTheRecordAndFillersOfItsOwn) {
    const CPlnConsumerPoint original(Record(3, 1, 2));
    CPlnConsumerPoint copy(original);
    AbonentInfo renamed = copy.GetInfo();
    renamed.SetName(L"Корпус 4");
    // Only the copy is renamed. The original must keep its name, and the copy's tree filler must
    // show the new one, which it would not if it still looked at the original's record.
    copy.SetInfo(renamed);
    EXPECT_EQ(original.GetInfo().GetName(), CString(L"Корпус 3"));
    EXPECT_EQ(copy.GetTreeFiller()->GetItemName(), L"Корпус 4");
    EXPECT_EQ(copy.GetTreeFiller()->GetTypeName(), L"Потребители");

    CPlnConsumerPoint assigned;
    assigned = copy;
    EXPECT_EQ(assigned.GetInfo().GetConnectionObjectId(), 3);
    EXPECT_EQ(assigned.GetTreeFiller()->GetItemName(), L"Корпус 4");
    // Assignment must not share the filler: one taken over from the copy would go on describing
    // the copy.
    EXPECT_NE(assigned.GetTreeFiller(), copy.GetTreeFiller());
    EXPECT_EQ(assigned.GetPropFiller()->GetObjectId(), assigned.getObjectId());
    // Called without any tree arguments, the fill still reports success.
    EXPECT_TRUE(assigned.FillTree(nullptr, nullptr, nullptr));
}

// Adds nothing of its own; the template, block and layer options it relies on are members of
// ConsumerDrawing and last as long as the fixture.
class ConsumerGraphics : public consumertest::ConsumerDrawing {};

TEST_F(ConsumerGraphics, TheTemplateTheBlockAndTheEntityOptionsAreTheKindsOptions) {
    const CPlnConsumerPoint point;
    EXPECT_EQ(point.GetTemplatePath(), TemplateOf("Подключение потребителя.dwg"));
    EXPECT_EQ(point.BlockName(), L"ВЛ_ПОДКЛЮЧЕНИЕ_ПОТРЕБИТЕЛЯ");
    EXPECT_EQ(point.GetDefOptions().layer, L"ВЛ_ПОДКЛЮЧЕНИЕ");
}

TEST_F(ConsumerGraphics, TheGraphicValuesNeedASessionAndLinkTheRecordToItsTraceModel) {
    consumertest::FlatGround ground(102.3);
    draft->GetTraceModel().SetMarkCalculator(&ground);
    AbonentInfo info = Full();
    info.SetSeaLevelMark(100.0);
    const CoreMap graphics = MapOf(CPlnConsumerPoint(info), CKestObject::eGrafix);
    CPlnConsumerPoint point(info);
    // Constructing from a record does not link it to the ground, so no mark can be had until the
    // graphic values are read.
    EXPECT_EQ(point.GetInfo().GetMark(), wl::kNoMark);
    ASSERT_TRUE(point.Map2Data(graphics, CKestObject::eGrafix));
    EXPECT_EQ(point.GetInfo().GetPos(), kest::geometry::CPoint2d(3, 4));
    EXPECT_DOUBLE_EQ(point.GetInfo().GetAngle(), 0.5);
    // Ground level 102.3 less the sea level mark 100.0, available because the read linked the
    // record to the draft's trace model.
    EXPECT_NEAR(point.GetInfo().CalcDepth(), 2.3, 1e-9);

    // The place is read before the turn. Without ang the read fails, but the record has already
    // moved to (7, 8).
    CoreMap withoutAngle = graphics;
    withoutAngle.erase(L"ang");
    SetDataToCoreMap(withoutAngle, L"pnt", AcGePoint2d(7, 8));
    EXPECT_FALSE(point.Map2Data(withoutAngle, CKestObject::eGrafix));
    EXPECT_EQ(point.GetInfo().GetPos(), kest::geometry::CPoint2d(7, 8));

    // With no current draft there is no trace model to link to, so even a complete map fails.
    host.currentDraft = nullptr;
    CPlnConsumerPoint alone;
    EXPECT_FALSE(alone.Map2Data(graphics, CKestObject::eGrafix));
    // The ground is a local object and the draft keeps only its address, so the link is undone
    // before the test ends.
    draft->GetTraceModel().SetMarkCalculator(nullptr);
}

}  // namespace
