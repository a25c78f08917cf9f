#pragma once
// What the operation classes of one library type V share: the type's name,
// the way in for an outside value, and each operation's own name.

#include <memory>

#include "common/units/core/LibraryTypeOperation.h"
#include "common/units/core/LibraryTypeTraits.h"

namespace kest {

template <class V>
class TOperationsBase : public CLibraryTypeOperation {
public:
    CString GetTypeName() const override { return LibraryTypeTraits<V>::kTexts.typeName; }

    // The outside value, converted to V, meets this operation's overload for V.
    void OperateExternal(std::shared_ptr<ConverterToLibraryType>& converter) override {
        if (!converter) return;
        if (const auto value = ((*converter).*LibraryTypeTraits<V>::kFromOutside)())
            Operate(*value);
    }
};

// Gives an operation class Base of type V the name of kind K.
template <class Base, class V, OperationKind K>
class TNamedOp : public Base {
public:
    using Base::Base;
    CString GetOperationName() const override {
        return OperationName(LibraryTypeTraits<V>::kTexts, K);
    }
};

}  // namespace kest
