/*
 * Classes are registered at run time, children before their parents, to check when the links
 * between them are made. A class whose parent is unknown keeps that parent's name until a later
 * acrxBuildClassHierarchy() finds it.
 */
#include <gtest/gtest.h>

#include "platform/db/entities/Entity.h"
#include "platform/db/ids/RxObject.h"

namespace {

class ClassHierarchy : public ::testing::Test {
protected:
    // Runs after each test, so that names registered by one do not stay for the next; the refusal
    // test expects KestParent not to be found.
    ~ClassHierarchy() override {
        for (const ACHAR* name : {L"KestChild", L"KestParent", L"KestGrandChild"})
            deleteAcRxClass(acrxFindClass(name));
    }
};

TEST_F(ClassHierarchy, AClassRegisteredBeforeItsParentIsLinkedWhenTheHierarchyIsBuilt) {
    AcRxClass* grandChild =
        newAcRxClass(L"KestGrandChild", L"KestChild", 0, nullptr, L"KESTGRANDCHILD", L"Kest");
    AcRxClass* child = newAcRxClass(L"KestChild", L"KestParent", 0, nullptr, L"KESTCHILD", L"Kest");
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->myParent(), nullptr);
    EXPECT_EQ(child->pendingParentName(), L"KestParent");
    acrxBuildClassHierarchy();
    // KestChild is known by now, so the grandchild is linked, while the child itself goes on
    // waiting for KestParent.
    EXPECT_EQ(grandChild->myParent(), child);
    EXPECT_EQ(child->myParent(), nullptr);

    AcRxClass* entity = AcDbEntity::desc();
    AcRxClass* parent =
        newAcRxClass(L"KestParent", L"AcDbEntity", 0, nullptr, L"KESTPARENT", L"Kest");
    EXPECT_EQ(parent->myParent(), entity);
    acrxBuildClassHierarchy();
    EXPECT_EQ(child->myParent(), parent);
    EXPECT_TRUE(child->pendingParentName().empty());
    EXPECT_TRUE(grandChild->isDerivedFrom(entity));
}

TEST_F(ClassHierarchy, AClassWithoutAParentNameIsRefused) {
    EXPECT_EQ(newAcRxClass(L"KestParent", L"", 0, nullptr, L"KESTPARENT", L"Kest"), nullptr);
    EXPECT_EQ(newAcRxClass(L"KestParent", nullptr, 0, nullptr, L"KESTPARENT", L"Kest"), nullptr);
    EXPECT_EQ(acrxFindClass(L"KestParent"), nullptr);
}

}  // namespace
