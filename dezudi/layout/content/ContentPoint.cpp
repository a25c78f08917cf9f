/*
 * Turns a vertical mode and offset into a depth within a height: for height 10 and offset 2,
 * Middle gives 5, Bottom 8 and other modes 2.
 */
#include "dezudi/layout/content/ContentPoint.h"

namespace dezudi {

double DepthIn(double height, int mode, double offset) {
    switch (mode) {
        case Middle:
            return height / 2.0;
        case Bottom:
            return height - offset;
        default:
            return offset;
    }
}

double Point::DepthIn(double height) const { return dezudi::DepthIn(height, mode, offset); }

}  // namespace dezudi
