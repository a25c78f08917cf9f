/*
 * Builds the key tables of the forged, welded and stub-in tees. Each table lists its rows in the
 * order of the Row enum of its class, and the accessors find a key by that position alone. Rows
 * that mean the same in two kinds come from the small functions at the top, so their captions and
 * key names cannot drift apart. A table is built when Kind is first called, normally by the first
 * constructor, and lives until the program ends.
 */
#include "converters/start/kinds/Tees.h"

#include "converters/start/kinds/CommonKeys.h"

namespace start {

namespace {

// Used by the forged and the welded tee, at row 5 in one and row 6 in the other; those places are
// also the last template argument of their TWallThickness bases.
KeyRow CorrosionRow() {
    return {L"Прибавка на коррозию",
            L"Прибавка на коррозию к толщине стенки (мм)",
            {{L"4.60", L"Прибавка_кор"}, {L"4.65", L"AllowThicknessCor"}}};
}

// The length of the run, in mm. The header reaches it through the accessors named Width, at row 11
// of the forged tee and row 14 of the welded one.
KeyRow RunLengthRow() {
    return {
        L"Длина магистрали тройника", L"Длина магистрали тройника (мм)", {{L"4.65", L"Length"}}};
}

// Shared by the welded tee (row 13) and the stub-in (row 3). The forged tee has no such key.
KeyRow AngleFlagRow() {
    return {L"Проверка перпендикулярности",
            L"Параметр проверки перпендикулярности ответвления и магистрали",
            {{L"4.65", L"AngleFlag"}}};
}

}  // namespace

// The three numbers repeat the base named in the header and are the rows of the nominal thickness,
// the allowance and the corrosion allowance. If they differ from the header's, the initializer
// names no base and the code does not compile.
CStBranch::CStBranch() : TWallThickness<3, 4, 5>(Kind()) {}
CWeldBranch::CWeldBranch() : TWallThickness<4, 5, 6>(Kind()) {}
CStubin::CStubin() : CKindElement(Kind()) {}

const KindTable& CStBranch::Kind() {
    // Thirteen rows, 0 to 12, and 13 given to NodeFirst. The compiler does not compare this list
    // with the enum: a row put in after the material, say, would make every later accessor work on
    // its neighbour's key, and the header's static_assert would not notice, as it sees only the
    // enumerators.
    static const KindTable kind(
        START::ST_BRANCH, {{L"4.60", L"Тройник_штампосварной"}, {L"4.65", L"ForgedTee"}},
        {
            NodeRow(),
            {L"Вес", L"", {{L"4.60", L"Вес"}, {L"4.65", L"Weight"}}},
            {L"Материал", L"", {{L"4.60", L"Материал"}, {L"4.65", L"Material"}}},
            {L"Толщина стенки магистрали",
             L"Толщина стенки магистрали номинальная (мм)",
             {{L"4.60", L"Толщина_маг_ном"}, {L"4.65", L"NomThickness"}}},
            {L"Утонение толщины стенки магистрали",
             L"Технологическое утонение толщины стенки магистрали (мм)",
             {{L"4.60", L"Прибавка_маг"}, {L"4.65", L"AllowThickness"}}},
            CorrosionRow(),
            {L"Высота горловин",
             L"Высота горловины (мм)",
             {{L"4.60", L"Высота_горл"}, {L"4.65", L"NeckHeight"}}},
            {L"Толщина горловины",
             L"Толщина горловины (мм)",
             {{L"4.60", L"Толщина_горл"}, {L"4.65", L"NeckThickness"}}},
            {L"Утонение толщины стенки горловины",
             L"Технологическое утонение толщины стенки горловины (мм)",
             {{L"4.60", L"Прибавка_горл"}, {L"4.65", L"NeckAllowThickness"}}},
            {L"Радиус горловины",
             L"Радиус горловины (мм)",
             {{L"4.60", L"Радиус_горл"}, {L"4.65", L"Radius"}}},
            {L"Коэффициент прочности сварного соединения",
             L"Коэффициент прочности сварного соединения тройника",
             {{L"4.60", L"К_давление"}, {L"4.65", L"KWeldP"}}},
            RunLengthRow(),
            {L"Автоматический расчет веса",
             L"Автоматический расчет веса тройника",
             {{L"4.65", L"AutoCalcWeight"}}},
        },
        NodeFirst(13));
    return kind;
}

const KindTable& CWeldBranch::Kind() {
    // Sixteen rows. The manufacturing method at row 3 is what moves the three wall-thickness rows
    // to 4, 5 and 6, one further than in the forged tee. Rows 7 to 9 describe the branch and rows
    // 10 and 11 the pad.
    static const KindTable kind(
        START::WELD_BRANCH, {{L"4.60", L"Тройник_сварной"}, {L"4.65", L"WeldedTee"}},
        {
            NodeRow(),
            {L"Вес", L"Вес (кг)", {{L"4.60", L"Вес"}, {L"4.65", L"Weight"}}},
            {L"Материал", L"", {{L"4.60", L"Материал"}, {L"4.65", L"Material"}}},
            {L"Метод изготовления магистрали",
             L"",
             {{L"4.60", L"Тип_изготовления"}, {L"4.65", L"Method"}}},
            {L"Толщина стенки",
             L"Толщина стенки номинальная (мм)",
             {{L"4.60", L"Толщина_маг_ном"}, {L"4.65", L"NomThickness"}}},
            {L"Утонение толщины стенки",
             L"Технологическое утонение толщины стенки магистрали (мм)",
             {{L"4.60", L"Прибавка_маг"}, {L"4.65", L"AllowThickness"}}},
            CorrosionRow(),
            {L"Толщина стенки ответвления",
             L"Толщина стенки ответвления номинальная (мм)",
             {{L"4.60", L"Толщина_штуц_ном"}, {L"4.65", L"BrNomThickness"}}},
            {L"Толщина стенки номинальная",
             L"Толщина стенки номинальная (мм)",
             {{L"4.60", L"Прибавка_штуц"}, {L"4.65", L"BrAllowThickness"}}},
            {L"Высота ответвления", L"", {{L"4.60", L"Высота_штуц"}, {L"4.65", L"BrHeight"}}},
            {L"Толщина стенки",
             L"Толщина стенки (мм)",
             {{L"4.60", L"Толщина_накл"}, {L"4.65", L"PaddingThickness"}}},
            {L"Ширина стенки",
             L"Ширина стенки (мм)",
             {{L"4.60", L"Ширина_накл"}, {L"4.65", L"PaddingWidth"}}},
            {L"Коэффициент прочности сварного соединения",
             L"Коэффициент прочности сварного соединения тройника на давление",
             {{L"4.60", L"К_давление"}, {L"4.65", L"KWeldP"}}},
            AngleFlagRow(),
            RunLengthRow(),
            {L"Автоматический расчет веса тройника", L"", {{L"4.65", L"AutoCalcWeight"}}},
        },
        NodeFirst(16));
    return kind;
}

const KindTable& CStubin::Kind() {
    // The two pad rows use the same key names as the welded tee's, but sit at rows 1 and 2, so the
    // row numbers of one class cannot be used with the other.
    static const KindTable kind(START::STUBIN,
                                {{L"4.60", L"Врезка"}, {L"4.65", L"Stubin"}, {L"4.70", L"Stub-in"}},
                                {
                                    NodeRow(),
                                    {L"Толщина накладки",
                                     L"Толщина накладки (мм)",
                                     {{L"4.60", L"Толщина_накл"}, {L"4.65", L"PaddingThickness"}}},
                                    {L"Ширина накладки",
                                     L"Ширина накладки (мм)",
                                     {{L"4.60", L"Ширина_накл"}, {L"4.65", L"PaddingWidth"}}},
                                    AngleFlagRow(),
                                },
                                NodeFirst(4));
    return kind;
}

}  // namespace start
