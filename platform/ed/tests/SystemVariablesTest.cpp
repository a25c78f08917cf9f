/*
 * Reads and sets system variables through acedGetVar and acedSetVar and checks where their values
 * are kept: in the working database, in an object of the drawing, in the session or in the
 * document manager's behaviour. Values travel as resbufs, which small builders make for single
 * tests and parameter tables alike. One table holds values that must survive a round trip, the
 * other values that must be refused. The remaining tests look behind a variable, setting it and
 * inspecting its home or changing the home and reading the variable.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/raster/WipeoutVariables.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/Dictionary.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/ed/SessionVariables.h"
#include "platform/ed/SystemVariables.h"
#include "platform/ed/tests/EdTestSupport.h"

namespace {

using SystemVariables = EdSessionTest;

// The braces zero the whole resbuf, so it is a single item with no next one linked.
resbuf Short(short value) {
    resbuf rb{};
    rb.restype = RTSHORT;
    rb.resval.rint = value;
    return rb;
}

resbuf Real(double value) {
    resbuf rb{};
    rb.restype = RTREAL;
    rb.resval.rreal = value;
    return rb;
}

// The resbuf only borrows the text; the cast is there because rstring is not const. Such a resbuf
// must not go to a call that releases its string.
resbuf Text(const ACHAR* value) {
    resbuf rb{};
    rb.restype = RTSTR;
    rb.resval.rstring = const_cast<ACHAR*>(value);
    return rb;
}

// The value expected before the case runs, then one to set; the two differ, so a set that did
// nothing would be noticed.
struct ShortCase {
    const ACHAR* name;
    short initial;
    short wanted;
};

// GoogleTest finds this overload through the type's namespace and uses it to show the parameter,
// as in "LUPREC" to 2.
void PrintTo(const ShortCase& c, std::ostream* out) {
    *out << '"' << platform::WideToUtf8(c.name) << '"' << " to " << c.wanted;
}

class ShortVariables : public EdSessionTest, public ::testing::WithParamInterface<ShortCase> {};

TEST_P(ShortVariables, ReadAndSetAsSixteenBitIntegers) {
    const ShortCase& c = GetParam();
    resbuf rb{};
    ASSERT_EQ(acedGetVar(c.name, &rb), RTNORM);
    EXPECT_EQ(rb.restype, RTSHORT);
    EXPECT_EQ(rb.resval.rint, c.initial);
    const resbuf wanted = Short(c.wanted);
    ASSERT_EQ(acedSetVar(c.name, &wanted), RTNORM);
    ASSERT_EQ(acedGetVar(c.name, &rb), RTNORM);
    EXPECT_EQ(rb.resval.rint, c.wanted);
    const resbuf wrongType = Real(1.0);
    // The type is checked, not converted: a real is refused even though 1.0 would fit a short.
    EXPECT_EQ(acedSetVar(c.name, &wrongType), RTERROR);
    // Puts the starting value back, since the next case may rely on it: LUPREC comes up twice and
    // is expected to be 4 both times.
    const resbuf back = Short(c.initial);
    EXPECT_EQ(acedSetVar(c.name, &back), RTNORM);
}

// The lower-case luprec shows that names are matched without regard to case.
INSTANTIATE_TEST_SUITE_P(Names, ShortVariables,
                         ::testing::Values(ShortCase{L"CMDECHO", 1, 0},
                                           ShortCase{L"TILEMODE", 1, 0}, ShortCase{L"LUPREC", 4, 2},
                                           ShortCase{L"PDMODE", 0, 35}, ShortCase{L"SDI", 0, 1},
                                           ShortCase{L"OSMODE", 4133, 513},
                                           ShortCase{L"ORTHOMODE", 0, 1},
                                           ShortCase{L"luprec", 4, 6}));

TEST_F(SystemVariables, DrawingSettingsAreTheWorkingDatabasesHeader) {
    const resbuf mode = Short(3);
    const resbuf size = Real(-5.0);
    ASSERT_EQ(acedSetVar(L"PDMODE", &mode), RTNORM);
    ASSERT_EQ(acedSetVar(L"PDSIZE", &size), RTNORM);
    EXPECT_EQ(database()->pdmode(), 3);
    EXPECT_EQ(database()->pdsize(), -5.0);
    // Changed behind the variable's back: reading 7 afterwards shows that the value comes from the
    // database and not from a copy.
    database()->setLuprec(7);
    resbuf rb{};
    ASSERT_EQ(acedGetVar(L"LUPREC", &rb), RTNORM);
    EXPECT_EQ(rb.resval.rint, 7);
    ASSERT_EQ(acedGetVar(L"PDSIZE", &rb), RTNORM);
    EXPECT_EQ(rb.restype, RTREAL);
    EXPECT_EQ(rb.resval.rreal, -5.0);
}

// The settings are an object of the drawing, written as the commands do, under their lock.
TEST_F(SystemVariables, WipeoutFramesAreKeptInTheDrawingsWipeoutSettings) {
    ASSERT_EQ(acDocManager->lockDocument(document), Acad::eOk);
    resbuf rb{};
    ASSERT_EQ(acedGetVar(L"WIPEOUTFRAME", &rb), RTNORM);
    // Nothing has been set yet, so 1 is the default.
    EXPECT_EQ(rb.resval.rint, 1);
    const resbuf unplotted = Short(2);
    ASSERT_EQ(acedSetVar(L"WIPEOUTFRAME", &unplotted), RTNORM);
    ASSERT_EQ(acedGetVar(L"WIPEOUTFRAME", &rb), RTNORM);
    EXPECT_EQ(rb.resval.rint, 2);
    // Mode 2 still counts as shown; of the two modes set here only 0 hides the frames.
    EXPECT_TRUE(platform::db::WipeoutFramesShown(*database()));
    const resbuf hidden = Short(0);
    ASSERT_EQ(acedSetVar(L"WIPEOUTFRAME", &hidden), RTNORM);
    EXPECT_FALSE(platform::db::WipeoutFramesShown(*database()));
    acDocManager->unlockDocument(document);
    AcDbObjectPointer<AcDbDictionary> named(database()->namedObjectsDictionaryId(), AcDb::kForRead);
    AcDbObjectId settings;
    // By now the settings must exist under this key in the named objects dictionary.
    EXPECT_EQ(named->getAt(L"ACAD_WIPEOUT_VARS", settings), Acad::eOk);
    AcDbObjectPointer<AcDbWipeoutVariables> variables(settings, AcDb::kForRead);
    // Checked before the pointer is used, as a failed open leaves no object behind it.
    ASSERT_EQ(variables.openStatus(), Acad::eOk);
    // The last value set, read from the stored object itself.
    EXPECT_EQ(variables->frameMode(), 0);
}

// The resbuf is copied along with the case. A text value still points at its literal, which lives
// as long as the program.
struct RefusalCase {
    const ACHAR* name;
    resbuf value;
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << '"' << platform::WideToUtf8(c.name) << "\" = ";
    if (c.value.restype == RTSTR)
        *out << '"' << platform::WideToUtf8(c.value.resval.rstring) << '"';
    else
        *out << c.value.resval.rint;
}

class RefusedValues : public EdSessionTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedValues, AreRefused) {
    EXPECT_EQ(acedSetVar(GetParam().name, &GetParam().value), RTERROR);
}

// Shorts just past a range, such as 9 for LUPREC or 2 for ORTHOMODE, stand beside values of the
// wrong type, a layer that does not exist and an unknown variable. VIEWCTR is here because it
// cannot be set.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedValues,
    ::testing::Values(RefusalCase{L"LUPREC", Short(9)}, RefusalCase{L"LUPREC", Short(-1)},
                      RefusalCase{L"TILEMODE", Short(2)}, RefusalCase{L"CMDECHO", Short(5)},
                      RefusalCase{L"SDI", Short(2)}, RefusalCase{L"OSMODE", Short(-1)},
                      RefusalCase{L"ORTHOMODE", Short(2)}, RefusalCase{L"WIPEOUTFRAME", Short(3)},
                      RefusalCase{L"SDI", Real(1.0)}, RefusalCase{L"CLAYER", Text(L"NoSuchLayer")},
                      RefusalCase{L"CLAYER", Short(0)}, RefusalCase{L"VIEWCTR", Short(0)},
                      RefusalCase{L"NOSUCHVAR", Short(0)}));

// One drawing at a time: a second is refused, and the mode cannot start while two are open.
TEST_F(SystemVariables, SdiKeepsTheSessionToOneDrawing) {
    const resbuf on = Short(1);
    const resbuf off = Short(0);
    // Accepted because only the fixture's document is open.
    ASSERT_EQ(acedSetVar(L"SDI", &on), RTNORM);
    EXPECT_EQ(acDocManager->addDocument(std::make_unique<AcDbDatabase>(), L"B.dxf"), nullptr);
    EXPECT_EQ(acDocManager->appContextOpenDocument(L"B.dxf"), Acad::eNotApplicable);
    EXPECT_EQ(acDocManager->documentCount(), 1);
    // Neither refused attempt may change the count or the current document.
    EXPECT_EQ(acDocManager->curDocument(), document);

    ASSERT_EQ(acedSetVar(L"SDI", &off), RTNORM);
    // The same call succeeds once the mode is off, so the refusal above was due to SDI and not to
    // the arguments.
    ASSERT_NE(acDocManager->addDocument(std::make_unique<AcDbDatabase>(), L"B.dxf"), nullptr);
    EXPECT_EQ(acedSetVar(L"SDI", &on), RTERROR);
    resbuf rb{};
    ASSERT_EQ(acedGetVar(L"SDI", &rb), RTNORM);
    // The refused set leaves the old value in place.
    EXPECT_EQ(rb.resval.rint, 0);
}

TEST_F(SystemVariables, ViewCentreIsAReadOnlyPointOfTheSession) {
    // Written straight into the session because acedSetVar refuses VIEWCTR.
    platform::ed::sessionVariables().view.center = AcGePoint3d(10, 20, 0);
    resbuf rb{};
    ASSERT_EQ(acedGetVar(L"VIEWCTR", &rb), RTNORM);
    EXPECT_EQ(rb.restype, RT3DPOINT);
    EXPECT_EQ(rb.resval.rpoint[0], 10.0);
    EXPECT_EQ(rb.resval.rpoint[1], 20.0);
    // Put back to the origin so that the centre does not carry over into other tests.
    platform::ed::sessionVariables().view.center = AcGePoint3d();
}

TEST_F(SystemVariables, CurrentLayerIsSetAndReadByName) {
    ASSERT_EQ(acDocManager->lockDocument(document), Acad::eOk);
    AcDbLayerTable* table = nullptr;
    ASSERT_EQ(database()->getLayerTable(table, AcDb::kForWrite), Acad::eOk);
    auto* layer = new AcDbLayerTableRecord;
    layer->setName(L"Трубы");
    // The table owns the record from here on, so the record is closed rather than deleted.
    ASSERT_EQ(table->add(layer), Acad::eOk);
    layer->close();
    // Closed before CLAYER is set, so that finding the layer by name does not meet a table still
    // open for write.
    table->close();

    const resbuf name = Text(L"Трубы");
    ASSERT_EQ(acedSetVar(L"CLAYER", &name), RTNORM);
    resbuf rb{};
    ASSERT_EQ(acedGetVar(L"CLAYER", &rb), RTNORM);
    EXPECT_EQ(rb.restype, RTSTR);
    // A name outside ASCII must come back unchanged.
    EXPECT_STREQ(rb.resval.rstring, L"Трубы");
    // A string that was read belongs to the caller and is released here, unlike the borrowed one
    // in name.
    acutDelString(rb.resval.rstring);
    acDocManager->unlockDocument(document);
}

TEST_F(SystemVariables, DrawingSettingsNeedAWorkingDatabase) {
    // Without a document there is no working database, so PDMODE has nowhere to be read from,
    // while CMDECHO does not depend on one.
    acDocManager->closeAll();
    resbuf rb{};
    EXPECT_EQ(acedGetVar(L"PDMODE", &rb), RTERROR);
    EXPECT_EQ(acedGetVar(L"CMDECHO", &rb), RTNORM);
    // A null name or a null result is answered with an error.
    EXPECT_EQ(acedGetVar(nullptr, &rb), RTERROR);
    EXPECT_EQ(acedGetVar(L"CMDECHO", nullptr), RTERROR);
}

}  // namespace
