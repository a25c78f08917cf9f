/*
 * Holds the plain data of one pipe segment and offers its table to the common rules. The accessors
 * copy values in and out without checks or conversions, so units and the agreement between related
 * values are up to the caller. The rules bypass the accessors and use the member pointers from
 * Tables().
 */
#pragma once
// A pipe segment of the water network (object type 8): a length of pipe between two numbered
// nodes, its material one of `tubes` as a rule.

#include "converters/zulu/hydro/WaterKind.h"
#include "converters/zulu/hydro/WaterTables.h"

namespace zuluRunner::hydro {

class CZuluPipeSegment : public CWaterKind<CZuluPipeSegment> {
public:
    static constexpr int tubesSize = 5;
    // Offered for choice, not enforced: SetTubes takes any text.
    static const CString tubes[tubesSize];

    CZuluPipeSegment();
    explicit CZuluPipeSegment(const long& id);

    void SetDefaultParametrs();

    LONG GetBegin_uch() const { return m_Begin_uch; }
    void SetBegin_uch(const LONG& value) { m_Begin_uch = value; }
    LONG GetEnd_uch() const { return m_End_uch; }
    void SetEnd_uch(const LONG& value) { m_End_uch = value; }
    double GetL() const { return m_L; }
    void SetL(const double& value) { m_L = value; }
    double GetD() const { return m_D; }
    void SetD(const double& value) { m_D = value; }
    double GetKe() const { return m_Ke; }
    void SetKe(const double& value) { m_Ke = value; }
    double GetKz() const { return m_Kz; }
    void SetKz(const double& value) { m_Kz = value; }
    double GetZarost() const { return m_Zarost; }
    void SetZarost(const double& value) { m_Zarost = value; }
    double GetS() const { return m_S; }
    void SetS(const double& value) { m_S = value; }
    double GetG() const { return m_G; }
    // In litres per second, while m_Gm3 holds cubic metres per hour. Setting one leaves the other
    // alone: after SetG(10) m_Gm3 does not become 36 by itself.
    void SetG(const double& value) { m_G = value; }
    double GetGm3() const { return m_Gm3; }
    void SetGm3(const double& value) { m_Gm3 = value; }
    double GetDH() const { return m_DH; }
    void SetDH(const double& value) { m_DH = value; }
    double GetV() const { return m_V; }
    void SetV(const double& value) { m_V = value; }
    double GetDrek() const { return m_Drek; }
    void SetDrek(const double& value) { m_Drek = value; }
    double GetKe_con() const { return m_Ke_con; }
    void SetKe_con(const double& value) { m_Ke_con = value; }
    CString GetTubes() const { return m_Tubes; }
    void SetTubes(const CString& value) { m_Tubes = value; }
    double GetVopt() const { return m_Vopt; }
    void SetVopt(const double& value) { m_Vopt = value; }

private:
    // The base calls the private Tables() through its template argument.
    friend class CWaterKind<CZuluPipeSegment>;
    static const WaterTables<CZuluPipeSegment>& Tables();

    // Both constructors replace these initializers, so a new segment starts with ends 1 and 2 and
    // length 10, not zeros.
    LONG m_Begin_uch = 0;
    LONG m_End_uch = 0;
    // The feeding sources; reached only through the grid, the network and the record.
    CString m_Sist;
    double m_L = 0.0;
    // The inner diameter in metres, whereas the roughness m_Ke and the overgrowth m_Zarost are in
    // millimetres.
    double m_D = 0.0;
    double m_Ke = 0.0;
    double m_Kz = 0.0;
    double m_Zarost = 0.0;
    double m_S = 0.0;
    double m_G = 0.0;
    double m_Gm3 = 0.0;
    double m_DH = 0.0;
    double m_V = 0.0;
    // The design diameter in metres, kept apart from m_D; m_Ke_con and m_Vopt are design values
    // too.
    double m_Drek = 0.0;
    double m_Ke_con = 0.0;
    CString m_Tubes;
    double m_Vopt = 0.0;
};

}  // namespace zuluRunner::hydro
