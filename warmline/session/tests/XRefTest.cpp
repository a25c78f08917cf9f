/*
 * Checks the session's list of external references against a host drawing that a script generates.
 * The script writes the drawings to a temporary folder and prints the references to expect, with
 * points already transformed. SetUp parses that output, reads the host and makes it the working
 * database, where LoadExternalRefs then looks. GetExternalRefs hands out the list that the last
 * load built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/db/entities/BlockReference.h"
#include "platform/db/testing/DbTestSupport.h"
#include "warmline/session/WLDraft.h"

namespace {

// Where the reference's first insertion puts four points of the referenced drawing, as the
// independent writer computes it.
struct Insertion {
    std::string file;
    // Images of the origin and of the three unit points, in that order. Together they fix an
    // affine transform: the first gives the shift, and the differences from it give the axes.
    std::vector<AcGePoint3d> images;
};

class ExternalRefs : public ::testing::Test {
protected:
    void SetUp() override {
        const dbtest::ProgramResult made =
            dbtest::RunScript("make_refs.py", {folder.Path().string()});
        ASSERT_EQ(made.exitCode, 0) << made.output << made.errors;
        std::istringstream lines(made.output);
        // A record is a file name and twelve numbers, three for each of four points. Reading stops
        // at white space, so a printed name must contain none.
        for (std::string file; lines >> file;) {
            Insertion insertion{file, {}};
            for (int i = 0; i < 4; ++i) {
                double x = 0, y = 0, z = 0;
                lines >> x >> y >> z;
                insertion.images.emplace_back(x, y, z);
            }
            insertions.push_back(insertion);
        }
        ASSERT_EQ(host->dxfIn(dbtest::Wide(folder / "host.dxf").c_str()), Acad::eOk)
            << host->lastFileError();
        acdbHostApplicationServices()->setWorkingDatabase(host.get());
    }
    // The destructor body runs before the members are destroyed, so the working database is
    // cleared while the host still exists.
    ~ExternalRefs() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

    dbtest::TempFolder folder;
    // Made without the default drawing contents, as a database that is to be filled by dxfIn has
    // to be.
    std::unique_ptr<AcDbDatabase> host = std::make_unique<AcDbDatabase>(false, true);
    std::vector<Insertion> insertions;
    // Built before SetUp makes the host current, so the references must be looked up when a load
    // is asked for, not at construction.
    wl::CWLDraft draft{L"c:\\work\\host.dwg"};
};

TEST_F(ExternalRefs, ResolvedReferencesInsertedInTheDrawingAreListedWithTheirFirstInsertion) {
    ASSERT_EQ(insertions.size(), 2U);
    ASSERT_TRUE(draft.LoadExternalRefs());
    EXPECT_TRUE(draft.HasExternalRefs());
    std::vector<wl::XRefInfo> refs;
    ASSERT_TRUE(draft.GetExternalRefs(refs));
    // Not the unloaded one, the one inserted nowhere, the missing one, nor the one nested in
    // a referenced drawing.
    ASSERT_EQ(refs.size(), 2U);
    // Expected by position: 6 and 1 for the first reference, 4 and 0 for the second. The session's
    // order must therefore match the order the script prints.
    const int units[] = {6, 4};
    const int measurements[] = {1, 0};
    const AcGePoint3d points[] = {AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(0, 1, 0),
                                  AcGePoint3d(0, 0, 1)};
    for (std::size_t r = 0; r < refs.size(); ++r) {
        SCOPED_TRACE(insertions[r].file);
        EXPECT_EQ(refs[r].fileName, CString(dbtest::Wide(insertions[r].file).c_str()));
        EXPECT_EQ(refs[r].insertionUnits, units[r]);
        EXPECT_EQ(refs[r].measurement, measurements[r]);
        for (int i = 0; i < 4; ++i) {
            // transformBy changes the point it is called on, so a copy is moved and the constant
            // points stay as they are.
            const AcGePoint3d image = AcGePoint3d(points[i]).transformBy(refs[r].transform);
            EXPECT_NEAR(image.distanceTo(insertions[r].images[i]), 0.0, 1e-9) << i;
        }
    }
}

TEST_F(ExternalRefs, EachLoadRebuildsTheList) {
    ASSERT_TRUE(draft.LoadExternalRefs());
    // A load that appended to the list would give four entries here instead of two.
    ASSERT_TRUE(draft.LoadExternalRefs());
    std::vector<wl::XRefInfo> refs;
    draft.GetExternalRefs(refs);
    EXPECT_EQ(refs.size(), 2U);

    // With the plate's insertions erased it is inserted nowhere any more.
    AcDbObjectPointer<AcDbBlockTableRecord> model(host->modelSpaceId(), AcDb::kForRead);
    for (const AcDbObjectId& id : model->entityIds()) {
        AcDbObjectPointer<AcDbBlockReference> insert(id, AcDb::kForWrite);
        // Entities that are not block references do not open as one and are passed over.
        if (insert.openStatus() != Acad::eOk) continue;
        AcDbObjectPointer<AcDbBlockTableRecord> block(insert->blockTableRecord(), AcDb::kForRead);
        const ACHAR* name = nullptr;
        block->getName(name);
        if (std::wstring(name) == L"Плита") {
            ASSERT_EQ(insert->erase(), Acad::eOk);
        }
    }
    // Closed first, so that the load below does not meet model space still held open here.
    model.close();
    ASSERT_TRUE(draft.LoadExternalRefs());
    ASSERT_TRUE(draft.GetExternalRefs(refs));
    ASSERT_EQ(refs.size(), 1U);
    // The units tell which reference is left: 4 belonged to the second entry of the full list.
    EXPECT_EQ(refs[0].insertionUnits, 4);
}

// The first load fills the list, so the check after the failed one shows that it was emptied and
// not merely never filled.
TEST_F(ExternalRefs, WithoutAWorkingDrawingTheListIsEmptiedAndTheLoadFails) {
    ASSERT_TRUE(draft.LoadExternalRefs());
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    EXPECT_FALSE(draft.LoadExternalRefs());
    EXPECT_FALSE(draft.HasExternalRefs());
}

TEST(ExternalRefsOfAPlainDrawing, AreNoneAndTheLoadSucceeds) {
    AcDbDatabase plain;
    acdbHostApplicationServices()->setWorkingDatabase(&plain);
    wl::CWLDraft draft(L"c:\\work\\plain.dwg");
    EXPECT_TRUE(draft.LoadExternalRefs());
    // Starts with one element, to show that the call empties the caller's vector even when it
    // returns false.
    std::vector<wl::XRefInfo> refs(1);
    EXPECT_FALSE(draft.GetExternalRefs(refs));
    EXPECT_TRUE(refs.empty());
    // The database is a local, so the global pointer is cleared before it goes. The checks above
    // are expectations, not assertions, so a failed one does not return before this line.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

}  // namespace
