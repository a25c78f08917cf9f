/*
 * Takes a section along its whole path: scripted profile data fills it, the driver draws it, the
 * drawing is saved as DXF, and a separate Python script reads or edits that file. The fixture's
 * constructor does everything up to the save, so each test starts from the same finished drawing.
 * Reload then sends an edited copy through the script, reads it into a second database and loads
 * the section from there, to show which user edits survive and which are refused.
 */
#include <gtest/gtest.h>

#include "dezudi/drawing/PartDriver.h"
#include "dezudi/fill/PartFiller.h"
#include "dezudi/layout/objects/CellText.h"
#include "dezudi/templates/CellDataXml.h"
#include "dezudi/tests/DrawingTestSupport.h"
#include "dezudi/tests/ScriptedDataSource.h"
#include "platform/base/strings/Utf8.h"
#include "platform/xml/CMarkup.h"
#include "plinth/xdata/HandleText.h"

namespace {

using namespace dezuditest;

const AcGeVector2d kNone(0.0, 0.0);
const Key kStations{L"Трасса", L"Пикеты_точки"};
const Key kLevels{L"Трасса", L"Отметка"};

// Reads the data rows from the fixture XML. The parser has to stand inside the part element before
// LoadCellData is called, hence FindElem followed by IntoElem.
std::vector<CDataKeys> FixtureRows() {
    CMarkup doc;
    EXPECT_TRUE(doc.Load(CString((std::string(KEST_TEST_DATA) + "/fill_cell_data.xml").c_str())));
    doc.FindElem(L"part");
    doc.IntoElem();
    std::vector<CDataKeys> rows;
    CString message;
    EXPECT_TRUE(dezudi::CCellDataXml::LoadCellData(doc, rows, message, 3)) << message;
    return rows;
}

std::string Narrow(const CString& text) { return platform::WideToUtf8(text.str()); }

std::string Handle(const AcDbObjectId& id) { return Narrow(utlXData::handleToStr(id.handle())); }

// A section filled from a scripted profile and drawn, in a drawing saved to a file.
class DrawnCellar : public dbtest::DrawingTest {
protected:
    DrawnCellar() {
        host.source.stations[kStations] = {10.0, 60.0, 150.0};
        // The levels use the same stations as the points above, so each point finds its value.
        // With a precision of 2 the value 99.5 is drawn as "99,50", the form the tests look for.
        host.data[kLevels].pointValues = {{10.0, {101.25}}, {60.0, {99.5}}, {150.0, {100.0}}};
        CPartStyle style = DrawnStyle();
        style.info.precision = 2;
        style.info.dataKeys = FixtureRows();
        section =
            std::make_unique<CPart>(AcGePoint2d(10, 20), 200.0, kGuid, style, AcGeVector2d(1, 0));
        section->SetKey(kGuid);
        // Filling comes before drawing, since the driver draws the contents the section holds at
        // that moment.
        EXPECT_TRUE(dezudi::CPartFiller(&host, 0.001, 3).UpdatePart(section.get()));
        EXPECT_TRUE(
            CPartDriver(&kHostApp, section.get(), nullptr, &kNone).ApplyAction(dezudi::Create));
        EXPECT_EQ(db->saveAs(dbtest::Wide(drawing).c_str()), Acad::eOk);
    }

    // Expects the script to print nothing and passes its exit code on, so the caller decides what
    // the code must be.
    int Oracle(const std::vector<std::string>& args) const {
        const auto result = dbtest::RunScript("cellar_oracle.py", args);
        EXPECT_TRUE(result.ran) << result.errors;
        EXPECT_EQ(result.output, "");
        return result.exitCode;
    }

    // The section as a new load reads it from the edited file.
    bool Reload(const std::string& mode, std::vector<std::string> args, CPart*& read) {
        // The script takes the mode, the source file, the target file and then the mode's own
        // arguments. The source is never the target, so the drawing saved by the constructor stays
        // as it was.
        std::vector<std::string> all{mode, drawing.string(), edited.string()};
        all.insert(all.end(), args.begin(), args.end());
        EXPECT_EQ(Oracle(all), 0);
        back = std::make_unique<AcDbDatabase>(false);
        EXPECT_EQ(back->readDwgFile(dbtest::Wide(edited).c_str()), Acad::eOk);
        acdbHostApplicationServices()->setWorkingDatabase(back.get());
        candidates = std::make_unique<Candidates>(back.get());
        AcDbObjectId id;
        // An object id belongs to one database, but a handle is kept in the file. The section is
        // therefore found again in the new database by the handle it had in the first.
        EXPECT_EQ(back->getAcDbObjectId(id, false, section->GetObjectId().handle()), Acad::eOk);
        loaded = std::make_unique<CPart>(id, AcGeVector2d(1, 0));
        // The caller only borrows this pointer; the fixture owns the section, and the next Reload
        // replaces it.
        read = loaded.get();
        return CPartDriver(&kHostApp, read, candidates->lists(), &kNone).Load(true);
    }

    ScriptedInterface host;
    std::unique_ptr<CPart> section;
    dbtest::TempFolder folder;
    std::filesystem::path drawing = folder / "cellar.dxf";
    std::filesystem::path edited = folder / "edited.dxf";
    // Members are destroyed in reverse order, so the loaded section and the candidates go before
    // the database they were read from.
    std::unique_ptr<AcDbDatabase> back;
    std::unique_ptr<Candidates> candidates;
    std::unique_ptr<CPart> loaded;
};

TEST_F(DrawnCellar, AnIndependentReaderFindsFramesTextsAndRecordsWhereTheLayoutPutsThem) {
    // Stations 10, 60 and 150 m at scale 1:1000 stand 10, 60 and 150 along the cell from 10.
    EXPECT_EQ(Oracle({"check", drawing.string(), "10", "20", "200", "12", "40", "5", Narrow(kGuid),
                      Narrow(kHostApp), "101,25@20", "99,50@70", "100,00@160"}),
              0);
}

TEST_F(DrawnCellar, AnEditedTextComesBackAndAFiveVertexFrameIsRefused) {
    CPart* read = nullptr;
    ASSERT_TRUE(Reload("edit-text", {"99,50", "98,00"}, read));
    std::vector<CString> texts;
    // The working cell can hold objects of other kinds too; checking the type first is what makes
    // the cast to CCellText valid.
    for (const CCellObjectPtr& object : read->GetWorkingCell().GetObjects())
        if (object->GetType() == dezudi::Text)
            texts.push_back(static_cast<const CCellText&>(*object).GetText());
    EXPECT_EQ(texts, (std::vector<CString>{L"101,25", L"98,00", L"100,00"}));
    EXPECT_TRUE(read->GetShowHead());

    // An extra vertex in the section's own frame makes Load return false.
    EXPECT_FALSE(Reload("add-vertex", {Handle(section->GetObjectId()), "300", "300"}, read));
}

TEST_F(DrawnCellar, AHeadErasedByTheUserLeavesTheSectionWithoutIt) {
    CPart* read = nullptr;
    // Only the frame entity of the head is erased. The load still succeeds, switches the head off
    // and finds as many working cell objects as were drawn.
    ASSERT_TRUE(Reload("erase", {Handle(section->GetHeadCell().GetObjectId())}, read));
    EXPECT_FALSE(read->GetShowHead());
    EXPECT_EQ(read->GetWorkingCell().GetObjects().size(),
              section->GetWorkingCell().GetObjects().size());
}

}  // namespace
