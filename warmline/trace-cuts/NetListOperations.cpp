/*
 * Turns the project's nets into list rows and changes their order or content for the editor. The
 * net number is what orders the nets: moving exchanges two numbers and sorts, and both copying
 * operations work out or keep numbers apart from the devices they copy. The support is a net
 * without a pipe, so it is treated separately throughout.
 */
#include "warmline/trace-cuts/NetListOperations.h"

#include <algorithm>

#include "warmline/trace-cuts/TemplateToProject.h"

namespace wl {

namespace {

CString ParameterOr(const TraceCutDevice& device, const wchar_t* name, const wchar_t* missing) {
    const auto found = device.parameters.find(name);
    return found != device.parameters.end() ? found->second : CString(missing);
}

}  // namespace

std::vector<NetListRow> NetListRows(const CTraceCutProject& project) {
    std::vector<NetListRow> rows;
    for (const TraceCutNetProp& net : project.GetNets()) {
        if (net.GetNet() == nullptr) continue;
        NetListRow row;
        row[0].Format(L"%d", net.GetNetNumber());
        row[1] = net.GetMarking();
        if (net.IsNotSupport()) {
            const TraceCutDevice* found = net.FindDevice(kPipePurpose, kPipePurpose);
            // A pipe net without a pipe device is shown through a default one, so its two sizes
            // read 0.0 instead of the row being dropped.
            const TraceCutDevice pipe = found != nullptr ? *found : TraceCutDevice();
            row[2] = pipe.gost;
            row[3] = ParameterOr(pipe, L"DN, мм", L"0.0");
            row[4] = ParameterOr(pipe, L"D, мм", L"0.0");
        }
        rows.push_back(row);
    }
    return rows;
}

bool MoveNet(CTraceCutProject& project, std::size_t row, int direction) {
    std::vector<TraceCutNetProp>& nets = project.GetNets();
    // Row 0 with direction -1 wraps round to the largest size_t, so the one upper-bound test below
    // also catches a move above the first net.
    const std::size_t other = row + static_cast<std::size_t>(direction);
    if (row >= nets.size() || other >= nets.size()) return false;
    const int number = nets[row].GetNetNumber();
    nets[row].SetNetNumber(nets[other].GetNetNumber());
    nets[other].SetNetNumber(number);
    // The sort does the actual moving: with numbers 1, 2, 3, row 1 and direction -1 the numbers
    // become 2, 1, 3, and sorting puts the moved net first.
    std::ranges::stable_sort(nets, {}, &TraceCutNetProp::GetNetNumber);
    return true;
}

bool CopyNetsOfSection(const CTraceCutTemplate& cutTemplate, CTraceCutProject& edited,
                       const std::vector<TraceCutNetProp>& sourceNets) {
    // Has to be read before Apply, which makes the edited project anew.
    const bool hadSupport = edited.FindNet(kSupportMarking) != nullptr;
    TraceCutNetProp support;
    support.SetMarking(kSupportMarking);
    if (!CTemplateToProject(cutTemplate, edited).Apply(edited.GetName())) return false;
    edited.ClearNets();
    bool skipped = false;
    int number = 0;
    for (const TraceCutNetProp& source : sourceNets) {
        // Closes the gap of a dropped support: source nets 1, 2 (support), 3 become 1 and 2 when
        // the edited project had no support.
        number = source.GetNetNumber() - (skipped ? 1 : 0);
        if (source.IsNotSupport()) {
            TraceCutNetProp net;
            if (source.GetNet() != nullptr) net.SetNet(*source.GetNet());
            net.SetNetNumber(number);
            for (const CTraceCutTemplateDevice& slot : cutTemplate.netDevices)
                if (const TraceCutDevice* device = source.FindDevice(slot.purpose, slot.name))
                    net.AppendDevice(*device);
            edited.AddNet(net);
        } else if (hadSupport) {
            support.SetNetNumber(number);
            edited.AddNet(support);
        } else {
            skipped = true;
        }
    }
    // The source had no support to take the place of, so the edited project's own goes after the
    // last net: after a last number of 3 it gets 4.
    if (hadSupport && edited.FindNet(kSupportMarking) == nullptr) {
        support.SetNetNumber(number + 1);
        edited.AddNet(support);
    }
    return true;
}

bool CopyNeighbourNet(CTraceCutProject& project, std::size_t row) {
    std::vector<TraceCutNetProp>& nets = project.GetNets();
    if (row >= nets.size() || !nets[row].IsNotSupport()) return false;
    const int number = nets[row].GetNetNumber();
    const TraceCutNetProp* neighbour = FindNeighbourPipeNet(project, number);
    if (neighbour == nullptr) return false;
    // The number was saved above because the assignment overwrites the whole net, its number
    // included.
    nets[row] = TraceCutNetProp(*neighbour);
    nets[row].SetNetNumber(number);
    return true;
}

}  // namespace wl
