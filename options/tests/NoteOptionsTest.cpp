/*
 * Gives a new KestMaskTNote the text options of a record, saves the drawing as DXF and has a
 * Python script check what was written for the note. The fixture loads the KestNotes.dbx module
 * before the test body and unloads it after.
 */
#include "notes/KestNotes/KestMaskTNote.h"
#include "options/records/MTextOptItem.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/rx/DynamicLinker.h"

namespace {

class NoteOptions : public dbtest::DrawingTest {
protected:
    NoteOptions() { EXPECT_TRUE(acrxLoadModule(L"KestNotes.dbx", false)); }
    ~NoteOptions() override { acrxUnloadModule(L"KestNotes.dbx"); }
};

// What the label managers do: a new note, its options, then the height of the options.
TEST_F(NoteOptions, AMaskedNoteTakesMultilineTextOptionsIntoTheDrawingFile) {
    CMTextOptItem record;
    record.layer = L"ВЛ_ВЫНОСКА";
    record.color = 1;
    record.styleName = L"Кест_Выноски";
    record.height = 1.8;
    record.attachment = 7;
    record.backgroundFill = true;
    record.backgroundScale = 1.25;
    auto* note = new KestMaskTNote(L"Ду 100\\PL=25 м", AcGePoint2d(0, 0), false, false,
                                   AcDbObjectId::kNull, 2.5, 1);
    // No constructor argument is 1.8, so the height read back below can only come from the record.
    ASSERT_TRUE(record.ApplyOptions(note));
    EXPECT_EQ(note->textHeight(), 1.8);
    EXPECT_TRUE(note->backgroundFillOn());
    // A handle exists only once the note is in the database, so adding comes before the save and
    // the handle text.
    const AcDbObjectId id = add(note);

    dbtest::TempFolder folder;
    const std::wstring file = dbtest::Wide(folder / "note.dxf");
    ASSERT_EQ(db->saveAs(file.c_str()), Acad::eOk);
    ACHAR handle[32];
    id.handle().getIntoAsciiBuffer(handle, 32);
    // After the file, handle and class name, each argument is an expectation: subclass, DXF group
    // code, value.
    const dbtest::ProgramResult oracle =
        dbtest::RunScript("../../notes/KestNotes/tests/custom_entity_oracle.py",
                          {platform::WideToUtf8(file), platform::WideToUtf8(handle),
                           "KESTMASKTNOTE", "AcDbEntity:8=ВЛ_ВЫНОСКА", "AcDbEntity:62=1",
                           "AcDbMText:40=1.8", "AcDbMText:7=Кест_Выноски", "AcDbMText:71=7",
                           "AcDbMText:90=2", "AcDbMText:45=1.25", "KestMaskTNote:70=1"});
    EXPECT_EQ(oracle.exitCode, 0) << oracle.output;
}

}  // namespace
