/*
 * Each builder fills only the fields the tests care about and returns the object by value, leaving
 * the rest, net numbers included, at their defaults.
 */
#pragma once
// Small builders of cross-section nets and devices for the tests.

#include <initializer_list>
#include <utility>

#include "warmline/trace-cuts/TraceCutProject.h"

namespace cuttest {

// The purpose doubles as the name, so a lookup by both finds the device. A parameter name given
// twice keeps its last value.
inline wl::TraceCutDevice Device(
    const wchar_t* purpose,
    std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> parameters = {}) {
    wl::TraceCutDevice device;
    device.purpose = purpose;
    device.name = purpose;
    for (const auto& [name, value] : parameters) device.parameters[name] = value;
    return device;
}

inline wl::TraceCutNetProp Net(const wchar_t* marking, double left = 0.0, double right = 0.0) {
    wl::TraceCutNetProp net;
    net.SetMarking(marking);
    net.SetLeft(left);
    net.SetRight(right);
    return net;
}

inline wl::TraceCutNetProp PipeNet(const wchar_t* marking, const wchar_t* diameter) {
    wl::TraceCutNetProp net = Net(marking);
    net.AppendDevice(Device(wl::kPipePurpose, {{L"D, мм", diameter}}));
    return net;
}

// The CString wrapper is needed for the join, as two plain wide pointers can't be added.
inline wl::CTraceCutTemplateDevice Slot(const wchar_t* purpose, const wchar_t* view) {
    wl::CTraceCutTemplateDevice slot;
    slot.purpose = purpose;
    slot.name = purpose;
    slot.gost = L"ГОСТ слота";
    slot.view2d = view;
    slot.view3d = CString(view) + L" 3D";
    return slot;
}

}  // namespace cuttest
