/*
 * Checks how particular rows translate between what the grid shows and what the element stores:
 * codes behind choices, bounds, names and units. Unlike tests over fully filled elements, these
 * start from Fresh and set only the values that matter. Each then shows the element, types into
 * rows found by caption or index, applies the filler and reads the element's getters. FlagCases
 * feeds one shared test for the two-way choices, and Factor gets a unit ratio from an outside
 * program.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "controls/ValueProperties.h"
#include "converters/start/kinds/Anchors.h"
#include "converters/start/kinds/Bends.h"
#include "converters/start/kinds/NonStandard.h"
#include "converters/start/kinds/PipeSections.h"
#include "converters/start/kinds/Reducers.h"
#include "converters/start/kinds/SoilsMaterials.h"
#include "converters/start/kinds/Tees.h"
#include "converters/start/tests/fillers/KindFillers.h"
#include "converters/startui/tests/pane/GridHost.h"

namespace {

// Init has to run before use, as construction alone is not relied on here.
template <class Element>
Element Fresh() {
    Element element;
    element.Init();
    return element;
}

// The cast is unchecked, so the row must be a text or choice row built on CStringProperty.
CString Shown(CMFCPropertyGridProperty* row) {
    return static_cast<kest::controls::CStringProperty*>(row)->GetString();
}

// Likewise valid only for rows that are CDoubleProperty.
double ShownReal(CMFCPropertyGridProperty* row) {
    return static_cast<kest::controls::CDoubleProperty*>(row)->GetDouble();
}

// A two-way choice row of one kind over one code of its element.
struct FlagCase {
    const char* name;
    int kind;
    const wchar_t* caption;
    const wchar_t* zeroText;
    const wchar_t* otherText;
    // Another row, edited to make the choice row's filler apply.
    const wchar_t* otherRow;
    // Makes a new element with the code already stored, so a case can start from values the row
    // itself never writes, such as 5.
    std::function<std::unique_ptr<start::CBaseData>(int code)> make;
    std::function<int(const start::CBaseData&)> code;
};

// Binds a getter and setter pair of one class into functions over the base class. Element is named
// explicitly by the caller and must be the class that belongs to the kind.
template <class Element>
FlagCase Flag(const char* name, int kind, const wchar_t* caption, const wchar_t* zeroText,
              const wchar_t* otherText, const wchar_t* otherRow, int (Element::*get)() const,
              bool (Element::*set)(int)) {
    return {name,
            kind,
            caption,
            zeroText,
            otherText,
            otherRow,
            [set](int code) {
                auto element = std::make_unique<Element>(Fresh<Element>());
                ((*element).*set)(code);
                return element;
            },
            [get](const start::CBaseData& element) {
                // Unchecked cast: the element must come from the make function of the same case.
                return (static_cast<const Element&>(element).*get)();
            }};
}

std::vector<FlagCase> FlagCases() {
    using namespace start;
    constexpr const wchar_t* kYes = L"Да";
    constexpr const wchar_t* kNo = L"Нет";
    constexpr const wchar_t* kGlobal = L"Глобальные оси трубопровода";
    constexpr const wchar_t* kLocal = L"Локальные оси примыкающей трубы";
    constexpr const wchar_t* kForceX = L"Ограничение на силу вдоль оси X";
    // The text for code 0 comes before the text for other codes. Mind the thinning check, where 0
    // means the check is carried out, while in the yes/no rows 0 is shown as "Нет".
    return {
        Flag<CBend>("bend auto-weight", START::BEND, L"Автовес", kNo, kYes, L"Вес",
                    &CBend::GetAutoWeight, &CBend::SetAutoWeight),
        Flag<CBend>("bend making", START::BEND, L"Тип изготовления", L"отвод сварен из листа",
                    L"отвод сделан из бесшовной трубы", L"Вес", &CBend::GetMethod,
                    &CBend::SetMethod),
        Flag<CBend>("bend thinning check", START::BEND, L"Проверка на утонение",
                    L"проверку проводить", L"проверку не проводить", L"Вес",
                    &CBend::GetAllowThickness_down_use, &CBend::SetAllowThickness_down_use),
        Flag<CFixedSupport>("anchor limits", START::FIXED_SUPPORT,
                            L"Проверка ограничений нагрузок на опоры", kNo, kYes, kForceX,
                            &CFixedSupport::GetUseLimits, &CFixedSupport::SetUseLimits),
        Flag<CFixedSupport>("anchor axes", START::FIXED_SUPPORT,
                            L"В каких осях заданны ограничения", kGlobal, kLocal, kForceX,
                            &CFixedSupport::GetLocal, &CFixedSupport::SetLocal),
        Flag<CSLSupport>("sliding support limits", START::SL_SUPPORT,
                         L"Проверка ограничений нагрузок на опоры", kNo, kYes, kForceX,
                         &CSLSupport::GetUseLimits, &CSLSupport::SetUseLimits),
        Flag<CSLSupport>("sliding support axes", START::SL_SUPPORT,
                         L"В каких осях заданны ограничения", kGlobal, kLocal, kForceX,
                         &CSLSupport::GetLocal, &CSLSupport::SetLocal),
        Flag<CStBranch>("forged tee auto-weight", START::ST_BRANCH, L"Автоматический расчет веса",
                        kNo, kYes, L"Вес", &CStBranch::GetAutoCalcWeight,
                        &CStBranch::SetAutoCalcWeight),
    };
}

class ElementValuesTest : public startuitest::GridHostTest {};

TEST_F(ElementValuesTest, ChoiceRowsShowTheirCodeAndWriteZeroOrOne) {
    for (const FlagCase& c : FlagCases()) {
        // Codes 2 and 5 show the same text as 1, since the row only separates zero from the rest.
        for (const int stored : {0, 1, 2, 5}) {
            const std::string where = std::string(c.name) + " " + std::to_string(stored);
            auto element = c.make(stored);
            auto filler = Show(c.kind, *element);
            EXPECT_EQ(Shown(Row(c.caption)), CString(stored == 0 ? c.zeroText : c.otherText))
                << where;
            // The edit to another row gives Apply something to write. The untouched choice must
            // keep its exact code: a stored 5 stays 5 and is not reduced to 1.
            TypeInto(Row(c.otherRow), L"77");
            EXPECT_TRUE(filler->Apply(element.get())) << where;
            EXPECT_EQ(c.code(*element), stored) << where << ": untouched";
        }
        for (const auto& [picked, code] : {std::pair{c.zeroText, 0}, std::pair{c.otherText, 1}}) {
            // Starts on the opposite side so that the pick is a real change: 5 goes to 0, and 0
            // goes to 1.
            auto element = c.make(code == 0 ? 5 : 0);
            auto filler = Show(c.kind, *element);
            TypeInto(Row(c.caption), picked);
            EXPECT_TRUE(filler->Apply(element.get())) << c.name;
            EXPECT_EQ(c.code(*element), code) << c.name;
        }
    }
}

TEST_F(ElementValuesTest, CategoryIsAnEnumerationOfLatinLetters) {
    auto pipe = Fresh<start::CPipeLot>();
    // The code is the option's index, so 3 shows as "III" and picking "B" at index 0 stores 0.
    pipe.SetCategory(3);
    auto filler = Show(start::START::PIPE_LOT, pipe);
    CMFCPropertyGridProperty* category = Row(L"Категория трубопровода");
    EXPECT_EQ(category->FormatProperty(), CString(L"III"));
    ASSERT_EQ(category->GetOptionCount(), 5);
    const wchar_t* letters[] = {L"B", L"I", L"II", L"III", L"IV"};
    for (int i = 0; i < 5; ++i) EXPECT_STREQ(category->GetOption(i), letters[i]);
    PickOption(category, L"B");
    EXPECT_TRUE(filler->Apply(&pipe));
    EXPECT_EQ(pipe.GetCategory(), 0);

    auto odd = Fresh<start::CPipeLot>();
    // 9 lies outside the five options. Editing the diameter must not replace it with a code the
    // list knows.
    odd.SetCategory(9);
    filler = Show(start::START::PIPE_LOT, odd);
    TypeInto(Row(L"Диаметр"), L"219");
    EXPECT_TRUE(filler->Apply(&odd));
    EXPECT_EQ(odd.GetCategory(), 9);
    EXPECT_EQ(odd.GetDiam(), 219.0);
}

TEST_F(ElementValuesTest, ReliabilityRowsShareACaptionAndBindTheirOwnFactor) {
    auto pipe = Fresh<start::CPipeLot>();
    pipe.SetK1(1.1);
    pipe.SetK2(1.2);
    auto filler = Show(start::START::PIPE_LOT, pipe);
    // Both rows have the same caption, so a lookup by caption cannot tell them apart and the index
    // is used. Indexes 24 and 25 depend on the row order in the pipe section's string.
    CMFCPropertyGridProperty* first = Group()->GetSubItem(24);
    CMFCPropertyGridProperty* second = Group()->GetSubItem(25);
    EXPECT_STREQ(first->GetName(), L"Коэффициент надежности");
    EXPECT_STREQ(second->GetName(), L"Коэффициент надежности");
    // Typing into the second row and checking both factors shows that the rows are not bound to
    // the same key.
    TypeInto(second, L"1,5");
    EXPECT_TRUE(filler->Apply(&pipe));
    EXPECT_EQ(pipe.GetK1(), 1.1);
    EXPECT_EQ(pipe.GetK2(), 1.5);
}

TEST_F(ElementValuesTest, RangedRowsTakeOnlyValuesWithinTheirBounds) {
    struct Case {
        int kind;
        const wchar_t* caption;
        const wchar_t* typed;
        // When taken is false, value is ignored and the figure shown before typing is expected
        // instead.
        bool taken;
        double value;
    };
    const wchar_t* kBendWeld = L"Коэффициент прочности сварного соединения на изгиб";
    const wchar_t* kAverage = L"Коэффициент усреднения";
    const wchar_t* kFriction = L"Коэффициент трения";
    // The cases sit on and just outside the limits: bend weld strength takes 0.6 to 1 and friction
    // takes 0.05 to 0.4, with both ends included.
    const Case cases[] = {
        {start::START::PIPE_LOT, kBendWeld, L"0,5", false, 0},
        {start::START::PIPE_LOT, kBendWeld, L"0,6", true, 0.6},
        {start::START::PIPE_LOT, kBendWeld, L"1", true, 1},
        {start::START::PIPE_LOT, kBendWeld, L"1,01", false, 0},
        {start::START::PIPE_LOT, kAverage, L"0", true, 0},
        {start::START::PIPE_LOT, kAverage, L"1,2", false, 0},
        {start::START::SL_SUPPORT, kFriction, L"0,04", false, 0},
        {start::START::SL_SUPPORT, kFriction, L"0,05", true, 0.05},
        {start::START::SL_SUPPORT, kFriction, L"0,4", true, 0.4},
        {start::START::SL_SUPPORT, kFriction, L"0,5", false, 0},
    };
    for (const Case& c : cases) {
        auto pipe = Fresh<start::CPipeLot>();
        pipe.SetKweldt(0.8);
        pipe.SetKaver(0.5);
        auto support = Fresh<start::CSLSupport>();
        // 0.7 is above the 0.4 the friction row accepts, so a refused entry must also leave a
        // stored value that is itself out of range.
        support.SetKfric(0.7);
        // The cast gives both branches a common base type, so the reference binds to the original
        // object and not to a copy.
        start::CBaseData& element =
            c.kind == start::START::PIPE_LOT ? static_cast<start::CBaseData&>(pipe) : support;
        auto filler = Show(c.kind, element);
        const double before = ShownReal(Row(c.caption));
        TypeInto(Row(c.caption), c.typed);
        EXPECT_TRUE(filler->Apply(&element));
        // The captions are compared by pointer, which works because the table reuses these same
        // constants. A case with its own literal might not compare equal.
        const double after = c.kind == start::START::PIPE_LOT
                                 ? (c.caption == kBendWeld ? pipe.GetKweldt() : pipe.GetKaver())
                                 : support.GetKfric();
        EXPECT_EQ(after, c.taken ? c.value : before) << c.typed;
    }
}

TEST_F(ElementValuesTest, TheSoilNameIsChosenFromTheFiveNames) {
    auto soil = Fresh<start::CGround>();
    auto filler = Show(start::START::GROUND, soil);
    // A soil with no name set shows empty text rather than the first option.
    EXPECT_EQ(Shown(Row(L"Наименование")), CString());
    ASSERT_EQ(Row(L"Наименование")->GetOptionCount(), 5);
    EXPECT_FALSE(Row(L"Наименование")->IsAllowEdit());
    // The row takes no free text, but typing the exact text of an option selects it. Here "торф"
    // stores 3.
    TypeInto(Row(L"Наименование"), L"торф");
    EXPECT_TRUE(filler->Apply(&soil));
    EXPECT_EQ(soil.GetName(), 3);
    soil.SetName(2);
    // The grid keeps what it was filled with, so the element is shown again after the setter call.
    filler = Show(start::START::GROUND, soil);
    EXPECT_EQ(Shown(Row(L"Наименование")), CString(L"суглинки"));
}

TEST_F(ElementValuesTest, TheNodeShowsTheNameInUse) {
    auto node = Fresh<start::CNode>();
    node.SetSnode(L"12");
    node.SetShortName(L"Н-1");
    // The flag picks which of the two stored names appears: 1 shows the short name "Н-1", 0 shows
    // "12".
    for (const auto& [use, shown] : {std::pair{1, L"Н-1"}, std::pair{0, L"12"}}) {
        node.SetShortNameUse(use);
        auto filler = Show(start::START::NODE, node);
        CMFCPropertyGridProperty* row = Row(L"Используемое имя узла");
        EXPECT_EQ(Shown(row), CString(shown));
        EXPECT_FALSE(row->IsAllowEdit());
    }
}

// GNU units' factor from one unit to another.
double Factor(const char* from, const char* to) {
    // The arguments go into a shell command inside single quotes, so they must not contain a
    // single quote themselves. The quotes keep the shell from expanding the asterisk in "kgf*m".
    const std::string command = std::string("units -t '") + from + "' '" + to + "'";
    // The stream is closed with pclose when the pointer goes out of scope, and a null stream is
    // not passed to it.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    double factor = 0;
    if (pipe == nullptr || std::fscanf(pipe.get(), "%lf", &factor) != 1) ADD_FAILURE() << command;
    return factor;
}

TEST_F(ElementValuesTest, TheRestraintTakesItsTypedValuesInTheUnitsShown) {
    using starttest::In;
    auto restraint = Fresh<start::CNSSupport>();
    restraint.SetDragX(In<kest::CKilogramForce>(250));
    // Bond type 0 has its load limit shown in kilogram-force, so 40 is read back as 40. The next
    // test covers type 1.
    restraint.SetTypeALBond_1(0);
    auto filler = Show(start::START::NS_SUPPORT, restraint);
    EXPECT_EQ(ShownReal(Row(L"Затяг X")), 250.0);
    EXPECT_EQ(Row(L"Затяг X")->FormatProperty(), CString(L"250.00"));
    TypeInto(Row(L"Затяг Y"), L"300");
    TypeInto(Row(L"Угол связи с осью Y"), L"30");
    TypeInto(Row(L"Податливость"), L"0,5");
    TypeInto(Row(L"Ограничение по нагрузке на связь"), L"40");
    TypeInto(Row(L"Длина тяги"), L"1,25");
    EXPECT_TRUE(filler->Apply(&restraint));
    EXPECT_EQ(restraint.GetDragX(), 250.0);
    EXPECT_EQ(restraint.GetDragY(), 300.0);
    // The tolerances leave room for rounding where a value passes through a conversion.
    EXPECT_NEAR(restraint.GetAngle_1_Y(), 30.0, 1e-9);
    EXPECT_NEAR(restraint.GetFlexibility_1(), 0.5, 1e-12);
    EXPECT_NEAR(restraint.GetFML_1(), 40.0, 1e-9);
    EXPECT_NEAR(restraint.GetLrod_1(), 1.25, 1e-12);
    // This field was neither set nor typed, so -1 is what the row shows for a new element.
    EXPECT_EQ(Row(L"Оборудование")->FormatProperty(), CString(L"-1"));
}

TEST_F(ElementValuesTest, AnAngularBondShowsItsLoadLimitInKilogramForceCentimetres) {
    using starttest::In;
    const double perMetre = Factor("kgf*m", "kgf*cm");
    auto restraint = Fresh<start::CNSSupport>();
    // The type is set before Show because the unit of the limit row depends on it.
    restraint.SetTypeALBond_1(1);
    restraint.SetFML_1(In<kest::CKilogramForceMetr>(2.5));
    auto filler = Show(start::START::NS_SUPPORT, restraint);
    CMFCPropertyGridProperty* limit = Row(L"Ограничение по нагрузке на связь");
    // With 100 kgf·cm in one kgf·m, a stored 2.5 appears as 250. The typed 300 then has to be
    // stored as 3.
    EXPECT_NEAR(ShownReal(limit), 2.5 * perMetre, 1e-9);
    TypeInto(limit, L"300");
    TypeInto(Row(L"Податливость"), L"0,5");
    EXPECT_TRUE(filler->Apply(&restraint));
    EXPECT_NEAR(restraint.GetFML_1(), 300 / perMetre, 1e-12);
    // Degrees per kgf·cm as the row shows them.
    EXPECT_NEAR(restraint.GetFlexibility_1(), 0.5, 1e-12);
}

TEST_F(ElementValuesTest, TheCompensatorBondAnglesAreDegrees) {
    auto compensator = Fresh<start::CNSCompensator>();
    auto filler = Show(start::START::NS_COMPENSATOR, compensator);
    TypeInto(Row(L"Угол связи с осью Z"), L"45");
    // The type is typed after the angle and written by the same Apply, and the angle must still
    // come back as 45 degrees.
    TypeInto(Row(L"Тип связи"), L"1");
    EXPECT_TRUE(filler->Apply(&compensator));
    EXPECT_NEAR(compensator.GetAngle_1_Z(), 45.0, 1e-9);
    EXPECT_EQ(compensator.GetTypeALBond_1(), 1);
}

}  // namespace
