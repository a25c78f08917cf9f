#pragma once
// The fields of the water point kinds that the calculation reaches: the name and elevation,
// and the full head, head, travel time, path and feeding sources it reports.

#include "platform/base/strings/CString.h"

namespace zuluRunner::hydro {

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

    CString m_Name;
    double m_Hgeo = 0.0;
    double m_H = 0.0;
    double m_P = 0.0;
    double m_Time = 0.0;
    double m_Dist = 0.0;
    CString m_Sist;
};

}  // namespace zuluRunner::hydro
