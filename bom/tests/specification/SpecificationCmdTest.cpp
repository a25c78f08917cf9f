/*
 * Runs the whole specification command on a drawing: devices are collected, dialogs are shown in
 * turn, and the list and the workbook are then stored as the last answer asks. Scripted dialogs
 * stand in for the user, each call taking the next prepared answer and optionally editing the
 * holder it is given. The fixture prepares the Excel server, the template and the row
 * configuration before a test places its devices. Results are read back from the files, the
 * command line text and the order in which dialogs appeared.
 */
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bom/catalogue/Catalogue.h"
#include "bom/specification/LoadSaveSpecDevicesFromXML.h"
#include "bom/specification/SpecDevicesHolder.h"
#include "bom/specification/SpecificationCmd.h"
#include "bom/specification/SpecificationDialogs.h"
#include "bom/tests/specification/SpecFixtures.h"
#include "bom/tests/specification/WorkbookFiles.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/base/system/ButtonIds.h"
#include "platform/ed/CommandLine.h"
#include "platform/excel/ExcelServer.h"
#include "platform/testing/ComServerRegistration.h"
#include "platform/testing/TempFolder.h"

namespace {

using namespace spec;
using spec_testing::Drawn;
using spec_testing::InNet;

// Answers each dialog with the next word of its queue, after the step given for it.
class AnsweringDialogs : public ISpecificationDialogs {
public:
    using Step = std::function<void(CSpecDevicesHolder&)>;

    // The step receives the command's own holder, so it can change rows just as a user would in
    // the dialog.
    int ShowItemDialog(CSpecDevicesHolder& working, CCatalogue&) override {
        return Answer(L"items", items, working);
    }
    int ShowSpecificationDialog(CSpecDevicesHolder& specification) override {
        return Answer(L"specification", specifications, specification);
    }

    // Each entry pairs the word to return with a step to run before returning it. A null step
    // leaves the rows as they are.
    std::deque<std::pair<int, Step>> items;
    std::deque<std::pair<int, Step>> specifications;
    std::vector<std::wstring> shown;

private:
    int Answer(const wchar_t* name, std::deque<std::pair<int, Step>>& queue,
               CSpecDevicesHolder& holder) {
        shown.push_back(name);
        // front on an empty deque is undefined. The failure is recorded without stopping the test,
        // and the cancel lets the command end instead of asking again.
        if (queue.empty()) {
            ADD_FAILURE() << "no answer left for " << platform::WideToUtf8(name);
            return kSpecCancelled;
        }
        // Copied out of the queue, because pop_front destroys the entry while its step is still to
        // be run.
        auto [word, step] = queue.front();
        queue.pop_front();
        if (step) step(holder);
        return word;
    }
};

class SpecificationCmdTest : public spec_testing::SpecDrawing {
protected:
    void SetUp() override {
        platform::Interaction::instance().Reset();
        platform::ed::clearCommandLine();
        ASSERT_TRUE(platform::excel::EnsureExcelServer());
        spec_testing::MakeWorkbookTemplate(templateBook);
    }
    void TearDown() override { platform::Interaction::instance().Reset(); }

    void valve(const CString& net, const wchar_t* diameter = L"100") {
        // Valves with the same net and diameter end up in one row and raise its count.
        placeDevice(Drawn(L"Задвижка", L"ГОСТ 1", InNet(net, {{L"Ду", diameter}})));
    }

    static CString Text(const std::filesystem::path& path) {
        return platform::Utf8ToWide(path.string()).c_str();
    }

    bool Run() {
        // The paths are read at each call, so a test can point listFile elsewhere between two
        // runs.
        return SpecificationCmd(db.get(), catalogue, Text(listFile), Text(templateBook),
                                Text(outputBook), dialogs);
    }

