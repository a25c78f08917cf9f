/*
 * Keeps a node's inputs and calculated values as plain members. The regime, elevation and two
 * drains have setters; the heads, temperatures and pressures have getters alone, and Tables hands
 * out the member pointers through which shared code can reach them.
 */
#pragma once
// A node of a heat-network calculation, object type 2: where route segments meet, with its
// elevation and the water drained there from each pipe.

#include "converters/zulu/termo/TermoObject.h"

namespace zuluRunner::termo {

class CNode : public CTermoObject<CNode> {
public:
    enum Regime : LONG { HeatChamber = 1, Branching = 2, DiameterChange = 3 };

    CNode();
    explicit CNode(const long& id);

    // The initialiser leaves m_Regime at 0, which is no enumerator, and the cast passes such a
    // number through unchecked.
    Regime GetRegime() { return static_cast<Regime>(m_Regime); }
    void SetRegime(Regime value) { m_Regime = value; }
    double GetH_geo() { return m_H_geo; }
    void SetH_geo(double value) { m_H_geo = value; }
    double GetGpod() { return m_Gpod; }
    void SetGpod(double value) { m_Gpod = value; }
    double GetGobr() { return m_Gobr; }
    void SetGobr(double value) { m_Gobr = value; }
    // From here to GetHstat the values are results, so calling code can read but not assign them.
    double GetH_ras() { return m_H_ras; }
    double GetH_pod() { return m_H_pod; }
    double GetH_obr() { return m_H_obr; }
    double GetTpod() { return m_Tpod; }
    double GetTobr() { return m_Tobr; }
    double GetPpod() { return m_Ppod; }
    double GetPobr() { return m_Pobr; }
    double GetHstat() { return m_Hstat; }

    static const KindTables<CNode>& Tables();

private:
    int m_Regime = 0;
    double m_H_geo = 0.0;
    double m_Gpod = 0.0;
    double m_Gobr = 0.0;
    double m_H_ras = 0.0;
    double m_H_pod = 0.0;
    double m_H_obr = 0.0;
    double m_Tpod = 0.0;
    double m_Tobr = 0.0;
    double m_Ppod = 0.0;
    double m_Pobr = 0.0;
    double m_Hstat = 0.0;
};

}  // namespace zuluRunner::termo
