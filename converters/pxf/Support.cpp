#include "converters/pxf/Support.h"

#include "converters/pxf/PairTable.h"

namespace pxf {

// A support has no schedule and no thickness; its marking is not written.
void CSupport::FillRecord(Record& record) const {
    static constexpr Pair<CSupport> kPairs[] = {
        {L"2100", &CSupport::m_ClassName},       {L"2050", &CSupport::m_Spec},
        {L"3000", &CSupport::m_ConnectionPoint}, {L"3002", &CSupport::m_NominalSize},
        {L"3007", &CSupport::m_ConnectionNode},  {L"3020", &CSupport::m_GroundPoint},
        {L"3027", &CSupport::m_GroundNode},
    };
    FillPairs<CSupport>(*this, kPairs, record);
}

}  // namespace pxf
