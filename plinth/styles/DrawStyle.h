#pragma once
// The style values of the current-style drawer.

#include "platform/ge/Adesk.h"

namespace cmnAcadDraw::DrawStyle {

enum DrawingMode : int {
    kGeometryMode = 0,
    k2DGraphicsMode = 1,
    k3DGraphicsMode = 2,
    kAnnotationMode = 3
};

// Colour index numbers.
enum SimpleColor : Adesk::UInt16 {
    kByBlock = 0,
    kRed = 1,
    kYellow = 2,
    kGreen = 3,
    kCyan = 4,
    kBlue = 5,
    kMagenta = 6,
    kWhite = 7,
    kByLayer = 256
};

enum class Point2dStyle : int { kPointEntity = 0, kCircleMarker = 1, kCrossMarker = 2 };
enum class Point3dStyle : int { kPointEntity = 0, kCircleMarker = 1, kCrossMarker = 2 };

// Point display codes: a shape, optionally framed by a circle and/or a square.
enum PointDrawMode : Adesk::Int16 {
    kPdDot = 0,
    kPdNone = 1,
    kPdPlus = 2,
    kPdCross = 3,
    kPdTick = 4,
    kPdCircle = 32,
    kPdSquare = 64
};

}  // namespace cmnAcadDraw::DrawStyle
