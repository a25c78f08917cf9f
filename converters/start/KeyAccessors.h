#pragma once
// The named accessors of an element kind over the rows of its table (CKindElement): one line
// per key gives its getter and plain setter, one more line a setter from a quantity.

#include <string>
#include <utility>

#include "converters/start/KeyText.h"
#include "converters/start/RealText.h"

#define START_TEXT_KEY(Stem, row)                                                 \
    const std::wstring& Get##Stem() const { return Text(row); }                   \
    bool Set##Stem(const std::wstring& value) { return Store(row, value); }       \
    bool Set##Stem(std::wstring&& value) { return Store(row, std::move(value)); } \
    bool Set##Stem(const ::start::KeyText& value) { return Store(row, value); }

#define START_INT_KEY(Stem, row)               \
    int Get##Stem() const { return Int(row); } \
    bool Set##Stem(int value) { return Store(row, value); }

#define START_REAL_KEY(Stem, row)                  \
    double Get##Stem() const { return Real(row); } \
    bool Set##Stem(double value) { return Store(row, value); }

// A setter from a real whose text is worked out once (RealText.h), for a key that many
// elements in a row take alike.
#define START_REAL_TEXT_SETTER(Stem, row) \
    bool Set##Stem(const ::start::RealText& value) { return Store(row, value); }

// The quantity's real number in `Unit`.
#define START_UNIT_SETTER(Stem, row, Quantity, Unit) \
    bool Set##Stem(const Quantity& value) { return StoreIn<Unit>(row, value); }

// The quantity's whole number in `Unit`, truncated toward zero.
#define START_WHOLE_UNIT_SETTER(Stem, row, Quantity, Unit) \
    bool Set##Stem(const Quantity& value) { return StoreWholeIn<Unit>(row, value); }

// A getter alone, for keys set only from a quantity.
#define START_REAL_GETTER(Stem, row) \
    double Get##Stem() const { return Real(row); }

// A setter from a quantity through a storing member of the kind's own.
#define START_SETTER_VIA(Stem, row, Quantity, Store) \
    bool Set##Stem(const Quantity& value) { return Store(row, value); }
