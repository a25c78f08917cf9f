// The cellar's data interface of a profile: one per key while it is held, the vocabulary,
// the stations a section's position keys give, and one data object per (type, key) pair.

#include <gtest/gtest.h>

#include <vector>

#include "dezudi/templates/TemplateHolder.h"
#include "plinth/xdata/HandleText.h"
#include "warmline/cellar-data/CellarStations.h"
#include "warmline/cellar-data/DezudiInformer.h"
#include "warmline/cellar-data/ProfSource.h"
#include "warmline/cellar-data/tests/CellarDrawing.h"
#include "warmline/profile-objects/house/ProfAbonentCollection.h"
#include "warmline/profile-objects/pump/ProfPumpPlantCollection.h"

namespace {

using kest::geometry::CPoint2d;

// Fills in the position keys alone, the part of the section's keys that sources are made from; the
// rest stays at its defaults.
CDataKeys Positions(DataKeyList pairs) {
    CDataKeys keys;
    keys.sources = std::move(pairs);
    return keys;
}

class CellarSource : public cellartest::CellarDrawing {
protected:
    // The informer knows a profile by the handle of its entity written as text, so a frame must
    // already be in the drawing to have a key.
    CString KeyOf(wl::profile::CProfObject* frame) {
        return utlXData::handleToStr(frame->getObjectId().handle());
    }

    // Builds the source without an adapter, anew for each call, so no stations carry over from one
    // check to the next. A source that refuses its keys comes back as an empty list, which makes
    // "nothing found" and "not accepted" look alike here; the tests of CreateSource tell them
    // apart by the null pointer.
    std::vector<double> Stations(wl::profile::CProfObject* frame, DataKeyList pairs) {
        wl::CProfSource source;
        if (!source.Init(frame, pairs)) return {};
        return source.GetStations();
    }

