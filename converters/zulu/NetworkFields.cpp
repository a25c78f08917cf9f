#include "converters/zulu/NetworkFields.h"

#include <utility>

namespace zuluRunner {

namespace {

COleVariant TextVariant(const CString& text) {
    COleVariant variant;
    BSTR copy = SysAllocStringLen(text.GetString(), static_cast<UINT>(text.GetLength()));
    if (copy == nullptr) _com_issue_error(E_OUTOFMEMORY);
    variant.vt = VT_BSTR;
    variant.bstrVal = copy;
    return variant;
}

void SetField(ZuluNetwork& network, long id, const CString& field, const COleVariant& value) {
    const COleVariant name = TextVariant(field);
    network->SetFieldValue(static_cast<LONG>(id), name, value);
}

COleVariant GetField(ZuluNetwork& network, long id, const CString& field, VARTYPE type) {
    const COleVariant name = TextVariant(field);
    COleVariant value = network->GetFieldValue(static_cast<LONG>(id), name);
    if (value.vt != type)
        if (const HRESULT hr = value.ChangeType(type); FAILED(hr)) _com_issue_error(hr);
    return value;
}

}  // namespace

bool CreateNetObject(ZuluNetwork network, long id, long objectType, long regime, long beginId,
                     long endId, double length) {
    return network->CreateNetObject(static_cast<LONG>(id), static_cast<LONG>(objectType),
                                    static_cast<LONG>(regime), static_cast<LONG>(beginId),
                                    static_cast<LONG>(endId), length) != VARIANT_FALSE;
}

void SetNetReal(ZuluNetwork network, long id, const CString& field, double value) {
    SetField(network, id, field, COleVariant(value));
}

void SetNetInteger(ZuluNetwork network, long id, const CString& field, int value) {
    SetField(network, id, field, COleVariant(static_cast<long>(value), VT_INT));
}

void SetNetEndId(ZuluNetwork network, long id, const CString& field, long value) {
    SetField(network, id, field, COleVariant(value, VT_I4));
}

void SetNetText(ZuluNetwork network, long id, const CString& field, const CString& value) {
    SetField(network, id, field, TextVariant(value));
}

void SetNetIntegerAs(ZuluNetwork network, long id, const CString& field, int value, VARTYPE type) {
    if (type == VT_I4)
        SetNetEndId(std::move(network), id, field, value);
    else
        SetNetInteger(std::move(network), id, field, value);
}

double GetNetReal(ZuluNetwork network, long id, const CString& field) {
    return GetField(network, id, field, VT_R8).dblVal;
}

int GetNetInteger(ZuluNetwork network, long id, const CString& field) {
    return GetField(network, id, field, VT_INT).intVal;
}

long GetNetLong(ZuluNetwork network, long id, const CString& field) {
    return GetField(network, id, field, VT_I4).lVal;
}

CString GetNetText(ZuluNetwork network, long id, const CString& field) {
    const COleVariant value = GetField(network, id, field, VT_BSTR);
    return CString(value.bstrVal, static_cast<int>(SysStringLen(value.bstrVal)));
}

}  // namespace zuluRunner
