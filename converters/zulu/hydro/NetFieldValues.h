#pragma once
// One field written into its object of the Zulu network under the field's name and variant
// type, and read back from it.

#include <utility>

#include "converters/zulu/ZuluObject.h"
#include "converters/zulu/hydro/WaterTables.h"

namespace zuluRunner::hydro {

void WriteNetField(ZuluNetwork network, long id, const NetField& field, int value);
void WriteNetField(ZuluNetwork network, long id, const NetField& field, double value);
void WriteNetField(ZuluNetwork network, long id, const NetField& field, const CString& value);
template <Enumeration Enum>
void WriteNetField(ZuluNetwork network, long id, const NetField& field, Enum value) {
    WriteNetField(std::move(network), id, field, static_cast<int>(value));
}

void ReadNetField(ZuluNetwork network, long id, const NetField& field, int& value);
void ReadNetField(ZuluNetwork network, long id, const NetField& field, double& value);
void ReadNetField(ZuluNetwork network, long id, const NetField& field, CString& value);
template <Enumeration Enum>
void ReadNetField(ZuluNetwork network, long id, const NetField& field, Enum& value) {
    int number = 0;
    ReadNetField(std::move(network), id, field, number);
    value = static_cast<Enum>(number);
}

}  // namespace zuluRunner::hydro
