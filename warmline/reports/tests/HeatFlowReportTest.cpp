// The heat-flow report over a base model the test fills, its template the workbook layer's
// with a third heading row, read back by openpyxl.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "model/base/BaseModel.h"
#include "model/base/BaseModelConfig.h"
#include "platform/excel/ExcelServer.h"
#include "platform/testing/ComServerRegistration.h"
#include "platform/testing/RunProgram.h"
#include "warmline/reports/ReportKinds.h"
#include "warmline/reports/tests/ReportFolders.h"

namespace {

const std::filesystem::path kWorkbookScripts = KEST_WORKBOOK_SCRIPTS;
const std::filesystem::path kReportScripts = KEST_REPORT_SCRIPTS;

using wl::BaseModel::SystemProp;

// The arguments follow the order of the load columns C to F in the report; column G is their
// total.
SystemProp Loads(double heat, double vent, double hot, double tech) {
    SystemProp loads;
    loads.m_HeatLoad = heat;
    loads.m_VentLoad = vent;
    loads.m_HotWaterLoad = hot;
    loads.m_TechLoad = tech;
    return loads;
}

// Sets up a project with a generated template and a base model that each test fills itself. A test
// adds its consumers first, then calls Run, and reads the finished workbook through Cells.
class HeatFlowReport : public reporttest::ReportFolders {
protected:
    void SetUp() override {
        // The base goes first, as the template is then written below its data folder. The checks
        // are fatal, so a test body does not run without the Excel server or the template.
        ReportFolders::SetUp();
        ASSERT_TRUE(platform::excel::EnsureExcelServer());
        const auto made = kest::testing::RunProgram(
            {"/usr/bin/python3", (kWorkbookScripts / "make_xlsx_template.py").string(),
             (data / "Отчеты" / "Расчетные тепловые потоки.xls").string()});
        ASSERT_TRUE(made.ran && made.exitCode == 0) << made.errors;
    }

    bool Run(bool withModel = true) {
        // The third argument, empty here, leaves this report without a plan model source. The base
        // model is handed over as a plain pointer, so the fixture keeps ownership and must outlive
        // the creator.
        const std::unique_ptr<wl::CWLReportCreator> creator =
            wl::CreateReportCreator(L"Тепловыепотоки", &project, {},
                                    [this, withModel]() -> const wl::BaseModel::CBaseModel* {
                                        return withModel ? &model : nullptr;
                                    });
        // An unknown report kind gives no creator and counts as a failed run.
        return creator != nullptr && creator->CreateReport();
    }

    void Consumer(const wchar_t* position, const wchar_t* description,
                  const wl::BaseModel::SystemPropMap& systems) {
        model.AddConsumer(wl::BaseModel::CConsumer(position, description,
                                                   wl::BaseModel::CConsumerInfo(), systems));
    }

    // Reference to "value|fill".
    std::map<std::string, std::string> Cells() const {
        const auto dump = kest::testing::RunProgram(
            {"/usr/bin/python3", (kReportScripts / "report_cells.py").string(),
             (folder.Path() / "Проект" / "Прилагаемое" / "Расчетные тепловые потоки.xls")
                 .string()});
        // A fatal assertion can't be used in a function that returns a value, so a failed dump is
        // only recorded and the parsing goes on with the output there is.
        EXPECT_TRUE(dump.ran && dump.exitCode == 0) << dump.errors;
        std::map<std::string, std::string> cells;
        std::istringstream lines(dump.output);
        for (std::string line; std::getline(lines, line);) {
            // The split is at the first bar, so the fill stays with the value: "A3|12а|" gives the
            // key "A3" and the value "12а|", where nothing after the bar means no fill.
            const auto bar = line.find('|');
            cells[line.substr(0, bar)] = line.substr(bar + 1);
        }
        return cells;
    }

    kest::testing::ComServerRegistry registry;
    // Must be declared before the model, which is constructed from it; members are initialised in
    // the order of declaration.
    wl::BaseModel::BaseModelConfig config;
    wl::BaseModel::CBaseModel model{config};
};

TEST_F(HeatFlowReport, AConsumersLoadsAreSummedOverItsSystemsFromTheThirdRow) {
    // The loads are spread over two systems on purpose, so the expected row is right only if both
    // are added up.
    Consumer(L"12а", L"Школа",
             {{0, Loads(0.880266, 0.070421, 0, 0)}, {5, Loads(0, 0, 0.080474, 0)}});
    Consumer(L"3", L"Баня", {{0, Loads(0, 0, 0, 2.5)}});
    ASSERT_TRUE(Run()) << Printed();
    const auto cells = Cells();
    // Row 2 must still have a cell of its own, which shows that the consumers were written below
    // it.
    EXPECT_EQ(cells.count("A2"), 1u);
    // The figure in parentheses is the load as given and the one before it is that load times
    // 1.163: 0.880266 gives 1.023749. The total for "12а" is 0.880266 + 0.070421 + 0.080474 =
    // 1.031161, which gives 1.199240.
    const std::map<std::string, std::string> expected = {
        {"A3", "12а|"},
        {"B3", "Школа|"},
        {"C3", "1,023749 (0,880266)|"},
        {"D3", "0,081900 (0,070421)|"},
        {"E3", "0,093591 (0,080474)|"},
        // A zero load keeps its six decimals and comma inside the parentheses too.
        {"F3", "0,000000 (0,000000)|"},
        {"G3", "1,199240 (1,031161)|"},
        {"A4", "3|"},
        {"F4", "2,907500 (2,500000)|"},
        {"C4", "0,000000 (0,000000)|"},
    };
    for (const auto& [reference, value] : expected)
        EXPECT_EQ(cells.at(reference), value) << reference;
    // Two consumers take rows 3 and 4, so nothing may follow them.
    EXPECT_EQ(cells.count("A5"), 0u);
}

TEST_F(HeatFlowReport, NoModelOrNoConsumerFailsWithItsMessage) {
    // Covers two different failures: first the source returns no model at all, then it returns a
    // model to which no consumer was added. Each has its own message.
    EXPECT_FALSE(Run(false));
    EXPECT_NE(Printed().find("Не удалось получить модель данных проекта."), std::string::npos)
        << Printed();
    EXPECT_FALSE(Run());
    EXPECT_NE(Printed().find("В модели проекта не удалось найти потребителей!"), std::string::npos)
        << Printed();
}

TEST_F(HeatFlowReport, AMissingTemplateIsTold) {
    std::filesystem::remove(data / "Отчеты" / "Расчетные тепловые потоки.xls");
    // A consumer is added so that the missing template is the only thing that can fail the run.
    Consumer(L"1", L"Дом", {{0, Loads(1, 0, 0, 0)}});
    EXPECT_FALSE(Run());
    EXPECT_NE(
        Printed().find("Не удалось скопировать файл шаблона отчета по расчетных тепловых потоках!"),
        std::string::npos)
        << Printed();
}

}  // namespace