    // The informer keeps referring to this holder and hands out its address, so the holder has to
    // be declared first: members are built in this order and destroyed in reverse.
    dezudi::CDezudiTemplateHolder fileTemplates;
    wl::CDezudiInformer informer{fileTemplates};
};

// Holds are counted per key. Two requests give one adapter, the first release takes the count from
// 2 to 1 and leaves it alive, and the second ends it. Pointers got from the adapter, such as the
// data object here, are good up to that last release and must not be used after it.
TEST_F(CellarSource, AKeyHeldTwiceIsOneAdapterUntilItsLastRelease) {
    wl::profile::CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    const CString key = KeyOf(frame);
    dezudi::IDezudiInterface* outer = informer.GetDezudiInterface(key);
    ASSERT_NE(outer, nullptr);
    dezudi::IDezudiData* data = outer->GetData({L"Профиль", L"Длина"});
    ASSERT_NE(data, nullptr);
    // A fill inside a dialog that holds the key: the inner release leaves the outer's data.
    EXPECT_EQ(informer.GetDezudiInterface(key), outer);
    informer.ReleaseDezudiInterface(key);
    double length = 0.0;
    EXPECT_TRUE(data->GetRangeValue(10.0, 4.0, length));
    EXPECT_DOUBLE_EQ(length, 6.0);
    EXPECT_EQ(outer->GetData({L"Профиль", L"Длина"}), data);
    informer.ReleaseDezudiInterface(key);
    // Released, the key is built again, with a data object of its own.
    dezudi::IDezudiInterface* again = informer.GetDezudiInterface(key);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(static_cast<wl::CProfDezudiAdapter*>(again)->GetProfile(), frame);
    informer.ReleaseDezudiInterface(key);
    // A key that nobody has asked for may be released too; the call simply has nothing to do.
    informer.ReleaseDezudiInterface(L"2A");
}

TEST_F(CellarSource, AKeyOfNoFrameOrWithoutASessionGivesNothing) {
    wl::profile::CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    // Two ways for a key to miss: a text that is no hexadecimal handle, and the handle of a real
    // object, the model space, that is not a frame.
    EXPECT_EQ(informer.GetDezudiInterface(L"ZZ"), nullptr);
    EXPECT_EQ(informer.GetDezudiInterface(utlXData::handleToStr(db->modelSpaceId().handle())),
              nullptr);
    // Frames are found through the current session, so even a good key gives nothing without one.
    // The drawing's templates belong to the draft and go with it.
    host.currentDraft = nullptr;
    EXPECT_EQ(informer.GetDezudiInterface(KeyOf(frame)), nullptr);
    EXPECT_EQ(informer.GetDrawingTemplateHolder(), nullptr);
    host.currentDraft = draft.get();
    EXPECT_EQ(informer.GetDrawingTemplateHolder(), &draft->GetDezudiTemplateHolder());
    EXPECT_EQ(informer.GetTemplateHolder(), &fileTemplates);
}

// Under the empty key the informer gives an interface with no profile behind it. It can list types
// and keys, which needs neither a frame nor a session, but it refuses to make sources or data.
TEST_F(CellarSource, TheEmptyKeyOnlyTellsTheVocabulary) {
    host.currentDraft = nullptr;
    dezudi::IDezudiInterface* words = informer.GetDezudiInterface(CString());
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->CreateSource(Positions({{L"Профиль", L"Концы"}})), nullptr);
    EXPECT_EQ(words->GetData({L"Профиль", L"Длина"}), nullptr);
    const std::vector<CString> types = words->GetObjectTypes();
    const std::vector<CString> expected = {
        L"Профиль",     L"Трасса",      L"Тепловой узел", L"Пересечение",
        L"ХТ",          L"Подключение", L"Опора",         L"Неподвижная опора",
        L"Компенсатор", L"Источник",    L"Потребитель",   L"Насосная станция",
        L"Перепад"};
    // The vectors are compared whole, so the order of the types is checked as well as their names:
    // a new type has to be added here at the same place as in the vocabulary.
    EXPECT_EQ(types, expected);
    EXPECT_EQ(words->GetValueObjectTypes(), expected);
    EXPECT_EQ(words->GetPositionKeys(L"Профиль"),
              (std::vector<CString>{L"Концы", L"Целые пикеты"}));
    EXPECT_EQ(words->GetPositionKeys(L"Перепад"), std::vector<CString>{L"Ось"});
    EXPECT_EQ(words->GetRangeKeys(L"Профиль"), (std::vector<CString>{L"Основание", L"Длина"}));
    EXPECT_EQ(words->GetRangeKeys(L"Трасса").size(), 7U);
    EXPECT_TRUE(words->GetRangeKeys(L"Опора").empty());
    // A type the vocabulary does not know gives an empty list, the same answer as a known type
    // without range keys, such as the support.
    EXPECT_TRUE(words->GetValueKeys(L"Здание").empty());
    EXPECT_TRUE(words->GetPositionKeys(L"Здание").empty());
    EXPECT_EQ(
        words->GetValueKeys(L"Потребитель"),
        (std::vector<CString>{L"Маркировка", L"Позиция по генплану", L"X", L"Y", L"Координата"}));
    EXPECT_EQ(words->GetValueKeys(L"Трасса").back(), CString(L"Отметка_верха_изоляции"));
    EXPECT_FALSE(words->UseDataKeysTextOptions());
    informer.ReleaseDezudiInterface(CString());
}

TEST_F(CellarSource, TheProfileEndsAndTheTraceEndsMakeOneStationList) {
    wl::profile::CProfObject* frame = FrameOf(120.0);
    ASSERT_NE(frame, nullptr);
    Create(frame, CPoint2d(0.0, 104.0), CPoint2d(50.0, 104.5));
    Create(frame, CPoint2d(50.0, 104.5), CPoint2d(120.0, 105.0));
    wl::CProfDezudiAdapter adapter(frame);
    auto* source = static_cast<wl::CProfSource*>(
        adapter.CreateSource(Positions({{L"Профиль", L"Концы"}, {L"Трасса", L"Концы"}})));
    ASSERT_NE(source, nullptr);
    // The keys give 0 and 120 for the profile and 0, 50, 50 and 120 for the two traces. Merged,
    // each station stays once, and the ranges are the gaps between neighbours, so three stations
    // make two ranges.
    EXPECT_EQ(source->GetStations(), (std::vector<double>{0.0, 50.0, 120.0}));
    using Range = std::pair<double, double>;
    EXPECT_EQ(source->GetRanges(), (std::vector<Range>{{0.0, 50.0}, {50.0, 120.0}}));
    // Every position key gets the same list.
    EXPECT_EQ(source->GetPoints({L"Трасса", L"Концы"}), source->GetStations());
    // The key is not looked at here: even a pair that the vocabulary does not have gets the merged
    // list.
    EXPECT_EQ(source->GetPoints({L"Что-то", L"Иное"}), source->GetStations());
    EXPECT_DOUBLE_EQ(source->GetLimits(), 0.0);
}

