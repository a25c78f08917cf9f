#pragma once
// The auxiliary segment of the water network (object type 15): its mode alone says what it
// serves for, a reserve link or the pointer from a regulator to its measuring node.

#include "converters/zulu/hydro/WaterKind.h"
#include "converters/zulu/hydro/WaterTables.h"

namespace zuluRunner::hydro {

class CZuluSupportSeg : public CWaterKind<CZuluSupportSeg> {
public:
    CZuluSupportSeg();
    explicit CZuluSupportSeg(const long& id);

private:
    friend class CWaterKind<CZuluSupportSeg>;
    static const WaterTables<CZuluSupportSeg>& Tables();
};

}  // namespace zuluRunner::hydro
