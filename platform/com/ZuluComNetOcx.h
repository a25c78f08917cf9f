#pragma once
// The network interface of the Zulu hydraulic component, a dual interface served by the
// vendor's library. The raw_ methods give the component's result code; the wrappers of
// the same name raise a failure as a _com_error carrying the component's error
// information.

#include "platform/com/ComPtr.h"
#include "platform/com/OleVariant.h"

namespace ZuluComNetOcx {

struct IZCNNetwork : IDispatch {
    virtual HRESULT raw_GetVersion(BSTR* version) = 0;
    virtual HRESULT raw_ClearNetwork() = 0;
    // `kind` 1 heat, 2 water.
    virtual HRESULT raw_InitNetwork(LONG kind, VARIANT_BOOL* done) = 0;
    virtual HRESULT raw_DeleteNetObject(LONG id) = 0;
    virtual HRESULT raw_Calculate(LONG taskType, LONG task, VARIANT_BOOL* done) = 0;
    virtual HRESULT raw_CreateNetObject(LONG id, LONG objectType, LONG regime, LONG beginId,
                                        LONG endId, double length, VARIANT_BOOL* created) = 0;
    virtual HRESULT raw_SetFieldValue(LONG id, VARIANT fieldName, VARIANT value,
                                      VARIANT_BOOL* done) = 0;
    virtual HRESULT raw_GetFieldValue(LONG id, VARIANT fieldName, VARIANT* value) = 0;

    void InitNetwork(LONG kind);
    VARIANT_BOOL CreateNetObject(LONG id, LONG objectType, LONG regime, LONG beginId, LONG endId,
                                 double length);
    VARIANT_BOOL SetFieldValue(LONG id, const VARIANT& fieldName, const VARIANT& value);
    COleVariant GetFieldValue(LONG id, const VARIANT& fieldName);

protected:
    ~IZCNNetwork() = default;
};

}  // namespace ZuluComNetOcx

KEST_INTERFACE_ID(ZuluComNetOcx::IZCNNetwork, 0x12507501, 0x11DD, 0x4DDC, 0xAF, 0xDA, 0x30, 0x07,
                  0xDB, 0x02, 0x5F, 0x4D);

namespace ZuluComNetOcx {

// The component's network class.
inline constexpr CLSID CLSID_ZCNNetwork{
    0x12507502, 0x11DD, 0x4DDC, {0xAF, 0xDA, 0x30, 0x07, 0xDB, 0x02, 0x5F, 0x4D}};

_COM_SMARTPTR_TYPEDEF(IZCNNetwork, __uuidof(IZCNNetwork));

}  // namespace ZuluComNetOcx
