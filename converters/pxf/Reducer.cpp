#include "converters/pxf/Reducer.h"

#include "converters/pxf/PairTable.h"

namespace pxf {

// End types, the centerline and connection fields and the marking are not written.
void CReducer::FillRecord(Record& record) const {
    static constexpr Pair<CReducer> kPairs[] = {
        {L"2100", &CReducer::m_ClassName},    {L"2049", &CReducer::m_Thickness},
        {L"2050", &CReducer::m_Spec},         {L"2051", &CReducer::m_Schedule},
        {L"3000", &CReducer::m_Endpoint1},    {L"3002", &CReducer::m_NominalSize1},
        {L"3007", &CReducer::m_NodeNum1},     {L"3020", &CReducer::m_Endpoint2},
        {L"3022", &CReducer::m_NominalSize2}, {L"3027", &CReducer::m_NodeNum2},
    };
    FillPairs<CReducer>(*this, kPairs, record);
}

}  // namespace pxf
