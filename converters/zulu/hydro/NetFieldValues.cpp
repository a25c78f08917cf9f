/*
 * Moves one value between a water object's member and the Zulu network, with the overload chosen
 * by the member's C++ type. Each overload compares that type with the variant type in the table
 * row and passes a mismatch to TableFault with the field's stem. The network is addressed by the
 * row's name instead, so "H_geo" serves the member listed as Hgeo.
 */
#include "converters/zulu/hydro/NetFieldValues.h"

#include "converters/zulu/NetworkFields.h"

namespace zuluRunner::hydro {

void WriteNetField(ZuluNetwork network, long id, const NetField& field, int value) {
    if (field.type != VT_I4 && field.type != VT_INT) TableFault(field.stem);
    SetNetIntegerAs(std::move(network), id, field.name, value, field.type);
}

void WriteNetField(ZuluNetwork network, long id, const NetField& field, double value) {
    if (field.type != VT_R8) TableFault(field.stem);
    SetNetReal(std::move(network), id, field.name, value);
}

void WriteNetField(ZuluNetwork network, long id, const NetField& field, const CString& value) {
    if (field.type != VT_BSTR) TableFault(field.stem);
    SetNetText(std::move(network), id, field.name, value);
}

void ReadNetField(ZuluNetwork network, long id, const NetField& field, int& value) {
    // An int member may stand for either integer variant type, and each has its own getter; the
    // long one is narrowed to int.
    if (field.type == VT_I4)
        value = static_cast<int>(GetNetLong(std::move(network), id, field.name));
    else if (field.type == VT_INT)
        value = GetNetInteger(std::move(network), id, field.name);
    else
        TableFault(field.stem);
}

void ReadNetField(ZuluNetwork network, long id, const NetField& field, double& value) {
    if (field.type != VT_R8) TableFault(field.stem);
    value = GetNetReal(std::move(network), id, field.name);
}

void ReadNetField(ZuluNetwork network, long id, const NetField& field, CString& value) {
    if (field.type != VT_BSTR) TableFault(field.stem);
    value = GetNetText(std::move(network), id, field.name);
}

}  // namespace zuluRunner::hydro
