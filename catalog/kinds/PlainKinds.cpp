/*
 * Gives ten device kinds without parameters of their own their names and instantiates the shared
 * template for each.
 */
#include "catalog/kinds/PlainKinds.h"

#include "catalog/kinds/DeviceKindImpl.h"

namespace kest::devices {

const CString CBottomInfo::sName = L"Днище";
const CString CCondensateCollectorInfo::sName = L"Сборник конденсата";
const CString CCraneInfo::sName = L"Кран";
const CString CCraneUnitInfo::sName = L"Крановый узел";
const CString CGateValveInfo::sName = L"Задвижка";
const CString CLiningProfileInfo::sName = L"Футеровочный профиль";
const CString CRingInfo::sName = L"Кольцо";
const CString CShutterInfo::sName = L"Затвор";
const CString CTeeInfo::sName = L"Тройник";
const CString CValveInfo::sName = L"Клапан";

}  // namespace kest::devices

namespace kest::devices::detail {
// Answers the extern declaration in PlainKinds.h. A kind added there needs its name above and its
// line here, or code that uses it may compile and then fail to link.
template class TPlainDeviceKind<CBottomInfo>;
template class TPlainDeviceKind<CCondensateCollectorInfo>;
template class TPlainDeviceKind<CCraneInfo>;
template class TPlainDeviceKind<CCraneUnitInfo>;
template class TPlainDeviceKind<CGateValveInfo>;
template class TPlainDeviceKind<CLiningProfileInfo>;
template class TPlainDeviceKind<CRingInfo>;
template class TPlainDeviceKind<CShutterInfo>;
template class TPlainDeviceKind<CTeeInfo>;
template class TPlainDeviceKind<CValveInfo>;
}  // namespace kest::devices::detail
