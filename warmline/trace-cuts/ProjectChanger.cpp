// Bringing the nets of a project in line with the template's slots and laying them across
// the section.

#include "warmline/trace-cuts/ProjectChanger.h"

#include <algorithm>

namespace wl {

// Builds the new list aside and swaps it in at the end, as the old devices are searched for every
// slot. A device that is found keeps its GOST, parameters and position and takes only the views
// from the slot; an empty slot list empties the devices.
void CProjectChanger::SyncNetDevices(std::vector<TraceCutDevice>& devices,
                                     const std::vector<CTraceCutTemplateDevice>& slots) const {
    std::vector<TraceCutDevice> synced;
    synced.reserve(slots.size());
    for (const CTraceCutTemplateDevice& slot : slots) {
        const auto found = std::ranges::find_if(devices, [&slot](const TraceCutDevice& device) {
            return device.purpose == slot.purpose && device.name == slot.name;
        });
        if (found == devices.end()) {
            synced.emplace_back(slot.purpose, slot.name, slot.gost, slot.view2d, slot.view3d);
            continue;
        }
        found->view2d = slot.view2d;
        found->view3d = slot.view3d;
        synced.push_back(*found);
    }
    devices = std::move(synced);
}

void CProjectChanger::SyncAllNetDevices() {
    for (TraceCutNetProp& net : m_project->GetNets())
        SyncNetDevices(net.GetDevices(), m_template->netDevices);
}

// Works on the project passed in, not on m_project, and walks the nets from left to right with a
// running edge x.
void CProjectChanger::ArrangeNets(CTraceCutProject& project) const {
    std::vector<TraceCutNetProp>& nets = project.GetNets();
    if (nets.empty()) return;
    TraceCutWidths widths;
    const double total = project.MeasureWidths(widths);
    const double supportWidth = project.GetSupportWidth();
    const auto support =
        std::ranges::find_if(nets, [](const TraceCutNetProp& net) { return !net.IsNotSupport(); });
    // Puts the support's middle at x = 0. With widths.before 200 and a support 300 wide the walk
    // starts at -350; a net of left 100 and right 100 gets x = -250 and ends at -150, and the
    // support then takes the span to 150. Without a support, a total of 400 starts at -200.
    double x = support != nets.end() ? -widths.before - supportWidth * 0.5 : total * -0.5;
    for (auto net = nets.begin(); net != nets.end(); ++net) {
        if (net == support) {
            x += supportWidth;
            continue;
        }
        x += net->GetLeft();
        // All devices of a net share one x, the line that divides its left extent from its right.
        for (TraceCutDevice& device : net->GetDevices()) device.x = x;
        x += net->GetRight();
    }
}

}  // namespace wl
