/*
 * Checks the four records a session keeps in the drawing: how they are written, read back, refused
 * and reported when damaged or too large. Most tests either store a record by hand and let the
 * session read it, or save from one session and load in another on the same drawing. Loading goes
 * through the records in order and stops at a coordinate record that is cut short, while the trace
 * model gets the session's scale even when loading fails. The last test saves the drawing and has
 * a separate script compare the records with an expected list.
 */
#include "warmline/session/tests/RecordsTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dezudi/templates/DwgSerialize.h"
#include "platform/db/testing/Json.h"
#include "platform/ed/CommandLine.h"
#include "plinth/xdata/HandleText.h"
#include "warmline/session/DocumentRecords.h"

namespace {

using wltest::RuleSet;
namespace json = dbtest::json;

using Records = wltest::SessionDrawing;

// Application names of the four records. Each record is extended data on the document dictionary
// itself, not an entry in it, which is why StoredSetCount reads it from the dictionary object.
constexpr const wchar_t* kKest = L"KEST_DOCUMENT_DATA";
constexpr const wchar_t* kCoord = L"COORD_DOCUMENT_DATA";
constexpr const wchar_t* kDtm = L"WL_DOCUMENT_DATA";
constexpr const wchar_t* kCollision = L"WL_COLLISION_DATA";

TEST_F(Records, ADrawingWithoutTheDictionaryGetsAnEmptyOneAndTheSessionKeepsItsValues) {
    // The scale is set before the load, so that a value surviving a drawing without records can be
    // told from a default.
    impl().coordSystem.SetScale(500);
    ASSERT_FALSE(HasDocumentDictionary());
    EXPECT_TRUE(impl().LoadDocumentData());
    ASSERT_TRUE(HasDocumentDictionary());
    AcDbObjectPointer<AcDbDictionary> dictionary;
    ASSERT_TRUE(wltest::OpenDocumentDictionary(dictionary, AcDb::kForRead));
    EXPECT_EQ(dictionary->numEntries(), 0U);

    const wl::CCoordSystem defaults;
    const wl::CCoordSystem& coords = impl().coordSystem;
    EXPECT_EQ(coords.GetScale(), 500);
    EXPECT_EQ(coords.GetPrefixX(), defaults.GetPrefixX());
    EXPECT_EQ(coords.GetStep(), defaults.GetStep());
    EXPECT_EQ(coords.GetAxisX(), defaults.GetAxisX());
    EXPECT_EQ(coords.IsDefined(), 0);
    EXPECT_EQ(impl().documentNumber, 1);
    EXPECT_TRUE(impl().designLayers.empty());
    EXPECT_TRUE(impl().existingLayers.empty());
    EXPECT_TRUE(impl().collisionRuleSets.empty());
    // The trace model has the scale all the same: a metre is two units at 1:500.
    EXPECT_DOUBLE_EQ(impl().traceModel.MeterToAcadUnit(1.0), 2.0);
}

struct ScaleCase {
    const char* name;
    // Absent without a value; a 16-bit item as drawings of before wrote it.
    bool present;
    int value;
    bool sixteenBits;
    // The scale the session holds after the read: the stored one if usable, otherwise the 2000 it
    // had before.
    int expected;
    // False for a scale the record holds and the plan cannot be drawn at.
    bool usable;
};

// The session holds 1:2000 before; a drawing without a usable scale keeps it.
const ScaleCase kScaleCases[] = {
    {"Missing", false, 0, false, 2000, true},
    {"Zero", true, 0, false, 2000, false},
    {"Negative", true, -500, false, 2000, false},
    {"Written", true, 50000, false, 50000, true},
    {"Largest", true, 100000, false, 100000, true},
    {"PastTheLargest", true, 100001, false, 2000, false},
    {"LargestInteger", true, 2147483647, false, 2000, false},
    {"SmallestInteger", true, -2147483647, false, 2000, false},
    {"EarlierDrawing", true, 1000, true, 1000, true},
    {"EarlierNegative", true, -15536, true, 2000, false},
};

// A missing scale is no error, while one outside 1 to 100000 makes the read return false. The row
// with -15536 is 50000 squeezed into sixteen bits (50000 - 65536); it is refused like any other
// negative and not turned back.
TEST_F(Records, TheScaleIsReadWhenThePlanCanBeDrawnAtItAndADamagedOneIsReported) {
    for (const ScaleCase& row : kScaleCases) {
        SCOPED_TRACE(row.name);
        // One session serves all rows, so both values are put back first. Otherwise a result of an
        // earlier row could pass for this one.
        impl().coordSystem.SetScale(2000);
        impl().documentNumber = 1;
        Store(kKest, [&](ArxDbgAppXdata& record) {
            if (row.present && row.sixteenBits) record.setInteger(21004, row.value);
            if (row.present && !row.sixteenBits) record.setLong(21004, row.value);
            // The number follows the scale in the record and is expected in every row, so a
            // refused scale must not end the reading. 70000 also needs more than sixteen bits.
            record.setLong(21005, 70000);
        });
        EXPECT_EQ(impl().SerializeKestDocumentData(false), row.usable);
        EXPECT_EQ(impl().coordSystem.GetScale(), row.expected);
        EXPECT_EQ(impl().documentNumber, 70000);
    }
}

// A profile drawn after the load measures at the trace model's scale: the session's.
TEST_F(Records, ADamagedScaleFailsTheLoadAndTheTraceModelKeepsTheSessionsScale) {
    for (const int damaged : {0, 2147483647, -2147483647}) {
        SCOPED_TRACE(damaged);
        Store(kKest, [&](ArxDbgAppXdata& record) { record.setLong(21004, damaged); });
        const std::unique_ptr<wl::CWLDraft> session = NewSession();
        wl::CWLDraftImpl& opened = session->GetImpl();
        // Set before the load, as the damaged value must not replace it. At 1:500 a metre is 1000
        // / 500 = 2 units, and the trace model has to give that although the load returns false.
        opened.coordSystem.SetScale(500);
        EXPECT_FALSE(opened.LoadDocumentData());
        EXPECT_EQ(opened.coordSystem.GetScale(), 500);
        EXPECT_DOUBLE_EQ(opened.traceModel.MeterToAcadUnit(1.0), 2.0);
    }
}

TEST_F(Records, ACoordRecordCutAfterThePrefixesTakesThemAndEndsTheReading) {
    // The record ends before tag 20005. Items read up to there are kept, those after it stay at
    // their defaults, and the load returns false.
    Store(kCoord, [](ArxDbgAppXdata& record) {
        record.setReal(20000, 1.0);
        record.setReal(20001, 640.0);
        record.setReal(20002, 480.0);
        record.setString(20003, L"Х");
        record.setString(20004, L"У");
    });
    // A good layer record and a rule set already in the session show that the load stopped:
    // reading on would have filled the layers and replaced the set.
    Store(kDtm, [](ArxDbgAppXdata& record) { record.setString(20200, L"ПРОЕКТ"); });
    impl().collisionRuleSets.push_back(RuleSet(L"прежний", {}));
    const wl::CCoordSystem defaults;

    EXPECT_FALSE(impl().LoadDocumentData());
    const wl::CCoordSystem& coords = impl().coordSystem;
    EXPECT_EQ(coords.GetWidth(), 640.0);
    EXPECT_EQ(coords.GetHeight(), 480.0);
    EXPECT_EQ(coords.GetPrefixX(), CString(L"Х"));
    EXPECT_EQ(coords.GetPrefixY(), CString(L"У"));
    EXPECT_EQ(coords.GetNumberStartX(), defaults.GetNumberStartX());
    EXPECT_EQ(coords.GetStep(), defaults.GetStep());
    EXPECT_EQ(coords.GetOrigin(), defaults.GetOrigin());
    EXPECT_EQ(coords.GetAxisY(), defaults.GetAxisY());
    // Neither the layer record nor the collision record was read.
    EXPECT_TRUE(impl().designLayers.empty());
    ASSERT_EQ(impl().collisionRuleSets.size(), 1U);
    EXPECT_EQ(impl().collisionRuleSets[0].name, CString(L"прежний"));
}

TEST_F(Records, ACoordRecordWithoutItsVersionTakesNothing) {
    // Without tag 20000 the reading ends at once, so even the width that is present is not taken.
    Store(kCoord, [](ArxDbgAppXdata& record) { record.setReal(20001, 640.0); });
    EXPECT_FALSE(impl().SerializeCoordData(false));
    EXPECT_EQ(impl().coordSystem.GetWidth(), wl::CCoordSystem().GetWidth());
}

// Start numbers of 40000 and -40000 and a scale of 50000 lie outside -32768 to 32767, so a
// sixteen-bit item anywhere on the way would change them. The axes are not of unit length, so a
// round trip that normalised them would show too.
wl::CCoordSystem Beyond16Bits() {
    wl::CCoordSystem coords;
    coords.SetOrigin(AcGePoint2d(1250.5, -300.25));
    coords.SetNumberStartX(40000);
    coords.SetNumberStartY(-40000);
    coords.SetPrefixX(L"Б");
    coords.SetPrefixY(L"А");
    coords.SetWidth(820.0);
    coords.SetHeight(410.0);
    coords.SetStep(25);
    coords.SetScale(50000);
    coords.SetAngle(0.75);
    coords.SetAxisX(AcGeVector3d(0.02, 0.01, 0));
    coords.SetAxisY(AcGeVector3d(-0.01, 0.02, 0));
    coords.SetDefined(2);
    return coords;
}

// Compares each value that Beyond16Bits sets. A value added to the coordinate system needs a line
// in both, or its loss on the way goes unnoticed.
void ExpectSameCoords(const wl::CCoordSystem& got, const wl::CCoordSystem& want) {
    EXPECT_EQ(got.GetOrigin(), want.GetOrigin());
    EXPECT_EQ(got.GetNumberStartX(), want.GetNumberStartX());
    EXPECT_EQ(got.GetNumberStartY(), want.GetNumberStartY());
    EXPECT_EQ(got.GetPrefixX(), want.GetPrefixX());
    EXPECT_EQ(got.GetPrefixY(), want.GetPrefixY());
    EXPECT_EQ(got.GetWidth(), want.GetWidth());
    EXPECT_EQ(got.GetHeight(), want.GetHeight());
    EXPECT_EQ(got.GetStep(), want.GetStep());
    EXPECT_EQ(got.GetScale(), want.GetScale());
    EXPECT_EQ(got.GetAngle(), want.GetAngle());
    EXPECT_EQ(got.GetAxisX(), want.GetAxisX());
    EXPECT_EQ(got.GetAxisY(), want.GetAxisY());
    EXPECT_EQ(got.IsDefined(), want.IsDefined());
}

TEST_F(Records, AStartNumberOf40000AndAScaleOf50000ComeBackAsWritten) {
    const wl::CCoordSystem written = Beyond16Bits();
    impl().documentNumber = 70000;
    // Setting the coordinates also writes the document number, which is why it is assigned first.
    ASSERT_TRUE(draft->SetCoordSystem(written));
    const std::unique_ptr<wl::CWLDraft> reopened = NewSession();
    EXPECT_TRUE(reopened->GetImpl().LoadDocumentData());
    ExpectSameCoords(reopened->GetCoordSystem(), written);
    EXPECT_EQ(reopened->GetImpl().documentNumber, 70000);
    // At 1:50000 a thousand metres are 1000 * 1000 / 50000 = 20 units.
    EXPECT_DOUBLE_EQ(reopened->GetImpl().traceModel.MeterToAcadUnit(1000.0), 20.0);
}

TEST_F(Records, TheCoordRecordOfAnEarlierDrawingIsReadFromItsSixteenBitItems) {
    Store(kCoord, [](ArxDbgAppXdata& record) {
        record.setReal(20000, 1.0);
        record.setReal(20001, 200.0);
        record.setReal(20002, 100.0);
        record.setString(20003, L"Б");
        record.setString(20004, L"А");
        // The start numbers and the step are sixteen-bit items here, while a save now writes them
        // as 32-bit ones. The reader has to accept both kinds under the same tags.
        record.setInteger(20005, 31000);
        record.setInteger(20006, -200);
        record.setInteger(20007, 100);
        // The origin is stored as a 3D position, and reading it drops z.
        record.setPosition(20008, AcGePoint3d(10, 20, 0));
        record.setReal(20009, 0.5);
        record.setInteger(20010, 1);
        record.setDirection(20011, AcGeVector3d(1, 0, 0));
        record.setDirection(20012, AcGeVector3d(0, 1, 0));
    });
    EXPECT_TRUE(impl().SerializeCoordData(false));
    const wl::CCoordSystem& coords = impl().coordSystem;
    EXPECT_EQ(coords.GetNumberStartX(), 31000);
    EXPECT_EQ(coords.GetNumberStartY(), -200);
    EXPECT_EQ(coords.GetStep(), 100);
    EXPECT_EQ(coords.GetOrigin(), AcGePoint2d(10, 20));
    EXPECT_EQ(coords.IsDefined(), 1);
}

TEST_F(Records, ALayerNameHoldingASemicolonComesBackAsTwoNames) {
    // Names are joined with semicolons into one text item and split at them again, with empty
    // parts dropped. "ПРОЕКТ;2" therefore returns as two names, and the semicolon after "В" adds
    // none.
    impl().designLayers = {L"ПРОЕКТ;2", L"Б", L"В;"};
    impl().existingLayers = {};
    ASSERT_TRUE(impl().SerializeDtmLayerData(true));
    impl().designLayers.clear();
    // Filled so that the stored empty list can be seen to replace what the session held.
    impl().existingLayers = {L"прежний"};
    EXPECT_TRUE(impl().SerializeDtmLayerData(false));
    EXPECT_EQ(impl().designLayers, (std::vector<CString>{L"ПРОЕКТ", L"2", L"Б", L"В"}));
    EXPECT_TRUE(impl().existingLayers.empty());
}

TEST_F(Records, ASetNamingAnObjectGoneFromTheDrawingIsReadWithoutIt) {
    const AcDbObjectId kept = Line(0);
    const AcDbObjectId gone = Line(10);
    const AcDbObjectId last = Line(20);
    const AcDbObjectId other = Line(30);
    impl().collisionRuleSets = {RuleSet(L"Газ", {kept, gone, last}), RuleSet(L"Связь", {other})};
    ASSERT_TRUE(impl().SerializeCollisionData(true));
    {
        // The scope closes the line before the drawing is saved.
        AcDbObjectPointer<AcDbLine> line(gone, AcDb::kForWrite);
        ASSERT_EQ(line->erase(), Acad::eOk);
    }
    // Saved and opened again, the erased line is no longer in the drawing at all.
    dbtest::TempFolder folder;
    ASSERT_EQ(db->saveAs(folder.Wide("plan.dxf").c_str()), Acad::eOk);
    // The arguments ask for a database without the default drawing and without a document, as
    // needed before reading a file into it.
    auto reopened = std::make_unique<AcDbDatabase>(false, true);
    ASSERT_EQ(reopened->readDwgFile(folder.Wide("plan.dxf").c_str()), Acad::eOk);
    // Sessions read from the working database, so the reopened one has to take that place before
    // the session loads.
    acdbHostApplicationServices()->setWorkingDatabase(reopened.get());
    const std::unique_ptr<wl::CWLDraft> session = NewSession();
    EXPECT_TRUE(session->GetImpl().SerializeCollisionData(false));
    const std::vector<wl::CollisionRuleSet>& sets = session->GetCollisionRuleSets();
    ASSERT_EQ(sets.size(), 2U);
    EXPECT_EQ(sets[0].name, CString(L"Газ"));
    EXPECT_EQ(sets[0].objectType, CString(L"Газопровод"));
    EXPECT_EQ(sets[0].channelDistance, 2.0);
    EXPECT_EQ(sets[0].channellessDistance, 1.5);
    // Handles are compared because they survive saving, whereas object ids belong to the database
    // that issued them. The erased line is left out and the order of the others is kept.
    EXPECT_EQ(wltest::HandlesOf(sets[0]), (std::vector<AcDbHandle>{kept.handle(), last.handle()}));
    EXPECT_EQ(sets[1].name, CString(L"Связь"));
    EXPECT_EQ(wltest::HandlesOf(sets[1]), (std::vector<AcDbHandle>{other.handle()}));
    // The reopened database ends with this test, so the working database goes back to the
    // fixture's own before that.
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
}

TEST_F(Records, ACollisionRecordCutShortKeepsTheSetsReadBeforeIt) {
    const AcDbObjectId line = Line(0);
    Store(kCollision, [&](ArxDbgAppXdata& record) {
        // The record announces two sets. The first is whole: name, type, two distances, object
        // count and one object at 21006. The second has only its name at 21007, so it is dropped
        // and the read returns false.
        record.setInteger(21000, 2);
        record.setString(21001, L"целый");
        record.setString(21002, L"Кабель");
        record.setReal(21003, 1.0);
        record.setReal(21004, 0.5);
        record.setInteger(21005, 1);
        record.setHandle(21006, line.handle());
        record.setString(21007, L"обрезанный");
    });
    impl().collisionRuleSets.push_back(RuleSet(L"прежний", {}));
    EXPECT_FALSE(impl().SerializeCollisionData(false));
    ASSERT_EQ(impl().collisionRuleSets.size(), 1U);
    EXPECT_EQ(impl().collisionRuleSets[0].name, CString(L"целый"));
    EXPECT_EQ(impl().collisionRuleSets[0].objects.length(), 1);

    // Without the count at 21000 no set can be read. The read fails and leaves the list empty, not
    // holding the earlier sets.
    Store(kCollision, [](ArxDbgAppXdata& record) { record.setString(21001, L"без счёта"); });
    EXPECT_FALSE(impl().SerializeCollisionData(false));
    EXPECT_TRUE(impl().collisionRuleSets.empty());
}

struct RoomCase {
    // Number of objects in each set; the length of the list is the number of sets.
    std::vector<int> objects;
    bool room;
};

// Sets from 21001, five tags and one per object each, the last tag 32767 at most.
const RoomCase kRoomCases[] = {
    {{}, true},
    {{11762}, true},
    {{11763}, false},
    {{11757, 0}, true},
    {{11757, 1}, false},
    {std::vector<int>(2353, 0), true},
    {std::vector<int>(2354, 0), false},
};

TEST_F(Records, TheCollisionRecordHasRoomWhileItsLastTagIs32767AtMost) {
    const AcDbObjectId line = Line(0);
    // The last tag is 21000 + 5 * sets + objects. One set of 11762 objects gives 21000 + 5 + 11762
    // = 32767 and fits, and one object more does not. Sets without objects count too: 2353 end at
    // 32765, 2354 at 32770.
    for (const RoomCase& row : kRoomCases) {
        std::vector<wl::CollisionRuleSet> sets;
        for (const int objects : row.objects)
            sets.push_back(RuleSet(L"Н", std::vector<AcDbObjectId>(objects, line)));
        EXPECT_EQ(wl::CollisionRecordHasRoom(sets), row.room) << row.objects.size() << " sets";
    }
}

// The count of the record as stored, -1 without one.
int StoredSetCount(AcDbDatabase& db) {
    AcDbObjectPointer<AcDbDictionary> dictionary;
    // A dictionary that does not open gives -2, to keep it apart from a record that is absent or
    // has no count.
    if (!wltest::OpenDocumentDictionary(dictionary, AcDb::kForRead)) return -2;
    ArxDbgAppXdata record(kCollision, &db);
    int count = -1;
    if (record.getXdata(dictionary.object())) record.getInteger(21000, count);
    return count;
}

TEST_F(Records, AListWithoutRoomIsRefusedAndTheStoredOneStays) {
    const AcDbObjectId line = Line(0);
    impl().collisionRuleSets = {RuleSet(L"А", {line}), RuleSet(L"Б", {line})};
    ASSERT_TRUE(impl().SerializeCollisionData(true));
    // One object too many: the last tag would be 32768. The write is refused before the stored
    // record is touched, so its count stays 2, and the session keeps the oversized list.
    impl().collisionRuleSets = {RuleSet(L"большой", std::vector<AcDbObjectId>(11763, line))};
    EXPECT_FALSE(impl().SerializeCollisionData(true));
    // Saving everything reports the refusal of this single record as well.
    EXPECT_FALSE(impl().SaveDocumentData());
    EXPECT_EQ(StoredSetCount(*db), 2);
    EXPECT_EQ(impl().collisionRuleSets.size(), 1U);
}

TEST_F(Records, ARecordTheDrawingCannotHoldIsReportedAndTheStoredOneStays) {
    const AcDbObjectId line = Line(0);
    impl().collisionRuleSets = {RuleSet(L"А", {line})};
    ASSERT_TRUE(impl().SerializeCollisionData(true));
    // The tags have room for 11 762 objects; the extended data of one object has not.
    impl().collisionRuleSets = {RuleSet(L"большой", std::vector<AcDbObjectId>(11762, line))};
    ASSERT_TRUE(wl::CollisionRecordHasRoom(impl().collisionRuleSets));
    // The message is compared as the whole text of the command line, so earlier output must be
    // gone.
    platform::ed::clearCommandLine();
    EXPECT_FALSE(impl().SerializeCollisionData(true));
    EXPECT_EQ(StoredSetCount(*db), 1);
    EXPECT_EQ(platform::ed::commandLineText(),
              L"\nНаборы объектов коллизий не помещаются в предел расширенных "
              L"данных чертежа (16 КБ).");

    // A thousand objects fit both limits. The write succeeds after the refused one, and all the
    // objects come back.
    impl().collisionRuleSets = {RuleSet(L"тысяча", std::vector<AcDbObjectId>(1000, line))};
    ASSERT_TRUE(impl().SerializeCollisionData(true));
    EXPECT_TRUE(impl().SerializeCollisionData(false));
    ASSERT_EQ(impl().collisionRuleSets.size(), 1U);
    EXPECT_EQ(impl().collisionRuleSets[0].objects.length(), 1000);

    // A text item holds 255 characters: a longer layer list cannot be stored.
    impl().designLayers = {L"ПРОЕКТ"};
    ASSERT_TRUE(impl().SerializeDtmLayerData(true));
    // Twenty names of 15 characters are 300 characters before the separators. The refused write
    // leaves the list stored just above, which the next read brings back into the session.
    impl().designLayers = std::vector<CString>(20, CString(L'Щ', 15));
    EXPECT_FALSE(impl().SerializeDtmLayerData(true));
    EXPECT_TRUE(impl().SerializeDtmLayerData(false));
    EXPECT_EQ(impl().designLayers, std::vector<CString>{L"ПРОЕКТ"});
}

TEST_F(Records, WithoutAWorkingDrawingNothingIsReadOrWritten) {
    // With no working database each read and write returns false and touches nothing, so the
    // earlier rule set stays where a failed read of a record would have emptied the list.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    impl().collisionRuleSets.push_back(RuleSet(L"прежний", {}));
    impl().coordSystem.SetScale(750);
    EXPECT_FALSE(impl().SerializeKestDocumentData(false));
    EXPECT_FALSE(impl().SerializeCollisionData(false));
    EXPECT_FALSE(impl().LoadDocumentData());
    EXPECT_FALSE(impl().SaveDocumentData());
    EXPECT_EQ(impl().collisionRuleSets.size(), 1U);
    // The trace model gets the session's scale even from this failed load: 3 * 1000 / 750 = 4
    // units.
    EXPECT_DOUBLE_EQ(impl().traceModel.MeterToAcadUnit(3.0), 4.0);
}

TEST_F(Records, SetScaleStoresTheScaleAndHandsItToTheTraceModel) {
    // No separate save follows. Setting the scale writes it to the drawing, where the second
    // session finds it.
    draft->SetScale(2000);
    EXPECT_EQ(draft->GetScale(), 2000);
    EXPECT_DOUBLE_EQ(impl().traceModel.MeterToAcadUnit(1.0), 0.5);
    const std::unique_ptr<wl::CWLDraft> reopened = NewSession();
    EXPECT_TRUE(reopened->GetImpl().LoadDocumentData());
    EXPECT_EQ(reopened->GetScale(), 2000);
}

std::vector<CString> StoredTemplates() {
    // A new holder is filled from the drawing, so the names are those stored and not those the
    // session holds.
    dezudi::CDezudiTemplateHolder holder;
    dezudi::CDezudiDwgSerialize::Load(holder);
    return holder.GetNameVec();
}

TEST_F(Records, SavingWritesTheCellarTemplatesAfterTheRecordsAndOnlyWhenTheyAreWritten) {
    auto cellar = std::make_shared<DezudiTmpl>();
    cellar->name = L"Подвал";
    impl().dezudiTemplates.AddNewTemplate(cellar);
    const AcDbObjectId line = Line(0);
    // The oversized set makes the records fail, and the templates must then not be written either.
    // Once the list is cleared, the same call writes both.
    impl().collisionRuleSets = {RuleSet(L"большой", std::vector<AcDbObjectId>(11763, line))};
    EXPECT_FALSE(impl().SaveDocumentData());
    EXPECT_TRUE(StoredTemplates().empty());
    impl().collisionRuleSets.clear();
    EXPECT_TRUE(impl().SaveDocumentData());
    EXPECT_EQ(StoredTemplates(), std::vector<CString>{L"Подвал"});
}

// Values are inserted as given and must already be JSON: numbers as literals, texts through
// json::Text.
std::string Items(std::vector<std::pair<int, std::string>> items) {
    std::vector<std::string> pairs;
    for (const auto& [code, value] : items)
        pairs.push_back(json::Array({std::to_string(code), value}));
    return json::Array(pairs);
}

// In the extended data each value follows an item of code 1070 that holds its tag, so the expected
// lists alternate between tag and value.
std::string Tag(int tag) { return std::to_string(tag); }

TEST_F(Records, AnIndependentReaderFindsTheFourRecordsAsSaved) {
    const AcDbObjectId first = Line(0);
    const AcDbObjectId second = Line(10);
    const wl::CCoordSystem coords = Beyond16Bits();
    impl().documentNumber = 7;
    impl().designLayers = {L"ПРОЕКТ", L"Б"};
    impl().existingLayers = {L"РЕЛЬЕФ"};
    impl().collisionRuleSets = {RuleSet(L"Газ", {first, second})};
    // This one call writes all four records, so the number, layers and rule sets have to be in
    // place before it.
    ASSERT_TRUE(draft->SetCoordSystem(coords));

    // Handles are written as text under code 1005, so the expected value is the same text in JSON
    // quotes.
    auto handle = [](const AcDbObjectId& id) {
        return json::Text(utlXData::handleToStr(id.handle()).str());
    };
    // The group codes show the stored width: 1071 is a 32-bit integer, 1070 a sixteen-bit one. The
    // scale and start numbers need 1071, while counts and the defined state stay at 1070. Tags of
    // the collision record run on without gaps, so 21007 is the second object here but would be
    // the next set's name if there were only one object.
    const std::string expected = json::Object({
        {"KEST_DOCUMENT_DATA",
         Items({{1070, Tag(21004)}, {1071, "50000"}, {1070, Tag(21005)}, {1071, "7"}})},
        {"COORD_DOCUMENT_DATA",
         Items({{1070, Tag(20000)}, {1040, "1.0"},
                {1070, Tag(20001)}, {1040, "820.0"},
                {1070, Tag(20002)}, {1040, "410.0"},
                {1070, Tag(20003)}, {1000, json::Text(L"Б")},
                {1070, Tag(20004)}, {1000, json::Text(L"А")},
                {1070, Tag(20005)}, {1071, "40000"},
                {1070, Tag(20006)}, {1071, "-40000"},
                {1070, Tag(20007)}, {1071, "25"},
                {1070, Tag(20008)}, {1011, json::Point(AcGePoint3d(1250.5, -300.25, 0))},
                {1070, Tag(20009)}, {1040, "0.75"},
                {1070, Tag(20010)}, {1070, "2"},
                {1070, Tag(20011)}, {1013, json::Vector(coords.GetAxisX())},
                {1070, Tag(20012)}, {1013, json::Vector(coords.GetAxisY())}})},
        {"WL_DOCUMENT_DATA", Items({{1070, Tag(20001)},
                                    {1040, "3.0"},
                                    {1070, Tag(20200)},
                                    {1000, json::Text(L"ПРОЕКТ;Б")},
                                    {1070, Tag(20201)},
                                    {1000, json::Text(L"РЕЛЬЕФ")}})},
        {"WL_COLLISION_DATA", Items({{1070, Tag(21000)},
                                     {1070, "1"},
                                     {1070, Tag(21001)},
                                     {1000, json::Text(L"Газ")},
                                     {1070, Tag(21002)},
                                     {1000, json::Text(L"Газопровод")},
                                     {1070, Tag(21003)},
                                     {1040, "2.0"},
                                     {1070, Tag(21004)},
                                     {1040, "1.5"},
                                     {1070, Tag(21005)},
                                     {1070, "2"},
                                     {1070, Tag(21006)},
                                     {1005, handle(first)},
                                     {1070, Tag(21007)},
                                     {1005, handle(second)}})},
    });
    dbtest::TempFolder folder;
    kest::testing::WriteBytes(folder / "expected.json", expected);
    ASSERT_EQ(db->saveAs(folder.Wide("plan.dxf").c_str()), Acad::eOk);
    // The script reads the saved file by itself, so a mistake shared by the session's writer and
    // reader would still show. Its output goes into the failure message.
    const dbtest::ProgramResult read = dbtest::RunScript(
        "records_oracle.py", {(folder / "plan.dxf").string(), (folder / "expected.json").string()});
    EXPECT_EQ(read.exitCode, 0) << read.output << read.errors;
}

}  // namespace
