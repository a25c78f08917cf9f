/*
 * Generates the key tables of non-standard restraints, compensators and tees, building the
 * repeated rows in loops over bond numbers. SupportRows and CompensatorRows lay the rows out in
 * families of six, or three for friction and rods, and both put the angles at rows 19 to 36 and
 * the compliances at 37 to 42, as CBondedElement requires. Separate functions then give the order
 * of the keys, as lists of row numbers mixed with the base keys, so the order can change without
 * moving a row. The Kind() functions join rows and orders into one static table per class.
 */
#include "converters/start/kinds/NonStandard.h"

#include "converters/start/kinds/CommonKeys.h"

namespace start {

namespace {

// Bond numbers run from 1 to 6 everywhere, as they appear in the key names, while axes count from
// 0.
constexpr int kBonds = 6;
constexpr const wchar_t* kAxes[] = {L"X", L"Y", L"Z"};

std::wstring Number(int bond) { return std::to_wstring(bond); }

// The eighteen angle rows, bond by bond, each axis with its own texts.
void AddAngles(std::vector<KeyRow>& rows, bool numberedTexts) {
    // Bonds form the outer loop and axes the inner one; AngleRow relies on this nesting.
    for (int bond = 1; bond <= kBonds; ++bond) {
        for (const wchar_t* axis : kAxes) {
            // Only the caption depends on the flag: bond 2 and axis Y give "Угол связи 2 с осью Y"
            // or "Угол связи с осью Y". Without numbers the captions repeat for all six bonds, so
            // a caption can't identify a row.
            const std::wstring prop = (numberedTexts ? L"Угол связи " + Number(bond) + L" с осью "
                                                     : std::wstring(L"Угол связи с осью ")) +
                                      axis;
            // Gives "_2_Y" for bond 2 and axis Y, hence the keys "Угол_связи_2_Y" and "Angle_2_Y",
            // the same for restraints and compensators.
            const std::wstring name = L"_" + Number(bond) + L"_" + axis;
            rows.push_back({prop,
                            prop + L" (°)",
                            {{L"4.60", L"Угол_связи" + name}, {L"4.65", L"Angle" + name}}});
        }
    }
}

// The row of `bond` in the family of six that starts at row `first`.
int Row(int first, int bond) { return first + bond - 1; }

// Holds for both tables, since each has 19 rows ahead of its angles. Bond 2 with axis Y gives 19 +
// 3 * 1 + 1 = 23, the row of Angle_2_Y in CBondedElement.
constexpr int kFirstAngle = 19;
int AngleRow(int bond, int axis) { return kFirstAngle + 3 * (bond - 1) + axis; }

// Seven single rows come first (0 to 6), then the families in a fixed sequence, for 55 rows in
// total. The lambda runs once, on the first call. Reordering the loops would leave the accessors
// of CNSSupport pointing at the wrong rows.
const std::vector<KeyRow>& SupportRows() {
    static const std::vector<KeyRow> rows = [] {
        std::vector<KeyRow> r{
            NodeRow(),
            {L"Учитывать зазоры", L"0 - не учитывать 1 - учитывать", {{L"4.65", L"GapsFlag"}}},
            {L"Затяг X",
             L"Затяг нестандартного крепления вне трубопровода вдоль оси Х (кгс)",
             {{L"4.65", L"PreCompX"}}},
            {L"Затяг Y",
             L"Затяг нестандартного крепления вне трубопровода вдоль оси Y (кгс)",
             {{L"4.65", L"PreCompY"}}},
            {L"Затяг Z",
             L"Затяг нестандартного крепления вне трубопровода вдоль оси Z (кгс)",
             {{L"4.65", L"PreCompZ"}}},
            {L"Состояние при испытании", L"", {{L"4.65", L"Test"}}},
            {L"Проверка ограничений нагрузок",
             L"Проверка ограничений нагрузок на опоры",
             {{L"4.65", L"LimitsFlag"}}},
        };
        // Rows 7 to 12. At 4.65 the name "RestraintType1" means the bond kind here, while the
        // compensator table uses the same name for its linear or angular type.
        for (int bond = 1; bond <= kBonds; ++bond)
            r.push_back({L"Вид связи" + Number(bond),
                         L"Вид связи" + Number(bond) + L" (упругая, жесткая одно- двух- стороняя)",
                         {{L"4.60", L"Вид_связи_" + Number(bond)},
                          {L"4.65", L"RestraintType" + Number(bond)}}});
        // Rows 13 to 18, linear or angular; this choice decides how the compliance and load limit
        // of the same bond are read.
        for (int bond = 1; bond <= kBonds; ++bond)
            r.push_back({L"Тип связи " + Number(bond),
                         L"Тип связи (угловая или линейная)",
                         {{L"4.60", L"Тип_связи_" + Number(bond)},
                          {L"4.65", L"RestrDirection" + Number(bond)}}});
        AddAngles(r, false);
        for (int bond = 1; bond <= kBonds; ++bond)
            r.push_back({L"Податливость",
                         L"Податливость (мм/кгс - для линейной или гр/кгс/см - для угловой) "
                         L"упругой связи",
                         {{L"4.60", L"Податливость_" + Number(bond)},
                          {L"4.65", L"Flexibility_" + Number(bond)}}});
        for (int bond = 1; bond <= kBonds; ++bond)
            r.push_back({L"Ограничение по нагрузке на связь",
                         L"Ограничение по нагрузке на связь(кгс - для линейной или кгс*см - для "
                         L"угловой) упрогой связи",
                         {{L"4.65", L"LoadLimit_" + Number(bond)}}});
        // Friction and the rod lengths below exist for bonds 1 to 3 only, which gives rows 49 to
        // 51 and 52 to 54.
        for (int bond = 1; bond <= 3; ++bond)
            r.push_back(
                {L"Коэффициент трения",
                 L"Коэффициент трения для фрикционной связи",
                 {{L"4.60", L"К_трения_" + Number(bond)}, {L"4.65", L"KFric_" + Number(bond)}}});
        for (int bond = 1; bond <= 3; ++bond)
            r.push_back({L"Длина тяги",
                         L"Длина тяги для линейной связи (м)",
                         {{L"4.60", L"Длина_тяги_" + Number(bond)},
                          {L"4.65", L"RodLength_" + Number(bond)}}});
        return r;
    }();
    return rows;
}

// The file takes the angles axis by axis; the grid lists them bond by bond.
KeyOrder SupportWriteOrder() {
    // Supplies the node, the base keys and the rows below 19; the loops then add the angles by
    // axis: 19, 22, 25, 28, 31, 34 for X, then 20, 23 and so on for Y, and 21 to 36 for Z.
    KeyOrder order = BaseKeysAfter(1, kFirstAngle);
    for (int axis = 0; axis < 3; ++axis)
        for (int bond = 1; bond <= kBonds; ++bond) order.push_back(AngleRow(bond, axis));
    // AngleRow(6, 2) + 1 is 37, the first compliance. The bound 55 is the row count of SupportRows
    // and has to change with it, as does NodeFirst(55) in CNSSupport::Kind().
    for (int row = AngleRow(kBonds, 2) + 1; row < 55; ++row) order.push_back(row);
    return order;
}

// Gives 43 rows: the node, three families at 1, 7 and 13, the angles and the compliances. Key
// names differ slightly from the restraint's, such as "Flexibility1" against "Flexibility_1", so
// these rows can't be swapped between tables.
const std::vector<KeyRow>& CompensatorRows() {
    static const std::vector<KeyRow> rows = [] {
        std::vector<KeyRow> r{
            NodeRow(),
        };
        for (int bond = 1; bond <= kBonds; ++bond)
            r.push_back({L"Тип связи " + Number(bond),
                         L"Тип связи " + Number(bond) + L"(угловая или линейная)",
                         {{L"4.60", L"Тип_связи_" + Number(bond)},
                          {L"4.65", L"RestraintType" + Number(bond)}}});
        for (int bond = 1; bond <= kBonds; ++bond)
            r.push_back(
                {L"Флаг локальной оси " + Number(bond),
                 L"",
                 {{L"4.60", L"Локальные_" + Number(bond)}, {L"4.65", L"Local_" + Number(bond)}}});
        for (int bond = 1; bond <= kBonds; ++bond)
            r.push_back(
                {L"Направление связи " + Number(bond),
                 L"",
                 {{L"4.60", L"Лок_ось_" + Number(bond)}, {L"4.65", L"LocalAxis_" + Number(bond)}}});
        AddAngles(r, true);
        for (int bond = 1; bond <= kBonds; ++bond)
            r.push_back({L"Податливость " + Number(bond),
                         L"Податливость " + Number(bond) +
                             L"(мм/кгс - для линейной или гр/кгс/см - для угловой) упругой связи",
                         {{L"4.60", L"Податливость_связи_" + Number(bond)},
                          {L"4.65", L"Flexibility" + Number(bond)}}});
        return r;
    }();
    return rows;
}

// Bond by bond: type, local-axis flag, direction, the three angles, compliance.
KeyOrder CompensatorOrder() {
    KeyOrder order{0, kShortNameKey, kShortNameUseKey};
    for (int bond = 1; bond <= kBonds; ++bond) {
        // Picks one row from each family, so bond 1 yields 1, 7, 13, 19, 20, 21, 37 and bond 6
        // yields 6, 12, 18, 34, 35, 36, 42. Six groups of seven plus the node cover all 43 rows
        // once.
        order.insert(order.end(), {Row(1, bond), Row(7, bond), Row(13, bond), AngleRow(bond, 0),
                                   AngleRow(bond, 1), AngleRow(bond, 2), Row(37, bond)});
    }
    return order;
}

}  // namespace

CNSSupport::CNSSupport() : CBondedElement(Kind()) {}
CNSCompensator::CNSCompensator() : CBondedElement(Kind()) {}
CNSBranch::CNSBranch() : CKindElement(Kind()) {}

// Takes two orders: the file's, with the angles by axis, then the grid's, with the rows as they
// are numbered.
const KindTable& CNSSupport::Kind() {
    static const KindTable kind(
        START::NS_SUPPORT,
        {{L"4.60", L"Нестандартное_крепление"}, {L"4.65", L"NSSupport"}, {L"4.70", L"NSRestraint"}},
        SupportRows(), SupportWriteOrder(), NodeFirst(55));
    return kind;
}

// Passes a single order, grouped by bond, so there is no separate one for the grid as in
// CNSSupport.
const KindTable& CNSCompensator::Kind() {
    static const KindTable kind(START::NS_COMPENSATOR,
                                {{L"4.60", L"Нестандартный_компенсатор"},
                                 {L"4.65", L"NSCompensator"},
                                 {L"4.70", L"NSExpJoint"}},
                                CompensatorRows(), CompensatorOrder());
    return kind;
}

const KindTable& CNSBranch::Kind() {
    static const KindTable kind(START::NS_BRANCH,
                                {{L"4.60", L"Нестандартный_тройник"}, {L"4.65", L"NSTee"}},
                                {NodeRow()}, NodeFirst(1));
    return kind;
}

}  // namespace start
