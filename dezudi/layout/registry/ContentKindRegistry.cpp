/*
 * Pairs each registered content kind with one shared transformer and one shared inserter and hands
 * them out by kind. Instance builds the registry and has Fill make the pairs, after which lookups
 * only read the two maps. Callers get the same objects each time, so the content, frame and action
 * set on a transformer stay there for the next caller, who must set them anew before Transform.
 */
#include "dezudi/layout/registry/ContentKindRegistry.h"

#include "dezudi/layout/inserters/HeadInserters.h"
#include "dezudi/layout/inserters/PointInserters.h"
#include "dezudi/layout/inserters/SpanInserters.h"
#include "dezudi/layout/transformers/GradLengthTransformer.h"
#include "dezudi/layout/transformers/HeadTransformers.h"
#include "dezudi/layout/transformers/PointTransformers.h"
#include "dezudi/layout/transformers/SpanTransformers.h"

namespace {

// Searches with find because operator[] would insert a missing kind and does not work on a const
// table. The default-built mapped type is an empty shared pointer.
template <class Table>
typename Table::mapped_type Find(const Table& table, dezudi::Type kind) {
    const auto found = table.find(kind);
    return found != table.end() ? found->second : typename Table::mapped_type();
}

}  // namespace

CContentKindRegistry& CContentKindRegistry::Instance() {
    static CContentKindRegistry registry;
    // Looking at one map is enough, as Register adds to both.
    if (registry.m_transformers.empty()) registry.Fill();
    return registry;
}

// An object whose shared pointer is still held elsewhere outlives the registry.
CContentKindRegistry::~CContentKindRegistry() {
    m_inserters.clear();
    m_transformers.clear();
}

std::shared_ptr<Controler> CContentKindRegistry::GetTransformer(dezudi::Type kind) const {
    return Find(m_transformers, kind);
}

std::shared_ptr<Inserter> CContentKindRegistry::GetInserter(dezudi::Type kind) const {
    return Find(m_inserters, kind);
}

// Registering a kind a second time replaces its pair. The definition sits in this source file, so
// the template can be instantiated only from here.
template <class TransformerKind, class InserterKind>
void CContentKindRegistry::Register(dezudi::Type kind) {
    m_inserters[kind] = std::make_shared<InserterKind>();
    m_transformers[kind] = std::make_shared<TransformerKind>();
}

// A new kind needs a line here. For one without it, such as dezudi::UnfoldedPlan, both getters
// return an empty pointer that the caller has to test.
void CContentKindRegistry::Fill() {
    Register<CTextTransformer, CTextInserter>(dezudi::Text);
    Register<CLineTransformer, CLineInserter>(dezudi::Line);
    Register<CBlockRefTransformer, CBlockRefInserter>(dezudi::BlockRef);
    Register<CLineWithTextTransformer, CLineWithTextInserter>(dezudi::LineWithText);
    Register<CTextWithLinesTransformer, CTextWithLinesInserter>(dezudi::TextWithLines);
    Register<CLinesWithTextTransformer, CLinesWithTextInserter>(dezudi::LinesWithText);
    Register<CGradLengthTransformer, CGradLengthInserter>(dezudi::GradLength);
    Register<CHeadTransformer, CHeadInserter>(dezudi::Head);
    Register<CHeadGradLengthTransformer, CHeadGradLengthInserter>(dezudi::HeadGradLength);
    Register<CSemiCrossLinesWithTextTransformer, CSemiCrossLinesWithTextInserter>(
        dezudi::SemiCrossLinesWithText);
    Register<CSemiLinesWithTextTransformer, CSemiLinesWithTextInserter>(dezudi::SemiLinesWithText);
}
