#pragma once
// The values of a START pipe section that the network's design data decide.

namespace wl::startvalues {

// The corrosion allowance in millimetres for the outer diameter: 3 above 133, else 1.
double GetCorrosionAllowance(double outerDiameter);
// Megapascals to kgf/cm².
double ToKgfPerCm2(double megapascals);
// The pipeline category 1–4 from the design temperature (°C) and pressure (kgf/cm²).
int GetPipeCategory(double temperature, double pressure);

}  // namespace wl::startvalues
