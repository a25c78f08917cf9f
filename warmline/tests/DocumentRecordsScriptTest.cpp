// Plans whose document records are damaged (document_records_plan.py) opened in cadhost with
// the plug-in loaded: the damage is reported once, the session takes its defaults, and the
// saved plan is one that ezdxf reads without an error.

#include <gtest/gtest.h>

#include <string>

#include "warmline/tests/PlanScriptSession.h"

namespace {

struct DamagedRecords {
    const char* name;
    const char* mode;
    // The scale record of the saved plan, as the script prints it.
    const char* savedScale;
};

class DocumentRecordsScript : public warmlinetest::PlanScriptSession,
                              public testing::WithParamInterface<DamagedRecords> {
protected:
    DocumentRecordsScript() : PlanScriptSession("document_records_plan.py", "records.dxf") {}
};

TEST_P(DocumentRecordsScript, AreReportedOnceAndThePlanIsSavedValid) {
    ASSERT_EQ(Plan(GetParam().mode, written).exitCode, 0);
    const auto [output, saved] = RunAndRead("");
    const std::string damaged = "WL>> Draft Data Error!";
    const auto first = output.find(damaged);
    ASSERT_NE(first, std::string::npos) << output;
    EXPECT_EQ(output.find(damaged, first + 1), std::string::npos) << output;
    EXPECT_EQ(saved, "0 " + std::string(GetParam().savedScale) + "\n");
}

// A record kept as read stays in the plan; records that cannot be reached are gone already.
INSTANTIATE_TEST_SUITE_P(Plans, DocumentRecordsScript,
                         testing::Values(DamagedRecords{"Dangling", "dangling", "none"},
                                         DamagedRecords{"ZeroScale", "zero-scale", "0"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
