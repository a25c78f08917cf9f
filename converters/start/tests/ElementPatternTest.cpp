/*
 * Checks how elements and sections store, list and write their keys. Most tests fill an element,
 * append it to a section, write the section for a target version through SaveBytes and compare the
 * lines. The version matters, because section and key names change with it: a cap's node is Snode
 * at 4.65 and NodeNum at 4.70. Init must run on both section and element for a full result, and
 * several tests pin down what is left out without it. Others cover unit conversion in the setters
 * and the stability of key pointers handed out by GetItems.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "StartTestSupport.h"
#include "converters/start/tests/fillers/KindFillers.h"

namespace {

using starttest::Lines;
using starttest::SaveBytes;

TEST(StartObjectNames, Table) {
    EXPECT_STREQ(start::START::GetObjectName(start::START::ARMATURE), L"Арматура");
    EXPECT_STREQ(start::START::GetObjectName(start::START::TITLE), L"Заголовок");
    EXPECT_STREQ(start::START::GetObjectName(start::START::GROUND), L"Грунт");
    EXPECT_STREQ(start::START::GetObjectName(start::START::JOINT_ELEM), L"Косой_стык");
    // A type without a name gives an empty string, not a null pointer: EXPECT_STREQ tells the two
    // apart. The -1 covers a value below the table.
    for (const int type : {36, 37, 38, 39, 40, -1})
        EXPECT_STREQ(start::START::GetObjectName(static_cast<start::START::TYPE>(type)), L"");
}

// A name holds from its version until a later one replaces it: 4.62 and 4.65 both write
// [Armature], 4.70 and 4.82 both [Valve]. At 4.50 the section has no name yet and writes nothing.
TEST(StartSection, AnEmptyValveSectionWritesItsHeaderPerTarget) {
    start::CArmatureSect section;
    // Before Init the section has no names, so not even a header comes out.
    EXPECT_EQ(SaveBytes(L"4.82", {&section}), "");
    section.Init();
    const std::vector<std::pair<std::wstring, std::string>> cases{
        {L"4.50", ""},           {L"4.60", "[Арматура]"}, {L"4.62", "[Armature]"},
        {L"4.65", "[Armature]"}, {L"4.70", "[Valve]"},    {L"4.82", "[Valve]"}};
    for (const auto& [target, header] : cases) {
        const auto lines = Lines(SaveBytes(target, {&section}));
        EXPECT_EQ(lines.empty() ? "" : lines.front(), header);
        // With no elements there is at most the header line.
        EXPECT_LE(lines.size(), 1u);
    }
    EXPECT_EQ(section.GetType(), start::START::ARMATURE);
    // GetSectionName does not depend on the target: it gives the 4.60 name even after writing for
    // 4.82.
    EXPECT_STREQ(section.GetSectionName(), L"Арматура");
}

// One cap is reused for three nodes, so a section that kept a reference would write the last value
// three times.
TEST(StartSection, AppendKeepsACopyInAppendingOrder) {
    start::CCapSect section;
    section.Init();
    start::CCap cap;
    cap.Init();
    for (const wchar_t* node : {L"1", L"2", L"3"}) {
        cap.SetSnode(node);
        section.Append(cap);
    }
    // Changed after the last Append, to show that the third copy no longer follows the cap.
    cap.SetSnode(L"9");
    EXPECT_EQ(Lines(SaveBytes(L"4.70", {&section})),
              (std::vector<std::string>{"[Cap]", "NodeNum=1", "NodeNum=2", "NodeNum=3"}));
    EXPECT_EQ(section.GetList().size(), 3u);
    EXPECT_EQ(section.GetList().front().GetSnode(), L"1");
}

// An element moved in writes all its keys, names and short name included, as a copy does.
TEST(StartSection, AnElementMovedInWritesAsACopyDoes) {
    const auto pipe = [](const wchar_t* node) {
        start::CPipeLot lot;
        lot.Init();
        lot.SetSnode(node);
        lot.SetEnode(L"7");
        lot.SetX(2.5);
        lot.SetShortName(L"П");
        lot.SetShortNameUse(1);
        return lot;
    };
    start::CPipeLotSect copied;
    start::CPipeLotSect moved;
    copied.Init();
    moved.Init();
    for (const wchar_t* node : {L"1", L"2"}) {
        const start::CPipeLot lot = pipe(node);
        // A const element can only be copied, while the temporary on the next line can be moved
        // from.
        copied.Append(lot);
        moved.Append(pipe(node));
    }
    const std::vector<std::string> lines = Lines(SaveBytes(L"4.70", {&moved}));
    EXPECT_EQ(lines, Lines(SaveBytes(L"4.70", {&copied})));
    // The equality above would also hold if both sections lost the same keys. These counts rule
    // that out: node 2 occurs once, X=2.5 once per pipe.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "SNode=2"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "X=2.5"), 2);
    EXPECT_EQ(moved.GetList().back().GetSnode(), L"2");
}

// Without Init the cap keeps its node but does not write it. Its short name and the flag are still
// written at 4.65, and at 4.60 only the header is left.
TEST(StartSection, AnElementAppendedWithoutInitWritesOnlyItsBaseKeysFromFourSixtyFive) {
    start::CCapSect section;
    section.Init();
    start::CCap cap;
    cap.SetSnode(L"1");
    cap.SetShortName(L"C");
    cap.SetShortNameUse(1);
    section.Append(cap);
    EXPECT_EQ(Lines(SaveBytes(L"4.60", {&section})), std::vector<std::string>{"[Заглушка]"});
    EXPECT_EQ(Lines(SaveBytes(L"4.65", {&section})),
              (std::vector<std::string>{"[Cap]", "ShortName=C", "ShortNameUse=1"}));
    std::vector<const start::CStartTag*> items;
    section.GetItems(items);
    // Listing does not depend on Init: the node key is there along with the two base keys.
    EXPECT_EQ(items.size(), 3u);
}

// Init on the copy gives names to the copy alone. The source still writes no node, so Snode=1 is
// absent from the output although its value is kept.
TEST(StartSection, AnElementCopiedBeforeInitIsNamedApartFromItsSource) {
    start::CCapSect section;
    section.Init();
    start::CCap unnamed;
    unnamed.SetSnode(L"1");
    start::CCap named(unnamed);
    named.Init();
    named.SetSnode(L"2");
    section.Append(unnamed);
    section.Append(named);
    EXPECT_EQ(Lines(SaveBytes(L"4.65", {&section})),
              (std::vector<std::string>{"[Cap]", "Snode=2"}));
    EXPECT_EQ(unnamed.GetSnode(), L"1");
}

TEST(StartSection, CopiesAndMovesWriteTheirOwnElements) {
    starttest::Values values;
    auto source = std::make_unique<start::CBendSect>();
    source->Init();
    source->Append(starttest::FullBend(values));
    source->Append(starttest::FullBend(values));
    const std::string expected = SaveBytes(L"4.82", {source.get()});
    start::CBendSect copy(*source);
    start::CBendSect assigned;
    assigned = *source;
    start::CBendSect moved(std::move(*source));
    // A moved-from section keeps its names but has no elements, so it still writes its header.
    EXPECT_EQ(SaveBytes(L"4.82", {source.get()}), "[Elbow]\r\n");
    EXPECT_TRUE(source->GetList().empty());
    // The source is destroyed before its copies are written, so a copy that still leaned on the
    // source's keys would show up here.
    source.reset();
    EXPECT_EQ(SaveBytes(L"4.82", {&copy}), expected);
    EXPECT_EQ(SaveBytes(L"4.82", {&assigned}), expected);
    EXPECT_EQ(SaveBytes(L"4.82", {&moved}), expected);
    start::CBendSect moveAssigned;
    moveAssigned = std::move(moved);
    EXPECT_EQ(SaveBytes(L"4.82", {&moveAssigned}), expected);
    std::vector<const start::CStartTag*> items;
    copy.GetItems(items);
    // Compares addresses, not values: each key the copied section lists must belong to one of its
    // own bends, since a pointer into another section could show the same text.
    for (const start::CStartTag* key : items) {
        bool inCopy = false;
        for (const start::CBend& bend : copy.GetList()) {
            std::vector<const start::CStartTag*> own;
            bend.GetItems(own);
            inCopy = inCopy || std::find(own.begin(), own.end(), key) != own.end();
        }
        EXPECT_TRUE(inCopy);
    }
}

TEST(StartSection, ListingOrdersOfElementsAndSections) {
    start::CBend bend;
    // The leading null shows that an element's GetItems appends: 1 + 21 keys make 22, and a second
    // call makes 43. The section's GetItems clears the vector first, which brings it down to 21.
    std::vector<const start::CStartTag*> items{nullptr};
    bend.GetItems(items);
    ASSERT_EQ(items.size(), 22u);
    EXPECT_EQ(items[1]->GetPropName(), L"№ узла");
    EXPECT_EQ(items[2]->GetPropName(), L"Имя объекта");
    EXPECT_EQ(items[4]->GetPropName(), L"Тип отвода");
    bend.GetItems(items);
    EXPECT_EQ(items.size(), 43u);
    start::CBendSect section;
    section.Append(bend);
    section.GetItems(items);
    ASSERT_EQ(items.size(), 21u);
    // The section lists the bend type ahead of the object name, whereas the bend itself lists the
    // object name first.
    EXPECT_EQ(items[1]->GetPropName(), L"Тип отвода");
    EXPECT_EQ(items[2]->GetPropName(), L"Имя объекта");
    // The counts are the table's rows plus the two short-name keys: 11 + 2 = 13 for the spring
    // support, 10 + 2 = 12 for the hanger, 1 + 2 = 3 for the cap.
    const std::vector<
        std::pair<std::function<void(std::vector<const start::CStartTag*>&)>, std::size_t>>
        counts{
            {[](auto& v) { start::CArmature().GetItems(v); }, 5},
            {[](auto& v) { start::CFlange().GetItems(v); }, 5},
            {[](auto& v) { start::CCap().GetItems(v); }, 3},
            {[](auto& v) { start::CCurvePipe().GetItems(v); }, 12},
            {[](auto& v) { start::CFixedSupport().GetItems(v); }, 11},
            {[](auto& v) { start::CFSupport().GetItems(v); }, 6},
            {[](auto& v) { start::CESupport().GetItems(v); }, 13},
            {[](auto& v) { start::CEHanger().GetItems(v); }, 12},
            {[](auto& v) { start::CTCycle().GetItems(v); }, 4},
        };
    for (const auto& [list, count] : counts) {
        std::vector<const start::CStartTag*> keys;
        list(keys);
        // Only the size may be read: the keys belonged to a temporary that died inside the lambda,
        // so the pointers are already dangling.
        EXPECT_EQ(keys.size(), count);
    }
}

double Stored(const std::function<double()>& get) { return get(); }

using starttest::In;

// Each case sets a quantity in one unit and reads back the number held in the key's unit. A
// setter's result is not looked at, so a refused value would show as a wrong number.
TEST(StartUnitSetters, AQuantityInAForeignUnitIsStoredInTheKeysUnit) {
    struct Case {
        const char* what;
        std::function<double()> stored;
        double expected;
    };
    // Shared by the cases through reference captures and never initialized with Init, which
    // setters and getters do not need. Each case sets the key it reads, so the order of the cases
    // does not matter.
    start::CFlange flange;
    start::CBend bend;
    start::CCurvePipe curve;
    start::CAxialExpGlands glands;
    start::CFixedSupport anchor;
    start::CESupport spring;
    start::CEHanger hanger;
    start::CArmature valve;
    const std::vector<Case> cases{
        {"flange length 0.5 m",
         [&] {
             flange.SetLength(In<kest::CMetr>(0.5));
             return flange.GetLength();
         },
         500.0},
        {"flange weight 15 kgf",
         [&] {
             flange.SetWeight(In<kest::CKilogramForce>(15));
             return flange.GetWeight();
         },
         15.0},
        {"glands friction 2 tf",
         [&] {
             glands.SetFfric(In<kest::CTonneForce>(2));
             return glands.GetFfric();
         },
         2.0},
        {"glands friction 1000 kgf",
         [&] {
             // This key counts in tonnes-force, so 1000 kgf reads 1; the anchor's force below
             // counts in kgf, where 2.5 tf reads 2500.
             glands.SetFfric(In<kest::CKilogramForce>(1000));
             return glands.GetFfric();
         },
         1.0},
        {"bend weight 1 t",
         [&] {
             bend.SetWeight(In<kest::CKiloGramm>(1000));
             return bend.GetWeight();
         },
         1000.0},
        {"bend weight 500 g",
         [&] {
             bend.SetWeight(In<kest::CGramms>(500));
             return bend.GetWeight();
         },
         0.5},
        {"curve radius 1.5 m",
         [&] {
             curve.SetRadius(In<kest::CMetr>(1.5));
             return double(curve.GetRadius());
         },
         1500.0},
        {"curve density 7850 kg/m3",
         [&] {
             curve.SetDensity(In<kest::CKiloGrammPerMetrCubic>(7850));
             return curve.GetDensity();
         },
         7.85},
        {"anchor force 2.5 tf",
         [&] {
             anchor.SetFLx(In<kest::CTonneForce>(2.5));
             return anchor.GetFLx();
         },
         2500.0},
        {"anchor moment 1.5 kgf m",
         [&] {
             anchor.SetMLz(In<kest::CKilogramForceMetr>(1.5));
             return anchor.GetMLz();
         },
         1.5},
        {"stiffness of 0.5 mm/kgf",
         [&] {
             // The stiffness setter takes a compliance and stores its reciprocal: 1 / 0.5 = 2, and
             // 1 / 0.25 = 4 in the next case.
             spring.SetStiffness(In<kest::CMiliMetrPerKilogramForce>(0.5));
             return spring.GetStiffness();
         },
         2.0},
        {"stiffness of 0.25 mm/kgf",
         [&] {
             spring.SetStiffness(In<kest::CMiliMetrPerKilogramForce>(0.25));
             return spring.GetStiffness();
         },
         4.0},
        {"flexibility 1 m/kgf",
         [&] {
             spring.SetFlexibility(In<kest::CMetrPerKilogramForce>(1));
             return spring.GetFlexibility();
         },
         1000.0},
        {"rod 1250 mm",
         [&] {
             hanger.SetLRod(In<kest::CMilliMetr>(1250));
             return hanger.GetLRod();
         },
         1.25},
        {"valve weight 30.9 kgf",
         [&] {
             valve.SetWeight(In<kest::CKilogramForce>(30.9));
             return double(valve.GetWeight());
         },
         30.0},
        {"valve weight -30.9 kgf",
         [&] {
             // The integer getter cuts toward zero: -30.9 reads -30, where rounding down would
             // give -31.
             valve.SetWeight(In<kest::CKilogramForce>(-30.9));
             return double(valve.GetWeight());
         },
         -30.0},
        {"valve length 150.5 mm",
         [&] {
             valve.SetLength(In<kest::CMilliMetr>(150.5));
             return double(valve.GetLength());
         },
         150.0},
        {"curve thickness 4.9 mm",
         [&] {
             curve.SetThickness_nom(In<kest::CMilliMetr>(4.9));
             return double(curve.GetThickness_nom());
         },
         4.0},
    };
    // The tolerance is relative, with a tiny absolute part: about 2.5e-6 for 2500. That absorbs
    // rounding in the conversions but not a lost fraction, such as 4.9 where 4 is expected.
    for (const Case& c : cases)
        EXPECT_NEAR(Stored(c.stored), c.expected, 1e-9 * std::fabs(c.expected) + 1e-12) << c.what;
}

TEST(StartUnitSetters, AZeroComplianceHasNoStiffness) {
    start::CESupport spring;
    // The overload for a plain number stores the stiffness as given, without a reciprocal.
    spring.SetStiffness(3.0);
    EXPECT_FALSE(spring.SetStiffness(In<kest::CMiliMetrPerKilogramForce>(0.0)));
    // Not zero, but below the limit of 1e-9 mm/kgf, so it is refused like zero and the 3.0 stays.
    EXPECT_FALSE(spring.SetStiffness(In<kest::CMiliMetrPerKilogramForce>(1e-10)));
    EXPECT_EQ(spring.GetStiffness(), 3.0);
    EXPECT_TRUE(spring.SetStiffness(In<kest::CMiliMetrPerKilogramForce>(2e-9)));
}

// The key holds 152.4 and writes it in full; only the integer getter drops the fraction.
TEST(StartUnitSetters, ARealRadiusIsWrittenAsARealAndReadTruncated) {
    start::CCurvePipeSect section;
    section.Init();
    start::CCurvePipe curve;
    curve.Init();
    curve.SetRadius(In<kest::CMilliMetr>(152.4));
    EXPECT_EQ(curve.GetRadius(), 152);
    section.Append(curve);
    EXPECT_EQ(Lines(SaveBytes(L"4.65", {&section})),
              (std::vector<std::string>{"[CurvePipe]", "Radius=152.4"}));
}

}  // namespace

namespace {

// The carriage return and each line feed become one blank, hence two blanks after the 1. Written
// as they are, they would start a new line and open a [Title] section in the file.
TEST(StartSection, ALineBreakInANodeNameAddsNoLine) {
    start::CCapSect section;
    section.Init();
    start::CCap cap;
    cap.Init();
    cap.SetSnode(L"1\r\n[Title]\nID=x");
    section.Append(cap);
    EXPECT_EQ(Lines(SaveBytes(L"4.70", {&section})),
              (std::vector<std::string>{"[Cap]", "NodeNum=1  [Title] ID=x"}));
}

}  // namespace

namespace {

// A pipe of only its nodes, appended; the rest of its keys never reached.
start::CPipeLotSect PipeSectionOfNodes() {
    start::CPipeLotSect section;
    section.Init();
    start::CPipeLot lot;
    lot.Init();
    lot.SetSnode(L"1");
    lot.SetEnode(L"2");
    section.Append(std::move(lot));
    return section;
}

}  // namespace

// The section writes its elements as they are when written: a key first reached after the
// element was appended, a value changed, the section copied or moved after the change.
TEST(StartSection, AnElementChangedInPlaceAfterAppendingWritesItsChange) {
    start::CPipeLotSect section = PipeSectionOfNodes();
    EXPECT_EQ(Lines(SaveBytes(L"4.70", {&section})),
              (std::vector<std::string>{"[Section]", "SNode=1", "ENode=2"}));
    // GetList4M gives access to the section's own elements, so the changes below need no second
    // Append.
    start::CPipeLot& lot = section.GetList4M().front();
    lot.SetZ(1.5);
    lot.SetEnode(L"3");
    lot.SetShortName(L"П");
    // The short name is set after Z but written before it: lines follow the order of the keys, not
    // the order of the calls.
    const std::vector<std::string> changed{"[Section]", "SNode=1", "ENode=3", "ShortName=П",
                                           "Z=1.5"};
    const auto written = [](const start::CPipeLotSect& pipes) {
        std::vector<std::string> lines = Lines(SaveBytes(L"4.70", {&pipes}));
        // Drops other lines that begin with Short, so the test does not depend on them. A wrong
        // short name would be dropped too and then be missed in the comparison.
        std::erase_if(lines, [](const std::string& line) {
            return line.starts_with("Short") && line != "ShortName=П";
        });
        return lines;
    };
    EXPECT_EQ(written(section), changed);
    // Copied before the move, which empties the section.
    const start::CPipeLotSect copy(section);
    EXPECT_EQ(written(copy), changed);
    start::CPipeLotSect moved(std::move(section));
    EXPECT_EQ(written(moved), changed);
    // Compares without the filter, so the remaining short-name lines have to agree as well.
    EXPECT_EQ(Lines(SaveBytes(L"4.70", {&moved})), Lines(SaveBytes(L"4.70", {&copy})));
}

// The keys listed for the property grid stay where they are while others are reached and set.
TEST(StartSection, KeysListedBeforeAChangeStayValidAndShowIt) {
    start::CPipeLotSect section = PipeSectionOfNodes();
    std::vector<const start::CStartTag*> items;
    // Both lists are taken before X is first set. If reaching that key moved the storage, these
    // pointers would no longer lead to the live keys.
    section.GetItems(items);
    start::CPipeLot& lot = section.GetList4M().front();
    std::vector<const start::CStartTag*> own;
    lot.GetItems(own);
    ASSERT_FALSE(own.empty());
    lot.SetX(4.25);
    lot.SetSnode(L"5");
    const auto shows = [](const std::vector<const start::CStartTag*>& keys, const wchar_t* text) {
        return std::any_of(keys.begin(), keys.end(),
                           [text](const start::CStartTag* key) { return key->GetStr() == text; });
    };
    for (const auto* keys : {&items, &own}) {
        EXPECT_TRUE(shows(*keys, L"4.25"));
        EXPECT_TRUE(shows(*keys, L"5"));
        // The old node value must be gone from both lists, which shows they hold the live keys and
        // not earlier copies.
        EXPECT_FALSE(shows(*keys, L"1"));
    }
    std::vector<const start::CStartTag*> again;
    section.GetItems(again);
    // Equal pointers in equal order: no key has moved, and none was added to the list by being
    // set.
    EXPECT_EQ(again, items);
}

// A copy made while some keys are reached keeps room for the rest: reaching them moves none.
TEST(StartSection, AnElementCopiedWithSomeKeysReachesTheOthersInPlace) {
    start::CPipeLot lot;
    lot.Init();
    lot.SetSnode(L"1");
    const start::CPipeLot copy(lot);
    std::vector<const start::CStartTag*> before;
    copy.GetItems(before);
    const_cast<start::CPipeLot&>(copy).SetX(3.0);
    std::vector<const start::CStartTag*> after;
    copy.GetItems(after);
    // X was not yet reached when the first list was taken, yet it was already listed at the
    // address it keeps.
    EXPECT_EQ(before, after);
    EXPECT_EQ(copy.GetSnode(), L"1");
    // X was never set on the source, so it still reads -1.0: the copy's 3.0 did not reach it.
    EXPECT_EQ(lot.GetX(), -1.0);
}
