#pragma once
// The one transformer and the one inserter of each content kind, shared by every cell and
// every section of the module.

#include <map>
#include <memory>

#include "dezudi/DezudiTypes.h"

class Controler;
class Inserter;

class CContentKindRegistry {
public:
    // Made by the first call; filled whenever its tables are empty.
    static CContentKindRegistry& Instance();

    // Empty for a kind without one; a lookup adds nothing.
    std::shared_ptr<Controler> GetTransformer(dezudi::Type kind) const;
    std::shared_ptr<Inserter> GetInserter(dezudi::Type kind) const;

    CContentKindRegistry(const CContentKindRegistry&) = delete;
    CContentKindRegistry& operator=(const CContentKindRegistry&) = delete;

private:
    CContentKindRegistry() = default;
    ~CContentKindRegistry();

    void Fill();
    template <class TransformerKind, class InserterKind>
    void Register(dezudi::Type kind);

    std::map<dezudi::Type, std::shared_ptr<Controler>> m_transformers;
    std::map<dezudi::Type, std::shared_ptr<Inserter>> m_inserters;
};
