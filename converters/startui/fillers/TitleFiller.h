#pragma once
// The title's rows: its identifier and its mode.

#include "converters/startui/grid/RowsFiller.h"

namespace start {

class CTitleFiller : public CRowsFiller {
public:
    void Fill(CMFCPropertyGridProperty* group, CBaseData* object) override;
};

}  // namespace start
