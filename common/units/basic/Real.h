#pragma once
// A real number as a library value.

#include <memory>

#include "common/units/basic/BasicOpFactory.h"
#include "common/units/core/LibraryType.h"
#include "common/units/core/LibraryTypeTraits.h"

namespace kest {

struct CRealOperationSet;
using CRealOpFactory = TBasicOpFactory<CReal, CRealOperationSet>;

template <>
struct LibraryTypeTraits<CReal> {
    static constexpr OperationTexts kTexts{L"CReal", L"CReal"};
    static constexpr auto kFromOutside = &ConverterToLibraryType::ToReal;
};

class CReal : public TLibraryType<CReal> {
public:
    CReal();
    explicit CReal(double value);
    CReal(const CReal& other);
    ~CReal() override;
    // Copies the value only; each keeps its own factory.
    const CReal& operator=(const CReal& other);

    double Get() const { return m_value; }
    void Set(double value) { m_value = value; }

    std::shared_ptr<CParameter> Clone() const override;

private:
    double m_value = 0.0;
};

}  // namespace kest
