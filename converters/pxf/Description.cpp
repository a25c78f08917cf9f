/*
 * Fills a record with five of the description's texts, each after its code, in the table's order;
 * FillPairs empties the record first.
 */
#include "converters/pxf/Description.h"

#include "converters/pxf/PairTable.h"

namespace pxf {

void CDescription::FillRecord(Record& record) const {
    static constexpr Pair<CDescription> kPairs[] = {
        {L"1000", &CDescription::m_DrawingName}, {L"1001", &CDescription::m_DrawingUnits},
        {L"1004", &CDescription::m_BorderName},  {L"1005", &CDescription::m_NorthDirection},
        {L"1024", &CDescription::m_PxfVersion},
    };
    FillPairs<CDescription>(*this, kPairs, record);
}

}  // namespace pxf
