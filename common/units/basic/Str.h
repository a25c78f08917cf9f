#pragma once
// A text as a library value.

#include <memory>

#include "common/units/basic/BasicOpFactory.h"
#include "common/units/core/LibraryType.h"
#include "common/units/core/LibraryTypeTraits.h"

namespace kest {

struct CStrOperationSet;
using CStrOpFactory = TBasicOpFactory<CStr, CStrOperationSet>;

template <>
struct LibraryTypeTraits<CStr> {
    static constexpr OperationTexts kTexts{L"CStr", L"CStr"};
    static constexpr auto kFromOutside = &ConverterToLibraryType::ToStr;
};

class CStr : public TLibraryType<CStr> {
public:
    CStr();
    explicit CStr(const CString& text);
    CStr(const CStr& other);
    ~CStr() override;
    // Copies the text only; each keeps its own factory.
    const CStr& operator=(const CStr& other);

    const CString& Get() const { return m_text; }
    void Set(const CString& text) { m_text = text; }

    std::shared_ptr<CParameter> Clone() const override;

private:
    CString m_text;
};

}  // namespace kest
