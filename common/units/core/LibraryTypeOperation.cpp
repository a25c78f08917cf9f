#include "common/units/core/LibraryTypeOperation.h"

#include "errors/Mishap.h"

namespace kest {

CLibraryTypeOperation::~CLibraryTypeOperation() = default;

#define KEST_DEFINE_TYPED_OPERATE(Type, Text) \
    void CLibraryTypeOperation::Operate(const Type&) { ThrowExeption(GetOperationName(), Text); }
KEST_LIBRARY_TYPES(KEST_DEFINE_TYPED_OPERATE)
#undef KEST_DEFINE_TYPED_OPERATE

void CLibraryTypeOperation::Operate(const CString&) {
    ThrowExeption(GetOperationName(), L"CString");
}
void CLibraryTypeOperation::Operate(double) { ThrowExeption(GetOperationName(), L"double"); }
void CLibraryTypeOperation::Operate(int) { ThrowExeption(GetOperationName(), L"int"); }
void CLibraryTypeOperation::Operate() { ThrowExeption(GetOperationName(), L"void"); }

void CLibraryTypeOperation::ThrowExeption(const CString& operation, const CString& operand) const {
    CString message;
    message.Format(L"%s %s %s\n Undefined in derived!!!", GetTypeName().GetString(),
                   operation.GetString(), operand.GetString());
    throw Mishap::CRuntimeError(message.GetString());
}

}  // namespace kest
