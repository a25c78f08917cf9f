#pragma once
// A 32-bit signed integer as a library value.

#include <memory>

#include "common/units/basic/BasicOpFactory.h"
#include "common/units/core/LibraryType.h"
#include "common/units/core/LibraryTypeTraits.h"

namespace kest {

struct CIntegerOperationSet;
using CIntegerOpFactory = TBasicOpFactory<CInteger, CIntegerOperationSet>;

template <>
struct LibraryTypeTraits<CInteger> {
    static constexpr OperationTexts kTexts{L"CInteger", L"CInteger"};
    static constexpr auto kFromOutside = &ConverterToLibraryType::ToInteger;
};

class CInteger : public TLibraryType<CInteger> {
public:
    CInteger();
    explicit CInteger(int value);
    CInteger(const CInteger& other);
    ~CInteger() override;
    // Copies the value only; each keeps its own factory.
    const CInteger& operator=(const CInteger& other);

    int Get() const { return m_value; }
    void Set(int value) { m_value = value; }

    std::shared_ptr<CParameter> Clone() const override;

private:
    int m_value = 0;
};

}  // namespace kest
