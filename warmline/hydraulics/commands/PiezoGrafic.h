#pragma once
// The piezometric graph of a picked profile after a verification calculation.

namespace wl {

// WL_PIEZO_GRAFIC.
void PiezoGraficCommand();

}  // namespace wl
