#include "converters/startui/elements/NonStandardFillers.h"

#include "common/units/Units.h"
#include "converters/startui/elements/RowTexts.h"

namespace start {

namespace {

template <class Unit>
Unit In(double value) {
    Unit unit;
    unit.Set(value);
    return unit;
}

// A bond is linear unless its type says angular.
constexpr int kAngularBond = 1;

template <class Element>
bool IsAngular(const Element& element) {
    return element.GetTypeALBond_1() == kAngularBond;
}

// The text the node goes by: its short name when that is in use, else its number.
std::wstring NameInUse(const CNode& node) {
    return node.GetShortNameUse() == 1 ? node.GetShortName() : node.GetSnode();
}

const ElementRows<CNode> kNodeRows = [] {
    using R = RowsOf<CNode>;
    using E = CNode;
    return ElementRows<CNode>{
        R::ReadOnly(kNodeCaption, kNodeDescription, &E::GetSnode, &E::SetSnode),
        R::Shown(L"Используемое имя узла", nullptr, &NameInUse),
        R::Text(L"Текстовое имя узла", nullptr, &E::GetShortName, &E::SetShortName),
        R::Text(L"Полное описание узла", nullptr, &E::GetDescription, &E::SetDescription),
        R::Real(L"Сила по оси X", L"Сила по оси X (кгс)", &E::GetForceX, &E::SetForceX),
        R::Real(L"Сила по оси Y", L"Сила по оси Y (кгс)", &E::GetForceY, &E::SetForceY),
        R::Real(L"Сила по оси Z", L"Сила по оси Z (кгс)", &E::GetForceZ, &E::SetForceZ),
        R::Real(L"Момент вокруг оси X", L"Момент вокруг оси X (кгс*см)", &E::GetMomentX,
                &E::SetMomentX),
        R::Real(L"Момент вокруг оси Y", L"Момент вокруг оси Y (кгс*см)", &E::GetMomentY,
                &E::SetMomentY),
        R::Real(L"Момент вокруг оси Z", L"Момент вокруг оси Z (кгс*см)", &E::GetMomentZ,
                &E::SetMomentZ),
        R::Real(L"Весовая нагрузка", L"Весовая нагрузка: сила (кгс)", &E::GetForceWX,
                &E::SetForceWX),
        R::Real(L"Весовой момент вокруг оси X", L"Весовой момент вокруг оси X (кгс*см)",
                &E::GetMomentWX, &E::SetMomentWX),
        R::Real(L"Весовой момент вокруг оси Y", L"Весовой момент вокруг оси Y (кгс*см)",
                &E::GetMomentWY, &E::SetMomentWY),
    };
}();

const ElementRows<CNSBranch> kNSBranchRows = {RowsOf<CNSBranch>::Text(
    kNodeCaption, kNodeDescription, &CNSBranch::GetSnode, &CNSBranch::SetSnode)};

constexpr const wchar_t* kBondType = L"Тип связи";
constexpr const wchar_t* kBondTypeDescription = L"Тип связи (угловая или линейная)";
constexpr const wchar_t* kCompliance = L"Податливость";
constexpr const wchar_t* kComplianceDescription =
    L"Податливость (мм/кгс - для линейной или гр/кгс/см - для угловой) упругой связи";

// The bond's type, direction and compliance, as both bonded kinds show them.
template <class Element>
ElementRows<Element> BondDirectionRows() {
    using R = RowsOf<Element>;
    using E = Element;
    return {
        R::Converted(
            L"Угол связи с осью X", L"Угол связи с осью X (C°)",
            [](const E& e) { return e.GetAngle_1_X(); },
            [](E& e, double v) { return e.SetAngle_1_X(In<kest::CAngleDegree>(v)); }),
        R::Converted(
            L"Угол связи с осью Y", L"Угол связи с осью Y (C°)",
            [](const E& e) { return e.GetAngle_1_Y(); },
            [](E& e, double v) { return e.SetAngle_1_Y(In<kest::CAngleDegree>(v)); }),
        R::Converted(
            L"Угол связи с осью Z", L"Угол связи с осью Z (C°)",
            [](const E& e) { return e.GetAngle_1_Z(); },
            [](E& e, double v) { return e.SetAngle_1_Z(In<kest::CAngleDegree>(v)); }),
    };
}

template <class Element>
ElementRow<Element> ComplianceRow() {
    using E = Element;
    return RowsOf<E>::Converted(
        kCompliance, kComplianceDescription, [](const E& e) { return e.GetFlexibility_1(); },
        [](E& e, double v) {
            return IsAngular(e)
                       ? e.SetFlexibility_1(In<kest::CDegreesPerKilogramForcePerCentiMetr>(v))
                       : e.SetFlexibility_1(In<kest::CMiliMetrPerKilogramForce>(v));
        });
}

template <class Element>
void Append(ElementRows<Element>& rows, const ElementRows<Element>& more) {
    rows.insert(rows.end(), more.begin(), more.end());
}

const ElementRows<CNSCompensator> kNSCompensatorRows = [] {
    using R = RowsOf<CNSCompensator>;
    using E = CNSCompensator;
    ElementRows<CNSCompensator> rows = {
        R::Text(kNodeCaption, kNodeDescription, &E::GetSnode, &E::SetSnode),
        R::Integer(kBondType, kBondTypeDescription, &E::GetTypeALBond_1, &E::SetTypeALBond_1),
    };
    Append(rows, BondDirectionRows<E>());
    rows.push_back(ComplianceRow<E>());
    return rows;
}();

const ElementRows<CNSSupport> kNSSupportRows = [] {
    using R = RowsOf<CNSSupport>;
    using E = CNSSupport;
    ElementRows<CNSSupport> rows = {
        R::Text(kNodeCaption, kNodeDescription, &E::GetSnode, &E::SetSnode),
        // The restraint keeps no equipment flag.
        R::Fixed(L"Оборудование", L"Признак примыкания к оборудованию (устар.)", -1),
        // The first X of the pull's description is the Cyrillic letter.
        R::Converted(
            L"Затяг X", L"Затяг нестандартного крепления вне трубопровода вдоль оси \u0425 (кгс)",
            [](const E& e) { return e.GetDragX(); },
            [](E& e, double v) { return e.SetDragX(In<kest::CKilogramForce>(v)); }),
        R::Converted(
            L"Затяг Y", L"Затяг нестандартного крепления вне трубопровода вдоль оси Y (кгс)",
            [](const E& e) { return e.GetDragY(); },
            [](E& e, double v) { return e.SetDragY(In<kest::CKilogramForce>(v)); }),
        R::Converted(
            L"Затяг Z", L"Затяг нестандартного крепления вне трубопровода вдоль оси Z (кгс)",
            [](const E& e) { return e.GetDragZ(); },
            [](E& e, double v) { return e.SetDragZ(In<kest::CKilogramForce>(v)); }),
        R::Integer(L"Состояние при испытании", nullptr, &E::GetJam, &E::SetJam),
        R::Integer(L"Проверка ограничений нагрузок", L"Проверка ограничений нагрузок на опоры",
                   &E::GetUseLimits, &E::SetUseLimits),
        R::Integer(L"Вид связи", L"Вид связи (упругая, жесткая одно- двух- стороняя)",
                   &E::GetTypeBond_1, &E::SetTypeBond_1),
        R::Integer(kBondType, kBondTypeDescription, &E::GetTypeALBond_1, &E::SetTypeALBond_1),
    };
    Append(rows, BondDirectionRows<E>());
    rows.push_back(R::Converted(
        L"Ограничение по нагрузке на связь",
        L"Ограничение по нагрузке на связь(кгс - для линейной или кгс*см - для угловой) упрогой "
        L"связи",
        [](const E& e) {
            return IsAngular(e) ? KilogramForceCentimetres(e.GetFML_1()) : e.GetFML_1();
        },
        [](E& e, double v) {
            return IsAngular(e) ? e.SetFML_1(In<kest::CKilogramForceCentiMetr>(v))
                                : e.SetFML_1(In<kest::CKilogramForce>(v));
        }));
    rows.push_back(ComplianceRow<E>());
    rows.push_back(R::Real(L"Коэффициент трения", L"Коэффициент трения для фрикционной связи",
                           &E::GetKfric_1, &E::SetKfric_1));
    rows.push_back(R::Converted(
        L"Длина тяги", L"Длина тяги для линейной связи (м)",
        [](const E& e) { return e.GetLrod_1(); },
        [](E& e, double v) { return e.SetLrod_1(In<kest::CMetr>(v)); }));
    return rows;
}();

}  // namespace

double KilogramForceCentimetres(double kilogramForceMetres) {
    const auto metres = In<kest::CKilogramForceMetr>(kilogramForceMetres);
    const kest::CTorque& torque = metres;
    return kest::CKilogramForceCentiMetr(torque).AsReal();
}

CNodeFiller::CNodeFiller() : CElementFiller(kNodeRows) {}
CNSBranchFiller::CNSBranchFiller() : CElementFiller(kNSBranchRows) {}
CNSCompensatorFiller::CNSCompensatorFiller() : CElementFiller(kNSCompensatorRows) {}
CNSSupportFiller::CNSSupportFiller() : CElementFiller(kNSSupportRows) {}

}  // namespace start
