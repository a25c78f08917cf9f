#pragma once
// The expected factor between two units of one family: a value in the target unit is the
// value in the source unit times the factor. Each pair is stored once; the other direction
// is answered by the reciprocal. The table is filled on its first look-up, without a lock:
// the self-tests run on one thread.

#include <map>
#include <typeindex>
#include <typeinfo>

namespace kest {

using UnitKey = std::type_index;
using ConversionFactorTable = std::map<UnitKey, std::map<UnitKey, double>>;

template <class T>
UnitKey UnitTypeKey() {
    return UnitKey(typeid(T));
}

// True with the factor when the pair is answered; false with `factor` untouched.
bool GetConversionFactor(UnitKey target, UnitKey source, double& factor);

// The number by which a value in P is multiplied to give the same value in T.
template <class T, class P>
bool GetConversionFactor(double& factor) {
    return GetConversionFactor(UnitTypeKey<T>(), UnitTypeKey<P>(), factor);
}

// The table as it stands, filled or not.
ConversionFactorTable& ConversionFactors();

// Clears the table and stores every entry.
void FillConversionFactors();

void SetConversionFactor(UnitKey target, UnitKey source, double factor);

template <class To, class From>
void SetConversionFactor(double factor) {
    SetConversionFactor(UnitTypeKey<To>(), UnitTypeKey<From>(), factor);
}

bool FindDirectConversionFactor(UnitKey target, UnitKey source, double& factor);
bool FindConversionFactor(UnitKey target, UnitKey source, double& factor);

}  // namespace kest
