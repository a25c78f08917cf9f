/*
 * Checks the rules for what may hang below what in the network tree, and the lookups over the
 * table of object kinds. The rule tests build a parent, say whether it already has a child and
 * compare the refusal with the expected text. No tree is needed, because the rule looks only at
 * the object and that flag.
 */
#include <gtest/gtest.h>

#include <memory>

#include "converters/hydroui/tree/ConnectionRules.h"
#include "converters/hydroui/tree/ObjectKinds.h"
#include "converters/zulu/termo/Node.h"

namespace wl::zulu {
namespace {

std::unique_ptr<zuluRunner::CZuluObject> Made(long objType) { return KindOfType(objType)->make(1); }

TEST(ConnectionRules, EachParentTakesTheChildrenItCanHave) {
    struct Case {
        long parentType;
        bool hasChild;
        bool refused;
        const wchar_t* message;
    };
    // The kinds limited to one child appear twice, free and taken. The consumer refuses even its
    // first child, so hasChild is false there.
    const Case cases[] = {
        {1, false, false, L""},
        {1, true, true, L"Из источника может выходить только 1 сегмент трассы!"},
        {2, true, false, L""},
        {3, false, true, L"Потребитель является тупиковым объектом!"},
        {4, false, false, L""},
        {4, true, true, L"Из насосной стнации может выходить только 1 сегмент трассы!"},
        {6, false, false, L""},
        {6, true, true, L"Концом участка тарссы может быть только 1 объект!"},
    };
    for (const Case& c : cases) {
        const auto parent = Made(c.parentType);
        const auto refusal = RefuseChild(*parent, c.hasChild);
        ASSERT_EQ(refusal.has_value(), c.refused) << c.parentType << c.hasChild;
        if (refusal) {
            EXPECT_EQ(std::wstring(refusal->message), c.message) << c.parentType;
        }
    }
}

TEST(ConnectionRules, ANodeThatChangesTheDiameterTakesOneSegment) {
    using zuluRunner::termo::CNode;
    // These two regimes put no limit on a node's segments, so a further one is accepted.
    for (const CNode::Regime regime : {CNode::HeatChamber, CNode::Branching}) {
        CNode node(1);
        node.SetRegime(regime);
        EXPECT_FALSE(RefuseChild(node, true)) << regime;
    }
    CNode change(2);
    change.SetRegime(CNode::DiameterChange);
    EXPECT_FALSE(RefuseChild(change, false));
    const auto refusal = RefuseChild(change, true);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(std::wstring(refusal->message),
              L"Из узла являющегося сменой диаметра может выхожить только 1 участок трассы!");
}

TEST(ObjectKinds, KindsAreFoundByTypeCommandAndNameAndTellTheirItems) {
    // Goes over the table itself, so a new kind is covered without a change here. Two kinds
    // sharing a type, command or name would fail, since a lookup returns the first match.
    for (const ObjectKind& kind : ObjectKinds()) {
        EXPECT_EQ(KindOfType(kind.objType), &kind);
        EXPECT_EQ(KindOfCommand(kind.command), &kind);
        EXPECT_EQ(KindNamed(kind.name), &kind);
        EXPECT_EQ(kind.make(7)->GetObjType(), kind.objType);
    }
    EXPECT_EQ(KindOfType(5), nullptr);
    EXPECT_EQ(KindNamed(L"Задвижка"), nullptr);
    EXPECT_EQ(std::wstring(ItemText(*KindOfType(2), 12)), L"Узел [12]");
    // One icon more than there are kinds: the error mark.
    EXPECT_EQ(KindIcons().size(), ObjectKinds().size() + 1);
}

}  // namespace
}  // namespace wl::zulu
