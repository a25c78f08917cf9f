#include "converters/pxf/Tee.h"

#include "converters/pxf/PairTable.h"

namespace pxf {

// The branch end goes under 3040 (a bend's corner code) and the intersection under 3060.
// End types, the second size, the intersection node and the marking are not written.
void CTee::FillRecord(Record& record) const {
    static constexpr Pair<CTee> kPairs[] = {
        {L"2100", &CTee::m_ClassName},     {L"2049", &CTee::m_Thickness},
        {L"2050", &CTee::m_Spec},          {L"2051", &CTee::m_Schedule},
        {L"3000", &CTee::m_Endpoint1},     {L"3002", &CTee::m_NominalSize1},
        {L"3007", &CTee::m_NodeNum1},      {L"3020", &CTee::m_Endpoint2},
        {L"3027", &CTee::m_NodeNum2},      {L"3040", &CTee::m_EndpointH},
        {L"3042", &CTee::m_NominalSizeH},  {L"3047", &CTee::m_NodeNumH},
        {L"3060", &CTee::m_IntersecPoint},
    };
    FillPairs<CTee>(*this, kPairs, record);
}

}  // namespace pxf
