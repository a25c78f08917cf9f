/*
 * Checks two stores of DXF groups: result buffer chains in an `AcDbXrecord`, and typed group lists
 * kept under a name on an entity. The chain tests set a list and read it back, once for its
 * content and once to see that a refused list leaves the earlier data alone. The last test
 * rewrites one entity's record several times and compares the copying reader with the one that
 * returns a pointer. Chains built or received here are released by the tests.
 */
#include <string>
#include <vector>

#include "platform/db/entities/Line.h"
#include "platform/db/tables/ExtensionRecord.h"
#include "platform/db/tests/SampleDrawing.h"

namespace {

class Xrecords : public dbtest::DrawingTest {};

TEST_F(Xrecords, TheChainComesBackAsItWasGiven) {
    const ads_point where{1, 2, 3};
    // The final 0 ends the argument list and is not a group. 100000 does not fit in 16 bits, and
    // the empty text must still come back as a group of its own.
    resbuf* given = acutBuildList(1, L"текст", 10, where, 40, 2.5, 70, 3, 90, 100000, 300, L"", 0);
    AcDbXrecord record;
    ASSERT_EQ(record.setFromRbChain(*given), Acad::eOk);
    resbuf* back = nullptr;
    ASSERT_EQ(record.rbChain(&back), Acad::eOk);
    const resbuf* a = given;
    const resbuf* b = back;
    for (; a != nullptr && b != nullptr; a = a->rbnext, b = b->rbnext)
        EXPECT_EQ(a->restype, b->restype);
    // The loop stops at the end of the shorter chain, so the two are equal only when both are
    // null, that is, when the chains have the same length.
    EXPECT_EQ(a, b);
    EXPECT_STREQ(back->resval.rstring, L"текст");
    EXPECT_EQ(back->rbnext->resval.rpoint[2], 3.0);
    acutRelRb(given);
    acutRelRb(back);
}

TEST_F(Xrecords, GroupsAnXrecordCannotHoldAreRefusedAndChangeNothing) {
    AcDbXrecord record;
    resbuf* kept = acutBuildList(1, L"kept", 0);
    ASSERT_EQ(record.setFromRbChain(*kept), Acad::eOk);
    // Released before the record is read back, so the record must hold its own copy of the text.
    acutRelRb(kept);
    for (int code : {AcDb::kDxfHandle, AcDb::kDxfDimVarHandle, AcDb::kDxfSubclass,
                     AcDb::kDxfXdAsciiString, AcDb::kDxfStart}) {
        // A valid group comes first, so the refusal is met in the middle of a chain. Had "ok" been
        // stored before the bad code was seen, the check for "kept" below would fail.
        resbuf* chain = acutBuildList(1, L"ok", 0);
        chain->rbnext = acutNewRb(code);
        EXPECT_EQ(record.setFromRbChain(*chain), Acad::eInvalidResBuf) << code;
        acutRelRb(chain);
    }
    resbuf* back = nullptr;
    record.rbChain(&back);
    ASSERT_NE(back, nullptr);
    EXPECT_STREQ(back->resval.rstring, L"kept");
    EXPECT_EQ(back->rbnext, nullptr);
    acutRelRb(back);
}

// The groups read in place are those the copying reader reads, for data written, replaced and
// taken away again; only a text's part after a null is the copy's to drop.
TEST_F(Xrecords, AnExtensionRecordReadInPlaceHoldsWhatItsCopyHolds) {
    using platform::db::GroupValue;
    const AcDbObjectId line = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    // Each list replaces the one before, with 2, 3, 1 and then 0 groups, so leftovers of a longer
    // list would show.
    const std::vector<std::vector<GroupValue>> writes = {
        {{40, 2.5}, {70, Adesk::Int16{3}}},
        {{1, std::wstring(L"имя")}, {300, std::wstring(L"")}, {40, 1.0}},
        {{300, std::wstring(L"1")}},
        {},
    };
    const auto check = [&](const char* when) {
        const AcDbObjectPointer<AcDbLine> entity(line, AcDb::kForRead);
        std::vector<GroupValue> copied;
        const bool read =
            platform::db::ReadExtensionRecord(*entity, L"KEST_TEST", copied) == Acad::eOk;
        const std::vector<GroupValue>* inPlace =
            platform::db::ExtensionRecordGroups(*entity, L"KEST_TEST");
        // Both readers must also agree that there is no record: null from one goes with a status
        // other than `eOk` from the other.
        ASSERT_EQ(inPlace != nullptr, read) << when;
        if (inPlace != nullptr) {
            EXPECT_EQ(*inPlace, copied) << when;
        }
    };
    check("before any record");
    for (std::size_t at = 0; at < writes.size(); ++at) {
        {
            // The inner block closes the entity before `check` opens it for reading.
            AcDbObjectPointer<AcDbLine> entity(line, AcDb::kForWrite);
            ASSERT_EQ(platform::db::WriteExtensionRecord(*entity, L"KEST_TEST", writes[at]),
                      Acad::eOk);
        }
        check(("after write " + std::to_string(at)).c_str());
    }
    const AcDbObjectPointer<AcDbLine> entity(line, AcDb::kForRead);
    EXPECT_EQ(platform::db::ExtensionRecordGroups(*entity, L"KEST_OTHER"), nullptr);
}

}  // namespace
