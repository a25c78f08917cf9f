/*
 * Walks the device's anchors pair by pair, measuring in world coordinates but answering in block
 * coordinates.
 */
#include "spec/devices/views/NearestAnchor.h"

void TakeNearestAnchor(const CArmature& device, const AcGePoint3d& point,
                       AcArray<AcGePoint3d>& pair, AcGeMatrix3d& transform) {
    const AcArray<AcGePoint3d>& anchors = device.GetAnchors();
    if (anchors.length() < 2) return;
    int nearest = 0;
    double nearestDistance = 0.0;
    // A last point without a partner is never looked at.
    for (int i = 0; i + 1 < anchors.length(); i += 2) {
        // transformBy changes a point in place, so a copy is moved and the device's anchor stays
        // as it was.
        const double distance =
            AcGePoint3d(anchors[i]).transformBy(device.GetBlockTransform()).distanceTo(point);
        if (i == 0 || distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    pair.append(anchors[nearest]);
    pair.append(anchors[nearest + 1]);
    transform = device.GetBlockTransform();
}
