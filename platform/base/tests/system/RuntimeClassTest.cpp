/*
 * Checks the class records behind IsKindOf and creation by name. The first test walks the base
 * chain of library classes, the second finds a class through the record its macros set up, and the
 * third registers a record by hand and sees it disappear with its registration.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/base/files/FileException.h"
#include "platform/base/files/FileFind.h"
#include "platform/base/system/RuntimeClass.h"

namespace {

TEST(RuntimeClassTest, ClassesKnowTheirNameAndTheirBases) {
    const CFileException fileError(CFileException::fileNotFound);
    // Asked through the base reference, the object must still answer with the record of its real
    // class, not that of CObject.
    const CObject& object = fileError;
    EXPECT_EQ(std::string(object.GetRuntimeClass()->m_lpszClassName), "CFileException");
    EXPECT_TRUE(object.IsKindOf(RUNTIME_CLASS(CFileException)));
    EXPECT_TRUE(object.IsKindOf(RUNTIME_CLASS(CException)));
    EXPECT_TRUE(object.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(object.IsKindOf(RUNTIME_CLASS(CMemoryException)));
    // A null class is answered with FALSE, not followed.
    EXPECT_FALSE(object.IsKindOf(nullptr));

    const CMemoryException memory(FALSE);
    EXPECT_FALSE(memory.IsKindOf(RUNTIME_CLASS(CFileException)));
    EXPECT_TRUE(memory.IsKindOf(RUNTIME_CLASS(CException)));
    EXPECT_FALSE(CFileFind().IsKindOf(RUNTIME_CLASS(CException)));
}

// Made by name, as a palette set makes the palettes it was told of.
class CreatableShape : public CObject {
    DECLARE_DYNCREATE(CreatableShape)

public:
    int sides = 3;
};

IMPLEMENT_DYNCREATE(CreatableShape, CObject)

TEST(RuntimeClassTest, ACreatableClassIsFoundByNameAndMakesNewObjects) {
    const CRuntimeClass* found = CRuntimeClass::FromName("CreatableShape");
    ASSERT_EQ(found, RUNTIME_CLASS(CreatableShape));
    // CreateObject hands over a new object that the caller must delete; here the unique_ptr does
    // so through CObject.
    const std::unique_ptr<CObject> made(found->CreateObject());
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CreatableShape)));
    EXPECT_EQ(static_cast<CreatableShape*>(made.get())->sides, 3);
    // A class only declared dynamic is neither found nor made.
    EXPECT_EQ(CRuntimeClass::FromName("CFileException"), nullptr);
    EXPECT_EQ(RUNTIME_CLASS(CFileException)->CreateObject(), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName(nullptr), nullptr);
}

// Whatever registers a class takes it away again, as a module does when it is unloaded.
TEST(RuntimeClassTest, AClassIsFoundOnlyWhileItsRegistrationStands) {
    const CRuntimeClass local = {"LocalShape", 1, RUNTIME_CLASS(CObject),
                                 &CreatableShape::CreateObject};
    {
        // The lookup returns the address of the registered record itself, so the record has to
        // outlive its registration. Declared outside the block, `local` does.
        const platform::RuntimeClassRegistration registration(local);
        EXPECT_EQ(CRuntimeClass::FromName("LocalShape"), &local);
    }
    EXPECT_EQ(CRuntimeClass::FromName("LocalShape"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName("CreatableShape"), RUNTIME_CLASS(CreatableShape));
}

}  // namespace
