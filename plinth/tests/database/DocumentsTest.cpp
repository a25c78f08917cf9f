#include <gtest/gtest.h>

#include "platform/base/files/FileApi.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/testing/TempFolder.h"
#include "plinth/database/Documents.h"
#include "plinth/database/DrawingProperties.h"
#include "plinth/tests/DocumentSession.h"

namespace {

using namespace cmnAcadDB;

class Documents : public DocumentSession {
protected:
    // A saved drawing in the temporary folder.
    std::wstring savedDrawing(const std::string& name) {
        const std::wstring path = folder.Wide(name);
        AcDbDatabase drawing;
        EXPECT_EQ(drawing.saveAs(path.c_str()), Acad::eOk);
        return path;
    }

    static std::wstring Upper(std::wstring text) {
        for (wchar_t& ch : text) ch = static_cast<wchar_t>(std::towupper(ch));
        return text;
    }

    kest::testing::TempFolder folder;
};

TEST_F(Documents, AMissingFileIsRefusedBeforeTheDocumentManagerIsAsked) {
    EXPECT_EQ(OpenDocument(folder.Wide("missing.dxf").c_str()), Acad::eFileSystemErr);
    EXPECT_EQ(acDocManager->documentCount(), 1);
}

TEST_F(Documents, TheCurrentDrawingInOtherLetterCaseOpensNothing) {
    const std::wstring path = savedDrawing("plan.dxf");
    acDocManager->closeAll();
    acDocManager->addDocument(std::make_unique<AcDbDatabase>(), Upper(path));
    EXPECT_EQ(OpenDocument(path.c_str()), Acad::eOk);
    EXPECT_EQ(acDocManager->documentCount(), 1);
}

TEST_F(Documents, AnOpenDrawingIsBroughtToTheFront) {
    const std::wstring path = savedDrawing("plan.dxf");
    ASSERT_EQ(acDocManager->appContextOpenDocument(path.c_str()), Acad::eOk);
    AcApDocument* plan = acDocManager->curDocument();
    ASSERT_EQ(acDocManager->activateDocument(document), Acad::eOk);
    EXPECT_EQ(OpenDocument(path.c_str()), Acad::eOk);
    EXPECT_EQ(acDocManager->curDocument(), plan);
    EXPECT_EQ(acDocManager->mdiActiveDocument(), plan);
    EXPECT_EQ(acDocManager->documentCount(), 2);
}

TEST_F(Documents, AClosedDrawingIsOpenedAndBecomesCurrent) {
    const std::wstring path = savedDrawing("plan.dxf");
    EXPECT_EQ(OpenDocument(path.c_str()), Acad::eOk);
    EXPECT_EQ(acDocManager->documentCount(), 2);
    EXPECT_STREQ(acDocManager->curDocument()->fileName(), path.c_str());
    EXPECT_TRUE(platform::Interaction::instance().ShownMessages().empty());
}

TEST_F(Documents, AFileInUseIsOpenedOnlyWhenTheUserAgrees) {
    const std::wstring path = savedDrawing("plan.dxf");
    const HANDLE holder = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    platform::Interaction::instance().QueueMessageBoxAnswer(IDNO);
    EXPECT_EQ(OpenDocument(path.c_str()), Acad::eUserBreak);
    EXPECT_EQ(acDocManager->documentCount(), 1);
    const auto shown = platform::Interaction::instance().ShownMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, path +
                                 L" сейчас уже используется или имеет атрибут \"только чтение\"."
                                 L"\nОткрыть файл только для чтения?");
    EXPECT_EQ(shown[0].type, static_cast<UINT>(MB_ICONERROR | MB_YESNO));
    platform::Interaction::instance().QueueMessageBoxAnswer(IDYES);
    EXPECT_EQ(OpenDocument(path.c_str()), Acad::eOk);
    EXPECT_EQ(acDocManager->documentCount(), 2);
    ::CloseHandle(holder);
}

TEST_F(Documents, AFileThatIsNoDrawingReportsTheReadsStatus) {
    const std::wstring path = folder.Wide("notes.dxf");
    {
        const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        ::CloseHandle(file);
    }
    EXPECT_EQ(OpenDocument(path.c_str()), Acad::eDwgNotRecoverable);
    EXPECT_EQ(acDocManager->documentCount(), 1);
}

TEST_F(Documents, FindDocumentComparesPathsWithoutLetterCase) {
    AcApDocument* found = document;
    EXPECT_FALSE(FindDocument(L"/tmp/other.dxf", found));
    EXPECT_EQ(found, nullptr);
    EXPECT_TRUE(FindDocument(L"/TMP/drawing1.DXF", found));
    EXPECT_EQ(found, document);
}

class SummaryInfo : public DocumentSession {};

TEST_F(SummaryInfo, AMissingKeyGivesFalseAndAnEmptyValue) {
    CString value = L"прежнее";
    EXPECT_FALSE(GetSummaryInfo(L"Проект", value, db()));
    EXPECT_TRUE(value.IsEmpty());
    EXPECT_FALSE(GetSummaryInfo(L"Проект", value, nullptr));
    EXPECT_FALSE(SetSummaryInfo(L"Проект", L"x", nullptr));
}

TEST_F(SummaryInfo, SettingAKeyTwiceKeepsOnePropertyWithTheSecondValue) {
    EXPECT_TRUE(SetSummaryInfo(L"Проект", L"Теплосеть-1", db()));
    EXPECT_TRUE(SetSummaryInfo(L"Проект", L"Теплосеть-2", db()));
    CString value;
    EXPECT_TRUE(GetSummaryInfo(L"Проект", value, db()));
    EXPECT_EQ(value, CString(L"Теплосеть-2"));
    AcDbDatabaseSummaryInfo* info = nullptr;
    ASSERT_EQ(acdbGetSummaryInfo(db(), info), Acad::eOk);
    EXPECT_EQ(info->numCustomInfo(), 1);
    delete info;
}

TEST_F(SummaryInfo, PropertiesSurviveASaveAndARead) {
    kest::testing::TempFolder folder;
    ASSERT_TRUE(SetSummaryInfo(L"Стадия", L"РД", db()));
    ASSERT_TRUE(SetSummaryInfo(L"Шифр", L"ТС-01", db()));
    const std::wstring path = folder.Wide("props.dxf");
    ASSERT_EQ(db()->saveAs(path.c_str()), Acad::eOk);
    AcDbDatabase read(false);
    ASSERT_EQ(read.readDwgFile(path.c_str()), Acad::eOk);
    CString value;
    EXPECT_TRUE(GetSummaryInfo(L"Шифр", value, &read));
    EXPECT_EQ(value, CString(L"ТС-01"));
    EXPECT_TRUE(GetSummaryInfo(L"Стадия", value, &read));
    EXPECT_EQ(value, CString(L"РД"));
}

}  // namespace
