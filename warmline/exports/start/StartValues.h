#pragma once
// The values of a START pipe section that the network's design data decide, and the texts of
// the node numbers.

#include <cstddef>
#include <string>
#include <vector>

namespace wl::startvalues {

// The corrosion allowance in millimetres for the outer diameter: 3 above 133, else 1.
double GetCorrosionAllowance(double outerDiameter);
// Megapascals to kgf/cm².
double ToKgfPerCm2(double megapascals);
// The pipeline category 1–4 from the design temperature (°C) and pressure (kgf/cm²).
int GetPipeCategory(double temperature, double pressure);
// The decimal texts of the numbers 1 to `count`, each counted on from the one before.
std::vector<std::wstring> NumberTexts(std::size_t count);

}  // namespace wl::startvalues
