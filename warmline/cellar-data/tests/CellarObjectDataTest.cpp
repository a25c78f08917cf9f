// The cellar data of the profile and of the network objects on it: marks, sizes, heights,
// names and coordinates at an object's station, nothing at other stations, and nothing for a
// key the kind does not answer.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "warmline/cellar-data/NetObjectData.h"
#include "warmline/cellar-data/ProfileData.h"
#include "warmline/cellar-data/tests/CellarDrawing.h"
#include "warmline/coords/CoordSystem.h"
#include "warmline/profile-objects/charpoint/ProfCharPntCollection.h"
#include "warmline/profile-objects/compensator/ProfCompensatorCollection.h"
#include "warmline/profile-objects/connect/ProfConnectCollection.h"
#include "warmline/profile-objects/house/ProfAbonentCollection.h"
#include "warmline/profile-objects/pump/ProfPumpPlantCollection.h"
#include "warmline/profile-objects/support/ProfSupportCollection.h"
#include "warmline/session/tests/ScopedOption.h"

namespace {

using kest::geometry::CPoint2d;

// The one value the data object gives at the station, none when it gives false.
template <class Data>
std::optional<double> ValueAt(const std::unique_ptr<Data>& data, double station) {
    std::vector<double> values;
    // A refusal has to leave the vector untouched: the call returns false and adds nothing, so a
    // caller that reuses one vector for several requests gets no stray entry from a failed one.
    if (!data->GetPointValues(station, values)) {
        EXPECT_TRUE(values.empty());
        return std::nullopt;
    }
    EXPECT_EQ(values.size(), 1U);
    return values.front();
}

// The text twin of ValueAt, with the same contract: false comes with an empty vector, true with
// exactly one text. Values and texts are asked for separately, since a key may answer one request
// and refuse the other.
template <class Data>
std::optional<CString> TextAt(const std::unique_ptr<Data>& data, double station) {
    std::vector<CString> texts;
    if (!data->GetPointTexts(station, texts)) {
        EXPECT_TRUE(texts.empty());
        return std::nullopt;
    }
    EXPECT_EQ(texts.size(), 1U);
    return texts.front();
}

// Asks the kind's table directly, without a frame, a session or a search by station, so a wrong
// result here points to the key's own rule. The sample profile is passed along as the geometry the
// rule may need. A key with no number comes back as nullopt.
template <class Record>
std::optional<double> RecordValue(const wl::NetObjectKind<Record>& kind, const wchar_t* key,
                                  const Record& record) {
    double value = 0.0;
    if (!wl::CellarValue(kind, key, record, profiletest::GroundProfile(), value))
        return std::nullopt;
    return value;
}

// The three sizes are given in millimetres but the depth in metres, as the checks show: a radius
// of 1000 is shown as 2.0, while a depth of 2.5 lowers the bottom mark by 2.5. The Y of the
// profile position is the top mark.
wl::CameraInfo Well(double width, double length, double radius) {
    wl::CameraInfo well;
    well.SetWidth(width);
    well.SetLength(length);
    well.SetRadius(radius);
    well.SetDepth(2.5);
    well.SetProfPos(CPoint2d(30.0, 104.0));
    return well;
}

// The first three fields are the record's sizes in millimetres, the last two what the cellar has
// to show for them in metres.
struct WellCase {
    double width, length, radius;
    double shownWidth, shownLength;
};

class WellSizes : public testing::TestWithParam<WellCase> {};

// A round well shows its diameter, a rectangular one its sides, in metres.
TEST_P(WellSizes, AreShownInMetres) {
    const WellCase& c = GetParam();
    const wl::CameraInfo well = Well(c.width, c.length, c.radius);
    EXPECT_DOUBLE_EQ(*RecordValue(wl::kWellCellarKind, L"Ширина", well), c.shownWidth);
    EXPECT_DOUBLE_EQ(*RecordValue(wl::kWellCellarKind, L"Длина", well), c.shownLength);
    // The marks do not depend on the sizes, so they are the same for every case: the top is the
    // position's Y, 104.0, and the bottom lies one depth lower, 104.0 - 2.5 = 101.5.
    EXPECT_DOUBLE_EQ(*RecordValue(wl::kWellCellarKind, L"Отметка_верха", well), 104.0);
    EXPECT_DOUBLE_EQ(*RecordValue(wl::kWellCellarKind, L"Отметка_низа", well), 101.5);
}

// Width and length are settled separately, and each comes out as the larger of its side and the
// diameter. With a radius of 1000 the diameter is 2000: sides of 1500 and 1200 both give way to
// 2.0, while in the last case the width of 2400 stays 2.4 and the length of 1000 becomes 2.0. A
// radius of 0 leaves both sides as they are.
INSTANTIATE_TEST_SUITE_P(Cases, WellSizes,
                         testing::Values(WellCase{1500, 1200, 1000, 2.0, 2.0},
                                         WellCase{2400, 3000, 0, 2.4, 3.0},
                                         WellCase{2400, 1000, 1000, 2.4, 2.0}));

// The diameter is kept in millimetres and the marks are in metres, so half of 500 is 0.25 and the
// marks are 100.0 - 0.25 = 99.75 and 100.0 + 0.25 = 100.25. The diameter key itself returns the
// stored 500 unconverted.
TEST(CellarIntersection, HalfTheDiameterLiesAboveAndBelowTheCentre) {
    wl::IntersectInfo crossing;
    crossing.SetProfPos(CPoint2d(60.0, 100.0));
    crossing.SetDiameter(500.0);
    crossing.SetMinDistanceInLight(0.8);
    crossing.SetIntersectType(L"Газопровод");
    const auto& kind = wl::kIntersectCellarKind;
    EXPECT_DOUBLE_EQ(*RecordValue(kind, L"Отметка_низа", crossing), 99.75);
    EXPECT_DOUBLE_EQ(*RecordValue(kind, L"Отметка_верха", crossing), 100.25);
    EXPECT_DOUBLE_EQ(*RecordValue(kind, L"Отметка_центра", crossing), 100.0);
    EXPECT_DOUBLE_EQ(*RecordValue(kind, L"Диаметр", crossing), 500.0);
    EXPECT_DOUBLE_EQ(*RecordValue(kind, L"Допустимое_расстояние", crossing), 0.8);
    EXPECT_EQ(wl::CellarText(kind, L"Тип", crossing, false), CString(L"Газопровод"));
    // The type is a text alone: the same key that has just answered as text must refuse a number
    // instead of giving 0.
    EXPECT_EQ(RecordValue(kind, L"Тип", crossing), std::nullopt);
}

// The devices become entries of the support's map, each value a list of parts parted by
// semicolons. The height is what the support must show for that map.
struct FixedSupportCase {
    std::vector<std::pair<std::wstring, std::wstring>> devices;
    double height;
};

class FixedSupportHeights : public testing::TestWithParam<FixedSupportCase> {
protected:
    // The default height is set by the fixture itself, so the 0.35 in the cases does not depend on
    // the options the tests happen to run with. A change here has to be made in the cases too.
    const wltest::ScopedOption<double> defaultHeight{L"fixed-support-opt", L"def-fixed-height",
                                                     0.35};
};

// Without a catalogue the height of a mark is the default height too.
TEST_P(FixedSupportHeights, ComeFromTheFirstDeviceOrTheDefault) {
    wl::FixedSupportInfo support;
    support.SetProfPos(CPoint2d(40.0, 103.0));
    for (const auto& [key, value] : GetParam().devices) support.GetSupportMap4M()[key] = value;
    const auto& kind = wl::kFixedSupportCellarKind;
    EXPECT_NEAR(*RecordValue(kind, L"Высота", support), GetParam().height, 1e-12);
    // The height is taken off the position's Y, not added to it: with the default height the mark
    // is 103.0 - 0.35 = 102.65, and with a height of 0.0 it stays at 103.0.
    EXPECT_NEAR(*RecordValue(kind, L"Отметка_верха", support), 103.0 - GetParam().height, 1e-12);
}

// No device at all gives the default. With devices the number of parts decides: two parts carry no
// mark, so the height is 0.0, and a third part is the mark that brings 0.35. Empty parts are not
// counted, so the value with doubled semicolons still has two. In the last case Т2 has a mark and
// is put in first, yet Т1 is the smaller key and has one part, so the result is 0.0.
INSTANTIATE_TEST_SUITE_P(
    Cases, FixedSupportHeights,
    testing::Values(FixedSupportCase{{}, 0.35}, FixedSupportCase{{{L"Т1", L"Опора;ГОСТ"}}, 0.0},
                    FixedSupportCase{{{L"Т1", L";;Опора;;ГОСТ"}}, 0.0},
                    FixedSupportCase{{{L"Т1", L"Опора;ГОСТ;НО-1"}}, 0.35},
                    // The smallest key decides.
                    FixedSupportCase{{{L"Т2", L"Опора;ГОСТ;НО-1"}, {L"Т1", L"Опора"}}, 0.0}));

class CellarObjects : public cellartest::CellarDrawing {
protected:
    // The frame can be drawn in the initializer list because the base class, with its session, is
    // already built by then. It is 120 long, turns at 60, and its pickets are numbered from 5. A
    // constructor cannot end a test, so the tests check the pointer first.
    CellarObjects() : frame(FrameOf(120.0, 0.0, {100.0, 100.0}, 5)) {}

