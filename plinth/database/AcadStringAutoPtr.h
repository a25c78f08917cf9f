#pragma once
// A text buffer that the platform allocated (acutNewString and its kin), released with
// acutDelBuffer.

#include "plinth/database/CustomAutoPtr.h"

namespace cmnSP {

using AcadStringFree = void (*)(wchar_t*&);

class CAcadStringAutoPtr : public CCustomAutoPtr<wchar_t, AcadStringFree> {
public:
    explicit CAcadStringAutoPtr(wchar_t* buffer = nullptr);
    CAcadStringAutoPtr(CAcadStringAutoPtr& other);
    CAcadStringAutoPtr& operator=(CAcadStringAutoPtr& other);
};

}  // namespace cmnSP
