// The configuration of data holders: order, registration and the log.

#include <gtest/gtest.h>

#include "DataFileSupport.h"
#include "common/testing/DataHolderSupport.h"

namespace {

using holdertest::CForeignHolder;
using holdertest::CPipeHolder;
using holdertest::LogLines;

TEST(BaseConfigTest, LoadsAndSavesEveryHolderOnceInOrder) {
    datatest::TempFolder folder;
    CPipeHolder first;
    CPipeHolder second;
    CForeignHolder foreign;
    first.SetPath(datatest::Wide(folder / "first.xml"));
    second.SetPath(datatest::Wide(folder / "missing" / "second.xml"));
    holdertest::CTestConfig config;
    config.RegisterHolder(&first);
    config.RegisterHolder(&foreign);
    config.RegisterHolder(&first);
    config.RegisterHolder(&second);

    config.Save();
    EXPECT_TRUE(first.IsSaved());
    EXPECT_FALSE(second.IsSaved()) << "a failure does not stop the others";
    EXPECT_EQ(foreign.saves, 1);
    config.Load();
    EXPECT_TRUE(first.IsLoaded());
    EXPECT_EQ(foreign.loads, 1);
}

TEST(BaseConfigTest, LogGoesToTheHoldersRegisteredBeforeIt) {
    auto lines = std::make_shared<LogLines>();
    CPipeHolder before;
    CPipeHolder after;
    {
        holdertest::CTestConfig config;
        config.RegisterHolder(&before);
        config.RegisterHolderLog(new holdertest::RecordingLog(lines));
        config.RegisterHolder(&after);
        before.Load();
        after.Load();
    }
    EXPECT_EQ(*lines,
              LogLines{L"CONFIG: [holdertest::CPipeHolder] Config-file path is not specified"});
}

TEST(BaseConfigTest, HolderOfAnotherKindStopsTheHandingOut) {
    auto lines = std::make_shared<LogLines>();
    CPipeHolder first;
    CForeignHolder foreign;
    CPipeHolder last;
    holdertest::CTestConfig config;
    config.RegisterHolder(&first);
    config.RegisterHolder(&foreign);
    config.RegisterHolder(&last);
    config.RegisterHolderLog(new holdertest::RecordingLog(lines));
    EXPECT_EQ(*lines,
              (LogLines{L"CONFIG:dynamic_cast error in", L"kest::CBaseConfig::RegisterHolderLog"}));
    lines->clear();
    first.Load();
    last.Load();
    EXPECT_EQ(lines->size(), 1u) << "only the holder before the foreign one got the log";
}

TEST(BaseConfigTest, EveryLogTakenIsDeletedWithTheConfiguration) {
    auto firstDeleted = std::make_shared<bool>(false);
    auto secondDeleted = std::make_shared<bool>(false);
    auto lines = std::make_shared<LogLines>();
    CPipeHolder holder;
    {
        holdertest::CTestConfig config;
        config.RegisterHolder(&holder);
        config.RegisterHolderLog(new holdertest::RecordingLog(lines, firstDeleted));
        config.RegisterHolderLog(new holdertest::RecordingLog(lines, secondDeleted));
        config.RegisterHolderLog(nullptr);
        holder.Load();
        EXPECT_FALSE(*firstDeleted);
        EXPECT_EQ(lines->size(), 1u);
    }
    EXPECT_TRUE(*firstDeleted);
    EXPECT_TRUE(*secondDeleted);
}

}  // namespace
