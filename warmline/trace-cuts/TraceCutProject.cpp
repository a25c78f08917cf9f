/*
 * Looks things up in a cross-section's template or project by name, marking or number, and keeps
 * the project's list of nets in order. The nets lie in that list from left to right, and the width
 * measuring and the neighbour search both depend on this order and on numbers running from 1. The
 * lookups return pointers into the vectors, so adding, sorting or removing elements makes earlier
 * results unusable.
 */
#include "warmline/trace-cuts/TraceCutProject.h"

#include <algorithm>

namespace wl {

namespace {

// Items is deduced as const for a const container, so one template yields both const and mutable
// pointers.
template <class Items, class Match>
auto* FirstOf(Items& items, Match match) {
    const auto found = std::ranges::find_if(items, match);
    return found == items.end() ? nullptr : &*found;
}

// A net without a pipe device reports diameter 0 and so fails the test, as does a pipe thinner
// than 1.
const TraceCutNetProp* PipeNetNumbered(const CTraceCutProject& project, int number) {
    const TraceCutNetProp* net = FirstOf(project.GetNets(), [&](const TraceCutNetProp& candidate) {
        return candidate.GetNetNumber() == number;
    });
    return net != nullptr && net->GetPipeDiameter() >= 1.0 ? net : nullptr;
}

}  // namespace

CTraceCutTable* CTraceCutTemplate::FindTable(const CString& tableName) {
    return FirstOf(tables, [&](const CTraceCutTable& table) { return table.name == tableName; });
}

// The cast lets both overloads share one search, which must therefore never change the template.
const CTraceCutTable* CTraceCutTemplate::FindTable(const CString& tableName) const {
    return const_cast<CTraceCutTemplate*>(this)->FindTable(tableName);
}

const CTraceCutTemplateDevice* CTraceCutTemplate::FindBuildingDevice(
    const CString& purpose, const CString& deviceName) const {
    return FirstOf(buildingDevices, [&](const CTraceCutTemplateDevice& device) {
        return device.purpose == purpose && device.name == deviceName;
    });
}

void CTraceCutProject::CopyPlacement(const CTraceCutProject& other) {
    m_number = other.m_number;
    m_scale = other.m_scale;
    m_position = other.m_position;
}

TraceCutNetProp* CTraceCutProject::FindNet(const CString& marking) {
    return FirstOf(m_nets, [&](const TraceCutNetProp& net) { return net.GetMarking() == marking; });
}

const TraceCutNetProp* CTraceCutProject::FindNet(const CString& marking) const {
    return const_cast<CTraceCutProject*>(this)->FindNet(marking);
}

TraceCutDevice* CTraceCutProject::FindBuildingDevice(const CString& purpose, const CString& name) {
    return FirstOf(m_buildingDevices, [&](const TraceCutDevice& device) {
        return device.purpose == purpose && device.name == name;
    });
}

// Example: nets with left and right clearances 100+150, a support 0+0, then 200+120, and a support
// width of 50. Before is 250 and from is 320. The outermost clearances drop out of the extents:
// left is 250-100=150, right is 320-120=200, so width is 400, while the returned total keeps them:
// 570+50=620.
double CTraceCutProject::MeasureWidths(TraceCutWidths& widths) const {
    if (m_nets.empty()) return 0.0;
    const auto support = std::ranges::find_if(
        m_nets, [](const TraceCutNetProp& net) { return !net.IsNotSupport(); });
    // With no support the iterator is the end, so every net counts as before and from gains
    // nothing; the halves below then share the total.
    for (auto net = m_nets.begin(); net != m_nets.end(); ++net)
        (net < support ? widths.before : widths.from) += net->GetLeft() + net->GetRight();
    const double total = widths.before + widths.from;
    const double firstLeft = m_nets.front().GetLeft();
    const double lastRight = m_nets.back().GetRight();
    // Without a support the section is centred on its axis.
    const bool hasSupport = support != m_nets.end();
    widths.rightExtent = (hasSupport ? widths.from : total * 0.5) - lastRight;
    widths.leftExtent = (hasSupport ? widths.before : total * 0.5) - firstLeft;
    widths.width = widths.leftExtent + widths.rightExtent + m_supportWidth;
    return total + m_supportWidth;
}

bool CTraceCutProject::AppendNet(const TraceCutNetProp& net) {
    m_nets.push_back(net);
    m_nets.back().SetNetNumber(static_cast<int>(m_nets.size()));
    return true;
}

// Unlike AppendNet, this keeps the number the net brings and places the net by it.
bool CTraceCutProject::AddNet(const TraceCutNetProp& net) {
    if (FindNet(net.GetMarking()) != nullptr) return false;
    m_nets.push_back(net);
    std::ranges::sort(m_nets, {}, &TraceCutNetProp::GetNetNumber);
    return true;
}

// The net is recognised by its address, so the argument must be an element of this project's own
// list; an equal copy is not found. After the erase the reference no longer denotes the removed
// net.
void CTraceCutProject::RemoveNet(const TraceCutNetProp& net) {
    const auto found = std::ranges::find_if(
        m_nets, [&](const TraceCutNetProp& candidate) { return &candidate == &net; });
    if (found == m_nets.end()) return;
    m_nets.erase(found);
    int number = 0;
    for (TraceCutNetProp& remaining : m_nets) remaining.SetNetNumber(++number);
}

void CTraceCutProject::AddTable(const CTraceCutTable& table) {
    const bool taken = std::ranges::any_of(
        m_tables, [&](const CTraceCutTable& own) { return own.name == table.name; });
    if (!taken) m_tables.push_back(table);
}

// For number 2 of 4 nets the order tried is 3, 4, 1. The net itself is never returned.
const TraceCutNetProp* FindNeighbourPipeNet(const CTraceCutProject& project, int number) {
    if (number <= 0) return nullptr;
    const int count = static_cast<int>(project.GetNets().size());
    for (int n = number + 1; n <= count; ++n)
        if (const TraceCutNetProp* net = PipeNetNumbered(project, n)) return net;
    for (int n = number - 1; n >= 1; --n)
        if (const TraceCutNetProp* net = PipeNetNumbered(project, n)) return net;
    return nullptr;
}

}  // namespace wl
