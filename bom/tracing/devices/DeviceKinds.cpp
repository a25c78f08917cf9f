/*
 * Names these device kinds and reads their sizes as quantities rather than by column name. A
 * getter passes its quantity to GetParamDouble, which evaluates the bound instruction over the
 * record's map at each call and yields 0 when there is none. Create goes the other way: it pairs
 * quantities with numbers, and CreateNonStandard stores them under the matching columns. Both
 * directions depend on the kind's name, since the instructions are looked up by it.
 */
#include "bom/tracing/devices/DeviceKinds.h"

#include "bom/tracing/KeyWords.h"

namespace tracing {

using K = DevicesKeyWords;

// These names are also look-up keys: GetName() returns them, so after a change of text the
// instructions are searched for under the new one.
const CString PolyConnectDevice::s_DevName = L"Узловая единица";
const CString CouplerInfo::s_DevName = L"Муфта";
const CString FlangeInfo::s_DevName = L"Фланец";
const CString AdapterInfo::s_DevName = L"Переход";
const CString BranchInfo::s_DevName = L"Отвод";
const CString TeeInfo::s_DevName = L"Тройник";
const CString CrossInfo::s_DevName = L"Крестовина";
const CString CupInfo::s_DevName = L"Заглушка";
const CString SupportInfo::s_DevName = L"Опора";
const CString FixedSupportInfo::s_DevName = L"Неподвижная опора";
const CString PillowInfo::s_DevName = L"Опорная подушка";
const CString SCompensatorInfo::s_DevName = L"Сильфонный компенсатор";
const CString ValveInfo::s_DevName = L"Вентиль";

bool PolyConnectDevice::Create(double diameter, double thickness, double side, double dn) {
    // Each argument feeds two quantities: a diameter of 57 and a wall of 3 give 57 for both
    // diameters and 3 for both walls. TeeInfo::Create takes the two ends separately.
    return CreateNonStandard({{&K::s_DBase, diameter},
                              {&K::s_DConnect, diameter},
                              {&K::s_Thikness, thickness},
                              {&K::s_Thikness1, thickness},
                              {&K::s_BaseSide, side},
                              {&K::s_ConnectSide, side},
                              {&K::s_DN, dn},
                              {&K::s_DN1, dn}});
}

double CouplerInfo::GetLength() const { return GetParamDouble(K::s_L); }
double CouplerInfo::GetMass() const { return GetParamDouble(K::s_M); }

double FlangeInfo::GetLength() const { return GetParamDouble(K::s_L); }

double AdapterInfo::GetLength() const { return GetParamDouble(K::s_L); }
double AdapterInfo::GetMass() const { return GetParamDouble(K::s_M); }
// The larger and the smaller end are told apart by quantity alone; the values are not compared or
// swapped.
double AdapterInfo::GetMoreDiam() const { return GetParamDouble(K::s_D); }
double AdapterInfo::GetLessDiam() const { return GetParamDouble(K::s_LessD); }
double AdapterInfo::GetAxisDisplacemint() const { return GetParamDouble(K::s_AxisDisplacement); }

bool AdapterInfo::Create(double diameter, double thickness, double lessDiameter,
                         double lessThickness, double length, double axisDisplacement, double dn,
                         double lessDn) {
    // The map is replaced, not merged, so earlier catalogue entries are gone after a success;
    // without bound instructions they stay.
    return CreateNonStandard({{&K::s_D, diameter},
                              {&K::s_Thikness, thickness},
                              {&K::s_LessD, lessDiameter},
                              {&K::s_Thikness1, lessThickness},
                              {&K::s_LName, length},
                              {&K::s_AxisDisplacement, axisDisplacement},
                              {&K::s_DN, dn},
                              {&K::s_DN1, lessDn}});
}

double BranchInfo::GetSideLength() const { return GetParamDouble(K::s_L); }
double BranchInfo::GetMass() const { return GetParamDouble(K::s_M); }
double BranchInfo::GetDiam() const { return GetParamDouble(K::s_D); }
double BranchInfo::GetAngle() const { return GetParamDouble(K::s_Angule); }

bool BranchInfo::Create(double diameter, double thickness, double turnRadius, double angle,
                        double dn) {
    return CreateNonStandard({{&K::s_D, diameter},
                              {&K::s_Thikness, thickness},
                              {&K::s_RTurn, turnRadius},
                              {&K::s_Angule, angle},
                              {&K::s_DN, dn}});
}

double TeeInfo::GetBaseSide() const { return GetParamDouble(K::s_BaseSide); }
double TeeInfo::GetConnectSide() const { return GetParamDouble(K::s_ConnectSide); }
double TeeInfo::GetBaseDiam() const { return GetParamDouble(K::s_DBase); }
double TeeInfo::GetConnectDiam() const { return GetParamDouble(K::s_DConnect); }
double TeeInfo::GetMass() const { return GetParamDouble(K::s_M); }

bool TeeInfo::Create(double baseDiameter, double connectDiameter, double thickness,
                     double connectThickness, double baseSide, double connectSide, double dn,
                     double connectDn) {
    // The quantities ending in 1 take the connection's wall and DN, the plain ones the base's;
    // swapping them would exchange the two ends.
    return CreateNonStandard({{&K::s_DBase, baseDiameter},
                              {&K::s_DConnect, connectDiameter},
                              {&K::s_Thikness, thickness},
                              {&K::s_Thikness1, connectThickness},
                              {&K::s_BaseSide, baseSide},
                              {&K::s_ConnectSide, connectSide},
                              {&K::s_DN, dn},
                              {&K::s_DN1, connectDn}});
}

bool CrossInfo::GetKey(CString& key) const {
    // Sizes are rounded to one decimal, so walls of 3.01 and 3.04 both read "3.0" and give the
    // same key for one GOST and diameter.
    key.Format(L"%s-%.1fx%.1f", GetGOST().GetString(), GetExternalDiam(), GetThickness());
    // Succeeds without a host sink, unlike the base GetKey, and even when the GOST is empty.
    return true;
}

double CrossInfo::GetDN() const { return GetParamDouble(K::s_DN); }
double CrossInfo::GetExternalDiam() const { return GetParamDouble(K::s_D); }
double CrossInfo::GetThickness() const { return GetParamDouble(K::s_Thikness); }
// The wall counts on both sides: 57 outside with a wall of 3 leaves 57 - 2 * 3 = 51.
double CrossInfo::GetInternalDiam() const { return GetExternalDiam() - 2.0 * GetThickness(); }
double CrossInfo::GetShoulder() const { return GetParamDouble(K::s_Shoulder); }

}  // namespace tracing
