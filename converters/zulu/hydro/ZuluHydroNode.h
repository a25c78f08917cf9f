#pragma once
// A node of the water network (object type 6): a water well or a plain branching point.

#include "converters/zulu/hydro/WaterKind.h"
#include "converters/zulu/hydro/WaterPointFields.h"
#include "converters/zulu/hydro/WaterTables.h"

namespace zuluRunner::hydro {

class CZuluHydroNode : public CWaterKind<CZuluHydroNode>, public CWaterPointFields {
public:
    CZuluHydroNode();
    explicit CZuluHydroNode(const long& id);

    void SetDefaultParametrs();

private:
    friend class CWaterKind<CZuluHydroNode>;
    static const WaterTables<CZuluHydroNode>& Tables();

    // Reached only through the grid, the network and the record.
    CString m_Adres;
};

}  // namespace zuluRunner::hydro
