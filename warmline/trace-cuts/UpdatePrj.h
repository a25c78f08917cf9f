#pragma once
// The recalculation of a project from its template with its devices built: each net stacked
// on its devices' anchors, measured in a scratch drawing, given its clearances, and all laid
// across the section; then the tables, dimensions and building devices.

#include "platform/ge/Extents.h"
#include "warmline/trace-cuts/ProjectChanger.h"

class CDeviceConstructHolder;

namespace wl {

class CDistConfigHolder;

class CUpdatePrj : public CProjectChanger {
public:
    // All borrowed; the distance tables give the clearances between nets.
    CUpdatePrj(const CDeviceConstructHolder& constructions, const CDistConfigHolder& distances,
               const CTraceCutTemplate& cutTemplate, CTraceCutProject& project)
        : CProjectChanger(cutTemplate, project),
          m_constructions(&constructions),
          m_distances(&distances) {}

    // A negative net number recalculates every net. The first step that fails ends it.
    bool Update(int netNumber, bool clearances);
    bool UpdateNets(int netNumber, bool clearances);
    // False for a number no net has; the support is left as it is.
    bool UpdateNet(int netNumber, bool clearances);
    // The net's height from its devices built in a scratch drawing, the working drawing put
    // back however the measuring ends; a net reaching below 0 is lifted onto it.
    bool MeasureNet(TraceCutNetProp& net, const std::vector<CTraceCutTemplateDevice>& slots,
                    AcDbExtents& extents);
    // Builds the device in the working drawing; its height, 0 when nothing could be built.
    double MeasureDevice(const TraceCutDevice& device, AcDbExtents& extents);
    // The device goes to the base point; the next device stands on its highest anchor.
    AcGePoint3d PlaceOnAnchor(TraceCutDevice& device, const AcGePoint3d& base);

private:
    void StackDevices(TraceCutNetProp& net);
    double TableDistance(const TraceCutNetProp& net) const;

    const CDeviceConstructHolder* m_constructions;
    const CDistConfigHolder* m_distances;
};

}  // namespace wl
