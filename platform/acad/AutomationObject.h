#pragma once
// A counted automation object of the menus: answers for its own interface and the two base
// ones; late binding (names and Invoke) is not offered, callers use the interfaces.

#include <atomic>

#include "platform/base/system/HResult.h"
#include "platform/com/Unknown.h"

namespace platform::acad {

std::atomic<long>& LiveObjects();

template <class Interface>
class AutomationObject : public Interface {
public:
    HRESULT QueryInterface(REFIID iid, void** object) override {
        if (object == nullptr) return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == __uuidof(Interface)) {
            *object = static_cast<Interface*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return ++m_references; }
    ULONG Release() override {
        const ULONG left = --m_references;
        if (left == 0) delete this;
        return left;
    }
    HRESULT GetTypeInfoCount(UINT* count) override {
        if (count == nullptr) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return DISP_E_UNKNOWNNAME;
    }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, tagVARIANT*, EXCEPINFO*,
                   UINT*) override {
        return DISP_E_MEMBERNOTFOUND;
    }

protected:
    AutomationObject() { ++LiveObjects(); }
    virtual ~AutomationObject() { --LiveObjects(); }

private:
    ULONG m_references = 1;
};

// Hands a new object (one reference) to the caller's out pointer.
template <class Interface, class Object>
HRESULT Hand(Object* object, Interface** out) {
    if (out == nullptr) {
        object->Release();
        return E_POINTER;
    }
    *out = object;
    return S_OK;
}

}  // namespace platform::acad
