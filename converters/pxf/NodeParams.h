#pragma once
// Calculation results at one end node of a pipe or bend; held for the callers, never written.

namespace pxf {

struct NodeParams {
    double Fx = 0, Fy = 0, Fz = 0;
    double Mx = 0, My = 0, Mz = 0;
    double dx = 0, dy = 0, dz = 0;
    double phiDx = 0, phiDy = 0, phiDz = 0;
    double SigmaEquiv = 0;
    double SigmaAllow = 0;
};

}  // namespace pxf
