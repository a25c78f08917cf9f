/*
 * Checks that the profile kinds take their block names, template paths and default graphics from
 * the options at the moment they are asked. Both tests walk a table whose rows pair an option's
 * group and key with what an object answers. The first changes the option between questions and
 * compares texts; the second compares addresses, so a copy with equal contents would fail it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-objects/compensator/ProfCompensator.h"
#include "warmline/profile-objects/connect/ProfConnect.h"
#include "warmline/profile-objects/frame/ProfObject.h"
#include "warmline/profile-objects/intersect/ProfIntersect.h"
#include "warmline/profile-objects/pump/ProfPumpPlant.h"
#include "warmline/profile-objects/support/ProfFixedSupport.h"
#include "warmline/profile-objects/support/ProfSupport.h"
#include "warmline/profile-objects/valve/ValveObject.h"
#include "warmline/profile-objects/well/ProfCamera.h"
#include "warmline/session/tests/ScopedOption.h"

namespace {

using wl::profile::CProfCompensator;
namespace Jack = wl::CompensatorInfoType;

// Type and side together decide which option BlockName() reads: a bellows facing up takes
// jack-silf-block-name, while a U-shaped one facing up takes jack-up-block-name.
CProfCompensator Compensator(Jack::Type type, Jack::Side side) {
    wl::CompensatorInfo info;
    info.SetType(type);
    info.SetSide(side);
    return CProfCompensator(info);
}

// The kinds ask for these texts on every insert; each answer must follow the option as it is
// now, however often it was asked before.
TEST(ProfileKindOptions, BlockNamesAndTemplatesFollowEachChangeOfTheirOption) {
    struct Row {
        const wchar_t* group;
        const wchar_t* key;
        // Kept as a callable so that the object is asked again after a change; a text taken while
        // the table is built would hold the value from before the loop.
        std::function<CString()> answer;
        // True where the answer is the option's value passed through ProjectConfigFile, false
        // where it is the bare value. It does not simply mean "template": the valve's
        // template-name row has false.
        bool configFile;
    };
    // The lambdas below capture these four by reference, so they must outlive the table. They are
    // built before an option is changed, so a text cached in a constructor would fail here. The
    // compensator rows build a fresh object per question instead.
    const wl::profile::CProfPumpPlant pump;
    const wl::profile::CProfSupport support{wl::SLSupportInfo()};
    const wl::profile::CProfFixedSupport fixed{wl::FixedSupportInfo()};
    const wl::profile::CValveObject valve;
    const std::vector<Row> rows = {
        {L"prof-pump-plant", L"pump-plant-block-name", [&] { return pump.BlockName(); }, false},
        {L"prof-pump-plant", L"pump-plant-template-name", [&] { return pump.GetTemplatePath(); },
         true},
        {L"prof-support-opt", L"support-block-name", [&] { return support.BlockName(); }, false},
        {L"prof-support-opt", L"support-template-name", [&] { return support.GetTemplatePath(); },
         true},
        {L"prof-fix-support-opt", L"block-name", [&] { return fixed.BlockName(); }, false},
        {L"prof-fix-support-opt", L"template-name", [&] { return fixed.GetTemplatePath(); }, true},
        {L"prof-valve", L"block-name", [&] { return valve.BlockName(); }, false},
        {L"prof-valve", L"template-name", [&] { return valve.GetTemplatePath(); }, false},
        {L"prof-jack-opt", L"jack-template-name",
         [] { return Compensator(Jack::kUShaped, Jack::kUp).GetTemplatePath(); }, true},
        {L"prof-jack-opt", L"jack-silf-block-name",
         [] { return Compensator(Jack::kBellows, Jack::kUp).BlockName(); }, false},
        {L"prof-jack-opt", L"jack-left-block-name",
         [] { return Compensator(Jack::kUShaped, Jack::kLeft).BlockName(); }, false},
        {L"prof-jack-opt", L"jack-up-block-name",
         [] { return Compensator(Jack::kUShaped, Jack::kUp).BlockName(); }, false},
        {L"prof-jack-opt", L"jack-right-block-name",
         [] { return Compensator(Jack::kUShaped, Jack::kRight).BlockName(); }, false},
        {L"prof-jack-opt", L"jack-down-block-name",
         [] { return Compensator(Jack::kUShaped, Jack::kDown).BlockName(); }, false},
    };
    for (const Row& row : rows) {
        const auto expected = [&](const CString& value) {
            return row.configFile ? wl::plan::ProjectConfigFile(value) : value;
        };
        // Declared inside the loop, so its scope is one row, and the next row starts with its own
        // option.
        wltest::ScopedOption<CString> option(row.group, row.key, L"первое_значение");
        EXPECT_EQ(row.answer(), expected(L"первое_значение")) << row.key;
        // The second value is written after the object has already answered once, so an answer
        // kept from that first question would still give первое_значение on the next line.
        wl::OptionValue<CString>(row.group, row.key) = L"second-value";
        EXPECT_EQ(row.answer(), expected(L"second-value")) << row.key;
        // Nothing changed since the last question, so asking must not itself alter the answer.
        EXPECT_EQ(row.answer(), expected(L"second-value")) << row.key;
    }
}

// The default graphics options are the option's own record, so a change made in the options
// reaches the next entity laid.
TEST(ProfileKindOptions, DefaultGraphicsAreTheOptionsOwnRecord) {
    struct Row {
        const wchar_t* group;
        const wchar_t* key;
        // Holds the address of what GetDefOptions() returns, for a comparison by identity.
        const CEntOptItem* answer;
    };
    const wl::profile::CProfPumpPlant pump;
    const wl::profile::CProfSupport support{wl::SLSupportInfo()};
    const wl::profile::CProfFixedSupport fixed{wl::FixedSupportInfo()};
    const wl::profile::CValveObject valve;
    const CProfCompensator jack = Compensator(Jack::kUShaped, Jack::kUp);
    const wl::profile::CProfCamera camera;
    const wl::profile::CProfConnect connect;
    const wl::profile::CProfIntersect intersect;
    const wl::profile::CProfObject frame;
    // The last two groups are spelled with underscores and the others with hyphens. These strings
    // are lookup keys, so evening them out would ask for a different option.
    const std::vector<Row> rows = {
        {L"prof-pump-plant", L"pump-plant-opt", &pump.GetDefOptions()},
        {L"prof-support-opt", L"support-opt", &support.GetDefOptions()},
        {L"prof-fix-support-opt", L"opt", &fixed.GetDefOptions()},
        {L"prof-valve", L"valve-opt", &valve.GetDefOptions()},
        {L"prof-jack-opt", L"jack-ent-opt", &jack.GetDefOptions()},
        {L"prof-camera-opt", L"camera-opt", &camera.GetDefOptions()},
        {L"prof-connect-opt", L"ent-opt", &connect.GetDefOptions()},
        {L"prof_intersect_opt", L"prof-intersect-graphics-options", &intersect.GetDefOptions()},
        {L"profile_opt", L"profile-graphics-option", &frame.GetDefOptions()},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.answer, &wl::OptionValue<CEntOptItem>(row.group, row.key)) << row.key;
    // Asked again, each kind still gives the same record.
    EXPECT_EQ(&pump.GetDefOptions(), rows[0].answer);
    // The pump's row has to stay first and the frame's last, since these two checks find them by
    // position; a row added at either end breaks the pairing though no kind has changed.
    EXPECT_EQ(&frame.GetDefOptions(), rows.back().answer);
}

}  // namespace
