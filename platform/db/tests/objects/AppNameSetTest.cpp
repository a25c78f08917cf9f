#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/data/AppNameSet.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/UndoLog.h"
#include "platform/db/objects/XDataApps.h"
#include "platform/db/tests/SampleDrawing.h"

namespace {

// The list a set is made of: one name twice in two cases, a Cyrillic one, and names that are
// another name's start or end.
const ACHAR* const kNames[] = {L"APP_A", L"app_b", L"App_a", L"ПРИЛ", L"APP", L"B_APP_A"};

class AppNames : public dbtest::DrawingTest {
protected:
    AppNames() {
        for (const ACHAR* name : {L"APP_A", L"APP_B", L"ПРИЛ", L"OTHER", L"APQ_A"})
            dbtest::Register(*db, name);
    }

    // Writes the application's data in the given letter case; an empty one removes it.
    void Write(const ACHAR* name, bool items = true) {
        AcDbEntityPointer entity(line, AcDb::kForWrite);
        resbuf* chain = items
                            ? acutBuildList(AcDb::kDxfRegAppName, name, AcDb::kDxfXdInteger16, 1, 0)
                            : acutBuildList(AcDb::kDxfRegAppName, name, 0);
        ASSERT_EQ(entity->setXData(chain), Acad::eOk);
        acutRelRb(chain);
    }

    std::uint64_t Held() {
        AcDbEntityPointer entity(line);
        return set.Held(*entity);
    }

    // Each bit as HasXData answers for its name, the comparison every caller relied on.
    std::uint64_t AsHasXDataSays() {
        AcDbEntityPointer entity(line);
        std::uint64_t bits = 0;
        for (std::size_t i = 0; i < std::size(kNames); ++i)
            if (platform::db::HasXData(*entity, kNames[i])) bits |= std::uint64_t{1} << i;
        return bits;
    }

    const platform::db::AppNameSet set{kNames};
    AcDbObjectId line = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
};

TEST_F(AppNames, EachBitAnswersForItsNameThroughWritesUndoAndRedo) {
    const std::uint64_t a = 0b000101;  // APP_A and App_a
    const std::uint64_t b = 0b000010;
    const std::uint64_t cyrillic = 0b001000;
    const struct {
        const char* step;
        std::function<void()> act;
        std::uint64_t held;
    } steps[] = {
        {"no data", [] {}, 0},
        // The second as long as a name of the set and ending in the same letter.
        {"other applications'",
         [&] {
             Write(L"OTHER");
             Write(L"APQ_A");
         },
         0},
        {"a name in another case", [&] { Write(L"aPP_a"); }, a},
        {"a second, in a group",
         [&] {
             db->undoLog().beginGroup();
             Write(L"APP_B");
             db->undoLog().endGroup();
         },
         a | b},
        {"undone", [&] { ASSERT_EQ(db->undoLog().undo(), Acad::eOk); }, a},
        {"redone", [&] { ASSERT_EQ(db->undoLog().redo(), Acad::eOk); }, a | b},
        {"Cyrillic in small letters", [&] { Write(L"прил"); }, a | b | cyrillic},
        {"removed by a name in another case", [&] { Write(L"app_A", false); }, b | cyrillic},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.act();
        EXPECT_EQ(Held(), step.held);
        EXPECT_EQ(Held(), AsHasXDataSays());
    }
}

TEST(AppNameSet, RefusesANullNameAndMoreNamesThanBits) {
    const ACHAR* const withNull[] = {L"A", nullptr};
    EXPECT_THROW(platform::db::AppNameSet{withNull}, std::invalid_argument);
    std::vector<std::wstring> texts;
    for (std::size_t i = 0; i <= platform::db::AppNameSet::kMaxNames; ++i)
        texts.push_back(L"APP" + std::to_wstring(i));
    std::vector<const ACHAR*> names;
    for (const std::wstring& text : texts) names.push_back(text.c_str());
    EXPECT_THROW(platform::db::AppNameSet{names}, std::length_error);
    names.pop_back();
    EXPECT_NO_THROW(platform::db::AppNameSet{names});
}

}  // namespace
