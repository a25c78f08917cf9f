#pragma once
// The fields and tables the local resistance and the check valve share: a resistance with its
// coefficient and diameter at one point of the network. Only their names, captions and mode
// rows differ.

#include "converters/zulu/hydro/WaterHeadFields.h"
#include "converters/zulu/hydro/WaterKind.h"
#include "converters/zulu/hydro/WaterModes.h"
#include "converters/zulu/hydro/WaterPointFields.h"
#include "converters/zulu/hydro/WaterTables.h"

namespace zuluRunner::hydro {

// What tells one local kind from the other.
struct LocalLabels {
    long objType;
    // The default name, and with [%d] for the id the group caption.
    const wchar_t* name;
    const wchar_t* caption;
    const wchar_t* modeDescription;
    // The one mode the kind has.
    const Choice* modeChoice;
};

// A local kind: `Kind::labels` are its LocalLabels.
template <class Kind>
class CLocalResistKind : public CWaterKind<Kind>,
                         public CWaterPointFields,
                         public CWaterHeadFields {
public:
    void SetDefaultParametrs() {
        this->m_Mode = 1;
        SetPointDefaults(Kind::labels.name);
        m_Adres = L"Не задан";
        m_Kz = m_D = m_DH = 0.0;
        SetHeadDefaults();
    }

    double GetKz() const { return m_Kz; }
    void SetKz(const double& value) { m_Kz = value; }
    double GetD() const { return m_D; }
    void SetD(const double& value) { m_D = value; }
    double GetDH() const { return m_DH; }
    void SetDH(const double& value) { m_DH = value; }

protected:
    CLocalResistKind() { SetDefaultParametrs(); }
    explicit CLocalResistKind(const long& id) : CWaterKind<Kind>(id) { SetDefaultParametrs(); }

private:
    friend class CWaterKind<Kind>;
    static const WaterTables<Kind>& Tables();

    // Reached only through the grid, the network and the record.
    CString m_Adres;
    double m_Kz = 0.0;
    double m_D = 0.0;
    double m_DH = 0.0;
};

// The network is written the flow before the inlet head and read the other way round; both
// roads end with the same fields.
template <class Kind>
const WaterTables<Kind>& CLocalResistKind<Kind>::Tables() {
    using L = CLocalResistKind;
    static const Field<Kind> ownFields[] = {{L"Adres", static_cast<CString Kind::*>(&L::m_Adres)},
                                            {L"Kz", static_cast<double Kind::*>(&L::m_Kz)},
                                            {L"D", static_cast<double Kind::*>(&L::m_D)},
                                            {L"DH", static_cast<double Kind::*>(&L::m_DH)}};
    static constexpr NetField headOfNetwork[] = {{L"Name", L"Name", VT_BSTR},
                                                 {L"H_geo", L"Hgeo", VT_R8},
                                                 {L"Adres", L"Adres", VT_BSTR},
                                                 {L"Kz", L"Kz", VT_R8},
                                                 {L"D", L"D", VT_R8}};
    static constexpr NetField flowThenInlet[] = {{L"G", L"G", VT_R8}, {L"Hin", L"Hin", VT_R8}};
    static constexpr NetField inletThenFlow[] = {{L"Hin", L"Hin", VT_R8}, {L"G", L"G", VT_R8}};
    static constexpr NetField headsOfNetwork[] = {
        {L"H", L"H", VT_R8}, {L"Pin", L"Pin", VT_R8}, {L"P", L"P", VT_R8}};
    static constexpr NetField lossOfNetwork[] = {{L"DH", L"DH", VT_R8}};
    static constexpr GridRow ownRows[] = {{L"Имя узла", L"Name"},
                                          {L"Адрес", L"Adres"},
                                          {L"Геодезическая отметка, м", L"Hgeo"},
                                          {L"Коэффициент местного сопротивления", L"Kz"},
                                          {L"Условный диаметр, м", L"D"},
                                          {L"Текущий расход, л/с", L"G"},
                                          {L"Полный напор на входе, м", L"Hin"},
                                          {L"Полный напор на выходе, м", L"H"},
                                          {L"Напор на входе, м", L"Pin"},
                                          {L"Напор, м", L"P"}};
    static constexpr GridRow tailRows[] = {{L"Потери напора, м", L"DH"}};
    static const WaterTables<Kind> tables{
        .objType = Kind::labels.objType,
        .caption = Kind::labels.caption,
        .modeRule = alwaysOne,
        .modeDescription = Kind::labels.modeDescription,
        .modeChoices = {Kind::labels.modeChoice, 1},
        .fields = Joined<Field<Kind>>({PointFields<Kind>(), HeadFields<Kind>(), ownFields}),
        .grid = Joined<GridRow>({ownRows, travelRows, tailRows}),
        .network = Joined<NetField>(
            {headOfNetwork, flowThenInlet, headsOfNetwork, travelNetFields, lossOfNetwork}),
        .networkReads = Joined<NetField>(
            {headOfNetwork, inletThenFlow, headsOfNetwork, travelNetFields, lossOfNetwork}),
    };
    return tables;
}

}  // namespace zuluRunner::hydro
