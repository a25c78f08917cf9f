#pragma once
// The commands that add objects to a profile: WL_PROF_INSERT, a characteristic point, an
// elevation-mark note or a depth note at a picked point; WL_PROF_VALVE, drain and air valves at
// the joints of a profile's overhead pipe segments; WL_PROF_BOREHOLE, a borehole with its
// ground layers; and WL_GROUND_HATCH_CFG, the ground hatch settings boreholes are drawn with.

namespace wl::profile {

void ProfInsertCommand();
void ProfValveCommand();
void ProfBoreholeCommand();
void GroundHatchCfgCommand();

}  // namespace wl::profile
