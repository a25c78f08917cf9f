/*
 * Tests the line-type helpers: making a dashed pattern and giving it to an entity, going back to
 * ByLayer, loading definitions from a file, and using a type that is already loaded. The fixture
 * puts one line in the session's drawing, which tests open for write as needed, and offers lookups
 * that bypass the helpers. Loading reports trouble on the command line, so its text is compared as
 * well as the returned value.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/base/strings/Utf8.h"
#include "platform/db/tables/LinetypeTable.h"
#include "platform/testing/TempFolder.h"
#include "plinth/database/LineTypes.h"
#include "plinth/tests/DocumentSession.h"

namespace {

using namespace cmnAcadDB;
using platform::ed::commandLineText;

class LineTypes : public DocumentSession {
protected:
    LineTypes() : line(addLine(db())) {}

    static int LinetypeCount(AcDbDatabase* database) {
        AcDbObjectPointer<AcDbLinetypeTable> table(database->linetypeTableId(), AcDb::kForRead);
        return static_cast<int>(table->recordIds().size());
    }
    // A name that is not in the table leaves the id null, which the tests use to show that a type
    // is absent.
    static AcDbObjectId Find(AcDbDatabase* database, const wchar_t* name) {
        AcDbObjectPointer<AcDbLinetypeTable> table(database->linetypeTableId(), AcDb::kForRead);
        AcDbObjectId id;
        table->getAt(name, id);
        return id;
    }

    AcDbObjectId line;
};

TEST_F(LineTypes, TheDashedLineTypeIsMadeOnceWithItsPattern) {
    const int before = LinetypeCount(db());
    {
        AcDbObjectPointer<AcDbEntity> entity(line, AcDb::kForWrite);
        ASSERT_EQ(setLineTypeDashed(entity, L"Штрих", 2.5), Acad::eOk);
        // The second call reuses the record made by the first: the table grows by one, while the
        // entity's scale goes from 2.5 to 4.0.
        ASSERT_EQ(setLineTypeDashed(entity, L"Штрих", 4.0), Acad::eOk);
        EXPECT_EQ(entity->linetypeId(), Find(db(), L"Штрих"));
        EXPECT_EQ(entity->linetypeScale(), 4.0);
    }
    EXPECT_EQ(LinetypeCount(db()), before + 1);
    AcDbObjectPointer<AcDbLinetypeTableRecord> dashed(Find(db(), L"Штрих"), AcDb::kForRead);
    const ACHAR* comments = nullptr;
    dashed->comments(comments);
    EXPECT_STREQ(comments, L"Штрих");
    EXPECT_EQ(dashed->patternLength(), 0.75);
    ASSERT_EQ(dashed->numDashes(), 2);
    EXPECT_EQ(dashed->dashLengthAt(0), 0.5);
    // A negative length is a gap, so the pattern is 0.5 drawn and 0.25 blank, 0.75 in total.
    EXPECT_EQ(dashed->dashLengthAt(1), -0.25);
    for (int dash = 0; dash < 2; ++dash) {
        EXPECT_EQ(dashed->shapeScaleAt(dash), 1.0);
        const ACHAR* text = nullptr;
        dashed->textAt(dash, text);
        EXPECT_STREQ(text, L"Штрих");
    }
}

TEST_F(LineTypes, AnExistingLineTypeOfThatNameIsUsedWhateverItsPattern) {
    AcDbObjectPointer<AcDbEntity> entity(line, AcDb::kForWrite);
    // Continuous has no dashes, yet it is accepted: the lookup goes by name alone and does not
    // compare patterns.
    ASSERT_EQ(setLineTypeDashed(entity, L"Continuous", 1.0), Acad::eOk);
    EXPECT_EQ(entity->linetypeId(), Find(db(), L"Continuous"));
}

TEST_F(LineTypes, DroppingGoesBackToByLayerAndKeepsTheScale) {
    AcDbObjectPointer<AcDbEntity> entity(line, AcDb::kForWrite);
    ASSERT_EQ(setLineTypeDashed(entity, L"Штрих", 3.0), Acad::eOk);
    ASSERT_EQ(dropLineTypeDashed(entity), Acad::eOk);
    EXPECT_EQ(entity->linetypeId(), Find(db(), L"ByLayer"));
    // Only the line type is reset. A caller who wants the default scale back has to set it.
    EXPECT_EQ(entity->linetypeScale(), 3.0);
}

TEST_F(LineTypes, WithoutAWorkingDatabaseTheDashedFunctionsAreInvalidInput) {
    // A line outside any drawing leaves the working database as the only place to look, and
    // closeAll removes that.
    AcDbLine loose(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    acDocManager->closeAll();
    EXPECT_EQ(setLineTypeDashed(&loose, L"Штрих", 1.0), Acad::eInvalidInput);
    EXPECT_EQ(dropLineTypeDashed(&loose), Acad::eInvalidInput);
}

TEST_F(LineTypes, TheSessionsFileGivesTheStandardLineTypes) {
    for (const wchar_t* name : {L"DASHED", L"HIDDEN", L"CENTER", L"DASHDOT", L"PHANTOM",
                                L"невидимаяX2", L"ACAD_ISO02W100", L"ACAD_ISO10W100"}) {
        AcDbObjectId id;
        EXPECT_TRUE(loadLineType(CAD_LINE_TYPES_FILE, name, id)) << name;
        EXPECT_EQ(id, Find(db(), name)) << name;
    }
    EXPECT_EQ(commandLineText(), L"");
    AcDbObjectPointer<AcDbLinetypeTableRecord> iso(Find(db(), L"ACAD_ISO10W100"), AcDb::kForRead);
    ASSERT_EQ(iso->numDashes(), 4);
    EXPECT_EQ(iso->dashLengthAt(0), 12.0);
    // A length of zero is a dot. The pattern is a dash of 12, a gap, a dot and a gap, so the two
    // gaps make up the remaining 6 of the 18.
    EXPECT_EQ(iso->dashLengthAt(2), 0.0);
    EXPECT_EQ(iso->patternLength(), 18.0);
}

TEST_F(LineTypes, LoadingTwiceIsQuietAndTrue) {
    AcDbObjectId first;
    ASSERT_TRUE(loadLineType(L"acad.lin", L"DASHED", first));
    AcDbObjectId second;
    // The name differs in letter case only and gives the same id, so no second record is made and
    // nothing is printed.
    EXPECT_TRUE(loadLineType(L"acad.lin", L"dashed", second, db()));
    EXPECT_EQ(first, second);
    EXPECT_EQ(commandLineText(), L"");
}

// A load that must fail; printed is the complete command-line text expected, not a part of it.
struct LoadFailure {
    const wchar_t* file;
    const wchar_t* name;
    const wchar_t* printed;
};

void PrintTo(const LoadFailure& c, std::ostream* out) {
    *out << platform::WideToUtf8(c.file) << ' ' << platform::WideToUtf8(c.name);
}

// Joins the existing fixture with WithParamInterface because TestWithParam would bring in a second
// testing::Test base.
class LoadFailures : public LineTypes, public testing::WithParamInterface<LoadFailure> {};

TEST_P(LoadFailures, AreToldOnTheCommandLine) {
    AcDbObjectId id;
    EXPECT_FALSE(loadLineType(GetParam().file, GetParam().name, id));
    EXPECT_EQ(commandLineText(), GetParam().printed);
}

// A failed load can print two messages, first the cause and then the type that was not found. With
// nosuch.lin, for example, the missing file is named first and DASHED second.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadFailures,
    testing::Values(
        LoadFailure{L"nosuch.lin", L"DASHED",
                    L"\nФайл типов линий nosuch.lin не найден.\nНе найден тип линий DASHED."},
        LoadFailure{L"acad.lin", L"НЕТ_ТАКОГО",
                    L"\nТип линии НЕТ_ТАКОГО не найден в файле acad.lin"
                    L"\nНе найден тип линий НЕТ_ТАКОГО."},
        LoadFailure{L"acad.lin", L"A<B",
                    L"\nНе верное название типа линии A<B\nНе найден тип линий A<B."},
        LoadFailure{L"", L"DASHED", L"\nНе найден тип линий DASHED."},
        LoadFailure{L"acad.lin", L"", L"\nНе верное название типа линии "}));

TEST_F(LineTypes, AnEmptyFileNameOnlyLooksUp) {
    AcDbObjectId id;
    EXPECT_TRUE(loadLineType(L"", L"Continuous", id));
    EXPECT_EQ(id, Find(db(), L"Continuous"));
    EXPECT_EQ(commandLineText(), L"");
}

TEST_F(LineTypes, AFileOfTheCallersIsReadIntoTheGivenDrawing) {
    kest::testing::TempFolder folder;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is loaded. The first line gives name and description, the second the pattern: 2
    // drawn, 1 blank.
    std::ofstream(folder / "own.lin") << "*СВОЯ,Своя линия\nA,2,-1\n";
    AcDbDatabase side;
    AcDbObjectId id;
    ASSERT_TRUE(loadLineType(folder.Wide("own.lin").c_str(), L"СВОЯ", id, &side));
    EXPECT_EQ(id, Find(&side, L"СВОЯ"));
    // The type went into the given database only; the working drawing did not receive a copy.
    EXPECT_TRUE(Find(db(), L"СВОЯ").isNull());
}

TEST_F(LineTypes, SetLineTypeUsesOnlyWhatIsInTheDrawing) {
    AcDbObjectPointer<AcDbEntity> entity(line, AcDb::kForWrite);
    // DASHED is in the session's file but not in this drawing. setLineType neither loads it nor
    // prints anything; the same call succeeds once the type has been loaded.
    EXPECT_FALSE(setLineType(entity, L"DASHED", 2.0));
    EXPECT_TRUE(Find(db(), L"DASHED").isNull());
    EXPECT_EQ(commandLineText(), L"");
    AcDbObjectId id;
    ASSERT_TRUE(loadLineType(CAD_LINE_TYPES_FILE, L"DASHED", id));
    EXPECT_TRUE(setLineType(entity, L"DASHED", 2.0));
    EXPECT_EQ(entity->linetypeId(), id);
    EXPECT_EQ(entity->linetypeScale(), 2.0);
}

}  // namespace
