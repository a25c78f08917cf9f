/*
 * Declares ten device kinds that differ only in class and name. Each is an empty class over
 * TPlainDeviceKind, which receives the kind as its argument and so is a separate base for each
 * one. The name is a static member defined in PlainKinds.cpp, and the extern lines at the end
 * leave the template's code to that file.
 */
#pragma once
// The kinds without parameters of their own: never catalog types, but made
// and filled like the others; they keep the map they are given.

#include "catalog/kinds/DeviceKind.h"

namespace kest::devices {

// The argument must be the class itself; a declaration copied from a neighbour with the old
// argument could still compile and would share the neighbour's base.
class CBottomInfo : public detail::TPlainDeviceKind<CBottomInfo> {
public:
    static const CString sName;
};
class CCondensateCollectorInfo : public detail::TPlainDeviceKind<CCondensateCollectorInfo> {
public:
    static const CString sName;
};
class CCraneInfo : public detail::TPlainDeviceKind<CCraneInfo> {
public:
    static const CString sName;
};
class CCraneUnitInfo : public detail::TPlainDeviceKind<CCraneUnitInfo> {
public:
    static const CString sName;
};
class CGateValveInfo : public detail::TPlainDeviceKind<CGateValveInfo> {
public:
    static const CString sName;
};
class CLiningProfileInfo : public detail::TPlainDeviceKind<CLiningProfileInfo> {
public:
    static const CString sName;
};
class CRingInfo : public detail::TPlainDeviceKind<CRingInfo> {
public:
    static const CString sName;
};
class CShutterInfo : public detail::TPlainDeviceKind<CShutterInfo> {
public:
    static const CString sName;
};
class CTeeInfo : public detail::TPlainDeviceKind<CTeeInfo> {
public:
    static const CString sName;
};
class CValveInfo : public detail::TPlainDeviceKind<CValveInfo> {
public:
    static const CString sName;
};

}  // namespace kest::devices

namespace kest::devices::detail {
// Stops including files from instantiating the template's non-inline members again.
extern template class TPlainDeviceKind<CBottomInfo>;
extern template class TPlainDeviceKind<CCondensateCollectorInfo>;
extern template class TPlainDeviceKind<CCraneInfo>;
extern template class TPlainDeviceKind<CCraneUnitInfo>;
extern template class TPlainDeviceKind<CGateValveInfo>;
extern template class TPlainDeviceKind<CLiningProfileInfo>;
extern template class TPlainDeviceKind<CRingInfo>;
extern template class TPlainDeviceKind<CShutterInfo>;
extern template class TPlainDeviceKind<CTeeInfo>;
extern template class TPlainDeviceKind<CValveInfo>;
}  // namespace kest::devices::detail
