#pragma once
// A truth value as a library value. It combines by OR (Addition) and AND
// (Multiplication) and compares for equality; it cannot be read as a
// number or a text.

#include <memory>

#include "common/units/basic/BasicOpFactory.h"
#include "common/units/core/LibraryType.h"
#include "common/units/core/LibraryTypeTraits.h"

namespace kest {

struct CBooleanOperationSet;
using CBooleanOpFactory = TBasicOpFactory<CBoolean, CBooleanOperationSet>;

template <>
struct LibraryTypeTraits<CBoolean> {
    static constexpr OperationTexts kTexts{L"CBoolean", L"CBoolean"};
    static constexpr auto kFromOutside = &ConverterToLibraryType::ToBoolean;
};

class CBoolean : public TLibraryType<CBoolean> {
public:
    CBoolean();
    explicit CBoolean(bool value);
    CBoolean(const CBoolean& other);
    ~CBoolean() override;
    // Copies the value only; each keeps its own factory.
    const CBoolean& operator=(const CBoolean& other);

    bool Get() const { return m_value; }
    void Set(bool value) { m_value = value; }

    std::shared_ptr<CParameter> Clone() const override;

private:
    bool m_value = false;
};

}  // namespace kest
