/*
 * Turns the network's result codes into exceptions: each wrapper calls its raw_ method and hands
 * the code to Check, which raises failures under the network's interface id. Flags and values
 * travel back through locals.
 */
#include "platform/com/ZuluComNetOcx.h"

namespace ZuluComNetOcx {

namespace {

void Check(HRESULT hr, IZCNNetwork* network) {
    if (FAILED(hr)) _com_issue_errorex(hr, network, __uuidof(IZCNNetwork));
}

}  // namespace

void IZCNNetwork::InitNetwork(LONG kind) {
    VARIANT_BOOL done = VARIANT_FALSE;
    Check(raw_InitNetwork(kind, &done), this);
}

VARIANT_BOOL IZCNNetwork::CreateNetObject(LONG id, LONG objectType, LONG regime, LONG beginId,
                                          LONG endId, double length) {
    VARIANT_BOOL created = VARIANT_FALSE;
    Check(raw_CreateNetObject(id, objectType, regime, beginId, endId, length, &created), this);
    return created;
}

VARIANT_BOOL IZCNNetwork::SetFieldValue(LONG id, const VARIANT& fieldName, const VARIANT& value) {
    VARIANT_BOOL done = VARIANT_FALSE;
    Check(raw_SetFieldValue(id, fieldName, value, &done), this);
    return done;
}

COleVariant IZCNNetwork::GetFieldValue(LONG id, const VARIANT& fieldName) {
    // The local variant owns what the component writes into it, so its destructor also clears it
    // when Check raises.
    COleVariant value;
    Check(raw_GetFieldValue(id, fieldName, &value), this);
    return value;
}

}  // namespace ZuluComNetOcx
