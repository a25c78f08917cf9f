/*
 * Collects the nodes in a local list, whose chain orphanData finally hands to the caller; with no
 * points, no node is made.
 */
#include "plinth/common/PointChain.h"

#include "plinth/xdata/RbList.h"
#include "plinth/xdata/XdataValue.h"

resbuf* pointChainOf(const AcGePoint3dArray& points) {
    ArxDbgRbList chain;
    for (int i = 0; i < points.length(); ++i) {
        resbuf* node = acutNewRb(RT3DPOINT);
        if (node == nullptr) return nullptr;
        xdataValue::setPoint(node, points[i]);
        chain.addTail(node);
    }
    return chain.orphanData();
}
