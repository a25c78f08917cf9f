#include "converters/pxf/Bend.h"

#include "converters/pxf/PairTable.h"

namespace pxf {

// End types, the second size, the connection, the marking, radius, angle and node results
// are held for the callers, not written.
void CBend::FillRecord(Record& record) const {
    static constexpr Pair<CBend> kPairs[] = {
        {L"2100", &CBend::m_ClassName}, {L"2049", &CBend::m_Thickness},
        {L"2050", &CBend::m_Spec},      {L"2051", &CBend::m_Schedule},
        {L"3000", &CBend::m_Endpoint1}, {L"3002", &CBend::m_NominalSize1},
        {L"3007", &CBend::m_NodeNum1},  {L"3020", &CBend::m_Endpoint2},
        {L"3027", &CBend::m_NodeNum2},  {L"3040", &CBend::m_IntersecPoint},
    };
    FillPairs<CBend>(*this, kPairs, record);
}

}  // namespace pxf
