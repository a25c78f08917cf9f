/*
 * Looks for the first gap that keeps a project from being drawn and words it for the user. Nets
 * are checked in their order, each one's marking before its devices, and building devices only
 * after all nets; the support net is passed over.
 */
#include "warmline/trace-cuts/ProjectCompleteness.h"

#include "warmline/trace-cuts/TraceCutNumbers.h"

namespace wl {

CString FirstLackOf(const CTraceCutProject& project) {
    CString lack;
    for (const TraceCutNetProp& net : project.GetNets()) {
        if (!net.IsNotSupport()) continue;
        if (net.GetMarking().IsEmpty())
            return Formatted(L"Не указано маркировки для сети № %d", net.GetNetNumber());
        for (const TraceCutDevice& device : net.GetDevices())
            if (device.LacksGost() && device.purpose != kInsulationPurpose) {
                // GetString is needed because Format takes variable arguments, where %s expects a
                // plain character pointer.
                lack.Format(L"Не указано изделие %s, для сети № %d", device.purpose.GetString(),
                            net.GetNetNumber());
                return lack;
            }
    }
    // Insulation has no exemption here, unlike among the net devices.
    for (const TraceCutDevice& device : project.GetBuildingDevices())
        if (device.LacksGost()) {
            lack.Format(L"Не указано изделие %s, для проекта %s", device.purpose.GetString(),
                        project.GetName().GetString());
            return lack;
        }
    return lack;
}

}  // namespace wl