    // Makes a data object and binds it to the frame and one key, as the cellar would. Kinds that
    // can be built from a bool take the source flag; for the others the argument has no effect.
    // Init succeeds even for a key the kind does not answer: the refusal comes later, when a
    // station is asked for, and the tests below rely on that.
    template <class Data>
    std::unique_ptr<Data> Made(const wchar_t* key, bool source = false) {
        std::unique_ptr<Data> data;
        if constexpr (std::is_constructible_v<Data, bool>)
            data = std::make_unique<Data>(source);
        else
            data = std::make_unique<Data>();
        EXPECT_TRUE(data->Init(frame, key));
        return data;
    }

    // The expected text goes through the same formatter as the data, so the checks hold whatever
    // number format or axis order the formatter applies. What they pin down is which point is used
    // and that the two parts are joined by the paragraph code of multi-line text.
    static CString CoordinateText(double x, double y) {
        const auto [first, second] = wl::plan::FormatCoordinates(AcGePoint2d(x, y));
        return first + L"\\P" + second;
    }

    wl::profile::CProfObject* frame;
};

TEST_F(CellarObjects, AConsumerAtASourceGivesItsPlaceButNoName) {
    ASSERT_NE(frame, nullptr);
    wl::AbonentInfo source;
    source.SetProfPos(CPoint2d(60.0, 104.0));
    source.SetCoord(CPoint2d(1234.5, 678.25));
    source.SetName(L"Котельная");
    source.SetIsSource(true);
    OnFrame(draft->GetProfAbonentCollection(), wl::profile::CProfAbonent(source), frame);

    // The flag tells which houses the data object names. The one house here is a source, so the
    // object made for consumers finds no name at its station, while the one made for sources gives
    // it under both name keys. The place keys are asked with the consumer flag on purpose:
    // coordinates answer whatever the flag.
    auto consumerName = Made<wl::CAbonentData>(L"Маркировка", false);
    auto sourceName = Made<wl::CAbonentData>(L"Маркировка", true);
    auto sourcePosition = Made<wl::CAbonentData>(L"Позиция по генплану", true);
    auto x = Made<wl::CAbonentData>(L"X", false);
    auto y = Made<wl::CAbonentData>(L"Y", false);
    auto coordinate = Made<wl::CAbonentData>(L"Координата", false);
    EXPECT_EQ(TextAt(consumerName, 60.0), std::nullopt);
    EXPECT_EQ(TextAt(sourceName, 60.0), CString(L"Котельная"));
    EXPECT_EQ(TextAt(sourcePosition, 60.0), CString(L"Котельная"));
    EXPECT_EQ(ValueAt(x, 60.0), 1234.5);
    EXPECT_EQ(ValueAt(y, 60.0), 678.25);
    EXPECT_EQ(TextAt(coordinate, 60.0), CoordinateText(1234.5, 678.25));
    // Found within 1e-6 of its station only.
    EXPECT_EQ(ValueAt(x, 60.0000009), 1234.5);
    EXPECT_EQ(ValueAt(x, 60.000002), std::nullopt);
    EXPECT_EQ(TextAt(coordinate, 61.0), std::nullopt);
}

// Drops are vertical traces. Low and high are the smaller and larger Y whichever end was drawn
// first, but the direction follows the drawing order: 98.0 to 100.0 rises by 2.0, and 101.0 to
// 99.5 falls by 1.5. Swapping the points of a Create call would change the direction alone.
TEST_F(CellarObjects, ADropGivesItsMarksHeightAndDirection) {
    ASSERT_NE(frame, nullptr);
    Create(frame, CPoint2d(10.0, 98.0), CPoint2d(10.0, 100.0));
    Create(frame, CPoint2d(80.0, 101.0), CPoint2d(80.0, 99.5));
    Create(frame, CPoint2d(10.0, 100.0), CPoint2d(80.0, 101.0));
    auto low = Made<wl::COverfallData>(L"Отметка_низа");
    auto high = Made<wl::COverfallData>(L"Отметка_верха");
    auto height = Made<wl::COverfallData>(L"Высота");
    auto direction = Made<wl::COverfallData>(L"Направление");
    struct Row {
        double station, low, high, height;
        const wchar_t* direction;
    };
    for (const Row& row :
         {Row{10.0, 98.0, 100.0, 2.0, L"вверх"}, Row{80.0, 99.5, 101.0, 1.5, L"вниз"}}) {
        SCOPED_TRACE(row.station);
        EXPECT_DOUBLE_EQ(*ValueAt(low, row.station), row.low);
        EXPECT_DOUBLE_EQ(*ValueAt(high, row.station), row.high);
        EXPECT_DOUBLE_EQ(*ValueAt(height, row.station), row.height);
        EXPECT_EQ(TextAt(direction, row.station), CString(row.direction));
    }
    // The level trace between them is no drop.
    EXPECT_EQ(ValueAt(low, 40.0), std::nullopt);
    EXPECT_EQ(TextAt(direction, 40.0), std::nullopt);
    // A drop of no height rises.
    wl::CHeatMainSegment level = tracetest::Segment({{100.0, 97.0}, {100.0, 97.0}});
    EXPECT_EQ(wl::CellarText(wl::kOverfallCellarKind, L"Направление", level, false),
              CString(L"вверх"));
    // A height of zero is still an answer, 97.0 - 97.0 = 0.0, and must not be mistaken for a
    // refusal.
    EXPECT_EQ(RecordValue(wl::kOverfallCellarKind, L"Высота", level), 0.0);
}

TEST_F(CellarObjects, KeysAKindDoesNotAnswerGiveNothing) {
    ASSERT_NE(frame, nullptr);
    wl::CompensatorInfo jack;
    jack.SetProfPos(CPoint2d(30.0, 104.0));
    jack.SetHeight(2.5);
    jack.SetWidth(4.0);
    OnFrame(draft->GetProfCompensatorCollection(), wl::profile::CProfCompensator(jack), frame);
    wl::SLSupportInfo support;
    support.SetProfPos(CPoint2d(50.0, 104.0));
    support.SetHeight(10.0);
    support.SetName(L"Скользящая");
    OnFrame(draft->GetProfSupportCollection(), wl::profile::CProfSupport(support), frame);

    // Both objects stand exactly at the stations asked below, and the support and the jack do
    // answer other keys there. The empty results therefore come from the key and not from a failed
    // search.
    auto type = Made<wl::CJackData>(L"Тип");
    auto width = Made<wl::CSupportData>(L"Ширина");
    EXPECT_EQ(ValueAt(type, 30.0), std::nullopt);
    EXPECT_EQ(TextAt(type, 30.0), std::nullopt);
    EXPECT_EQ(ValueAt(width, 50.0), std::nullopt);
    // The jack has no keys called height and width here: its height of 2.5 is read as the reach of
    // the back and its width of 4.0 as the length of the back.
    auto reach = Made<wl::CJackData>(L"Вылет_спинки");
    auto back = Made<wl::CJackData>(L"Длина_спинки");
    EXPECT_EQ(ValueAt(reach, 30.0), 2.5);
    EXPECT_EQ(ValueAt(back, 30.0), 4.0);
    // The support's height is a drawn distance: 10 units at 1:50 up are 0.5 m.
    auto top = Made<wl::CSupportData>(L"Отметка_верха");
    auto drawn = Made<wl::CSupportData>(L"Высота");
    EXPECT_NEAR(*ValueAt(top, 50.0), 104.5, 1e-12);
    // The height key returns the stored 10.0 as drawn; the conversion by the vertical scale
    // belongs to the top mark alone.
    EXPECT_EQ(ValueAt(drawn, 50.0), 10.0);
    auto name = Made<wl::CSupportData>(L"Маркировка");
    EXPECT_EQ(TextAt(name, 50.0), CString(L"Скользящая"));
    // Ranges are the profile's and the trace's alone.
    double value = 0.0;
    // A text set beforehand shows that a refused range request leaves the caller's variable as it
    // was instead of clearing it.
    CString text = L"как было";
    EXPECT_FALSE(reach->GetRangeValue(0.0, 50.0, value));
    EXPECT_FALSE(name->GetRangeText(0.0, 50.0, text));
    EXPECT_EQ(text, CString(L"как было"));
    int kind = 0;
    CString unit;
    EXPECT_FALSE(reach->GetRangeData(0.0, 50.0, kind, value, unit, text));
    // Without a session nothing is found.
    host.currentDraft = nullptr;
    // The same object answered 2.5 at this station a few lines above. The session is thus looked
    // up at each request and not kept from Init, so a data object can outlive a change of the
    // current draft.
    EXPECT_EQ(ValueAt(reach, 30.0), std::nullopt);
    host.currentDraft = draft.get();
}

TEST_F(CellarObjects, PointsConnectionsAndPumpsGiveTheirNamesAndPlaces) {
    ASSERT_NE(frame, nullptr);
    wl::CharPointInfo point;
    point.SetProfPos(CPoint2d(20.0, 104.0));
    point.SetCoord(CPoint2d(10.0, 20.0));
    point.SetName(L"УТ-1");
    point.SetOrdinateText(L"ПК0+20");
    OnFrame(draft->GetProfCharPntCollection(), wl::profile::CProfCharPnt(point), frame);
    wl::ConnectInfo connection;
    connection.SetProfPos(CPoint2d(25.0, 104.0));
    // The plan position and the coordinate get different numbers, so that a mix-up of the two
    // shows in the checks below.
    connection.SetPos(CPoint2d(1.0, 2.0));
    connection.SetCoord(CPoint2d(3.0, 4.0));
    connection.SetName(L"Ответвление");
    OnFrame(draft->GetProfConnectCollection(), wl::profile::CProfConnect(connection), frame);
    wl::PumpPlantInfo pump;
    pump.SetProfPos(CPoint2d(45.0, 104.0));
    pump.SetCoord(CPoint2d(7.0, 8.0));
    pump.SetName(L"НС-1");
    OnFrame(draft->GetProfPumpPlantCollection(), wl::profile::CProfPumpPlant(pump), frame);

    auto ordinate = Made<wl::CCharPntData>(L"Ордината");
    auto pointName = Made<wl::CCharPntData>(L"Маркировка");
    // The ordinate is the text stored with the point, not one worked out from the frame, whose
    // pickets start at 5 and not at 0.
    EXPECT_EQ(TextAt(ordinate, 20.0), CString(L"ПК0+20"));
    EXPECT_EQ(TextAt(pointName, 20.0), CString(L"УТ-1"));
    // A connection's values are its plan position, its text its coordinate.
    auto connectionX = Made<wl::CConnectData>(L"X");
    auto connectionText = Made<wl::CConnectData>(L"Координата");
    EXPECT_EQ(ValueAt(connectionX, 25.0), 1.0);
    EXPECT_EQ(TextAt(connectionText, 25.0), CoordinateText(3.0, 4.0));
    auto pumpName = Made<wl::CPumpStData>(L"Наименование");
    auto pumpY = Made<wl::CPumpStData>(L"Y");
    EXPECT_EQ(TextAt(pumpName, 45.0), CString(L"НС-1"));
    EXPECT_EQ(ValueAt(pumpY, 45.0), 8.0);
    // A characteristic point stands at 20.0 and has a name, but the pump data looks among pumps
    // alone and finds nothing.
    EXPECT_EQ(TextAt(pumpName, 20.0), std::nullopt);
}

TEST_F(CellarObjects, TheProfileGivesGroundMarksPicketsLengthAndBase) {
    ASSERT_NE(frame, nullptr);
    const wltest::ScopedOption<CString> prefix{L"profile_opt", L"picket-prefix", L"ПК"};
    auto pickets = Made<wl::CProfileData>(L"Пикеты");
    EXPECT_NEAR(*ValueAt(pickets, 23.45), 23.45, 1e-12);
    // The text names the last picket passed. Numbering starts at 5 and the pickets are 100 apart,
    // so 23.45 is still in ПК5 and 123.45 is in ПК6, although that station already lies past the
    // frame's length of 120.
    EXPECT_EQ(TextAt(pickets, 23.45), CString(L"ПК5"));
    EXPECT_EQ(TextAt(pickets, 123.45), CString(L"ПК6"));
    auto red = Made<wl::CProfileData>(L"Красные_отметки");
    auto black = Made<wl::CProfileData>(L"Черные_отметки");
    EXPECT_NEAR(*ValueAt(red, 50.0), 107.5, 1e-9);
    EXPECT_NEAR(*ValueAt(black, 75.0), 105.0, 1e-9);
    auto turn = Made<wl::CProfileData>(L"Поворот_трассы");
    // The path has two parts of 60, so its turn of 0.3 stands at station 60. A station between the
    // path's points has no turn and gets nothing, not 0.
    EXPECT_NEAR(*ValueAt(turn, 60.0), 0.3, 1e-12);
    EXPECT_EQ(ValueAt(turn, 100.0), std::nullopt);
    auto length = Made<wl::CProfileData>(L"Длина");
    double value = 0.0;
    // The ends of a range may come in either order: from 70 to 20 the length is 50, not -50.
    EXPECT_TRUE(length->GetRangeValue(70.0, 20.0, value));
    EXPECT_DOUBLE_EQ(value, 50.0);
    auto base = Made<wl::CProfileData>(L"Основание");
    CString text = L"как было";
    EXPECT_FALSE(base->GetRangeText(0.0, 10.0, text));
    EXPECT_EQ(text, CString(L"как было"));
    // The data object was made before this text was set and finds it all the same, so additional
    // data is read from the profile at each request.
    frame->GetProfView()->SetAddData(L"Основание", L"Суглинок");
    EXPECT_TRUE(base->GetRangeText(0.0, 10.0, text));
    EXPECT_EQ(text, CString(L"Суглинок"));
    EXPECT_EQ(ValueAt(base, 10.0), std::nullopt);
    // Pickets belong to stations and have no value over a range, just as the base above has a text
    // over a range and no value at a station.
    EXPECT_FALSE(pickets->GetRangeValue(0.0, 10.0, value));
    wl::CProfileData none;
    EXPECT_FALSE(none.Init(nullptr, L"Пикеты"));
    EXPECT_FALSE(none.Init(frame, L""));
}

}  // namespace
