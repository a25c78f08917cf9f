#include "converters/pxf/Pipe.h"

#include "converters/pxf/PairTable.h"

namespace pxf {

// The marking and the node results are held for the callers, not written.
void CPipe::FillRecord(Record& record) const {
    static constexpr Pair<CPipe> kPairs[] = {
        {L"2100", &CPipe::m_ClassName},    {L"2049", &CPipe::m_Thickness},
        {L"2050", &CPipe::m_Spec},         {L"2051", &CPipe::m_Schedule},
        {L"3000", &CPipe::m_Endpoint1},    {L"3002", &CPipe::m_NominalSize},
        {L"3003", &CPipe::m_OuterDiametr}, {L"3007", &CPipe::m_NodeNum1},
        {L"3020", &CPipe::m_Endpoint2},    {L"3027", &CPipe::m_NodeNum2},
    };
    FillPairs<CPipe>(*this, kPairs, record);
}

}  // namespace pxf
