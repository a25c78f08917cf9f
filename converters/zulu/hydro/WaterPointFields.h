#pragma once
// The fields of the water point kinds that the calculation reaches: the name and elevation,
// and the full head, head, travel time, path and feeding sources it reports.

#include "converters/zulu/hydro/WaterTables.h"

namespace zuluRunner::hydro {

// The calculated heads as the nodes, wells and consumers show them and exchange them.
inline constexpr GridRow reachRows[] = {{L"Полный напор, м", L"H"}, {L"Напор, м", L"P"}};
inline constexpr NetField reachNetFields[] = {{L"H", L"H", VT_R8}, {L"P", L"P", VT_R8}};

// How far the water has come to the point and from which sources, after the heads in every
// point kind.
inline constexpr GridRow travelRows[] = {{L"Время прохождения воды от источника, мин", L"Time"},
                                         {L"Путь, пройденный от источника, м", L"Dist"},
                                         {L"Источники", L"Sist"}};
inline constexpr NetField travelNetFields[] = {
    {L"Time", L"Time", VT_R8}, {L"Dist", L"Dist", VT_R8}, {L"Sist", L"Sist", VT_BSTR}};

class CWaterPointFields {
public:
    CString GetName() const { return m_Name; }
    void SetName(const CString& value) { m_Name = value; }
    double GetHgeo() const { return m_Hgeo; }
    void SetHgeo(const double& value) { m_Hgeo = value; }
    double GetH() const { return m_H; }
    void SetH(const double& value) { m_H = value; }
    double GetP() const { return m_P; }
    void SetP(const double& value) { m_P = value; }
    double GetTime() const { return m_Time; }
    void SetTime(const double& value) { m_Time = value; }
    double GetDist() const { return m_Dist; }
    void SetDist(const double& value) { m_Dist = value; }
    CString GetSist() const { return m_Sist; }
    void SetSist(const CString& value) { m_Sist = value; }

protected:
    // The kind's name, every number 0 and no sources.
    void SetPointDefaults(const CString& name);

    // These fields by their stems, for the tables of a kind.
    template <class Kind, class Enum = NoEnumeration>
    static std::vector<Field<Kind, Enum>> PointFields() {
        using Point = CWaterPointFields;
        return {{L"Name", static_cast<CString Kind::*>(&Point::m_Name)},
                {L"Hgeo", static_cast<double Kind::*>(&Point::m_Hgeo)},
                {L"H", static_cast<double Kind::*>(&Point::m_H)},
                {L"P", static_cast<double Kind::*>(&Point::m_P)},
                {L"Time", static_cast<double Kind::*>(&Point::m_Time)},
                {L"Dist", static_cast<double Kind::*>(&Point::m_Dist)},
                {L"Sist", static_cast<CString Kind::*>(&Point::m_Sist)}};
    }

    CString m_Name;
    double m_Hgeo = 0.0;
    double m_H = 0.0;
    double m_P = 0.0;
    double m_Time = 0.0;
    double m_Dist = 0.0;
    CString m_Sist;
};

}  // namespace zuluRunner::hydro
