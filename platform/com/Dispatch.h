#pragma once
// Calling an automation object by member name (IDispatch), the event connection points of
// such objects, and class ids found by a program's name in the registry.

#include <vector>

#include "platform/com/OleVariant.h"
#include "platform/com/Unknown.h"

inline constexpr WORD DISPATCH_METHOD = 0x1;
inline constexpr WORD DISPATCH_PROPERTYGET = 0x2;
inline constexpr WORD DISPATCH_PROPERTYPUT = 0x4;
inline constexpr DISPID DISPID_PROPERTYPUT = -3;
inline constexpr HRESULT DISP_E_UNKNOWNINTERFACE = MakeHResult(0x80020001);
inline constexpr HRESULT CONNECT_E_NOCONNECTION = MakeHResult(0x80040200);
inline constexpr HRESULT CONNECT_E_ADVISELIMIT = MakeHResult(0x80040201);
inline constexpr IID IID_NULL{0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};

// One event interface of an object; its sinks are told through their IDispatch.
struct IConnectionPoint : IUnknown {
    virtual HRESULT GetConnectionInterface(IID* iid) = 0;
    virtual HRESULT Advise(IUnknown* sink, DWORD* cookie) = 0;
    virtual HRESULT Unadvise(DWORD cookie) = 0;

protected:
    ~IConnectionPoint() = default;
};

struct IConnectionPointContainer : IUnknown {
    // CONNECT_E_NOCONNECTION for an event interface the object does not have.
    virtual HRESULT FindConnectionPoint(REFIID iid, IConnectionPoint** point) = 0;

protected:
    ~IConnectionPointContainer() = default;
};

KEST_INTERFACE_ID(IConnectionPoint, 0xB196B286, 0xBAB4, 0x101A, 0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34,
                  0x1D, 0x07);
KEST_INTERFACE_ID(IConnectionPointContainer, 0xB196B284, 0xBAB4, 0x101A, 0xB6, 0x9C, 0x00, 0xAA,
                  0x00, 0x34, 0x1D, 0x07);

// The class id the registry names for a program id (HKEY_CLASSES_ROOT\<id>\CLSID);
// CO_E_CLASSSTRING when it names none.
HRESULT CLSIDFromProgID(LPCOLESTR progId, CLSID* clsid);

namespace platform::com {

// Makes `progId` name the class in the registry store; false when it cannot be written.
bool RegisterProgId(const std::wstring& progId, const CLSID& clsid);

// Calls the member by name with the arguments in their written order (a property put takes
// the value last); a failure is raised as a _com_error.
COleVariant DispatchCall(IDispatch* object, WORD kind, const wchar_t* member,
                         std::vector<COleVariant> arguments = {});
// The object a call gave; a _com_error (E_NOINTERFACE) when it gave none.
IDispatch* DispatchOf(const VARIANT& value);

}  // namespace platform::com
