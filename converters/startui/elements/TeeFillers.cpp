/*
 * Describes the property rows of three kinds of tee and hands each set to its filler. Every table
 * pairs a caption and description with the getter and setter of one field, and the row function
 * chosen (Real, Text, Integer, Flag, ReadOnly) fixes how that field is presented. The constructors
 * at the end pass the matching table to CElementFiller, which supplies the rest of the behaviour.
 * The tables are built once, during static initialization, and are const afterwards, so fillers of
 * one kind start from the same rows.
 */
#include "converters/startui/elements/TeeFillers.h"

#include "converters/startui/elements/RowTexts.h"

namespace start {

namespace {

// Texts used by more than one row or table are named here, so that the same field reads alike for
// each tee. The names hold pointers to literals, which live as long as the program, so no row has
// to worry about their lifetime.
constexpr const wchar_t* kWeight = L"Вес";
constexpr const wchar_t* kWeightDescription = L"Вес (кг)";
constexpr const wchar_t* kMaterial = L"Материал";
constexpr const wchar_t* kCorrosion = L"Прибавка на коррозию";
constexpr const wchar_t* kCorrosionDescription = L"Прибавка на коррозию к толщине стенки (мм)";
constexpr const wchar_t* kRunLength = L"Длина магистрали тройника";
constexpr const wchar_t* kRunLengthDescription = L"Длина магистрали тройника (мм)";
// Serves as the description of the forged tee's automatic weight row, but as the caption of the
// welded tee's. A change of wording therefore shows in two different places of the grid.
constexpr const wchar_t* kAutoWeightDescription = L"Автоматический расчет веса тройника";
constexpr const wchar_t* kSquareness = L"Проверка перпендикулярности";
constexpr const wchar_t* kSquarenessDescription =
    L"Параметр проверки перпендикулярности ответвления и магистрали";
constexpr const wchar_t* kWeldFactor = L"Коэффициент прочности сварного соединения";
constexpr const wchar_t* kNominalWall = L"Толщина стенки номинальная (мм)";

// The lambda is called on the spot: it gives the table its short aliases R and E without leaking
// them to the other tables, and lets the result be const. The node is read-only for this tee,
// while the other two tables make it a text row. Automatic weight is a Flag row with the texts
// kYes and kNo, where the welded tee uses an Integer row for it.
const ElementRows<CStBranch> kStBranchRows = [] {
    using R = RowsOf<CStBranch>;
    using E = CStBranch;
    return ElementRows<CStBranch>{
        R::ReadOnly(kNodeCaption, kNodeDescription, &E::GetSnode, &E::SetSnode),
        R::Real(kWeight, kWeightDescription, &E::GetWeight, &E::SetWeight),
        R::Text(kMaterial, nullptr, &E::GetMaterial, &E::SetMaterial),
        R::Real(L"Толщина стенки магистрали", L"Толщина стенки магистрали номинальная (мм)",
                &E::GetThickness_Nom, &E::SetThickness_Nom),
        R::Real(L"Утонение толщины стенки магистрали",
                L"Технологическое утонение толщины стенки магистрали (мм)", &E::GetAllowThickness,
                &E::SetAllowThickness),
        R::Real(kCorrosion, kCorrosionDescription, &E::GetAllowThickness_cor,
                &E::SetAllowThickness_cor),
        R::Real(L"Высота горловин", L"Высота горловины (мм)", &E::GetHeight_mound,
                &E::SetHeight_mound),
        R::Real(L"Толщина горловины", L"Толщина горловины (мм)", &E::GetThickness_mound,
                &E::SetThickness_mound),
        R::Real(L"Утонение толщины стенки горловины",
                L"Технологическое утонение толщины стенки горловины (мм)",
                &E::GetAllowThickness_mound, &E::SetAllowThickness_mound),
        R::Real(L"Радиус горловины", L"Радиус горловины (мм)", &E::GetRadius, &E::SetRadius),
        R::Real(kWeldFactor, L"Коэффициент прочности сварного соединения тройника", &E::GetKweldp,
                &E::SetKweldp),
        R::Real(kRunLength, kRunLengthDescription, &E::GetWidth, &E::SetWidth),
        R::Flag(L"Автоматический расчет веса", kAutoWeightDescription, &E::GetAutoCalcWeight,
                &E::SetAutoCalcWeight, {kYes, kNo}, kNo),
    };
}();

// The shortest table: node, the two pad sizes and the perpendicularity check. The check goes
// through GetAngle and SetAngle as an Integer row, so it is edited as a number and not picked from
// texts.
const ElementRows<CStubin> kStubinRows = [] {
    using R = RowsOf<CStubin>;
    using E = CStubin;
    return ElementRows<CStubin>{
        R::Text(kNodeCaption, kNodeDescription, &E::GetSnode, &E::SetSnode),
        R::Real(L"Толщина накладки", L"Толщина накладки (мм)", &E::GetThickness_pad,
                &E::SetThickness_pad),
        R::Real(L"Ширина накладки", L"Ширина накладки (мм)", &E::GetWidth_pad, &E::SetWidth_pad),
        R::Integer(kSquareness, kSquarenessDescription, &E::GetAngle, &E::SetAngle),
    };
}();

// Each accessor pair must belong to CWeldBranch, even where a caption is shared with CStBranch:
// equal names such as GetWeight are separate members of separate classes. The manufacturing method
// and the automatic weight are edited as plain integers.
const ElementRows<CWeldBranch> kWeldBranchRows = [] {
    using R = RowsOf<CWeldBranch>;
    using E = CWeldBranch;
    return ElementRows<CWeldBranch>{
        R::Text(kNodeCaption, kNodeDescription, &E::GetSnode, &E::SetSnode),
        R::Real(kWeight, kWeightDescription, &E::GetWeight, &E::SetWeight),
        R::Text(kMaterial, nullptr, &E::GetMaterial, &E::SetMaterial),
        R::Integer(L"Метод изготовления магистрали", nullptr, &E::GetMethod, &E::SetMethod),
        R::Real(L"Толщина стенки", kNominalWall, &E::GetThickness_Nom, &E::SetThickness_Nom),
        R::Real(L"Утонение толщины стенки",
                L"Технологическое утонение толщины стенки магистрали (мм)", &E::GetAllowThickness,
                &E::SetAllowThickness),
        R::Real(kCorrosion, kCorrosionDescription, &E::GetAllowThickness_cor,
                &E::SetAllowThickness_cor),
        R::Real(L"Толщина стенки ответвления", L"Толщина стенки ответвления номинальная (мм)",
                &E::GetThickness_sht, &E::SetThickness_sht),
        R::Real(L"Толщина стенки номинальная", kNominalWall, &E::GetAllowThickness_sht,
                &E::SetAllowThickness_sht),
        R::Real(L"Высота ответвления", nullptr, &E::GetHeight_sht, &E::SetHeight_sht),
        R::Real(L"Толщина стенки", L"Толщина стенки (мм)", &E::GetThickness_pad,
                &E::SetThickness_pad),
        R::Real(L"Ширина стенки", L"Ширина стенки (мм)", &E::GetWidth_pad, &E::SetWidth_pad),
        R::Real(kWeldFactor, L"Коэффициент прочности сварного соединения тройника на давление",
                &E::GetKweldp, &E::SetKweldp),
        R::Integer(kSquareness, kSquarenessDescription, &E::GetAngle, &E::SetAngle),
        R::Real(kRunLength, kRunLengthDescription, &E::GetWidth, &E::SetWidth),
        R::Integer(kAutoWeightDescription, nullptr, &E::GetAutoCalcWeight, &E::SetAutoCalcWeight),
    };
}();

}  // namespace

// The constructors read tables that are dynamically initialized in this file, so a filler must not
// be created from another file's static initializer, which may run first.
CStBranchFiller::CStBranchFiller() : CElementFiller(kStBranchRows) {}
CStubinFiller::CStubinFiller() : CElementFiller(kStubinRows) {}
CWeldBranchFiller::CWeldBranchFiller() : CElementFiller(kWeldBranchRows) {}

}  // namespace start
