#pragma once
// What the double's classes share: the call log, the reference count of every object
// the library hands out, error information, and the automation methods none of them
// serves.

#include <atomic>
#include <string>

#include "platform/com/Unknown.h"

namespace zulu_double {

// Appends a line to the log; with KEST_ZULU_DOUBLE_LOG set, to that file as well, so that
// a test sees the calls of a program it started. KEST_ZULU_DOUBLE_QUIET keeps no log, for
// benchmarks, whose networks would make it huge.
void Log(const std::wstring& line);
// Whether lines are kept: the calls made for every field ask first, so that a quiet
// double does not even compose them.
bool Logging();

// References held on every live object of the library.
std::atomic<long>& References();

// Sets the thread's error information to `description` from the interface `iid`.
HRESULT Refuse(HRESULT hr, const IID& iid, const std::wstring& description);

std::wstring Text(BSTR text);

// What a calculation of the double does to a network of the double: every real field of
// every element takes the value of the network's formula, as though all were calculated.
// A network from elsewhere is left alone.
void CalculateNetwork(IUnknown* network);

template <class Base>
class Counted : public Base {
public:
    ULONG AddRef() override {
        ++References();
        return ++m_references;
    }
    ULONG Release() override {
        --References();
        const ULONG left = --m_references;
        if (left == 0) delete this;
        return left;
    }

protected:
    Counted() { ++References(); }
    virtual ~Counted() = default;

    // Hands out this object as `Interface` when `iid` names it or one of `Interface`'s
    // bases the double serves.
    template <class Interface>
    HRESULT Answer(REFIID iid, void** object, Interface* self) {
        if (object == nullptr) return E_POINTER;
        if (iid != IID_IUnknown && iid != IID_IDispatch && iid != __uuidof(Interface)) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = self;
        AddRef();
        return S_OK;
    }

private:
    std::atomic<ULONG> m_references{1};
};

// The automation part of a dual interface, which the double does not serve.
template <class Base>
class NoAutomation : public Counted<Base> {
public:
    HRESULT GetTypeInfoCount(UINT* count) override {
        if (count != nullptr) *count = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }
};

// An object of the double: one interface, with error information on its failures.
template <class Interface>
class Served : public NoAutomation<Interface>, public ISupportErrorInfo {
public:
    HRESULT QueryInterface(REFIID iid, void** object) override {
        if (object != nullptr && iid == IID_ISupportErrorInfo) {
            *object = static_cast<ISupportErrorInfo*>(this);
            AddRef();
            return S_OK;
        }
        return this->template Answer<Interface>(iid, object, static_cast<Interface*>(this));
    }
    ULONG AddRef() override { return Counted<Interface>::AddRef(); }
    ULONG Release() override { return Counted<Interface>::Release(); }
    HRESULT InterfaceSupportsErrorInfo(REFIID iid) override {
        return iid == __uuidof(Interface) ? S_OK : S_FALSE;
    }
};

}  // namespace zulu_double
