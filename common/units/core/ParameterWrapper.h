#pragma once
// The parameter interface written once for every library type V: each call
// asks V's own factory for one operation object and lets it run, the right
// operand choosing the overload. Clone stays with the concrete class.

#include <memory>

#include "common/units/core/LibraryOperationsFactory.h"
#include "common/units/core/LibraryTypeOperation.h"
#include "common/units/core/Parameter.h"

namespace kest {

template <class V, class Op, class Factory>
class CParameterWrapper : public CParameter {
public:
    int GetIntParam() const override { return Read<int>(&Factory::GetIntOp); }
    double GetRealParam() const override { return Read<double>(&Factory::GetRealOp); }
    CString GetStrParam() const override { return Read<CString>(&Factory::GetStrOp); }
    CString GetNameParam() const override { return Read<CString>(&Factory::GetNameOp); }
    const CUserType* GetUserTyte() const override { return &Self(); }

    void SetIntParam(int value) override { Write(&Factory::SetIntOp, value); }
    void SetRealParam(double value) override { Write(&Factory::SetRealOp, value); }
    void SetStrParam(const CString& value) override { Write(&Factory::SetStrOp, value); }

    void SetUserParam(const CParameter* other) override {
        const CUserType* source = other != nullptr ? other->GetUserTyte() : nullptr;
        if (source == nullptr) return;
        const std::shared_ptr<Factory> factory = MutableFactory();
        source->Read(factory->SetUserParamOp(), factory->GetDelegate());
    }

    std::shared_ptr<CParameter> Addition(const CParameter* right) const override {
        return Combine<std::shared_ptr<CParameter>>(right, &Factory::AdditionOp);
    }
    std::shared_ptr<CParameter> Subtraction(const CParameter* right) const override {
        return Combine<std::shared_ptr<CParameter>>(right, &Factory::SubtractionOp);
    }
    std::shared_ptr<CParameter> Multiplication(const CParameter* right) const override {
        return Combine<std::shared_ptr<CParameter>>(right, &Factory::MultiplicationOp);
    }
    std::shared_ptr<CParameter> Division(const CParameter* right) const override {
        return Combine<std::shared_ptr<CParameter>>(right, &Factory::DivisionOp);
    }

    bool Equal(const CParameter* right) const override {
        return Combine<bool>(right, &Factory::EqualOp);
    }
    bool Less(const CParameter* right) const override {
        return Combine<bool>(right, &Factory::LessOp);
    }
    bool Greater(const CParameter* right) const override {
        return Combine<bool>(right, &Factory::GreaterOp);
    }
    bool LessEqual(const CParameter* right) const override {
        return Combine<bool>(right, &Factory::LessEqualOp);
    }
    bool GreaterEqual(const CParameter* right) const override {
        return Combine<bool>(right, &Factory::GreaterEqualOp);
    }
    bool NotEqual(const CParameter* right) const override {
        return Combine<bool>(right, &Factory::NotEqualOp);
    }

private:
    template <class Slot>
    using ReadingEntry = std::shared_ptr<Op> (Factory::*)(Slot&) const;
    using WritingEntry = std::shared_ptr<Op> (Factory::*)();

    const V& Self() const { return static_cast<const V&>(*this); }
    V& Self() { return static_cast<V&>(*this); }

    std::shared_ptr<const Factory> ConstFactory() const {
        std::shared_ptr<const Factory> factory;
        Self().GetConstUTOFactory(factory);
        return factory;
    }
    std::shared_ptr<Factory> MutableFactory() {
        std::shared_ptr<Factory> factory;
        Self().GetUTOFactory(factory);
        return factory;
    }

    template <class Slot>
    Slot Read(ReadingEntry<Slot> entry) const {
        Slot result{};
        const std::shared_ptr<const Factory> factory = ConstFactory();
        ((*factory).*entry)(result)->Operate();
        return result;
    }

    template <class Value>
    void Write(WritingEntry entry, const Value& value) {
        const std::shared_ptr<Factory> factory = MutableFactory();
        ((*factory).*entry)()->Operate(value);
    }

    // The left operand's factory makes the operation, the right operand's
    // type picks its overload; the slot starts empty (false) and stays so
    // when the right operand has no type.
    template <class Slot>
    Slot Combine(const CParameter* right, ReadingEntry<Slot> entry) const {
        Slot result{};
        const CUserType* rightType = right != nullptr ? right->GetUserTyte() : nullptr;
        if (rightType == nullptr) return result;
        const std::shared_ptr<const Factory> factory = ConstFactory();
        rightType->Read(((*factory).*entry)(result), factory->GetDelegate());
        return result;
    }
};

}  // namespace kest
