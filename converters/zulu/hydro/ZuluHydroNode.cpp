#include "converters/zulu/hydro/ZuluHydroNode.h"

#include "converters/zulu/hydro/WaterKindRules.h"
#include "converters/zulu/hydro/WaterModes.h"

namespace zuluRunner::hydro {

namespace {

constexpr Choice nodeChoices[] = {{L"Водопроводный колодец", 1}, {L"Разветвление", 2}};

}  // namespace

CZuluHydroNode::CZuluHydroNode() { SetDefaultParametrs(); }

CZuluHydroNode::CZuluHydroNode(const long& id) : CWaterKind(id) { SetDefaultParametrs(); }

void CZuluHydroNode::SetDefaultParametrs() {
    m_Mode = 1;
    SetPointDefaults(L"Узел");
    m_Adres = L"Не задан";
}

const WaterTables<CZuluHydroNode>& CZuluHydroNode::Tables() {
    using K = CZuluHydroNode;
    static const WaterTables<K> tables{
        .objType = 6,
        .caption = L"Узел[%d]",
        .modeRule = twoElseOne,
        .modeDescription = L"Режим",
        .modeChoices = nodeChoices,
        .fields = {{L"Name", &K::m_Name},
                   {L"Adres", &K::m_Adres},
                   {L"Hgeo", &K::m_Hgeo},
                   {L"H", &K::m_H},
                   {L"P", &K::m_P},
                   {L"Time", &K::m_Time},
                   {L"Dist", &K::m_Dist},
                   {L"Sist", &K::m_Sist}},
        .grid = {{L"Наименование колодца", L"Name"},
                 {L"Адрес", L"Adres"},
                 {L"Геодезическая отметка, м", L"Hgeo"},
                 {L"Полный напор, м", L"H"},
                 {L"Напор, м", L"P"},
                 {L"Время прохождения воды от источника, мин", L"Time"},
                 {L"Путь, пройденный от источника, м", L"Dist"},
                 {L"Источники", L"Sist"}},
        .network = {{L"Name", L"Name", VT_BSTR},
                    {L"Adres", L"Adres", VT_BSTR},
                    {L"H_geo", L"Hgeo", VT_R8},
                    {L"H", L"H", VT_R8},
                    {L"P", L"P", VT_R8},
                    {L"Time", L"Time", VT_R8},
                    {L"Dist", L"Dist", VT_R8},
                    {L"Sist", L"Sist", VT_BSTR}},
    };
    return tables;
}

template class CWaterKind<CZuluHydroNode>;

}  // namespace zuluRunner::hydro
