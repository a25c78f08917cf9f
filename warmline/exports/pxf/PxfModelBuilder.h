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

// A bend whose angle reads as no number (its device is not in the drawing's catalogue and its
// own parameters name none) is left out of the model; the caller tells the user where.
struct LeftOutBend {
    CString networkName;
    AcGePoint3d position;  // drawing coordinates
};

class CPxfModelBuilder {
public:
    // Appends to the model, which starts empty; true.
    bool Build(const CTracingModel& tracing, pxf::CPXFModel& model);

    const std::vector<PxfElement>& GetElements() const { return m_elements; }
    const std::vector<LeftOutBend>& GetLeftOutBends() const { return m_leftOutBends; }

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
    std::vector<LeftOutBend> m_leftOutBends;
    int m_nextNumber = 1;
};

}  // namespace wl
