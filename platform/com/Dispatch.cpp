/*
 * Calls automation members by name: DispatchCall looks up the member's id, lays out the arguments,
 * invokes, and turns a failed result into a _com_error. When the object describes its own failure,
 * ThrowException moves that description into an error object carried by the exception. The program
 * id functions are two ends of one registry entry, RegisterProgId writing the class id text that
 * CLSIDFromProgID parses.
 */
#include "platform/com/Dispatch.h"

#include <algorithm>

#include "platform/base/registry/InprocServer.h"
#include "platform/base/registry/Registry.h"
#include "platform/base/registry/UniqueHKey.h"
#include "platform/com/ComError.h"

HRESULT CLSIDFromProgID(LPCOLESTR progId, CLSID* clsid) {
    if (progId == nullptr || clsid == nullptr) return E_INVALIDARG;
    const std::wstring id = platform::ClassesRootText(std::wstring(progId) + L"\\CLSID");
    // A missing entry and a malformed id give the same answer, so callers cannot tell them apart.
    if (id.empty() || FAILED(CLSIDFromString(id.c_str(), clsid))) return CO_E_CLASSSTRING;
    return S_OK;
}

namespace platform::com {

namespace {

// The failure the object described: its code, with its description and source as the
// error's information.
[[noreturn]] void ThrowException(EXCEPINFO& exception) {
    // The object may report an exception and leave scode at a success value such as 0; E_FAIL then
    // keeps the raised code a failure.
    const HRESULT code = FAILED(exception.scode) ? exception.scode : E_FAIL;
    ICreateErrorInfo* made = nullptr;
    IErrorInfo* info = nullptr;
    if (SUCCEEDED(CreateErrorInfo(&made))) {
        made->SetDescription(exception.bstrDescription);
        made->SetSource(exception.bstrSource);
        made->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(&info));
        made->Release();
    }
    // These strings belong to the caller of Invoke. They are freed only now because the error
    // object has just taken its own copies; the help file is freed unused.
    for (BSTR text : {exception.bstrSource, exception.bstrDescription, exception.bstrHelpFile})
        SysFreeString(text);
    // The exception takes over the reference in info, which is null if no error object could be
    // made.
    throw _com_error(code, info);
}

}  // namespace

bool RegisterProgId(const std::wstring& progId, const CLSID& clsid) {
    wchar_t id[40];
    if (StringFromGUID2(clsid, id, 40) == 0) return false;
    const std::wstring text = id;
    UniqueHKey key;
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, (progId + L"\\CLSID").c_str(), 0, nullptr, 0,
                        KEY_ALL_ACCESS, nullptr, key.Receive(), nullptr) != ERROR_SUCCESS)
        return false;
    return RegSetValueExW(key.Get(), nullptr, 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

COleVariant DispatchCall(IDispatch* object, WORD kind, const wchar_t* member,
                         std::vector<COleVariant> arguments) {
    if (object == nullptr) throw _com_error(E_POINTER);
    DISPID id = 0;
    auto* name = const_cast<LPOLESTR>(member);
    if (const HRESULT hr = object->GetIDsOfNames(IID_NULL, &name, 1, 0, &id); FAILED(hr))
        throw _com_error(hr);
    // The last argument comes first, as automation lays them out.
    std::reverse(arguments.begin(), arguments.end());
    // A property put must mark its value as a named argument, and named ones lead the array.
    // Reversing has put the value there: written (index, value), it is now (value, index), with
    // one name for the first element.
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{arguments.data(), kind == DISPATCH_PROPERTYPUT ? &named : nullptr,
                          static_cast<UINT>(arguments.size()),
                          kind == DISPATCH_PROPERTYPUT ? 1u : 0u};
    COleVariant result;
    EXCEPINFO exception{};
    const HRESULT hr =
        object->Invoke(id, IID_NULL, 0, kind, &parameters, &result, &exception, nullptr);
    // DISP_E_EXCEPTION is itself a failure code, so it is tested first; the general test below
    // would lose the description and leave its strings unfreed.
    if (hr == DISP_E_EXCEPTION) ThrowException(exception);
    if (FAILED(hr)) throw _com_error(hr);
    return result;
}

// The pointer is borrowed, with no reference added: it holds only as long as the variant keeps the
// object.
IDispatch* DispatchOf(const VARIANT& value) {
    if (value.vt != VT_DISPATCH || value.pdispVal == nullptr) throw _com_error(E_NOINTERFACE);
    return value.pdispVal;
}

}  // namespace platform::com
