#include "platform/ed/ScreenPixels.h"

#include <cmath>
#include <limits>

#include "platform/ed/SessionVariables.h"

namespace {

constexpr int kOnlyViewport = 2;

const platform::ed::View* UsableView(int windnum) {
    const platform::ed::View& view = platform::ed::sessionVariables().view;
    if (windnum != 0 && windnum != kOnlyViewport) return nullptr;
    if (view.widthPixels <= 0 || view.heightPixels <= 0 || !(view.height > 0.0)) return nullptr;
    return &view;
}

double PixelsPerUnit(const platform::ed::View& view) { return view.heightPixels / view.height; }

bool FitsPixel(double value) {
    return std::isfinite(value) && value >= std::numeric_limits<LONG>::min() &&
           value <= std::numeric_limits<LONG>::max();
}

}  // namespace

Adesk::Boolean acedCoordFromWorldToPixel(int windnum, const ads_point in_pt, CPoint& out_pt) {
    const platform::ed::View* view = UsableView(windnum);
    if (view == nullptr) return false;
    const double dx = in_pt[0] - view->center.x;
    const double dy = in_pt[1] - view->center.y;
    const double c = std::cos(view->twist);
    const double s = std::sin(view->twist);
    const double scale = PixelsPerUnit(*view);
    const double px = std::round(view->widthPixels / 2.0 + (dx * c - dy * s) * scale);
    const double py = std::round(view->heightPixels / 2.0 - (dx * s + dy * c) * scale);
    if (!FitsPixel(px) || !FitsPixel(py)) return false;
    out_pt = CPoint(static_cast<LONG>(px), static_cast<LONG>(py));
    return true;
}

Adesk::Boolean acedCoordFromPixelToWorld(int windnum, CPoint in_pt, ads_point out_pt) {
    const platform::ed::View* view = UsableView(windnum);
    if (view == nullptr) return false;
    const double scale = PixelsPerUnit(*view);
    const double sx = (in_pt.x - view->widthPixels / 2.0) / scale;
    const double sy = (view->heightPixels / 2.0 - in_pt.y) / scale;
    const double c = std::cos(view->twist);
    const double s = std::sin(view->twist);
    out_pt[0] = view->center.x + sx * c + sy * s;
    out_pt[1] = view->center.y - sx * s + sy * c;
    out_pt[2] = view->center.z;
    return true;
}
