/*
 * Wraps the raw getters of the error interfaces, raising failing result codes. Simple values go
 * through one Read helper, while strings and interface pointers also need their ownership settled.
 */
#include "platform/com/ZuluComTasks.h"

namespace ZuluComNetOcx {

namespace {

template <class Interface>
void Check(HRESULT hr, Interface* object) {
    if (FAILED(hr)) _com_issue_errorex(hr, object, __uuidof(Interface));
}

template <class Interface, class Value>
Value Read(Interface* object, HRESULT (Interface::*method)(Value*)) {
    // Zeroed first, so a pointer the component leaves unwritten reads as null.
    Value value{};
    Check((object->*method)(&value), object);
    return value;
}

}  // namespace

LONG IZCNError::GetCode() { return Read(this, &IZCNError::raw_GetCode); }
LONG IZCNError::GetElemId() { return Read(this, &IZCNError::raw_GetElemId); }
LONG IZCNError::GetNumber() { return Read(this, &IZCNError::raw_GetNumber); }
double IZCNError::GetValue() { return Read(this, &IZCNError::raw_GetValue); }

CString IZCNError::GetName() {
    BSTR name = Read(this, &IZCNError::raw_GetName);
    CString text(name != nullptr ? name : L"", static_cast<int>(SysStringLen(name)));
    // The caller owns the returned string, so it is freed once its text is copied.
    SysFreeString(name);
    return text;
}

IZCNErrorPtr IZCNErrors::GetItem(LONG index) {
    IZCNError* error = nullptr;
    Check(raw_GetItem(index, &error), this);
    // False adopts the reference already given, without another AddRef.
    return IZCNErrorPtr(error, false);
}

LONG IZCNErrors::GetCount() { return Read(this, &IZCNErrors::raw_GetCount); }

}  // namespace ZuluComNetOcx
