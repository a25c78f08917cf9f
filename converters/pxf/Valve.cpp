#include "converters/pxf/Valve.h"

#include "converters/pxf/PairTable.h"

namespace pxf {

// A valve has no schedule and no thickness; end types, the connection and direction points
// and the marking are not written.
void CValve::FillRecord(Record& record) const {
    static constexpr Pair<CValve> kPairs[] = {
        {L"2100", &CValve::m_ClassName},    {L"2050", &CValve::m_Spec},
        {L"2022", &CValve::m_Weight},       {L"3000", &CValve::m_Endpoint1},
        {L"3002", &CValve::m_NominalSize1}, {L"3003", &CValve::m_OuterDiametr},
        {L"3007", &CValve::m_NodeNum1},     {L"3020", &CValve::m_Endpoint2},
        {L"3022", &CValve::m_NominalSize2}, {L"3027", &CValve::m_NodeNum2},
    };
    FillPairs<CValve>(*this, kPairs, record);
}

}  // namespace pxf
