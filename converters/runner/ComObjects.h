#pragma once
// Creating an object of the Zulu component: its class's IUnknown in any context, started,
// then asked for the interface. A missing interface leaves the pointer empty, so that the
// first call through it fails; every other failure raises a COM error at once.

#include "platform/com/ComPtr.h"

namespace zuluRunner {

template <class Pointer>
Pointer CreateRunning(const CLSID& clsid) {
    using Interface = typename Pointer::Interface;
    IUnknown* unknown = nullptr;
    HRESULT hr = CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IID_IUnknown,
                                  reinterpret_cast<void**>(&unknown));
    if (FAILED(hr)) _com_issue_error(hr);
    const _com_ptr_t<_com_IIID<IUnknown, &IID_IUnknown>> held(unknown, false);
    if (hr = OleRun(unknown); FAILED(hr)) _com_issue_error(hr);
    Interface* object = nullptr;
    hr = unknown->QueryInterface(__uuidof(Interface), reinterpret_cast<void**>(&object));
    if (FAILED(hr) && hr != E_NOINTERFACE) _com_issue_error(hr);
    return Pointer(object, false);
}

}  // namespace zuluRunner
