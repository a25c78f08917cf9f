#include "common/units/core/OpFactory.h"

#include "errors/Mishap.h"

namespace kest {

void ThrowUndefinedEntry(const OperationTexts& texts, OperationKind kind) {
    CString message;
    message.Format(L"%sOpFactory::%s - undifined!", texts.operationStem, FactoryEntryName(kind));
    throw Mishap::CRuntimeError(message.GetString());
}

}  // namespace kest
