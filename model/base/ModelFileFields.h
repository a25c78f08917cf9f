#pragma once
// The values of a consumer's building data and of its loads in the model file,
// in file order, shared by the reader and the writer.

#include <span>

#include "model/base/ConsumerInfo.h"
#include "model/base/SystemProp.h"
#include "platform/base/strings/CString.h"

namespace wl::BaseModel::modelfile {

// One value of an "info": in the attribute "val", or as the element's text.
struct InfoField {
    const wchar_t* tag;
    bool elementText;
    CString (*text)(const CConsumerInfo& info);
    void (*read)(CConsumerInfo& info, const CString& text);
};

std::span<const InfoField> InfoFields();

// One number of a "loads", in the attribute "val".
struct LoadField {
    const wchar_t* tag;
    double SystemProp::*value;
};

// Those that must be present, in this order, before the scheme.
std::span<const LoadField> RequiredLoadFields();
// Those after the scheme, which may be missing.
std::span<const LoadField> LaterLoadFields();

}  // namespace wl::BaseModel::modelfile
