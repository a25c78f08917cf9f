/*
 * Defines the property grid tables of six element kinds and binds each table to its filler. An
 * entry ties the row texts to the getter and setter of one value, and the maker chosen for it
 * decides how the base filler shows that value and takes it back. The tables are constants built
 * during static initialisation and the fillers only refer to them, so no filler may fill a group
 * before that initialisation is over.
 */
#include "converters/startui/elements/BendFillers.h"

#include "converters/startui/elements/RowTexts.h"

namespace start {

namespace {

// The lambda runs on the spot, so the table can be const and still use the short aliases inside
// its initialiser. A maker accepts only accessors of its own type: the bend's radius and weight
// are doubles, the flange and chamfer counts are ints. Using the wrong maker fails to compile and
// never rounds a value silently.
const ElementRows<CBend> kBendRows = [] {
    using R = RowsOf<CBend>;
    using E = CBend;
    // The last argument of a flag names the text for code 0, wherever it stands in the pair. The
    // automatic weight lists kYes first but gives kNo for 0, so code 1 shows kYes; the
    // manufacturing type gives its first text for 0, so picking the second writes 1. Swapping the
    // options leaves the codes alone, while changing the last argument changes what stored codes
    // mean.
    return ElementRows<CBend>{
        R::ReadOnly(kNodeCaption, L"Номер узла в котором находится отвод", &E::GetSNode,
                    &E::SetSNode),
        R::Integer(L"Тип отвода", nullptr, &E::GetTypeBend, &E::SetTypeBend),
        R::Real(L"Радиус изгиба", L"Радиус изгиба (мм)", &E::GetRadius, &E::SetRadius),
        R::Real(L"Вес", L"Вес (кг)", &E::GetWeight, &E::SetWeight),
        R::Flag(L"Автовес", L"Расчитывать вес автоматически (0 - нет, 1 - да)", &E::GetAutoWeight,
                &E::SetAutoWeight, {kYes, kNo}, kNo),
        R::Text(L"Материал", L"Материал (марка стали)", &E::GetMaterial, &E::SetMaterial),
        R::Flag(L"Тип изготовления", L"Тип изготовления для СА 03-003-07", &E::GetMethod,
                &E::SetMethod, {L"отвод сварен из листа", L"отвод сделан из бесшовной трубы"},
                L"отвод сварен из листа"),
        R::Real(L"Толщина стенки", L"Толщина стенки номинальная (мм)", &E::GetThickness_nom,
                &E::SetThickness_nom),
        R::Real(L"Утонение толщины стенки", L"Технологическое утонение толщины стенки (мм)",
                &E::GetAllowThickness, &E::SetAllowThickness),
        R::Real(L"Утонение толщины стенки на внешней стороне",
                L"Технологическое утонение толщины стенки на внешней стороне (мм)",
                &E::GetAllowThickness_up, &E::SetAllowThickness_up),
        R::Real(L"Утонение толщины стенки на внутренней стороне",
                L"Технологическое утонение толщины стенки на внутренней стороне (мм)",
                &E::GetAllowThickness_down, &E::SetAllowThickness_down),
        R::Flag(L"Проверка на утонение",
                L"Проверка на технологическое утонение толщины стенки на внутренней стороне",
                &E::GetAllowThickness_down_use, &E::SetAllowThickness_down_use,
                {L"проверку проводить", L"проверку не проводить"}, L"проверку проводить"),
        R::Real(L"Прибавка на коррозию", L"Прибавка на коррозию к толщине стенки",
                &E::GetAllowThickness_cor, &E::SetAllowThickness_cor),
        R::Real(L"Коэффициент овализации", nullptr, &E::GetKoval, &E::SetKoval),
        R::Real(L"Коэффициент прочности сварного соединения на давление", nullptr, &E::GetKweldp,
                &E::SetKweldp),
        R::Real(L"Коффициент надежности для СНИП 2.05.06-85",
                L"Кофициент надежности для СНИП 2.05.06-85", &E::GetK1, &E::SetK1),
        R::Integer(L"Количество фланцев", nullptr, &E::GetNumFlange, &E::SetNumFlange),
        R::Integer(L"Количество скосов", L"Количество скосов у секторного отвода",
                   &E::GetNumChamfer, &E::SetNumChamfer),
        R::Integer(L"Расположение шва", L"Расположение шва в штампосварном отводе",
                   &E::GetPlacement, &E::SetPlacement),
    };
}();

// Both curved pipes have the same rows; the radius and the wall are whole millimetres.
template <class Element>
ElementRows<Element> CurvedPipeRows() {
    using R = RowsOf<Element>;
    using E = Element;
    // Compiles only for an element type that has all these accessors with these signatures. A
    // change to one class alone, say a radius turned into a double, breaks the build here, and an
    // edited entry shows in the grids of both pipes.
    return {
        R::Text(kNodeCaption, kNodeDescription, &E::GetSnode, &E::SetSnode),
        R::Integer(L"Радиус изгиба", L"Радиус изгиба (мм)", &E::GetRadius, &E::SetRadius),
        R::Text(L"Материал", nullptr, &E::GetMaterial, &E::SetMaterial),
        R::Integer(L"Толщина стенки", L"Толщина стенки (мм)", &E::GetThickness_nom,
                   &E::SetThickness_nom),
        R::Real(L"Утонение стенки", L"Технологическое утонение толщины стенки (мм)",
                &E::GetAllowThickness, &E::SetAllowThickness),
        R::Real(L"Прибавка на коррозию", L"Прибавка на коррозию к толщине стенки (мм)",
                &E::GetAllowThickness_cor, &E::SetAllowThickness_cor),
        R::Real(L"Вес погонного метра трубы", L"Вес погонного метра трубы (кг/м)", &E::GetWeight_p,
                &E::SetWeight_p),
        R::Real(L"Вес погонного метра изоляции", L"Вес погонного метра изоляции (кг/м)",
                &E::GetWeight_i, &E::SetWeight_i),
        R::Real(L"Вес погонного метра продукта", L"Вес погонного метра продукта (кг/м)",
                &E::GetWeight_pr, &E::SetWeight_pr),
    };
}

// Two vectors are needed although the texts are equal, because the entries hold member pointers of
// one class and their types differ.
const ElementRows<CCurvePipe> kCurvePipeRows = CurvedPipeRows<CCurvePipe>();
const ElementRows<CCurvePipe2> kCurvePipe2Rows = CurvedPipeRows<CCurvePipe2>();

// Length and weight have int accessors here, unlike the bend's weight, so both rows take whole
// numbers.
const ElementRows<CArmature> kArmatureRows = [] {
    using R = RowsOf<CArmature>;
    using E = CArmature;
    return ElementRows<CArmature>{
        R::Text(kNodeCaption, kNodeDescription, &E::GetNodeNum, &E::SetNodeNum),
        R::Integer(L"Длина", L"Длина (мм)", &E::GetLength, &E::SetLength),
        R::Integer(L"Вес", L"Вес (кг)", &E::GetWeight, &E::SetWeight),
    };
}();

// The only entry is read-only, so the node is shown but cannot be retyped. The setter is still
// given, since the row passes it on either way.
const ElementRows<CCap> kCapRows = {
    RowsOf<CCap>::ReadOnly(kNodeCaption, kNodeDescription, &CCap::GetSnode, &CCap::SetSnode)};

// A text search for the X caption typed with a Latin letter finds nothing; the escape keeps that
// difference visible in the source.
const ElementRows<CFSupport> kCFSupportRows = [] {
    using R = RowsOf<CFSupport>;
    using E = CFSupport;
    // The first X is the Cyrillic letter.
    return ElementRows<CFSupport>{
        R::Text(kNodeCaption, kNodeDescription, &E::GetSnode, &E::SetSnode),
        R::Real(L"Проекция усилия на \u0425", L"Проекция усилия на \u0425 (кгс)", &E::GetX,
                &E::SetX),
        R::Real(L"Проекция усилия на Y", L"Проекция усилия на Y (кгс)", &E::GetY, &E::SetY),
        R::Real(L"Проекция усилия на Z", L"Проекция усилия на Z (кгс)", &E::GetZ, &E::SetZ),
    };
}();

}  // namespace

// The base keeps a reference to the table, not a copy. This works because the tables have static
// storage; one local to a constructor would leave the reference dangling.
CBendFiller::CBendFiller() : CElementFiller(kBendRows) {}
CCurvePipeFiller::CCurvePipeFiller() : CElementFiller(kCurvePipeRows) {}
CCurvePipe2Filler::CCurvePipe2Filler() : CElementFiller(kCurvePipe2Rows) {}
CArmatureFiller::CArmatureFiller() : CElementFiller(kArmatureRows) {}
CCapFiller::CCapFiller() : CElementFiller(kCapRows) {}
CCFSupportFiller::CCFSupportFiller() : CElementFiller(kCFSupportRows) {}

}  // namespace start