TEST_F(CellarSource, WholePicketsRunFromTheFirstOffsetToTheLength) {
    wl::profile::CProfObject* pickets = FrameOf(250.0, 30.0, {100.0, 100.0, 100.0});
    wl::profile::CProfObject* none = FrameOf(250.0);
    ASSERT_NE(pickets, nullptr);
    ASSERT_NE(none, nullptr);
    // The offset of 30 is the part of the first picket that lies before the frame, so its end
    // falls at 100 - 30 = 70 and the next at 170. The third would fall at 270, past the length of
    // 250, and the list closes with the frame's end instead.
    EXPECT_EQ(Stations(pickets, {{L"Профиль", L"Целые пикеты"}}),
              (std::vector<double>{0.0, 70.0, 170.0, 250.0}));
    EXPECT_EQ(Stations(pickets, {{L"Профиль", L"Концы"}}), (std::vector<double>{0.0, 250.0}));
    // Without pickets the key gives the start alone.
    EXPECT_EQ(Stations(none, {{L"Профиль", L"Целые пикеты"}}), std::vector<double>{0.0});
}

TEST_F(CellarSource, KeysThatGiveNoStationMakeNoSource) {
    wl::profile::CProfObject* frame = FrameOf(120.0);
    ASSERT_NE(frame, nullptr);
    wl::CProfDezudiAdapter adapter(frame);
    EXPECT_EQ(adapter.CreateSource(Positions({{L"Здание", L"Ось"}})), nullptr);
    // Both keys are known, but the frame has no traces and no supports, so the joint list is
    // empty. No source is made then, and callers have to expect a null pointer from valid keys.
    EXPECT_EQ(adapter.CreateSource(Positions({{L"Трасса", L"Концы"}, {L"Опора", L"Ось"}})),
              nullptr);
    EXPECT_EQ(adapter.CreateSource(Positions({})), nullptr);
    // An unknown type among others adds nothing.
    EXPECT_EQ(Stations(frame, {{L"Здание", L"Ось"}, {L"Профиль", L"Концы"}}),
              (std::vector<double>{0.0, 120.0}));
    wl::CProfSource source;
    EXPECT_FALSE(source.Init(nullptr, {{L"Профиль", L"Концы"}}));
}

TEST_F(CellarSource, ObjectsOfEachKindStandAtTheirStations) {
    wl::profile::CProfObject* frame = FrameOf(120.0);
    ASSERT_NE(frame, nullptr);
    Create(frame, CPoint2d(0.0, 104.0), CPoint2d(40.0, 104.5));
    Create(frame, CPoint2d(40.0, 104.5), CPoint2d(40.0, 103.0));
    Create(frame, CPoint2d(40.0, 103.0), CPoint2d(120.0, 104.0));
    // Sources and consumers go into the same collection and differ by the flag alone. The checks
    // below show that each type picks its own share: 10 for the source, 70 and 90 for the
    // consumers.
    auto house = [&](double station, bool source) {
        wl::AbonentInfo info;
        info.SetProfPos(CPoint2d(station, 104.0));
        info.SetIsSource(source);
        OnFrame(draft->GetProfAbonentCollection(), wl::profile::CProfAbonent(info), frame);
    };
    house(10.0, true);
    house(70.0, false);
    house(90.0, false);
    wl::PumpPlantInfo pump;
    pump.SetProfPos(CPoint2d(55.0, 104.0));
    OnFrame(draft->GetProfPumpPlantCollection(), wl::profile::CProfPumpPlant(pump), frame);

    EXPECT_EQ(Stations(frame, {{L"Перепад", L"Ось"}}), std::vector<double>{40.0});
    // Station 40 is an end of all three traces, the vertical one included, and is listed once.
    EXPECT_EQ(Stations(frame, {{L"Трасса", L"Концы"}}), (std::vector<double>{0.0, 40.0, 120.0}));
    EXPECT_EQ(Stations(frame, {{L"Источник", L"Ось"}}), std::vector<double>{10.0});
    EXPECT_EQ(Stations(frame, {{L"Потребитель", L"Ось"}}), (std::vector<double>{70.0, 90.0}));
    // The pump's key comes first, yet the source's station leads: the list is sorted by station,
    // not by the order of the keys.
    EXPECT_EQ(Stations(frame, {{L"Насосная станция", L"Ось"}, {L"Источник", L"Ось"}}),
              (std::vector<double>{10.0, 55.0}));
    // Kinds that are not kept on profiles yet lie nowhere.
    EXPECT_TRUE(Stations(frame, {{L"Тепловой узел", L"Ось"}, {L"Пересечение", L"Ось"}}).empty());
    host.currentDraft = nullptr;
    // Traces are found through the session and drop out without it, while the ends come from the
    // frame itself. A key that finds nothing does not spoil the others.
    EXPECT_EQ(Stations(frame, {{L"Трасса", L"Концы"}, {L"Профиль", L"Концы"}}),
              (std::vector<double>{0.0, 120.0}));
    host.currentDraft = draft.get();
}

