/*
 * Builds the key tables for bends, curved pipes and elastically bent pipes, and hands each
 * constructor the table of its own class. A row pairs a caption and a longer text, which may be
 * empty, with key names by START version: a bend's node is "№узла" at 4.60, "SNode" at 4.65 and
 * "NodeNum" at 4.70. The header's accessors find a row by number alone, so the row order here must
 * follow the enums there. CCurvePipe and CCurvePipe2 get the same rows from CCurvedRun::MakeKind,
 * while CBend has its own set.
 */
#include "converters/start/kinds/Bends.h"

namespace start {

// Kind() is static, so calling it before the base class is constructed is valid; a non-static
// member could not be used here.
CBend::CBend() : TWallAllowances<8, 12>(Kind()) {}
CCurvePipe::CCurvePipe() : CCurvedRun(Kind()) {}
CCurvePipe2::CCurvePipe2() : CCurvedRun(Kind()) {}

// The 19 rows stand in the order of CBend::Row, from kSNode = 0 to kPlacement = 18, and both order
// calls take that count. The first order puts rows 0 and 1 ahead of the base keys, the second only
// row 0. Adding a row means changing the enum and both counts; if it lands at or before row 12,
// the TWallAllowances arguments move too.
const KindTable& CBend::Kind() {
    // Writes the node and the bend type before the base keys, lists the base keys after the node.
    static const KindTable kind(
        START::BEND, {{L"4.60", L"Отвод"}, {L"4.65", L"Bend"}, {L"4.70", L"Elbow"}},
        {
            {L"№ узла",
             L"Номер узла в котором находится отвод",
             {{L"4.60", L"№узла"}, {L"4.65", L"SNode"}, {L"4.70", L"NodeNum"}}},
            {L"Тип отвода",
             L"",
             {{L"4.60", L"Тип"}, {L"4.65", L"TypeBend"}, {L"4.70", L"ElbowType"}}},
            {L"Радиус изгиба", L"Радиус изгиба (мм)", {{L"4.60", L"Радиус"}, {L"4.65", L"Radius"}}},
            {L"Вес", L"Вес (кг)", {{L"4.60", L"Вес"}, {L"4.65", L"Weight"}}},
            {L"Автовес",
             L"Расчитывать вес автоматически (0 - нет, 1 - да)",
             {{L"4.60", L"Автовес"}, {L"4.65", L"AutoCalcWeight"}}},
            {L"Материал",
             L"Материал (марка стали)",
             {{L"4.60", L"Материал"}, {L"4.65", L"Material"}}},
            {L"Тип изготовления",
             L"Тип изготовления для СА 03-003-07",
             {{L"4.60", L"Тип_изготовления"}, {L"4.65", L"Method"}}},
            {L"Толщина стенки",
             L"Толщина стенки номинальная (мм)",
             {{L"4.60", L"Толщина_ном"}, {L"4.65", L"Thickness_nom"}, {L"4.70", L"NomThickness"}}},
            {L"Утонение толщины стенки",
             L"Технологическое утонение толщины стенки (мм)",
             {{L"4.62", L"Прибавка"}, {L"4.65", L"AllowThickness"}}},
            {L"Утонение толщины стенки на внешней стороне",
             L"Технологическое утонение толщины стенки на внешней стороне (мм)",
             {{L"4.62", L"Прибавка_up"}, {L"4.65", L"AllowThicknessExternal"}}},
            {L"Утонение толщины стенки на внутренней стороне",
             L"Технологическое утонение толщины стенки на внутренней стороне (мм)",
             {{L"4.62", L"Прибавка_down"}, {L"4.65", L"AllowThicknessInternal"}}},
            {L"Проверка на утонение",
             L"Проверка на технологическое утонение толщины стенки на внутренней стороне",
             {{L"4.62", L"Прибавка_down_use"}, {L"4.65", L"FlagThicknessInternal"}}},
            {L"Прибавка на коррозию",
             L"Прибавка на коррозию к толщине стенки",
             {{L"4.60", L"Прибавка_кор"}, {L"4.65", L"AllowThicknessCor"}}},
            {L"Коэффициент овализации", L"", {{L"4.60", L"К_овал"}, {L"4.65", L"Koval"}}},
            {L"Коэффициент прочности сварного соединения на давление",
             L"",
             {{L"4.60", L"К_давление"}, {L"4.65", L"KWeldP"}}},
            {L"Коффициент надежности для СНИП 2.05.06-85",
             L"",
             {{L"4.60", L"К_надежн_К1"}, {L"4.60", L"K1"}}},
            {L"Количество фланцев", L"", {{L"4.60", L"Фланцы"}, {L"4.65", L"NumFlange"}}},
            {L"Количество скосов",
             L"Количество скосов у секторного отвода",
             {{L"4.60", L"Скосы"}, {L"4.65", L"NumSections"}}},
            {L"Расположение шва",
             L"Расположение шва в штампосварном отводе",
             {{L"4.60", L"Шов"}, {L"4.65", L"SeamLocation"}}},
        },
        BaseKeysAfter(2, 19), NodeFirst(19));
    return kind;
}

// Returns the table by value, so each caller keeps a separate one in its own static. The ten rows
// follow CCurvedRun::Row, with the allowances at 4 and 5 as the TWallAllowances<4, 5> base
// requires. A row added here reaches both kinds at once and needs a new enum entry and
// NodeFirst(11).
KindTable CCurvedRun::MakeKind(START::TYPE type, const VersionTexts& sectionNames) {
    return KindTable(
        type, sectionNames,
        {
            {L"№ узла",
             L"Номер узла",
             {{L"4.60", L"№узла"}, {L"4.65", L"SNode"}, {L"4.70", L"NodeNum"}}},
            {L"Радиус изгиба", L"Радиус изгиба (мм)", {{L"4.60", L"Радиус"}, {L"4.65", L"Radius"}}},
            {L"Материал", L"", {{L"4.60", L"Материал"}, {L"4.65", L"Material"}}},
            {L"Толщина стенки",
             L"Толщина стенки (мм)",
             {{L"4.60", L"Толщина_ном"}, {L"4.65", L"Thickness_nom"}, {L"4.70", L"NomThickness"}}},
            {L"Утонение стенки",
             L"Технологическое утонение толщины стенки (мм)",
             {{L"4.60", L"Прибавка"}, {L"4.65", L"AllowThickness"}}},
            {L"Прибавка на коррозию",
             L"Прибавка на коррозию к толщине стенки (мм)",
             {{L"4.60", L"Прибавка_кор"}, {L"4.65", L"AllowThicknessCor"}}},
            {L"Вес погонного метра трубы",
             L"Вес погонного метра трубы (кг/м)",
             {{L"4.60", L"Вес_трубы"}, {L"4.65", L"Weight_p"}, {L"4.70", L"WeightP"}}},
            {L"Вес погонного метра изоляции",
             L"Вес погонного метра изоляции (кг/м)",
             {{L"4.60", L"Вес_изоляции"}, {L"4.65", L"Weight_i"}, {L"4.70", L"WeightI"}}},
            {L"Вес погонного метра продукта",
             L"Вес погонного метра продукта (кг/м)",
             {{L"4.60", L"Вес_продукта"}, {L"4.65", L"Weight_pr"}, {L"4.70", L"WeightF"}}},
            {L"Плотность(кг/м3)", L"", {{L"4.60", L"Плотность"}, {L"4.65", L"Density"}}},
        },
        NodeFirst(10));
}

// The table is built on the first call and shared by later ones, so even an element created during
// static initialisation finds it ready.
const KindTable& CCurvePipe::Kind() {
    static const KindTable kind = MakeKind(
        START::CURVE_PIPE,
        {{L"4.60", L"Изогнутый_участок"}, {L"4.65", L"CurvePipe"}, {L"4.70", L"CurvedPipe"}});
    return kind;
}

// Differs from CCurvePipe::Kind() only in the type and the section names; the rows are equal but
// held in a second table.
const KindTable& CCurvePipe2::Kind() {
    static const KindTable kind =
        MakeKind(START::CURVE_PIPE2, {{L"4.60", L"Упруго-изогнутый_участок"},
                                      {L"4.65", L"CurvePipe2"},
                                      {L"4.70", L"Elastic bend"}});
    return kind;
}

}  // namespace start
