#include "converters/zulu/hydro/ZuluRegulator.h"

#include "converters/zulu/hydro/WaterKindRules.h"
#include "converters/zulu/hydro/WaterModes.h"

namespace zuluRunner::hydro {

namespace {

constexpr Choice regulatorChoices[] = {{L"Регулятор давления", 1}, {L"Регулятор расхода", 2}};

}  // namespace

CZuluRegulator::CZuluRegulator() { SetDefaultParametrs(); }

CZuluRegulator::CZuluRegulator(const long& id) : CWaterKind(id) { SetDefaultParametrs(); }

void CZuluRegulator::SetDefaultParametrs() {
    m_Mode = 1;
    SetPointDefaults(L"Регулятор");
    m_Hreg = m_Kreg = m_Hin = m_Pin = m_G = 0.0;
}

const WaterTables<CZuluRegulator>& CZuluRegulator::Tables() {
    using K = CZuluRegulator;
    static const Field<K> ownFields[] = {{L"Hreg", &K::m_Hreg},
                                         {L"Kreg", &K::m_Kreg},
                                         {L"Hin", &K::m_Hin},
                                         {L"Pin", &K::m_Pin},
                                         {L"G", &K::m_G}};
    // The inlet head and the flow come after the sources, in the grid and the network alike.
    static const WaterTables<K> tables{
        .objType = 11,
        .caption = L"Регулятор[%d]",
        .modeRule = twoElseOne,
        .modeDescription = L"",
        .modeChoices = regulatorChoices,
        .fields = Joined<Field<K>>({PointFields<K>(), ownFields}),
        .grid = {{L"Название узла", L"Name"},
                 {L"Геодезическая отметка, м", L"Hgeo"},
                 {L"Регулируемый параметр", L"Hreg"},
                 {L"Коэффициент пропускной способности", L"Kreg"},
                 {L"Полный напор на выходе, м", L"H"},
                 {L"Полный напор на входе, м", L"Hin"},
                 {L"Напор на выходе, м", L"P"},
                 {L"Время прохождения воды от источника, мин", L"Time"},
                 {L"Путь, пройденный от источника, м", L"Dist"},
                 {L"Источники", L"Sist"},
                 {L"Напор на входе, м", L"Pin"},
                 {L"Текущий расход воды, л/с", L"G"}},
        .network = {{L"Name", L"Name", VT_BSTR},
                    {L"H_geo", L"Hgeo", VT_R8},
                    {L"Hreg", L"Hreg", VT_R8},
                    {L"Kreg", L"Kreg", VT_R8},
                    {L"H", L"H", VT_R8},
                    {L"Hin", L"Hin", VT_R8},
                    {L"P", L"P", VT_R8},
                    {L"Time", L"Time", VT_R8},
                    {L"Dist", L"Dist", VT_R8},
                    {L"Sist", L"Sist", VT_BSTR},
                    {L"Pin", L"Pin", VT_R8},
                    {L"G", L"G", VT_R8}},
    };
    return tables;
}

template class CWaterKind<CZuluRegulator>;

}  // namespace zuluRunner::hydro
