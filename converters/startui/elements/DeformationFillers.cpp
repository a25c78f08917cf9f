/*
 * Lays out the property rows of four element kinds and gives each table to the filler of its kind.
 * When a filler fills a group it walks its table, reads the element through the getters and passes
 * the setters on for the way back. The soil table also points to a list of names, through which a
 * stored code becomes text and a picked text becomes a code. All of these are constants built
 * during static initialisation, which must be over before a filler is put to work.
 */
#include "converters/startui/elements/DeformationFillers.h"

#include "converters/startui/elements/RowTexts.h"

namespace start {

namespace {

// After the node and the two length changes, the displacements run in blocks of X, Y and Z: linear
// ones for heating, other actions and testing, then angular ones for the working state, the cold
// state and testing. These getters share one signature, and so do the setters, so the compiler
// does not notice a row that pairs the X getter with the Y setter. Change the caption,
// description, getter and setter together when copying a row.
const ElementRows<CDeformation> kDeformationRows = [] {
    using R = RowsOf<CDeformation>;
    using E = CDeformation;
    // Both node numbers are text rows because their accessors use std::wstring. A number such as
    // 012 is therefore handled as text and is not parsed as an integer on its way through the row.
    return ElementRows<CDeformation>{
        R::Text(kNodeCaption, kNodeDescription, &E::GetSNode, &E::SetSNode),
        R::Real(L"Величина сжатия", L"Величина сжатия (мм)", &E::GetPress, &E::SetPress),
        R::Real(L"Величина растяжения", L"Величина растяжения (мм)", &E::GetStrain, &E::SetStrain),
        R::Text(L"№ соседнего узла",
                L"Номер соседнего узла, относительно которого произойшло смещение", &E::GetNNode2,
                &E::SetNNode2),
        R::Real(L"Линейное смещение по оси X во время нагрева",
                L"Линейное смещение по оси X во время нагрева оборудования в робочем состоянии "
                L"(мм)",
                &E::GetLinX, &E::SetLinX),
        R::Real(L"Линейное смещение по оси Y во время нагрева",
                L"Линейное смещение по оси Y во время нагрева оборудования в робочем состоянии "
                L"(мм)",
                &E::GetLinY, &E::SetLinY),
        R::Real(L"Линейное смещение по оси Z во время нагрева",
                L"Линейное смещение по оси Z во время нагрева оборудования в робочем состоянии "
                L"(мм)",
                &E::GetLinZ, &E::SetLinZ),
        R::Real(L"Линейное смещение по оси X от других воздействий",
                L"Линейное смещение по оси X от других воздействий (мм)", &E::GetLinXcold,
                &E::SetLinXcold),
        R::Real(L"Линейное смещение по оси Y от других воздействий",
                L"Линейное смещение по оси Y от других воздействий (мм)", &E::GetLinYcold,
                &E::SetLinYcold),
        R::Real(L"Линейное смещение по оси Z от других воздействий",
                L"Линейное смещение по оси Z от других воздействий (мм)", &E::GetLinZcold,
                &E::SetLinZcold),
        R::Real(L"Линейное смещение X при испытании",
                L"Линейное смещение X при испытании для смещения опори (мм)", &E::GetLinXtest,
                &E::SetLinXtest),
        R::Real(L"Линейное смещение Y при испытании",
                L"Линейное смещение Y при испытании для смещения опори (мм)", &E::GetLinYtest,
                &E::SetLinYtest),
        R::Real(L"Линейное смещение Z при испытании",
                L"Линейное смещение Z при испытании для смещения опори (мм)", &E::GetLinZtest,
                &E::SetLinZtest),
        R::Real(L"Угловое смещение X в рабочем состоянии",
                L"Угловое смещение X в рабочем состоянии для поворота опори (C°)", &E::GetAngleX,
                &E::SetAngleX),
        R::Real(L"Угловое смещение Y в рабочем состоянии",
                L"Угловое смещение Y в рабочем состоянии для поворота опори (C°)", &E::GetAngleY,
                &E::SetAngleY),
        R::Real(L"Угловое смещение Z в рабочем состоянии",
                L"Угловое смещение Z в рабочем состоянии для поворота опори (C°)", &E::GetAngleZ,
                &E::SetAngleZ),
        R::Real(L"Угловое смещение X в холодном состоянии",
                L"Угловое смещение X в холодном состоянии для поворота опори (C°)",
                &E::GetAngleXcold, &E::SetAngleXcold),
        R::Real(L"Угловое смещение Y в холодном состоянии",
                L"Угловое смещение Y в холодном состоянии для поворота опори (C°)",
                &E::GetAngleYcold, &E::SetAngleYcold),
        R::Real(L"Угловое смещение Z в холодном состоянии",
                L"Угловое смещение Z в холодном состоянии для поворота опори (C°)",
                &E::GetAngleZcold, &E::SetAngleZcold),
        R::Real(L"Угловое смещение X при испытаниях",
                L"Угловое смещение X при испытаниях для поворота опори (C°)", &E::GetAngleXtest,
                &E::SetAngleXtest),
        R::Real(L"Угловое смещение Y при испытаниях",
                L"Угловое смещение Y при испытаниях для поворота опори (C°)", &E::GetAngleYtest,
                &E::SetAngleYtest),
        R::Real(L"Угловое смещение Z при испытаниях",
                L"Угловое смещение Z при испытаниях для поворота опори (C°)", &E::GetAngleZtest,
                &E::SetAngleZtest),
    };
}();

// Length and weight are doubles here, whereas the valve's rows use ints for the same captions, so
// entries cannot be copied between the two tables without changing the maker.
const ElementRows<CFlange> kFlangeRows = [] {
    using R = RowsOf<CFlange>;
    using E = CFlange;
    return ElementRows<CFlange>{
        R::Text(kNodeCaption, kNodeDescription, &E::GetSnode, &E::SetSnode),
        R::Real(L"Длина", L"Длина (мм)", &E::GetLength, &E::SetLength),
        R::Real(L"Вес", L"Вес (кг)", &E::GetWeight, &E::SetWeight),
    };
}();

// Neither number is given a range, so SetRange is not called for these rows and the table sets no
// bounds of its own on what is typed.
const ElementRows<CGimbal> kGimbalRows = [] {
    using R = RowsOf<CGimbal>;
    using E = CGimbal;
    return ElementRows<CGimbal>{
        R::Text(kNodeCaption, kNodeDescription, &E::GetSnode, &E::SetSnode),
        R::Real(L"Податливость", L"Податливость (рад/кгс/см)", &E::GetFlexibility,
                &E::SetFlexibility),
        R::Real(L"Величина допустимого углового хода", L"Величина допустимого углового хода (мм)",
                &E::GetLimitDispl, &E::SetLimitDispl),
    };
}();

// The soil keeps its name as the code of one of these names.
const CodeTable kSoilNames = {
    {0, L"пески"}, {1, L"глины"}, {2, L"суглинки"}, {3, L"торф"}, {4, L"супесь"}};

// There is no node row here: the table begins with the soil's integer code. The name row stores
// the address of kSoilNames, not a copy, so that list must keep static storage. It is defined
// above this table in the same file and is therefore built first.
const ElementRows<CGround> kGroundRows = [] {
    using R = RowsOf<CGround>;
    using E = CGround;
    // GetName returns an int, not a text, hence the Choice row. A stored 2 is shown as суглинки,
    // and picking торф writes 3. The element holds the number, so giving a name another number
    // changes what existing soils mean. The way back looks the code up by text, so the names must
    // stay distinct.
    return ElementRows<CGround>{
        R::Integer(L"Шифр", L"Шифр. Двухчисловойкод грунта", &E::GetCode, &E::SetCode),
        R::Choice(L"Наименование", nullptr, &E::GetName, &E::SetName, kSoilNames),
        R::Text(L"Описание", nullptr, &E::GetDescr, &E::SetDescr),
        R::Real(L"Модуль деформации", L"Модуль деформации (тс/кв.м)", &E::GetDeformationModule,
                &E::SetDeformationModule),
        R::Real(L"Коэффициент Пуассона", nullptr, &E::GetPuassonFactor, &E::SetPuassonFactor),
        R::Real(L"Коэффициент пористости", nullptr, &E::GetPorosityFactor, &E::SetPorosityFactor),
        R::Real(L"Угол внутреннего трения", L"Угол внутреннего трения (рад.)",
                &E::GetAngleOfInternalFactor, &E::SetAngleOfInternalFactor),
        R::Real(L"Удельный вес грунта", L"Удельный вес грунта (тс/куб.м)", &E::GetVolumeWeight,
                &E::SetVolumeWeight),
        R::Real(L"Сцепление", L"Сцепление (тс/кв.м)", &E::GetCohesion, &E::SetCohesion),
        R::Real(L"Несущая способность", L"Несущая способность (тс/кв.м)", &E::GetCarryAbility,
                &E::SetCarryAbility),
        R::Real(L"Коэффициент сопротивления", L"Коэффициент сопротивления (тс/куб.м)",
                &E::GetResistLongDisplFactor, &E::SetResistLongDisplFactor),
        R::Real(L"Удельный вес частиц грунта", L"Удельный вес частиц грунта (тс/куб.м)",
                &E::GetVolumeWeightSkeleton, &E::SetVolumeWeightSkeleton),
    };
}();

}  // namespace

// Constructing a filler only binds a reference; the entries are read on each Fill call. Instances
// of one filler class share one table, which nothing here modifies after it is built.
CDeformationFiller::CDeformationFiller() : CElementFiller(kDeformationRows) {}
CFlangeFiller::CFlangeFiller() : CElementFiller(kFlangeRows) {}
CGimbalFiller::CGimbalFiller() : CElementFiller(kGimbalRows) {}
CGroundFiller::CGroundFiller() : CElementFiller(kGroundRows) {}

}  // namespace start
