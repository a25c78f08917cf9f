#pragma once
// The smart pointer of component interfaces: one reference per pointer, taken on copy and
// given back on destruction; a call through a null pointer raises E_POINTER.

#include <utility>

#include "platform/com/CoCreate.h"
#include "platform/com/ComError.h"

template <class I, const IID* Iid>
struct _com_IIID {
    using Interface = I;
    static const IID& GetIID() { return *Iid; }
};

template <class IIID>
class _com_ptr_t {
public:
    using Interface = typename IIID::Interface;

    _com_ptr_t() = default;
    _com_ptr_t(std::nullptr_t) {}
    // Takes a new reference.
    _com_ptr_t(Interface* pointer) : m_pointer(pointer) { AddRefIfAny(); }
    // Takes over the caller's reference unless `addRef`.
    _com_ptr_t(Interface* pointer, bool addRef) : m_pointer(pointer) {
        if (addRef) AddRefIfAny();
    }
    _com_ptr_t(const _com_ptr_t& other) : m_pointer(other.m_pointer) { AddRefIfAny(); }
    _com_ptr_t(_com_ptr_t&& other) noexcept : m_pointer(std::exchange(other.m_pointer, nullptr)) {}
    _com_ptr_t& operator=(_com_ptr_t other) noexcept {
        std::swap(m_pointer, other.m_pointer);
        return *this;
    }
    _com_ptr_t& operator=(Interface* pointer) { return *this = _com_ptr_t(pointer); }
    ~_com_ptr_t() { ReleaseIfAny(); }

    // Creates the class's object and holds its interface; on failure the pointer is null.
    HRESULT CreateInstance(REFCLSID clsid, IUnknown* outer = nullptr, DWORD context = CLSCTX_ALL) {
        ReleaseIfAny();
        return CoCreateInstance(clsid, outer, context, IIID::GetIID(),
                                reinterpret_cast<void**>(&m_pointer));
    }

    void Attach(Interface* pointer) {
        ReleaseIfAny();
        m_pointer = pointer;
    }
    Interface* Detach() { return std::exchange(m_pointer, nullptr); }
    void Release() {
        if (m_pointer == nullptr) _com_issue_error(E_POINTER);
        ReleaseIfAny();
    }

    Interface* GetInterfacePtr() const { return m_pointer; }
    operator Interface*() const { return m_pointer; }
    explicit operator bool() const { return m_pointer != nullptr; }
    Interface* operator->() const {
        if (m_pointer == nullptr) _com_issue_error(E_POINTER);
        return m_pointer;
    }
    Interface& operator*() const {
        if (m_pointer == nullptr) _com_issue_error(E_POINTER);
        return *m_pointer;
    }

private:
    void AddRefIfAny() {
        if (m_pointer != nullptr) m_pointer->AddRef();
    }
    void ReleaseIfAny() {
        if (m_pointer != nullptr) std::exchange(m_pointer, nullptr)->Release();
    }

    Interface* m_pointer = nullptr;
};

// `Interface`Ptr, the smart pointer of an interface with a declared id.
#define _COM_SMARTPTR_TYPEDEF(Interface, iid) \
    using Interface##Ptr = _com_ptr_t<_com_IIID<Interface, &(iid)>>
