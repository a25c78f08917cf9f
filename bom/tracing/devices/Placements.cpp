#include "bom/tracing/devices/Placements.h"

#include "bom/tracing/KeyWords.h"
#include "bom/tracing/devices/PipeInfo.h"
#include "common/text/NumberText.h"

namespace tracing {

DeviceOnNet::DeviceOnNet(const CAbstructDevice& source, const CString& typeName,
                         const AcGePoint3d& position)
    : pos(position), device(source) {
    // The source's own parameters under its kind's name, copied once; the placement's kind
    // is that name's text, and so is its type when they read alike.
    device.ShareName(source.GetNameText());
    name = device.GetNameText();
    type = typeName == name ? name : SharedText(typeName);
}

void DeviceOnNet::CreateCase(const ParamMap& parameters, const AcGePoint3d& position,
                             const AcGePoint3d& start, const AcGePoint3d& end, double length) {
    name = PipeInfo::s_DevName;
    type = DevicesKeyWords::s_Case;
    device.SetInfoMap(parameters);
    pos = position;
    values[DevicesKeyWords::s_L] = cmnCommonFuncs::double2string(length, 2, 0.0, true, false);
    points[DevicesKeyWords::s_Start] = start;
    points[DevicesKeyWords::s_End] = end;
}

}  // namespace tracing
