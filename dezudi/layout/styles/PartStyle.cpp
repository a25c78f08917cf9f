/*
 * Starts a section style from its own defaults or from a ready record, and moves the two overhangs
 * of a range's outline as a pair.
 */
#include "dezudi/layout/styles/PartStyle.h"

CPartStyle::CPartStyle() {
    info.part.height = 15.0;
    info.part.headShow = true;
    info.headType = dezudi::Head;
}

CPartStyle::CPartStyle(const PartStyleInfo& style) : info(style) {}

void CPartStyle::GetWorkRangeDelta(double& x, double& y) const {
    x = info.work.rangeDeltaX;
    y = info.work.rangeDeltaY;
}

void CPartStyle::SetWorkRangeDelta(const double& x, const double& y) {
    info.work.rangeDeltaX = x;
    info.work.rangeDeltaY = y;
}
