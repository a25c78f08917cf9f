/*
 * Tests CHydroTask and CTermoTask directly, one level below the runner. LoadObjects turns maps
 * into objects, Calculate hands the network, the conditions and the task number to the component,
 * and ReadResults writes the values back into maps, in this order. What reached the component is
 * read from the log of the double, which the tests empty right before Calculate so that it begins
 * with that call. Failures come in three ways: false for maps that cannot be loaded or nothing to
 * calculate, HydroError for a failed calculation, and _com_error for a failing component.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "converters/runner/HydroTask.h"
#include "converters/runner/TermoTask.h"
#include "converters/runner/tests/ZuluDouble.h"
#include "converters/zulu/TaskConditions.h"
#include "converters/zulu/hydro/ZuluHydroNode.h"
#include "converters/zulu/hydro/ZuluPipeSegment.h"
#include "converters/zulu/hydro/ZuluWaterSource.h"
#include "converters/zulu/termo/Customer.h"
#include "converters/zulu/termo/Node.h"
#include "converters/zulu/termo/TermoSource.h"
#include "converters/zulu/termo/TrassSegment.h"

namespace zuluRunner {
namespace {

using testing::MapOf;

// What the double answers for a calculated field of the element.
CString Calculated(long id, const std::wstring& field) {
    // The value is the id plus an eighth of the sum of the character codes, so it differs between
    // elements and mostly between fields. For element 2 and "H", with code 72, it is 2 + 72 / 8 =
    // 11. Eighths are exact in binary, so the texts can be compared for equality.
    long sum = 0;
    for (const wchar_t c : field) sum += static_cast<long>(c);
    return double2string(static_cast<double>(id) + static_cast<double>(sum) / 8.0, 8, 0.0, true,
                         false);
}

std::vector<CStringRecord> HeatMaps() {
    termo::CTrassSegment segment;
    segment.SetBegin_uch(1);
    segment.SetEnd_uch(2);
    // The segment has to stay at index 2: the faults below are put into that map, and one of them
    // removes its "Dpod".
    return {MapOf(termo::CTermoSource(), 1), MapOf(termo::CCustomer(), 2), MapOf(segment, 3)};
}

CStringRecord HeatSystem(const termo::TaskConditions& conditions = {}) {
    CStringRecord system;
    conditions.ToMap(system);
    return system;
}

CStringRecord WaterSystem(int task, bool poverkaFixed, int startId) {
    // Only the three conditions the tests vary are set; the others keep their defaults.
    hydro::TaskConditions conditions;
    conditions.task = task;
    conditions.PoverkaFixed = poverkaFixed;
    conditions.StartID = startId;
    CStringRecord system;
    conditions.ToMap(system);
    return system;
}

// The part of the log from the first line that begins with `from`.
std::wstring LogFrom(const std::wstring& log, const std::wstring& from) {
    const size_t at = log.find(from);
    // An empty text for a missing line makes the comparison fail, whereas substr from npos would
    // throw.
    return at == std::wstring::npos ? std::wstring() : log.substr(at);
}

class ZuluTasks : public ::testing::Test {
protected:
    // The tasks need the registered classes as early as in their constructors, so the double has
    // to exist before a test body makes one.
    testing::ZuluDouble m_double;
};

TEST_F(ZuluTasks, EachKindMakesTheObjectsOfItsTable) {
    CHydroTask water;
    CTermoTask heat;
    const std::vector<unsigned> waterTypes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 15};
    const std::vector<unsigned> heatTypes = {1, 2, 3, 4, 6};
    // Runs past both ends of the tables and over their gaps: water lacks 10 and 14, heat lacks 5.
    for (unsigned type = 0; type <= 17; ++type) {
        for (const auto& [task, accepted] :
             {std::pair<CZuluTask*, const std::vector<unsigned>*>{&water, &waterTypes},
              {&heat, &heatTypes}}) {
            std::unique_ptr<CZuluObject> object;
            const bool known =
                std::find(accepted->begin(), accepted->end(), type) != accepted->end();
            EXPECT_EQ(task->MakeObject(type, object), known) << type;
            if (known) {
                ASSERT_NE(object, nullptr);
                EXPECT_EQ(object->GetObjType(), static_cast<long>(type));
                // A new object has the id -1 until a map gives it one.
                EXPECT_EQ(object->GetId(), -1);
            } else {
                // A refused type must leave the pointer empty as well as return false.
                EXPECT_EQ(object, nullptr) << type;
            }
        }
    }
}

TEST_F(ZuluTasks, LoadingRefusesAnyFaultyMapAndKeepsNoObject) {
    struct Fault {
        const char* what;
        void (*spoil)(std::vector<CStringRecord>&);
    };
    // Each fault sits in the last map, so two good objects have already been read when it is met.
    // Type 8 is valid for water but not for heat.
    const Fault faults[] = {
        {"no ObjType", [](std::vector<CStringRecord>& maps) { maps[2].erase(L"ObjType"); }},
        {"heat type 5", [](std::vector<CStringRecord>& maps) { maps[2][L"ObjType"] = L"5"; }},
        {"type above 6", [](std::vector<CStringRecord>& maps) { maps[2][L"ObjType"] = L"8"; }},
        {"no ID", [](std::vector<CStringRecord>& maps) { maps[2].erase(L"ID"); }},
        {"a key missing", [](std::vector<CStringRecord>& maps) { maps[2].erase(L"Dpod"); }},
    };
    for (const Fault& fault : faults) {
        CTermoTask task;
        // Loads a good network first, so that the missing object 1 afterwards shows that the old
        // objects are dropped along with the new ones.
        ASSERT_TRUE(task.LoadObjects(HeatMaps()));
        std::vector<CStringRecord> maps = HeatMaps();
        fault.spoil(maps);
        EXPECT_FALSE(task.LoadObjects(maps)) << fault.what;
        EXPECT_EQ(task.FindObject(1), nullptr) << fault.what;
    }
}

// No maps at all is refused before anything is cleared.
TEST_F(ZuluTasks, LoadingNoMapsKeepsTheObjectsLoadedBefore) {
    CTermoTask task;
    ASSERT_TRUE(task.LoadObjects(HeatMaps()));
    // Unlike a faulty map, an empty list leaves the earlier network in place.
    EXPECT_FALSE(task.LoadObjects({}));
    EXPECT_NE(task.FindObject(1), nullptr);
}

TEST_F(ZuluTasks, ReadsIdsAsTheCLibraryDoes) {
    CTermoTask task;
    std::vector<CStringRecord> maps = HeatMaps();
    // Leading blanks and a plus sign are accepted and reading stops at the first letter, so this
    // gives 17, and " 3x" below gives type 3.
    maps[0][L"ID"] = L"  +17abc";
    maps[1][L"ObjType"] = L" 3x";
    ASSERT_TRUE(task.LoadObjects(maps));
    ASSERT_NE(task.FindObject(17), nullptr);
    EXPECT_EQ(task.FindObject(17)->GetObjType(), 1);
}

TEST_F(ZuluTasks, TheFirstObjectOfAnIdAnswersForEveryMapOfIt) {
    CTermoTask task;
    termo::CNode first(5);
    first.SetH_geo(11.0);
    termo::CNode second(5);
    second.SetH_geo(22.0);
    std::vector<CStringRecord> maps = {MapOf(first, 5), MapOf(second, 5)};
    maps[1][L"Extra"] = L"kept";
    ASSERT_TRUE(task.LoadObjects(maps));
    // Works without a calculation: the objects still hold the values they were loaded with.
    ASSERT_TRUE(task.ReadResults(maps));
    // Both maps have id 5, and both are filled from the first object, so the 22.0 of the second
    // turns into 11.0. Keys the object does not know, such as "Extra", are kept.
    EXPECT_EQ(maps[1][L"H_geo"], maps[0][L"H_geo"]);
    EXPECT_EQ(maps[0][L"H_geo"], double2string(11.0, 8, 0.0, true, false));
    EXPECT_EQ(maps[1][L"Extra"], CString(L"kept"));
}

TEST_F(ZuluTasks, HeatCalculationHandsOverTheNetworkTheConditionsAndTheTask) {
    CTermoTask task;
    ASSERT_TRUE(task.LoadObjects(HeatMaps()));
    termo::TaskConditions conditions;
    // The values differ from one another where they can and the flags are mixed, so a swapped pair
    // of conditions would mostly show in the log.
    conditions.task = 4;
    conditions.MaxGot = 2.5;
    conditions.NalTermoLoss = 3;
    conditions.NalUseGVS = true;
    conditions.NalUseLeaks = true;
    conditions.NalUseSoplo = false;
    conditions.PovCalcRo = true;
    conditions.PovTermoLoss = 2;
    conditions.PovUseFromNal = true;
    conditions.PovUseLeaks = false;
    conditions.StartID = 5;
    conditions.RoObr = 7.0;
    m_double.ResetLog();
    ASSERT_TRUE(task.Calculate(HeatSystem(conditions)));
    const std::wstring log = m_double.Log();
    // Searching backwards from position 0 can only match at the start, so this tests the beginning
    // of the log.
    EXPECT_EQ(log.rfind(L"PutNetwork\nInitNetwork 1\nCreateNetObject 1 1 ", 0), 0u) << log;
    const size_t source = log.find(L"CreateNetObject 1 ");
    const size_t customer = log.find(L"CreateNetObject 2 ");
    const size_t segment = log.find(L"CreateNetObject 3 6 ");
    // The fields of an element are set before the next element is made.
    EXPECT_LT(source, log.find(L"SetFieldValue 1 "));
    EXPECT_LT(log.find(L"SetFieldValue 1 "), customer);
    EXPECT_LT(customer, segment);
    // Cut at the first GetNetwork, which leaves the conditions and the Execute call. The task
    // number 4 is not a setter of its own but the first argument of Execute.
    EXPECT_EQ(LogFrom(log, L"SetMaxGot").substr(0, LogFrom(log, L"SetMaxGot").find(L"GetNetwork")),
              L"SetMaxGot 2.5\nSetNalTermoLoss 3\nSetNalUseGVS 1\nSetNalUseLeaks 1\n"
              L"SetNalUseSoplo 0\nSetPovCalcRo 1\nSetPovTermoLoss 2\nSetPovUseFromNal 1\n"
              L"SetPovUseLeaks 0\nSetStartID 5\nExecute 4 1\n");
    // RoObr was given a value above, yet it is not passed on to the component.
    EXPECT_EQ(log.find(L"SetRoObr"), std::wstring::npos);
}

TEST_F(ZuluTasks, WaterCalculationStartsFromAnIdOnlyForTaskTwo) {
    struct Case {
        int task;
        bool fixed;
        const wchar_t* handedOver;
    };
    // All three cases carry the start id 9, but it is handed over only for task 2.
    const Case cases[] = {
        {2, true, L"SetStartID 9\nSetPoverkaFixed 1\nExecute 2 1\n"},
        {1, false, L"SetPoverkaFixed 0\nExecute 1 1\n"},
        {3, true, L"SetPoverkaFixed 1\nExecute 3 1\n"},
    };
    for (const Case& c : cases) {
        CHydroTask task;
        ASSERT_TRUE(task.LoadObjects({MapOf(hydro::CZuluWaterSource(), 1)}));
        m_double.ResetLog();
        ASSERT_TRUE(task.Calculate(WaterSystem(c.task, c.fixed, 9)));
        const std::wstring log = m_double.Log();
        EXPECT_EQ(log.rfind(L"PutNetwork\nInitNetwork 2\n", 0), 0u) << log;
        // The comparison starts at the first setter expected for the case: SetStartID for task 2,
        // SetPoverkaFixed for the others.
        const std::wstring from =
            LogFrom(log, L"Set" + std::wstring(c.task == 2 ? L"Start" : L"Poverka"));
        EXPECT_EQ(from.substr(0, from.find(L"GetNetwork")), c.handedOver) << c.task;
    }
}

// A segment may come before the elements it joins: the network gets the file's order.
TEST_F(ZuluTasks, WaterObjectsReachTheNetworkInTheFilesOrder) {
    hydro::CZuluPipeSegment pipe;
    pipe.SetBegin_uch(1);
    pipe.SetEnd_uch(2);
    CHydroTask task;
    ASSERT_TRUE(task.LoadObjects(
        {MapOf(pipe, 3), MapOf(hydro::CZuluHydroNode(), 2), MapOf(hydro::CZuluWaterSource(), 1)}));
    m_double.ResetLog();
    ASSERT_TRUE(task.Calculate(WaterSystem(1, false, -1)));
    const std::wstring log = m_double.Log();
    const size_t segment = log.find(L"CreateNetObject 3 8 ");
    const size_t node = log.find(L"CreateNetObject 2 6 ");
    const size_t source = log.find(L"CreateNetObject 1 1 ");
    ASSERT_NE(source, std::wstring::npos) << log;
    // As with heat, the fields of the pipe are set before the node is created, and the ids come in
    // the order 3, 2, 1 of the maps.
    EXPECT_LT(segment, log.find(L"SetFieldValue 3 "));
    EXPECT_LT(log.find(L"SetFieldValue 3 "), node);
    EXPECT_LT(node, source);
}

TEST_F(ZuluTasks, ResultsComeBackIntoTheMaps) {
    CTermoTask task;
    std::vector<CStringRecord> maps = HeatMaps();
    maps.push_back({{L"Remark", L"no id"}});
    // Loaded from fresh maps, because the extra map has no ID and would make the loading fail.
    // ReadResults, in contrast, passes over such a map and leaves its one entry alone.
    ASSERT_TRUE(task.LoadObjects(HeatMaps()));
    ASSERT_TRUE(task.Calculate(HeatSystem()));
    ASSERT_TRUE(task.ReadResults(maps));
    EXPECT_EQ(maps[0][L"Ht_pod"], Calculated(1, L"Ht_pod"));
    EXPECT_EQ(maps[1][L"Gso"], Calculated(2, L"Gso"));
    EXPECT_EQ(maps[2][L"dH_obr"], Calculated(3, L"dH_obr"));
    EXPECT_EQ(maps[3].size(), 1u);

    CHydroTask water;
    hydro::CZuluPipeSegment pipe;
    pipe.SetBegin_uch(1);
    pipe.SetEnd_uch(2);
    std::vector<CStringRecord> waterMaps = {MapOf(hydro::CZuluWaterSource(), 1),
                                            MapOf(hydro::CZuluHydroNode(), 2), MapOf(pipe, 3)};
    ASSERT_TRUE(water.LoadObjects(waterMaps));
    ASSERT_TRUE(water.Calculate(WaterSystem(1, false, -1)));
    ASSERT_TRUE(water.ReadResults(waterMaps));
    // The double's answers for node 2, so H is 2 + 72 / 8 = 11.
    EXPECT_EQ(waterMaps[1][L"H"], Calculated(2, L"H"));
    EXPECT_EQ(waterMaps[1][L"Dist"], Calculated(2, L"Dist"));
}

TEST_F(ZuluTasks, FailuresOfTheCalculationAreErrorRecords) {
    struct Case {
        const char* what;
        std::vector<CStringRecord> maps;
        CStringRecord system;
        const char* script;
        const wchar_t* text;
        long id;
    };
    std::vector<CStringRecord> twice = HeatMaps();
    // A second map with id 2 can still be loaded; the duplicate is refused only in Calculate, when
    // the network is built.
    twice.push_back(twice[1]);
    CStringRecord water;
    hydro::TaskConditions().ToMap(water);
    CStringRecord incomplete = HeatSystem();
    // One missing condition is enough to refuse the whole record, just as the conditions of the
    // other kind are.
    incomplete.erase(L"PovUseLeaks");
    // The last case has two reports and keeps the first, on segment 3, whose field L is named by
    // its label.
    const Case cases[] = {
        {"an id twice", twice, HeatSystem(), "", L"Ошибка создания объекта гидравлической модели!",
         -1},
        {"water conditions", HeatMaps(), water, "", L"Ошибка считывания условий задачи!", -1},
        {"a condition missing", HeatMaps(), incomplete, "", L"Ошибка считывания условий задачи!",
         -1},
        {"a report", HeatMaps(), HeatSystem(), "error 1 3 0 0 L\nerror 2 1 0 0\n",
         L"Неверное значение поля: Длина участка, м", 3},
    };
    for (const Case& c : cases) {
        m_double.Script(c.script);
        CTermoTask task;
        ASSERT_TRUE(task.LoadObjects(c.maps)) << c.what;
        // Caught by hand rather than with EXPECT_THROW, because the text and the id of the error
        // are checked too. A normal return counts as a failure.
        try {
            task.Calculate(c.system);
            ADD_FAILURE() << c.what;
        } catch (const HydroError& error) {
            EXPECT_EQ(error.text, CString(c.text)) << c.what;
            EXPECT_EQ(error.id, c.id) << c.what;
        }
    }
}

TEST_F(ZuluTasks, NothingToCalculateIsFalse) {
    CTermoTask task;
    // Without loaded objects the answer is plain false, with no exception.
    EXPECT_FALSE(task.Calculate(HeatSystem()));
}

TEST_F(ZuluTasks, AFailingComponentRaisesAComError) {
    m_double.Script("fail\n");
    CTermoTask task;
    // Loading succeeds under the "fail" script; the error appears only in Calculate. It is a
    // _com_error and not a HydroError, so a caller has to catch both.
    ASSERT_TRUE(task.LoadObjects(HeatMaps()));
    EXPECT_THROW(task.Calculate(HeatSystem()), _com_error);
}

TEST_F(ZuluTasks, EveryReferenceIsGivenBack) {
    // Counted before the task exists, because its constructor already takes hold of the component.
    const long before = m_double.References();
    {
        std::unique_ptr<CZuluTask> task = std::make_unique<CTermoTask>();
        ASSERT_TRUE(task->LoadObjects(HeatMaps()));
        ASSERT_TRUE(task->Calculate(HeatSystem()));
        // A second calculation shows that the references of the first are given back too and do
        // not pile up.
        ASSERT_TRUE(task->Calculate(HeatSystem()));
    }
    // Read after the block has destroyed the task through its base class pointer.
    EXPECT_EQ(m_double.References(), before);
}

TEST(ZuluTasksUnregistered, AMissingComponentRaisesAComError) {
    const testing::ZuluDouble unregistered(false);
    // The component is created in the constructor, so a missing one shows there and not first in
    // Calculate.
    EXPECT_THROW(CTermoTask(), _com_error);
    EXPECT_THROW(CHydroTask(), _com_error);
}

}  // namespace
}  // namespace zuluRunner
