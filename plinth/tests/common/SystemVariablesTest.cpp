/*
 * Checks the helpers that read and write system variables, prompt for points, ask for a file path
 * and describe the last system error. The variables need a working database, which the fixture
 * supplies, while user input comes from answers queued on the shared Interaction object. Each
 * answer serves one prompt or dialog in the order queued, so the queue must be filled before the
 * call that consumes it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/system/LastError.h"
#include "platform/db/database/Database.h"
#include "plinth/common/PointPrompt.h"
#include "plinth/common/SystemHelpers.h"
#include "plinth/common/SystemVariables.h"

namespace {

using namespace cmnCommonFuncs;

// The destructor clears the working database in its body, before the member db is destroyed, so
// the host never keeps a pointer to a deleted database.
class SysVars : public testing::Test {
protected:
    SysVars() : db(std::make_unique<AcDbDatabase>()) {
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
        platform::Interaction::instance().Reset();
    }
    ~SysVars() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

    std::unique_ptr<AcDbDatabase> db;
};

TEST(InitResBuf, IsAllZero) {
    const resbuf buffer = cmnAcadDB::InitResBuf();
    EXPECT_EQ(buffer.rbnext, nullptr);
    EXPECT_EQ(buffer.restype, 0);
    EXPECT_EQ(buffer.resval.rreal, 0.0);
}

// Writes through the general setter and reads through the precision helper, then the other way
// round, which proves that both reach LUPREC. The argument's type, int or double, selects the
// overload.
TEST_F(SysVars, IntegersAndRealsRoundTrip) {
    EXPECT_TRUE(setSysVar(L"LUPREC", 6));
    EXPECT_EQ(GetAcadPntPrec(), 6);
    EXPECT_TRUE(SetAcadPntPrec(2));
    int precision = 0;
    EXPECT_EQ(getSysVar(L"LUPREC", precision), Acad::eOk);
    EXPECT_EQ(precision, 2);
    EXPECT_TRUE(setSysVar(L"PDSIZE", 2.5));
    double size = 0;
    EXPECT_EQ(getSysVar(L"PDSIZE", size), Acad::eOk);
    EXPECT_EQ(size, 2.5);
    // A negative value shows that the sign survives the trip.
    EXPECT_TRUE(setSysVar(L"PDMODE", -1));
    int mode = 0;
    EXPECT_EQ(getSysVar(L"PDMODE", mode), Acad::eOk);
    EXPECT_EQ(mode, -1);
}

// A refused read must leave the caller's variable alone, so each one starts with a value that is
// compared again at the end.
TEST_F(SysVars, UnknownVariablesAreRefused) {
    int value = 7;
    double real = 7;
    AcGePoint3d point(1, 2, 3);
    EXPECT_FALSE(setSysVar(L"NO_SUCH_VAR", 1));
    EXPECT_FALSE(setSysVar(L"NO_SUCH_VAR", 1.0));
    EXPECT_EQ(getSysVar(L"NO_SUCH_VAR", value), Acad::eInvalidInput);
    EXPECT_EQ(getSysVar(L"NO_SUCH_VAR", real), Acad::eInvalidInput);
    EXPECT_EQ(getSysVar(L"NO_SUCH_VAR", point), Acad::eInvalidInput);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(real, 7);
    EXPECT_EQ(point, AcGePoint3d(1, 2, 3));
}

TEST_F(SysVars, PointsAreRead) {
    // The test fixes no view centre, so it only checks that this starting value was overwritten.
    AcGePoint3d centre(9, 9, 9);
    EXPECT_EQ(getSysVar(L"VIEWCTR", centre), Acad::eOk);
    EXPECT_NE(centre, AcGePoint3d(9, 9, 9));
}

TEST_F(SysVars, GetPointRefusesAnEmptyAnswer) {
    auto& interaction = platform::Interaction::instance();
    interaction.QueuePromptAnswer(L"");
    interaction.QueuePromptAnswer(L"1,2,3");
    AcGePoint3d point;
    // This one call takes both answers: the empty one is refused and the prompt is repeated, and
    // the second gives the point.
    EXPECT_EQ(GetPoint(L"Point: ", point), RTNORM);
    EXPECT_EQ(point, AcGePoint3d(1, 2, 3));
    interaction.QueuePromptAnswer(L"4,5");
    AcGePoint2d plan;
    EXPECT_EQ(GetPoint(L"Point: ", plan), RTNORM);
    EXPECT_EQ(plan, AcGePoint2d(4, 5));
    // With the queue used up, the prompt counts as cancelled.
    EXPECT_EQ(GetPoint(L"Point: ", plan), RTCAN);
}

TEST_F(SysVars, FilePathOnlyChangesWhenConfirmed) {
    auto& interaction = platform::Interaction::instance();
    CString path(L"start.txt");
    CString name(L"unchanged");
    interaction.QueuePathDialogCancel();
    EXPECT_FALSE(GetFilePath(L"Title", L"Text|*.txt||", path, name));
    EXPECT_STREQ(path.GetString(), L"start.txt");
    EXPECT_STREQ(name.GetString(), L"unchanged");
    interaction.QueuePathDialogAnswer(L"/tmp/chosen.txt");
    EXPECT_TRUE(GetFilePath(L"Title", L"Text|*.txt||", path, name));
    EXPECT_STREQ(path.GetString(), L"/tmp/chosen.txt");
    EXPECT_STREQ(name.GetString(), L"chosen.txt");
    const auto shown = interaction.ShownPathDialogs();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().request.title, L"Title");
    // The dialog opens on the path passed in. That is still start.txt, because the cancelled
    // dialog changed nothing.
    EXPECT_EQ(shown.back().request.initialName, L"start.txt");
}

TEST(LastErrorText, DescribesTheLastError) {
    SetLastError(2);
    // Only the presence of a text is checked, since its wording depends on the system.
    EXPECT_FALSE(LastError().IsEmpty());
}

}  // namespace
