/*
 * Writes a well as a list of code and value pairs. A fixed table ties the codes to members of the
 * class, and FillPairs takes this object and the table and replaces what the caller's list held.
 */
#include "converters/pxf/Well.h"

#include "converters/pxf/PairTable.h"

namespace pxf {

// The well's own codes follow its pipe-like pairs; the marking is not written.
void CWell::FillRecord(Record& record) const {
    // Row order is line order in the file.
    static constexpr Pair<CWell> kPairs[] = {
        {L"2100", &CWell::m_ClassName},    {L"2049", &CWell::m_Thickness},
        {L"2050", &CWell::m_Spec},         {L"2051", &CWell::m_Schedule},
        {L"3000", &CWell::m_BottomPoint},  {L"3002", &CWell::m_NominalSize},
        {L"3003", &CWell::m_OuterDiametr}, {L"3007", &CWell::m_BottomNode},
        {L"3020", &CWell::m_TopPoint},     {L"3027", &CWell::m_TopNode},
        {L"2980", &CWell::m_WellType},     {L"2981", &CWell::m_WellForm},
        {L"2982", &CWell::m_WellState},    {L"2983", &CWell::m_WellConstruct},
        {L"2984", &CWell::m_WellMark},     {L"2985", &CWell::m_WellAngle},
        {L"2986", &CWell::m_WellDepth},    {L"2987", &CWell::m_WellLength},
    };
    FillPairs<CWell>(*this, kPairs, record);
}

}  // namespace pxf
