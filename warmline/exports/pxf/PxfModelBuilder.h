#pragma once
// The PXF model of a traced heat network: every graph flattened into elements with nodes,
// nodes at one point sharing a number, pipes split at the supports on them, and each element
// of a known kind turned into its record, coordinates scaled to the plan's 1:N.

#include <vector>

#include "bom/tracing/devices/AbstructDevice.h"
#include "platform/base/strings/CString.h"
#include "platform/ge/Point3d.h"

namespace pxf {
class CPXFModel;
}

namespace wl {

class CTracingModel;

struct PxfNode {
    AcGePoint3d nodePoint;  // drawing coordinates
    int nodeNumber = 0;     // 0 while it has none
};

struct PxfElement {
    CString kindName;
    std::vector<PxfNode> nodeList;  // in the kind's order
    tracing::CAbstructDevice deviceInfo;
    CString networkName;
};

class CPxfModelBuilder {
public:
    // Appends to the model, which starts empty; true.
    bool Build(const CTracingModel& tracing, pxf::CPXFModel& model);

    const std::vector<PxfElement>& GetElements() const { return m_elements; }

private:
    bool Collect(const CTracingModel& tracing);
    void CollectGraphElements(const CTracingModel& tracing);
    void MergeCoincidentNodes();
    void NumberRemainingNodes();
    void AddDevicesOnNet(const CTracingModel& tracing);
    void SplitPipesAtSupports();
    void FillDescription(pxf::CPXFModel& model) const;
    void FillRecords(pxf::CPXFModel& model) const;

    std::vector<PxfElement> m_elements;
    int m_nextNumber = 1;
};

}  // namespace wl
