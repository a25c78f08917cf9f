#include <gtest/gtest.h>

#include <string>

#include "platform/base/files/FileException.h"
#include "platform/base/files/FileFind.h"
#include "platform/base/system/RuntimeClass.h"

namespace {

TEST(RuntimeClassTest, ClassesKnowTheirNameAndTheirBases) {
    const CFileException fileError(CFileException::fileNotFound);
    const CObject& object = fileError;
    EXPECT_EQ(std::string(object.GetRuntimeClass()->m_lpszClassName), "CFileException");
    EXPECT_TRUE(object.IsKindOf(RUNTIME_CLASS(CFileException)));
    EXPECT_TRUE(object.IsKindOf(RUNTIME_CLASS(CException)));
    EXPECT_TRUE(object.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(object.IsKindOf(RUNTIME_CLASS(CMemoryException)));
    EXPECT_FALSE(object.IsKindOf(nullptr));

    const CMemoryException memory(FALSE);
    EXPECT_FALSE(memory.IsKindOf(RUNTIME_CLASS(CFileException)));
    EXPECT_TRUE(memory.IsKindOf(RUNTIME_CLASS(CException)));
    EXPECT_FALSE(CFileFind().IsKindOf(RUNTIME_CLASS(CException)));
}

}  // namespace