TEST_F(CellarSource, EachPairGetsOneDataObjectAndSourcesAndConsumersTwo) {
    wl::profile::CProfObject* frame = Draw();
    ASSERT_NE(frame, nullptr);
    wl::CProfDezudiAdapter adapter(frame);
    dezudi::IDezudiData* sources = adapter.GetData({L"Источник", L"Маркировка"});
    dezudi::IDezudiData* consumers = adapter.GetData({L"Потребитель", L"Маркировка"});
    ASSERT_NE(sources, nullptr);
    ASSERT_NE(consumers, nullptr);
    // Both types are answered from the same houses, but the answer depends on the source flag, so
    // one shared object would give one of them the wrong names. The type has to be part of what
    // tells the objects apart.
    EXPECT_NE(sources, consumers);
    EXPECT_EQ(adapter.GetData({L"Источник", L"Маркировка"}), sources);
    EXPECT_EQ(adapter.GetData({L"Здание", L"Маркировка"}), nullptr);
    EXPECT_EQ(adapter.GetData({L"Трасса", L""}), nullptr);
    ASSERT_NE(adapter.GetData({L"Трасса", L"Отметки"}), nullptr);
    // Without a session the trace has no data; the profile needs none.
    host.currentDraft = nullptr;
    // This key has not been asked for before, so the adapter would have to make a new object here
    // and cannot hand out the one it already holds for the marks.
    EXPECT_EQ(adapter.GetData({L"Трасса", L"Глубина"}), nullptr);
    EXPECT_NE(adapter.GetData({L"Профиль", L"Пикеты"}), nullptr);
    host.currentDraft = draft.get();
}

struct SortCase {
    std::vector<double> given;
    std::vector<double> kept;
};

class StationSorting : public testing::TestWithParam<SortCase> {};

// The list is changed in place. The comparison is exact, so a station that is kept must be one of
// those given, not a mean of its run.
TEST_P(StationSorting, NearStationsCollapseIntoTheFirstOfTheirRun) {
    std::vector<double> stations = GetParam().given;
    wl::SortStations(stations);
    EXPECT_EQ(stations, GetParam().kept);
}

// Sorting comes before collapsing: in the first case the smaller station is given second and is
// still the one kept. Stations 0.000002 apart both stay. In the third case 5.0000006 falls to 5.0,
// but 5.0000012 is 0.0000012 away from 5.0 and stays, though its dropped neighbour was nearer. An
// empty list stays empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, StationSorting,
    testing::Values(SortCase{{10.0000008, 10.0000004}, {10.0000004}},
                    SortCase{{10.0, 10.000002}, {10.0, 10.000002}},
                    // Each later one is measured against the first of the run.
                    SortCase{{5.0, 5.0000006, 5.0000012}, {5.0, 5.0000012}},
                    SortCase{{120.0, 0.0, 50.0, 50.0, 0.0}, {0.0, 50.0, 120.0}}, SortCase{{}, {}}));

}  // namespace
