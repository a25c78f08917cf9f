#pragma once
// A water consumer (object type 5): how its demand is given, and its category, one of `uses`
// as a rule.

#include "converters/zulu/hydro/WaterKind.h"
#include "converters/zulu/hydro/WaterPointFields.h"
#include "converters/zulu/hydro/WaterTables.h"

namespace zuluRunner::hydro {

class CZuluCustomer : public CWaterKind<CZuluCustomer>, public CWaterPointFields {
public:
    // A record or the network may hold any number here.
    enum CustomerType : int {
        FixedDrawOff = 0,
        FixedHead = 1,
        LimitedDrawOff = 2,
        OutflowThroughOpening = 3,
        ComputedResistance = 4,
    };

    static constexpr int usesSize = 4;
    static const CString uses[usesSize];

    CZuluCustomer();
    explicit CZuluCustomer(const long& id);

    // Leaves the way of the demand as it is.
    void SetDefaultParametrs();

    double GetGr() const { return m_Gr; }
    void SetGr(const double& value) { m_Gr = value; }
    double GetHmin() const { return m_Hmin; }
    void SetHmin(const double& value) { m_Hmin = value; }
    CustomerType GetCType() const { return m_CType; }
    void SetCType(const CustomerType& value) { m_CType = value; }
    CString GetUse_type() const { return m_Use_type; }
    void SetUse_type(const CString& value) { m_Use_type = value; }
    double GetG() const { return m_G; }
    void SetG(const double& value) { m_G = value; }
    double GetD() const { return m_D; }
    void SetD(const double& value) { m_D = value; }
    double GetHw() const { return m_Hw; }
    void SetHw(const double& value) { m_Hw = value; }

private:
    friend class CWaterKind<CZuluCustomer>;
    static const WaterTables<CZuluCustomer, CustomerType>& Tables();

    // Reached only through the grid, the network and the record.
    CString m_Adres;
    double m_Gr = 0.0;
    double m_Hmin = 0.0;
    CustomerType m_CType = FixedDrawOff;
    CString m_Use_type;
    double m_G = 0.0;
    double m_D = 0.0;
    double m_Hw = 0.0;
};

}  // namespace zuluRunner::hydro
