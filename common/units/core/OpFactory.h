#pragma once
// The factory entries written once. A type lists its operation classes in
// an operation set, one member per kind (Set::Addition, Set::SetParam ...);
// Self makes each operation bound to its value through Bind<Op>(slot...).
// A kind the type does not define is Undefined and its entry throws.

#include <memory>
#include <type_traits>

#include "common/units/core/LibraryOperationsFactory.h"
#include "common/units/core/LibraryTypeTraits.h"

namespace kest {

struct Undefined;

// Throws "<Factory>::<Entry> - undifined!".
[[noreturn]] void ThrowUndefinedEntry(const OperationTexts& texts, OperationKind kind);

template <class Self, class V, class Set>
class TOpFactory : public CLibraryOperationsFactory {
public:
    std::shared_ptr<const CLibraryTypesDelegate> GetDelegate() const override { return {}; }

    Operation GetIntOp(int& result) const override {
        return Make<typename Set::GetInt, OperationKind::GetInt>(result);
    }
    Operation GetRealOp(double& result) const override {
        return Make<typename Set::GetReal, OperationKind::GetReal>(result);
    }
    Operation GetStrOp(CString& result) const override {
        return Make<typename Set::GetStr, OperationKind::GetStr>(result);
    }
    Operation GetNameOp(CString& result) const override {
        return Make<typename Set::GetName, OperationKind::GetName>(result);
    }
    Operation SetIntOp() override { return Make<typename Set::SetInt, OperationKind::SetInt>(); }
    Operation SetRealOp() override { return Make<typename Set::SetReal, OperationKind::SetReal>(); }
    Operation SetStrOp() override { return Make<typename Set::SetStr, OperationKind::SetStr>(); }
    Operation SetUserParamOp() override {
        return Make<typename Set::SetParam, OperationKind::SetParam>();
    }
    Operation AdditionOp(std::shared_ptr<CParameter>& result) const override {
        return Make<typename Set::Addition, OperationKind::Addition>(result);
    }
    Operation SubtractionOp(std::shared_ptr<CParameter>& result) const override {
        return Make<typename Set::Subtraction, OperationKind::Subtraction>(result);
    }
    Operation MultiplicationOp(std::shared_ptr<CParameter>& result) const override {
        return Make<typename Set::Multiplication, OperationKind::Multiplication>(result);
    }
    Operation DivisionOp(std::shared_ptr<CParameter>& result) const override {
        return Make<typename Set::Division, OperationKind::Division>(result);
    }
    Operation EqualOp(bool& result) const override {
        return Make<typename Set::Equal, OperationKind::Equal>(result);
    }
    Operation LessOp(bool& result) const override {
        return Make<typename Set::Less, OperationKind::Less>(result);
    }
    Operation GreaterOp(bool& result) const override {
        return Make<typename Set::Greater, OperationKind::Greater>(result);
    }
    Operation LessEqualOp(bool& result) const override {
        return Make<typename Set::LessEqual, OperationKind::LessEqual>(result);
    }
    Operation GreaterEqualOp(bool& result) const override {
        return Make<typename Set::GreaterEqual, OperationKind::GreaterEqual>(result);
    }
    Operation NotEqualOp(bool& result) const override {
        return Make<typename Set::NotEqual, OperationKind::NotEqual>(result);
    }

private:
    template <class Op, OperationKind K, class... Slot>
    Operation Make(Slot&... result) const {
        if constexpr (std::is_same_v<Op, Undefined>) {
            ThrowUndefinedEntry(LibraryTypeTraits<V>::kTexts, K);
        } else {
            return static_cast<const Self&>(*this).template Bind<Op>(result...);
        }
    }
};

}  // namespace kest
