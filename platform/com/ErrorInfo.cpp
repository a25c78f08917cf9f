/*
 * Implements the error object and the per-thread slot that passes it from a failing call to
 * whoever handles the failure. A maker fills the object through ICreateErrorInfo, asks it for
 * IErrorInfo and leaves that with SetErrorInfo; GetErrorInfo on the same thread takes it out
 * again. The slot owns one reference while it is filled, and reading it moves that reference to
 * the reader.
 */
#include <atomic>
#include <string>

#include "platform/com/Unknown.h"

namespace {

class ErrorObject final : public IErrorInfo, public ICreateErrorInfo {
public:
    HRESULT QueryInterface(REFIID iid, void** object) override {
        if (object == nullptr) return E_POINTER;
        // Both bases derive from IUnknown, so the cast picks one. IID_IUnknown must yield the same
        // pointer whichever interface is asked, as callers compare it to tell objects apart.
        if (iid == IID_IUnknown || iid == IID_IErrorInfo)
            *object = static_cast<IErrorInfo*>(this);
        else if (iid == __uuidof(ICreateErrorInfo))
            *object = static_cast<ICreateErrorInfo*>(this);
        else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++m_references; }
    ULONG Release() override {
        // The count is copied first, since no member may be read after the delete.
        const ULONG left = --m_references;
        if (left == 0) delete this;
        return left;
    }

    HRESULT GetGUID(GUID* guid) override { return Give(m_guid, guid); }
    HRESULT GetSource(BSTR* source) override { return Give(m_source, source); }
    HRESULT GetDescription(BSTR* description) override { return Give(m_description, description); }
    HRESULT GetHelpFile(BSTR* helpFile) override { return Give(m_helpFile, helpFile); }
    HRESULT GetHelpContext(DWORD* helpContext) override { return Give(m_helpContext, helpContext); }

    HRESULT SetGUID(REFGUID guid) override { return Keep(m_guid, guid); }
    HRESULT SetSource(LPOLESTR source) override { return Keep(m_source, Text(source)); }
    HRESULT SetDescription(LPOLESTR description) override {
        return Keep(m_description, Text(description));
    }
    HRESULT SetHelpFile(LPOLESTR helpFile) override { return Keep(m_helpFile, Text(helpFile)); }
    HRESULT SetHelpContext(DWORD helpContext) override { return Keep(m_helpContext, helpContext); }

private:
    // Private, so the object cannot live on the stack or be deleted from outside; Release is the
    // way it ends.
    ~ErrorObject() = default;

    static std::wstring Text(LPOLESTR text) { return text != nullptr ? text : L""; }

    template <class Value>
    static HRESULT Keep(Value& field, const Value& value) {
        field = value;
        return S_OK;
    }
    template <class Value>
    static HRESULT Give(const Value& field, Value* out) {
        if (out == nullptr) return E_INVALIDARG;
        *out = field;
        return S_OK;
    }
    // Chosen for the text fields, which leave as a new string that the caller must free. An empty
    // field still gives an allocated string of length 0, so null here means that memory ran out.
    static HRESULT Give(const std::wstring& field, BSTR* out) {
        if (out == nullptr) return E_INVALIDARG;
        *out = SysAllocStringLen(field.data(), static_cast<UINT>(field.size()));
        return *out != nullptr ? S_OK : E_OUTOFMEMORY;
    }

    std::atomic<ULONG> m_references{1};
    GUID m_guid{};
    std::wstring m_source;
    std::wstring m_description;
    std::wstring m_helpFile;
    DWORD m_helpContext = 0;
};

// Releases what a thread leaves set when it ends.
struct ThreadErrorSlot {
    IErrorInfo* info = nullptr;
    ~ThreadErrorSlot() {
        if (info != nullptr) info->Release();
    }
};

// One slot per thread, so a failure on one thread does not replace the error waiting on another.
thread_local ThreadErrorSlot t_error;

}  // namespace

HRESULT SetErrorInfo(DWORD, IErrorInfo* info) {
    // Taken before the old reference is released, so setting the object already in the slot does
    // not delete it. Null just clears the slot.
    if (info != nullptr) info->AddRef();
    if (t_error.info != nullptr) t_error.info->Release();
    t_error.info = info;
    return S_OK;
}

HRESULT GetErrorInfo(DWORD, IErrorInfo** info) {
    if (info == nullptr) return E_INVALIDARG;
    *info = t_error.info;
    // Cleared without a Release, because the reference now belongs to the caller. A second call in
    // a row therefore gives null and S_FALSE.
    t_error.info = nullptr;
    return *info != nullptr ? S_OK : S_FALSE;
}

HRESULT CreateErrorInfo(ICreateErrorInfo** info) {
    if (info == nullptr) return E_INVALIDARG;
    *info = new ErrorObject;
    return S_OK;
}
