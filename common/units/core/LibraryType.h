#pragma once
// The user-type side that every library value V shares, and V's own
// operations factory. The factory is bound to the value that made it, so it
// never travels with a copy: every constructor of V makes a new one and an
// assignment keeps the target's.

#include <memory>
#include <utility>

#include "common/units/core/ExternalTypes.h"
#include "common/units/core/LibraryOperationsFactory.h"
#include "common/units/core/LibraryTypeOperation.h"
#include "common/units/core/Parameter.h"
#include "common/units/core/ParameterWrapper.h"

namespace kest {

// An outside operation reached a library value without a delegate to run it.
[[noreturn]] void ThrowMissingDelegate();

template <class V>
class TLibraryType : public CUserType,
                     public CParameterWrapper<V, CLibraryTypeOperation, CLibraryOperationsFactory> {
public:
    void Read(std::shared_ptr<CExternalTypeOperation> operation,
              std::shared_ptr<const CLibraryTypesDelegate> delegate) const override {
        if (!delegate) ThrowMissingDelegate();
        delegate->Operate(std::move(operation), Self());
    }
    void Read(std::shared_ptr<CLibraryTypeOperation> operation,
              std::shared_ptr<const CLibraryTypesDelegate>) const override {
        operation->Operate(Self());
    }
    // A library value has no factory for outside types.
    void GetUTOFactory(std::shared_ptr<CExternalOperationsFactory>&) override {}
    void GetUTOFactory(std::shared_ptr<CLibraryOperationsFactory>& factory) override {
        factory = m_factory;
    }
    void GetConstUTOFactory(std::shared_ptr<const CExternalOperationsFactory>&) const override {}
    void GetConstUTOFactory(
        std::shared_ptr<const CLibraryOperationsFactory>& factory) const override {
        factory = m_factory;
    }

protected:
    explicit TLibraryType(std::shared_ptr<CLibraryOperationsFactory> factory)
        : m_factory(std::move(factory)) {}
    // Deleted so that no copy of V can share the factory by default.
    TLibraryType(const TLibraryType&) = delete;
    TLibraryType& operator=(const TLibraryType&) { return *this; }
    ~TLibraryType() override = default;

private:
    const V& Self() const { return static_cast<const V&>(*this); }

    std::shared_ptr<CLibraryOperationsFactory> m_factory;
};

}  // namespace kest
