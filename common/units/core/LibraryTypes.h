#pragma once
// The eighteen value types of the type library, in the order in which an
// operation takes them as operands, each with the text by which an
// operation's error names it.

#define KEST_LIBRARY_TYPES(TYPE)                    \
    TYPE(CPower, L"CPower")                         \
    TYPE(CAngularCompliance, L"CAngularCompliance") \
    TYPE(CLinearCompliance, L"CLinearCompliance")   \
    TYPE(CVolume, L"CVolume")                       \
    TYPE(CDensity, L"CDensity")                     \
    TYPE(CPlaneAngle, L"CPlaneAngle")               \
    TYPE(CTorque, L"CTorque")                       \
    TYPE(CForce, L"CForce")                         \
    TYPE(CPressure, L"CPressure")                   \
    TYPE(CArea, L"CArea")                           \
    TYPE(CUnitWeight, L"CUnitWeight")               \
    TYPE(CMass, L"CMass")                           \
    TYPE(CTimePQ, L"CTime")                         \
    TYPE(CLength, L"CLenght")                       \
    TYPE(CBoolean, L"CBoolean")                     \
    TYPE(CStr, L"CStr")                             \
    TYPE(CReal, L"CReal")                           \
    TYPE(CInteger, L"CInteger")

namespace kest {

#define KEST_DECLARE_LIBRARY_TYPE(Type, Text) class Type;
KEST_LIBRARY_TYPES(KEST_DECLARE_LIBRARY_TYPE)
#undef KEST_DECLARE_LIBRARY_TYPE

}  // namespace kest
