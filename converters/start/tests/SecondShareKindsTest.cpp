// Pipe sections, nodes, rigid elements, the non-standard kinds, reducers, lateral compensators,
// sliding supports and tees.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "StartTestSupport.h"
#include "converters/start/tests/fillers/KindFillers.h"

namespace {

using namespace starttest;

// Holds one section of each kind under test, each with two fully set elements. The tests reach the
// sections through All and the names expected by the checker through Names.
struct SecondShare {
    start::CPipeLotSect pipe;
    start::CNodeSect node;
    start::CRigidElementSect rigid;
    start::CNSSupportSect nsSupport;
    start::CNSCompensatorSect nsCompensator;
    start::CNSBranchSect nsBranch;
    start::CReducerSect reducer;
    start::CReducerExcSect reducerExc;
    start::CSHCompensatorSect lateral;
    start::CSLSupportSect sliding;
    start::CStBranchSect forged;
    start::CWeldBranchSect welded;
    start::CStubinSect stubin;

    SecondShare() {
        Values v;
        // The sections are initialised through All, so a section member left out of that list
        // would be neither initialised nor saved by the tests.
        for (start::CStartBaseObject* s : All()) s->Init();
        // Two elements per section make a save repeat its keys, and the count has to agree with
        // the 2 in each entry of Names. Both rounds draw on the same Values object.
        for (int i = 0; i < 2; ++i) {
            pipe.Append(FullPipeLot(v));
            node.Append(FullNode(v));
            rigid.Append(FullRigidElement(v));
            nsSupport.Append(FullNSSupport(v));
            nsCompensator.Append(FullNSCompensator(v));
            nsBranch.Append(FullNSBranch(v));
            reducer.Append(FullReducer(v));
            reducerExc.Append(FullReducerExc(v));
            lateral.Append(FullSHCompensator(v));
            sliding.Append(FullSLSupport(v));
            forged.Append(FullStBranch(v));
            welded.Append(FullWeldBranch(v));
            stubin.Append(FullStubin(v));
        }
    }
    // The order matters twice: it is the order of sections in the golden files, and each position
    // must match the same position in Names. The pointers lead into this object, so they are valid
    // only as long as it lives.
    std::vector<start::CStartBaseObject*> All() {
        return {&pipe,       &node,    &rigid,   &nsSupport, &nsCompensator, &nsBranch, &reducer,
                &reducerExc, &lateral, &sliding, &forged,    &welded,        &stubin};
    }
    // Entry i names the kind of section i in All, for example index 3 is NSSupport in both. A new
    // kind needs an entry at the same place in each list.
    static std::vector<IniChecks::Object> Names() {
        return {{"Pipe", 2},          {"Node", 2},      {"RigidElement", 2}, {"NSSupport", 2},
                {"NSCompensator", 2}, {"NSTee", 2},     {"Reducer", 2},      {"ReducerExc", 2},
                {"SHCompensator", 2}, {"SLSupport", 2}, {"ForgedTee", 2},    {"WeldedTee", 2},
                {"Stubin", 2}};
    }
};

TEST(StartSecondShare, EveryKindWithEveryKeySetPassesTheChecker) {
    SecondShare sections;
    IniChecks checks;
    const auto all = sections.All();
    const auto names = SecondShare::Names();
    for (const std::wstring target :
         {L"4.60", L"4.62", L"4.63", L"4.65", L"4.66", L"4.70", L"4.82"}) {
        // Each section is saved by itself and checked under its own name, so a failure concerns
        // one kind at one target. With 13 sections and 7 targets this makes 91 checks.
        for (std::size_t i = 0; i < all.size(); ++i)
            checks.Add(SaveBytes(target, {all[i]}), target, {names[i]});
    }
    checks.ExpectAllPass();
}

TEST(StartSecondShare, EveryKindMatchesItsGoldenFile) {
    SecondShare sections;
    for (const std::wstring target : {L"4.60", L"4.82"}) {
        CIniFile file;
        // The sections write into one shared file object, unlike the test above, so the golden
        // file also fixes their order and how one section follows another.
        for (start::CStartBaseObject* section : sections.All())
            section->Save(start::CStartVersion(target), file);
        const std::string name =
            "second-kinds-" + std::string(target.begin(), target.end()) + ".ini";
        ExpectGolden(file.GetBytes(), name);
    }
}

// Lines of one fully set element, its header left out.
template <class Section, class Element>
std::vector<std::string> KeyLines(const Element& element, const std::wstring& target) {
    // A new section for each call keeps the result to the one element passed in.
    Section section;
    section.Init();
    section.Append(element);
    auto lines = Lines(SaveBytes(target, {&section}));
    // A section that the target does not take saves as empty text, and erasing the first line of
    // an empty vector is undefined, hence the test.
    if (!lines.empty()) lines.erase(lines.begin());
    return lines;
}

TEST(StartSecondShare, EntryCounts) {
    Values v;
    const auto pipe = FullPipeLot(v);
    const auto node = FullNode(v);
    const auto rigid = FullRigidElement(v);
    // The elements have every key set, so the number of lines is the number of keys a target
    // takes: a pipe grows from 36 at 4.60 to 49 at 4.65 and 50 at 4.70.
    const std::vector<std::tuple<std::string, std::size_t, std::size_t>> counts{
        {"pipe 4.60", KeyLines<start::CPipeLotSect>(pipe, L"4.60").size(), 36},
        {"pipe 4.65", KeyLines<start::CPipeLotSect>(pipe, L"4.65").size(), 49},
        {"pipe 4.70", KeyLines<start::CPipeLotSect>(pipe, L"4.70").size(), 50},
        {"node 4.60", KeyLines<start::CNodeSect>(node, L"4.60").size(), 10},
        {"node 4.65", KeyLines<start::CNodeSect>(node, L"4.65").size(), 13},
        {"rigid 4.82", KeyLines<start::CRigidElementSect>(rigid, L"4.82").size(), 12},
    };
    for (const auto& [what, count, expected] : counts) EXPECT_EQ(count, expected) << what;
    // At 4.70 the rigid element section is left out entirely, header included, even though it
    // holds an element; at 4.82 the same element gives the 12 lines counted above.
    start::CRigidElementSect rigidSection;
    rigidSection.Init();
    rigidSection.Append(rigid);
    EXPECT_EQ(SaveBytes(L"4.70", {&rigidSection}), "");
    // rfind with position 0 looks only at the start of the line, so this is a prefix test. The key
    // begins with the letter N, unlike "№узла" in the tee section below, and the bytes have to
    // match.
    EXPECT_EQ(KeyLines<start::CPipeLotSect>(pipe, L"4.60").front().rfind("Nузла_начало=", 0), 0u);
    const auto rigidLines = KeyLines<start::CRigidElementSect>(rigid, L"4.82");
    EXPECT_EQ(rigidLines[3].rfind("ShortNameUse=", 0), 0u);
    EXPECT_EQ(rigidLines[6].rfind("Y=", 0), 0u);
    std::vector<std::string> forgedNames;
    // Cutting each line at '=' leaves the names alone, so the values chosen by the filler do not
    // matter. The list fixes both the order and the choice: 11 keys at 4.60, though the element
    // lists 15.
    for (const std::string& line : KeyLines<start::CStBranchSect>(FullStBranch(v), L"4.60"))
        forgedNames.push_back(line.substr(0, line.find('=')));
    EXPECT_EQ(forgedNames,
              (std::vector<std::string>{
                  "№узла", "Вес", "Материал", "Толщина_маг_ном", "Прибавка_маг", "Прибавка_кор",
                  "Высота_горл", "Толщина_горл", "Прибавка_горл", "Радиус_горл", "К_давление"}));
}

// Each case sets a value in one unit and reads back the number stored, which is in the unit of the
// key. The lambdas capture the elements by reference and run only in the loop at the end, in table
// order, so the elements must outlive the table.
TEST(StartSecondShare, UnitSettersStoreTheKeysUnits) {
    struct Case {
        const char* what;
        std::function<double()> stored;
        double expected;
    };
    start::CPipeLot pipe;
    start::CNode node;
    start::CRigidElement rigid;
    start::CNSSupport support;
    start::CNSCompensator compensator;
    start::CReducer reducer;
    start::CReducerExc eccentric;
    start::CSHCompensator lateral;
    start::CSLSupport sliding;
    start::CWeldBranch welded;
    start::CStubin stubin;
    start::CStBranch forged;
    // One kgf/cm2 is 98066.5 Pa, so 1 MPa is stored as about 10.197.
    const double kgfPerCm2PerMPa = 1e6 / 98066.5;
    const std::vector<Case> cases{
        {"pipe burial 1500 mm",
         [&] {
             pipe.SetZstart(In<kest::CMilliMetr>(1500));
             return pipe.GetZstart();
         },
         1.5},
        {"pipe diameter 0.219 m",
         [&] {
             // The diameter is kept in millimetres while the burial depth above is kept in metres,
             // so lengths of one pipe cannot be compared without converting.
             pipe.SetDiam(In<kest::CMetr>(0.219));
             return pipe.GetDiam();
         },
         219.0},
        {"pipe pressure 1 MPa",
         [&] {
             pipe.SetPress(In<kest::CMegaPascals>(1));
             return pipe.GetPress();
         },
         kgfPerCm2PerMPa},
        {"pipe test pressure 2 MPa",
         [&] {
             pipe.SetPress_t(In<kest::CMegaPascals>(2));
             return pipe.GetPress_t();
         },
         2 * kgfPerCm2PerMPa},
        {"pipe density 7850 kg/m3",
         [&] {
             // Density is stored in g/cm3, a thousandth of the number in kg/m3: 7850 becomes 7.85.
             pipe.SetDensity(In<kest::CKiloGrammPerMetrCubic>(7850));
             return pipe.GetDensity();
         },
         7.85},
        {"pipe weight 500 g",
         [&] {
             pipe.SetWeight_p(In<kest::CGramms>(500));
             return pipe.GetWeight_p();
         },
         0.5},
        {"pipe load 1 tf",
         [&] {
             pipe.SetForceX(In<kest::CTonneForce>(1));
             return pipe.GetForceX();
         },
         1000.0},
        {"pipe subsidence 250 mm",
         [&] {
             pipe.SetHsubsidencestart2(In<kest::CMilliMetr>(250));
             return pipe.GetHsubsidencestart2();
         },
         0.25},
        {"node moment 1 kgf m",
         [&] {
             node.SetMomentX(In<kest::CKilogramForceMetr>(1));
             return node.GetMomentX();
         },
         1.0},
        {"node moment 100 kgf cm",
         [&] {
             // Moments are stored in kgf m, so 100 kgf cm becomes 1 and the kgf m value of the
             // case above passes unchanged.
             node.SetMomentWY(In<kest::CKilogramForceCentiMetr>(100));
             return node.GetMomentWY();
         },
         1.0},
        {"node force 1 tf",
         [&] {
             node.SetForceZ(In<kest::CTonneForce>(1));
             return node.GetForceZ();
         },
         1000.0},
        {"rigid x 250 mm",
         [&] {
             rigid.SetX(In<kest::CMilliMetr>(250));
             return rigid.GetX();
         },
         0.25},
        {"rigid weight 0.5 t",
         [&] {
             rigid.SetWeight(In<kest::CKiloGramm>(500));
             return rigid.GetWeight();
         },
         500.0},
        {"restraint compliance 0.5 mm/kgf",
         [&] {
             support.SetFlexibility_1(In<kest::CMiliMetrPerKilogramForce>(0.5));
             return support.GetFlexibility_1();
         },
         0.5},
        {"restraint compliance 1 rad/(kgf cm)",
         [&] {
             // The type of the argument picks the conversion. The linear compliance above is
             // stored as given, in mm/kgf, while a rotational one has its radians turned into
             // degrees, so 1 becomes 180 / pi, about 57.3. Both land in the same key, and the
             // getter's number alone does not tell which was set.
             support.SetFlexibility_1(In<kest::CRadiansPerKilogramForcePerCentiMetr>(1));
             return support.GetFlexibility_1();
         },
         180 / std::numbers::pi},
        {"restraint limit 100 kgf cm",
         [&] {
             support.SetFML_2(In<kest::CKilogramForceCentiMetr>(100));
             return support.GetFML_2();
         },
         1.0},
        {"restraint limit 3 kgf",
         [&] {
             // The same key takes either a moment, stored in kgf m, or a force, stored in kgf.
             // Setting it again replaces the earlier value, here the 1 from the moment case.
             support.SetFML_2(In<kest::CKilogramForce>(3));
             return support.GetFML_2();
         },
         3.0},
        {"restraint rod 250 mm",
         [&] {
             support.SetLrod_3(In<kest::CMilliMetr>(250));
             return support.GetLrod_3();
         },
         0.25},
        {"restraint angle pi/2",
         [&] {
             support.SetAngle_4_Y(In<kest::CAngleRadian>(std::numbers::pi / 2));
             return support.GetAngle_4_Y();
         },
         90.0},
        {"restraint pre-load 1 tf",
         [&] {
             support.SetDragZ(In<kest::CTonneForce>(1));
             return support.GetDragZ();
         },
         1000.0},
        {"compensator compliance 1 rad/(kgf cm)",
         [&] {
             compensator.SetFlexibility_2(In<kest::CRadiansPerKilogramForcePerCentiMetr>(1));
             return compensator.GetFlexibility_2();
         },
         180 / std::numbers::pi},
        {"compensator compliance 0.5 mm/kgf",
         [&] {
             compensator.SetFlexibility_2(In<kest::CMiliMetrPerKilogramForce>(0.5));
             return compensator.GetFlexibility_2();
         },
         0.5},
        {"reducer length 0.5 m",
         [&] {
             reducer.SetLength(In<kest::CMetr>(0.5));
             return reducer.GetLength();
         },
         500.0},
        {"reducer weight 1 kgf in N",
         [&] {
             // One kgf is 9.80665 N, so a weight given in newtons is divided by that and stored as
             // 1.
             reducer.SetWeight(In<kest::CNewton>(9.80665));
             return reducer.GetWeight();
         },
         1.0},
        {"eccentric angle pi/2",
         [&] {
             eccentric.SetAngle(In<kest::CAngleRadian>(std::numbers::pi / 2));
             return eccentric.GetAngle();
         },
         90.0},
        {"lateral travel pi/4",
         [&] {
             lateral.SetLimitDispl(In<kest::CAngleRadian>(std::numbers::pi / 4));
             return lateral.GetLimitDispl();
         },
         45.0},
        {"lateral compliance 1 rad/(kgf cm)",
         [&] {
             lateral.SetFlexibility(In<kest::CRadiansPerKilogramForcePerCentiMetr>(1));
             return lateral.GetFlexibility();
         },
         180 / std::numbers::pi},
        {"sliding limit 2 tf",
         [&] {
             sliding.SetFLz(In<kest::CTonneForce>(2));
             return sliding.GetFLz();
         },
         2000.0},
        {"welded weight 500 g",
         [&] {
             welded.SetWeight(In<kest::CGramms>(500));
             return welded.GetWeight();
         },
         0.5},
        {"forged run 0.8 m",
         [&] {
             forged.SetWidth(In<kest::CMetr>(0.8));
             return forged.GetWidth();
         },
         800.0},
        {"stub-in angle 30.5 deg, read whole",
         [&] {
             // The getter returns the angle without its fraction, 30 for 30.5, though the key
             // keeps the full value, as the save after the loop shows. This must stay the last
             // change to stubin, since that save relies on the 30.5 left here.
             stubin.SetAngle(In<kest::CAngleDegree>(30.5));
             return double(stubin.GetAngle());
         },
         30.0},
    };
    // The tolerance is relative, because the expected values run from 0.25 to 2000. An expected
    // value of zero would leave no tolerance at all.
    for (const Case& c : cases)
        EXPECT_NEAR(c.stored(), c.expected, 1e-9 * std::fabs(c.expected)) << c.what;
    start::CStubinSect section;
    section.Init();
    // Init comes after the angle was set and does not reset it. The file gets 30.5 and not the 30
    // of the getter, and no other line, because nothing else was set.
    stubin.Init();
    section.Append(stubin);
    EXPECT_EQ(Lines(SaveBytes(L"4.70", {&section})),
              (std::vector<std::string>{"[Stub-in]", "AngleFlag=30.5"}));
}

// The listed pointers belong to the element, which callers often pass as a temporary, so the names
// are returned as copies that outlive it.
std::vector<std::wstring> ListedNames(const start::CKindElement& element) {
    std::vector<const start::CStartTag*> items;
    element.GetItems(items);
    std::vector<std::wstring> names;
    for (const start::CStartTag* key : items) names.push_back(key->GetPropName());
    return names;
}

// Listing needs neither Init nor values: newly constructed elements already list all these keys.
// The index in the failure message is the row of the table, so "kind 3" is CNSSupport.
TEST(StartSecondShare, ListingOrdersAndCounts) {
    const std::vector<std::pair<std::size_t, std::size_t>> counts{
        {ListedNames(start::CPipeLot()).size(), 49},
        {ListedNames(start::CNode()).size(), 13},
        {ListedNames(start::CRigidElement()).size(), 12},
        {ListedNames(start::CNSSupport()).size(), 57},
        {ListedNames(start::CNSCompensator()).size(), 45},
        {ListedNames(start::CNSBranch()).size(), 3},
        {ListedNames(start::CReducer()).size(), 12},
        {ListedNames(start::CReducerExc()).size(), 13},
        {ListedNames(start::CSHCompensator()).size(), 5},
        {ListedNames(start::CSLSupport()).size(), 9},
        {ListedNames(start::CStBranch()).size(), 15},
        {ListedNames(start::CWeldBranch()).size(), 18},
        {ListedNames(start::CStubin()).size(), 6},
    };
    for (std::size_t i = 0; i < counts.size(); ++i)
        EXPECT_EQ(counts[i].first, counts[i].second) << "kind " << i;
    const auto pipe = ListedNames(start::CPipeLot());
    EXPECT_EQ(pipe[0], L"№ начала узла");
    EXPECT_EQ(pipe[2], L"Имя объекта");
    // The density can be set on a pipe, but the element's own listing of 49 keys does not show it.
    EXPECT_EQ(std::count(pipe.begin(), pipe.end(), L"Плотность(кг/м3)"), 0);
    const auto node = ListedNames(start::CNode());
    EXPECT_EQ(node[1], L"Использовать имя объекта");
    EXPECT_EQ(node[2], L"Имя объекта");
    const auto support = ListedNames(start::CNSSupport());
    // In the listing, the X and Y angles stand next to each other, while a saved file groups the
    // angles by axis, as the next test checks.
    EXPECT_EQ(support[21], L"Угол связи с осью X");
    EXPECT_EQ(support[22], L"Угол связи с осью Y");
    start::CPipeLotSect section;
    section.Append(start::CPipeLot());
    std::vector<const start::CStartTag*> registered;
    section.GetItems(registered);
    // A section with a single pipe lists 50 keys, one more than the 49 the pipe lists by itself.
    EXPECT_EQ(registered.size(), 50u);
}

TEST(StartSecondShare, TheFileTakesARestraintsAnglesAxisByAxis) {
    Values v;
    const auto lines = KeyLines<start::CNSSupportSect>(FullNSSupport(v), L"4.70");
    std::vector<std::string> angles;
    for (const std::string& line : lines)
        if (line.rfind("Angle_", 0) == 0) angles.push_back(line.substr(0, 9));
    // Six restraints with three axes each make 18 angles. The X angles of all six come first, so
    // the first Y angle is at index 6.
    ASSERT_EQ(angles.size(), 18u);
    EXPECT_EQ(angles[0], "Angle_1_X");
    EXPECT_EQ(angles[1], "Angle_2_X");
    EXPECT_EQ(angles[6], "Angle_1_Y");
    EXPECT_EQ(lines[0].rfind("NodeNum=", 0), 0u);
}

TEST(StartSecondShare, SectionCopiesMovesAndRepeatedAppends) {
    Values v;
    const start::CPipeLot element = FullPipeLot(v);
    auto source = std::make_unique<start::CPipeLotSect>();
    source->Init();
    source->Append(element);
    source->Append(element);
    const auto lines = Lines(SaveBytes(L"4.82", {source.get()}));
    ASSERT_EQ(lines.size(), 101u);
    EXPECT_TRUE(std::equal(lines.begin() + 1, lines.begin() + 51, lines.begin() + 51));
    const std::string expected = SaveBytes(L"4.82", {source.get()});
    start::CPipeLotSect copy(*source);
    // Moving takes the elements but leaves the source usable: it still saves its header with
    // nothing under it. The source is then destroyed before the copy and the moved section are
    // saved, so neither may depend on it.
    start::CPipeLotSect moved(std::move(*source));
    EXPECT_EQ(SaveBytes(L"4.82", {source.get()}), "[Section]\r\n");
    source.reset();
    EXPECT_EQ(SaveBytes(L"4.82", {&copy}), expected);
    EXPECT_EQ(SaveBytes(L"4.82", {&moved}), expected);
}

TEST(StartSecondShare, NamesThatStartSpellsItsOwnWay) {
    Values v;
    const auto exc = KeyLines<start::CReducerExcSect>(FullReducerExc(v), L"4.65");
    // The space before '=' is part of what is written for an eccentric reducer, whereas the
    // concentric one below has "Material=" without it. Making the two alike would change the saved
    // bytes.
    EXPECT_EQ(exc[3].rfind("Material =", 0), 0u);
    EXPECT_EQ(exc[4].rfind("Method =", 0), 0u);
    const auto con = KeyLines<start::CReducerSect>(FullReducer(v), L"4.65");
    EXPECT_EQ(con[3].rfind("Material=", 0), 0u);
    const auto lateral = KeyLines<start::CSHCompensatorSect>(FullSHCompensator(v), L"4.60");
    // This key has a space between its words, where the other Russian keys checked here use an
    // underscore.
    EXPECT_EQ(lateral[2].rfind("Боковой ход=", 0), 0u);
    start::CNSBranchSect tees;
    tees.Init();
    tees.Append(FullNSBranch(v));
    EXPECT_EQ(Lines(SaveBytes(L"4.70", {&tees}))[0], "[NSTee]");
    start::CReducerSect reducers;
    reducers.Init();
    // Nothing was appended, so this also shows that an initialised section writes its header even
    // when it is empty.
    EXPECT_EQ(Lines(SaveBytes(L"4.60", {&reducers}))[0], "[Переход концентрический]");
}

}  // namespace
