#pragma once
// The temperature history's rows: the greatest temperature, then one group "История" per
// cycle with its number, coefficient, frequency and period.

#include <vector>

#include "converters/start/TemperatureHistory.h"
#include "converters/startui/grid/RowsFiller.h"

namespace start {

class CTHistoryFiller : public CRowsFiller {
public:
    void Fill(CMFCPropertyGridProperty* group, CBaseData* object) override;
    // After the greatest temperature, the cycles are replaced by the edited copies when a
    // cycle row changed.
    bool Apply(CBaseData* object) override;

private:
    // Copies of the section's cycles; a changed row writes into its copy.
    std::vector<CTCycle> m_cycles;
    bool m_cyclesChanged = false;
};

}  // namespace start