    kest::testing::ComServerRegistry registry;
    kest::testing::TempFolder folder;
    std::filesystem::path listFile = folder.Path() / "Изделия.xml";
    std::filesystem::path templateBook = folder.Path() / "Шаблон.xlsx";
    std::filesystem::path outputBook = folder.Path() / "Спецификация.xlsx";
    // The tests do not mention it again: building it supplies the configuration that names a
    // valve's row "Задвижка Ду100".
    spec_testing::RowConfigSink sink;
    CCatalogue catalogue;
    AnsweringDialogs dialogs;
};

TEST_F(SpecificationCmdTest, ADrawingWithoutDevicesShowsNoDialog) {
    EXPECT_FALSE(Run());
    EXPECT_EQ(platform::ed::commandLineText(), L"\nНе удалось найти изделия на чертеже!");
    EXPECT_TRUE(dialogs.shown.empty());
}

// A cancel returns true, since false is kept for runs that could not do their work. The
// specification dialog is not reached.
TEST_F(SpecificationCmdTest, ACancelStoresAndWritesNothing) {
    valve(L"С1");
    dialogs.items = {{kSpecCancelled, nullptr}};
    EXPECT_TRUE(Run());
    EXPECT_EQ(dialogs.shown, std::vector<std::wstring>{L"items"});
    EXPECT_FALSE(std::filesystem::exists(listFile));
    EXPECT_FALSE(std::filesystem::exists(outputBook));
}

TEST_F(SpecificationCmdTest, WithoutRegisteredDialogsTheRunEndsAsACancel) {
    valve(L"С1");
    // The overload without a dialogs argument depends on the registered ones, and passing null
    // clears that registration.
    RegisterSpecificationDialogs(nullptr);
    EXPECT_TRUE(SpecificationCmd(db.get(), catalogue, Text(listFile), Text(templateBook),
                                 Text(outputBook), L"", L""));
    EXPECT_FALSE(std::filesystem::exists(listFile));
    EXPECT_FALSE(std::filesystem::exists(outputBook));
}

TEST_F(SpecificationCmdTest, TheDialogsGoBackAndForthThenTheListIsStoredAndWritten) {
    valve(L"С1");
    valve(L"С1");
    valve(L"С2", L"50");
    // Every row marked for the workbook, the first net's supplied by the contractor.
    const auto contractor = [](CSpecDevicesHolder& rows) {
        for (auto& [key, records] : rows.GetDevices4M()) {
            for (CRecord& record : records) record.SetWork(true);
            // The key puts the net in brackets before the description, while the heading in the
            // workbook has them the other way round, as "Подающая(С1)".
            if (key == L"(С1)Подающая") records[0].SetSupplier(CRecord::SupplierContractor);
        }
    };
    // The answers alternate: items, specification, back to items, specification again. The last
    // word joins two flags with |, so a single answer asks for both the list and the workbook.
    dialogs.items = {{kSpecGoToSpecification, nullptr}, {kSpecGoToSpecification, nullptr}};
    dialogs.specifications = {{kSpecShowItems, nullptr},
                              {kSpecStoreList | kSpecWriteWorkbook, contractor}};
    EXPECT_TRUE(Run());
    EXPECT_EQ(dialogs.shown,
              (std::vector<std::wstring>{L"items", L"specification", L"items", L"specification"}));

    EXPECT_TRUE(platform::Interaction::instance().ShownMessages().empty());
    // The contractor part has its net heading in row 3 and one record in row 4, whose count of 2
    // joins the two equal valves. Row 5 is empty, and the customer part follows from row 6.
    auto cells = spec_testing::SheetValues(outputBook);
    EXPECT_EQ(cells["A2"], "Поставляется подрядчиком");
    EXPECT_EQ(cells["A3"], "Подающая(С1)");
    EXPECT_EQ(cells["B4"], "Задвижка Ду100");
    EXPECT_EQ(cells["G4"], "2");
    EXPECT_EQ(cells["A6"], "Поставляется заказчиком");
    EXPECT_EQ(cells["A7"], "Подающая(С2)");
    EXPECT_EQ(cells["B8"], "Задвижка Ду50");

    // The supplier chosen for the workbook is the stored one too.
    CSpecDevicesHolder stored;
    // Loading into a new holder makes sure that the suppliers come from the file and not from the
    // rows in memory.
    ASSERT_TRUE(CLoadSaveSpecDevicesFromXML().Load(Text(listFile), stored));
    ASSERT_EQ(stored.GetNetDevices(L"(С1)Подающая").size(), 1u);
    EXPECT_EQ(stored.GetNetDevices(L"(С1)Подающая")[0].GetSupplier(), CRecord::SupplierContractor);
    ASSERT_EQ(stored.GetNetDevices(L"(С2)Подающая").size(), 1u);
    // The step leaves this net's supplier alone, so the customer is what a row has without a
    // choice.
    EXPECT_EQ(stored.GetNetDevices(L"(С2)Подающая")[0].GetSupplier(), CRecord::SupplierCustomer);
}

TEST_F(SpecificationCmdTest, AStoreOrWriteThatFailsIsNoSuccess) {
    struct Case {
        const char* what;
        int word;
        bool listInMissingFolder;
        bool outputExists;
    };
    const Case cases[] = {
        {"list in a missing folder", kSpecStoreList, true, false},
        {"output kept by the user", kSpecWriteWorkbook, false, true},
        {"both asked, the store fails", kSpecStoreList | kSpecWriteWorkbook, true, false},
    };
    valve(L"С1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A workbook left by an earlier case would raise the replace question, for which only the
        // second case queues an answer.
        std::filesystem::remove(outputBook);
        if (c.outputExists) {
            std::filesystem::copy_file(templateBook, outputBook);
            platform::Interaction::instance().QueueMessageBoxAnswer(IDNO);
        }
        // The folder "нет" is not created, so the list cannot be stored there.
        if (c.listInMissingFolder) listFile = folder.Path() / "нет" / "Изделия.xml";
        dialogs.shown.clear();
        dialogs.items = {{kSpecGoToSpecification, nullptr}};
        dialogs.specifications = {{c.word, nullptr}};
        EXPECT_FALSE(Run());
        // Put back for the next case, which may need a list path that works.
        listFile = folder.Path() / "Изделия.xml";
    }
}

}  // namespace
