#pragma once
// An automation object served by name: its members are a table of names and handlers, and
// GetIDsOfNames and Invoke go through it.

#include <cstddef>
#include <cwctype>
#include <vector>

#include "platform/com/Counted.h"
#include "platform/com/Dispatch.h"

namespace platform::excel {

// The arguments of a call in their written order, read where the caller laid them out (last
// first, as automation does) rather than gathered anew at every call.
class Arguments {
public:
    explicit Arguments(const DISPPARAMS* parameters) : m_parameters(parameters) {}
    std::size_t size() const { return m_parameters != nullptr ? m_parameters->cArgs : 0; }
    const VARIANT* operator[](std::size_t index) const {
        return &m_parameters->rgvarg[size() - 1 - index];
    }

private:
    const DISPPARAMS* m_parameters;
};

// A call the dispatching itself refused (no such member, arguments missing or of the wrong
// kind), which the caller gets as it is; other failures the member describes.
bool IsDispatchError(HRESULT hr);
void Describe(EXCEPINFO& exception, const wchar_t* member, HRESULT hr);

template <class Self>
struct Member {
    const wchar_t* name;
    HRESULT (Self::*call)(WORD kind, const Arguments& arguments, VARIANT* result);
};

inline wchar_t AsciiLower(wchar_t letter) {
    return letter >= L'A' && letter <= L'Z' ? static_cast<wchar_t>(letter - L'A' + L'a') : letter;
}

// Every call asks a name: two ASCII characters, as members' names are, fold without the
// locale's tables; any other pair as the locale folds it.
inline bool SameName(const wchar_t* left, const wchar_t* right) {
    for (; *left != 0 && *right != 0; ++left, ++right) {
        if (*left == *right) continue;
        const bool ascii = *left < 0x80 && *right < 0x80;
        if (ascii ? AsciiLower(*left) != AsciiLower(*right)
                  : std::towlower(*left) != std::towlower(*right))
            return false;
    }
    return *left == *right;
}

template <class Self>
class DispatchObject : public com::Counted<IDispatch> {
public:
    HRESULT QueryInterface(REFIID iid, void** object) override {
        if (object == nullptr) return E_POINTER;
        *object = nullptr;
        if (iid == IID_IUnknown || iid == IID_IDispatch) {
            *object = static_cast<IDispatch*>(this);
        } else {
            *object = OtherInterface(iid);
            if (*object == nullptr) return E_NOINTERFACE;
        }
        this->AddRef();
        return S_OK;
    }
    HRESULT GetTypeInfoCount(UINT* count) override {
        if (count == nullptr) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
        if (info == nullptr) return E_POINTER;
        *info = nullptr;
        return E_NOTIMPL;
    }
    // Member names, as automation has them, in any case.
    HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
        if (names == nullptr || ids == nullptr) return E_POINTER;
        HRESULT hr = S_OK;
        for (UINT index = 0; index < count; ++index) {
            ids[index] = -1;
            const auto& members = Self::Members();
            for (std::size_t member = 0; member < members.size(); ++member)
                if (SameName(members[member].name, names[index]))
                    ids[index] = static_cast<DISPID>(member + 1);
            if (ids[index] < 0) hr = DISP_E_UNKNOWNNAME;
        }
        return hr;
    }
    HRESULT Invoke(DISPID id, REFIID, LCID, WORD kind, DISPPARAMS* parameters, VARIANT* result,
                   EXCEPINFO* exception, UINT*) override {
        const auto& members = Self::Members();
        if (id < 1 || static_cast<std::size_t>(id) > members.size()) return DISP_E_MEMBERNOTFOUND;
        const Arguments arguments(parameters);
        VARIANT ignored;
        VariantInit(&ignored);
        VARIANT* out = result != nullptr ? result : &ignored;
        const HRESULT hr =
            (static_cast<Self*>(this)->*members[static_cast<std::size_t>(id - 1)].call)(
                kind, arguments, out);
        VariantClear(&ignored);
        if (FAILED(hr) && exception != nullptr && !IsDispatchError(hr)) {
            Describe(*exception, members[static_cast<std::size_t>(id - 1)].name, hr);
            return DISP_E_EXCEPTION;
        }
        return hr;
    }

protected:
    DispatchObject() = default;
    // Interfaces beyond IDispatch, uncounted; null for none.
    virtual void* OtherInterface(REFIID) { return nullptr; }
};

// Results and arguments of members.
HRESULT ReturnObject(VARIANT* result, IDispatch* object);
HRESULT ReturnText(VARIANT* result, const std::wstring& text);
HRESULT ReturnLong(VARIANT* result, long value);
HRESULT ReturnBool(VARIANT* result, bool value);
// The argument as a number or a text; false when missing or not convertible.
bool LongArgument(const Arguments& arguments, std::size_t index, long& value);
bool TextArgument(const Arguments& arguments, std::size_t index, std::wstring& text);
bool BoolArgument(const Arguments& arguments, std::size_t index, bool& value);
// A property read or written, as the call's kind says, on the value it stands for.
HRESULT Property(WORD kind, const Arguments& arguments, VARIANT* result, bool& value);
HRESULT Property(WORD kind, const Arguments& arguments, VARIANT* result, long& value);
HRESULT Property(WORD kind, const Arguments& arguments, VARIANT* result, std::wstring& value);

}  // namespace platform::excel
