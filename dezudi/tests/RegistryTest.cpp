/*
 * Checks the shared registry that maps a content kind to the transformer and the inserter handling
 * it. Lookups go through one instance, so the tests also make sure that asking for a kind changes
 * nothing and that repeated calls give the same objects.
 */
#include <gtest/gtest.h>

#include "dezudi/layout/inserters/PointInserters.h"
#include "dezudi/layout/registry/ContentKindRegistry.h"
#include "dezudi/layout/transformers/Controler.h"

namespace {

TEST(Registry, ElevenKindsHaveATransformerAndAnInserter) {
    const CContentKindRegistry& registry = CContentKindRegistry::Instance();
    int transformers = 0;
    int inserters = 0;
    // The loop goes past both ends of the kinds, so out-of-range values must give null too. Kinds
    // 0 to 11 without Note leave 11.
    for (int kind = -2; kind <= 14; ++kind) {
        const auto type = static_cast<dezudi::Type>(kind);
        const bool drawable = kind >= 0 && kind <= 11 && kind != dezudi::Note;
        EXPECT_EQ(static_cast<bool>(registry.GetTransformer(type)), drawable) << kind;
        EXPECT_EQ(static_cast<bool>(registry.GetInserter(type)), drawable) << kind;
        transformers += registry.GetTransformer(type) ? 1 : 0;
        inserters += registry.GetInserter(type) ? 1 : 0;
    }
    EXPECT_EQ(transformers, 11);
    EXPECT_EQ(inserters, 11);
}

// Asking twice would reveal a lookup that inserts an entry, as operator[] of a map does.
TEST(Registry, ALookupOfAKindWithoutEntriesAddsNone) {
    const CContentKindRegistry& registry = CContentKindRegistry::Instance();
    EXPECT_FALSE(registry.GetInserter(dezudi::Note));
    EXPECT_FALSE(registry.GetTransformer(dezudi::UnfoldedPlan));
    EXPECT_FALSE(CContentKindRegistry::Instance().GetInserter(dezudi::Note));
    EXPECT_FALSE(CContentKindRegistry::Instance().GetTransformer(dezudi::Note));
}

TEST(Registry, EveryUserSharesTheSameObjects) {
    const auto one = CContentKindRegistry::Instance().GetInserter(dezudi::Text);
    const auto other = CContentKindRegistry::Instance().GetInserter(dezudi::Text);
    EXPECT_EQ(one, other);
    // The entry must also be of the right class, not merely non-null.
    EXPECT_NE(dynamic_cast<CTextInserter*>(one.get()), nullptr);
    EXPECT_EQ(CContentKindRegistry::Instance().GetTransformer(dezudi::Head),
              CContentKindRegistry::Instance().GetTransformer(dezudi::Head));
}

}  // namespace
