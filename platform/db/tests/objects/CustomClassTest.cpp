/*
 * Saves drawings that hold an application-defined object as DXF, reads them into a second database
 * and checks what came through. KestTestNode files its fields only through its binary filer
 * methods, and in the saved text they appear as hex digits that BinaryChunk locates. The fixture
 * registers the class before a test body and removes it afterwards, and the tests find the object
 * again by its handle. One test takes the class away for a read and a save. The parameterised one
 * edits the hex digits between save and read, and expects one warning and the digits written back
 * unchanged.
 */
#include <functional>
#include <string>
#include <utility>

#include "platform/db/filing/EnumValues.h"
#include "platform/db/tests/SampleDrawing.h"

// An application's class that has only a binary filer, as several of the product's have.
class KestTestNode : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(KestTestNode);

    std::wstring label;
    double depth = 0.0;
    AcDbHardPointerId layer;
    AcDb::LineWeight weight = AcDb::kLnWtByLayer;

    // Nothing in the stream names the fields, so the order and widths here must match dwgInFields
    // exactly. The weight must stay last and four bytes wide, because kDamages finds it as the
    // last eight hex digits.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
        // The base part goes first, so the extended data lies in front of the node's own fields in
        // the chunk.
        AcDbObject::dwgOutFields(filer);
        filer->writeString(label.c_str());
        filer->writeDouble(depth);
        filer->writeHardPointerId(layer);
        filer->writeInt32(weight);
        return filer->filerStatus();
    }
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
        AcDbObject::dwgInFields(filer);
        AcString text;
        filer->readString(text);
        label = text.str();
        filer->readDouble(&depth);
        filer->readHardPointerId(&layer);
        // The value is read with the width it was written in, an Int32. One that is no line
        // weight, such as 1000, makes the read of the object fail, which the damaged data test
        // relies on.
        platform::db::ReadEnum<Adesk::Int32>(filer, weight);
        // The results of the single reads are not looked at, so a failure among them reaches the
        // caller through the filer's status.
        return filer->filerStatus();
    }
};

// The DXF name and the application name given here are the texts the tests search for in the saved
// files.
ACRX_DXF_DEFINE_MEMBERS(KestTestNode, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        KESTTESTNODE, KestTests)

namespace {

class CustomClasses : public dbtest::DrawingTest {
protected:
    CustomClasses() { KestTestNode::rxInit(); }
    ~CustomClasses() override { deleteAcRxClass(KestTestNode::desc()); }

    AcDbObjectId addNode(KestTestNode* node) { return addNamed(L"NODE", node); }
};

TEST_F(CustomClasses, AClassWithOnlyABinaryFilerKeepsItsDataThroughADxfFile) {
    ASSERT_NE(KestTestNode::desc(), nullptr);
    EXPECT_EQ(acrxFindClassByDxfName(L"KESTTESTNODE"), KestTestNode::desc());
    auto* node = new KestTestNode;
    node->label = L"Узел ^ 7";
    // 2.75 has an exact binary form, so the test can compare it with plain equality after the
    // round trip.
    node->depth = 2.75;
    node->layer = db->clayer();
    const AcDbObjectId id = addNode(node);
    dbtest::TempFolder folder;
    const std::wstring file = dbtest::Wide(folder / "custom.dxf");
    ASSERT_EQ(db->saveAs(file.c_str()), Acad::eOk);
    const std::string text = kest::testing::ReadBytes(folder / "custom.dxf");
    // The class record carries the DXF name, the C++ class name under group 2 and the application
    // name under group 3. Matching them as one run of text also fixes their order.
    EXPECT_NE(text.find("KESTTESTNODE\r\n  2\r\nKestTestNode\r\n  3\r\nKestTests"),
              std::string::npos);

    // The false leaves out the default drawing, as a database about to be filled by readDwgFile
    // needs.
    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(file.c_str()), Acad::eOk)
        << platform::WideToUtf8(back.lastFileError());
    AcDbObjectId backId;
    // Object ids belong to one database, while the handle is kept in the file, so the handle is
    // what leads to the same object in the second database.
    ASSERT_EQ(back.getAcDbObjectId(backId, false, id.handle()), Acad::eOk);
    AcDbObjectPointer<KestTestNode> read(backId);
    ASSERT_EQ(read.openStatus(), Acad::eOk);
    EXPECT_EQ(read->label, L"Узел ^ 7");
    EXPECT_EQ(read->depth, 2.75);
    // The two layer ids cannot be equal, as they belong to different databases. Equal handles
    // together with the right database show that the pointer was resolved in the drawing just
    // read.
    EXPECT_EQ(read->layer.handle(), db->clayer().handle());
    EXPECT_EQ(read->layer.database(), &back);
    EXPECT_EQ(read->ownerId(), back.namedObjectsDictionaryId());
}

TEST_F(CustomClasses, ItsExtendedDataComesBackOnceFromEachSave) {
    dbtest::Register(*db, L"KEST_NODE_APP");
    auto* node = new KestTestNode;
    resbuf* data =
        acutBuildList(AcDb::kDxfRegAppName, L"KEST_NODE_APP", AcDb::kDxfXdInteger16, 7, 0);
    ASSERT_EQ(node->setXData(data), Acad::eOk);
    // The database object keeps its own copy of the list, so the caller still has to free this
    // one.
    acutRelRb(data);
    const AcDbObjectId id = addNode(node);
    dbtest::TempFolder folder;
    std::filesystem::path file = folder / "0.dxf";
    ASSERT_EQ(db->saveAs(dbtest::Wide(file).c_str()), Acad::eOk);
    // The first pass reads 0.dxf and writes 1.dxf, the second reads 1.dxf and writes 2.dxf. A copy
    // of the extended data gained in the first save or the first resave would raise the count of
    // application names to 2.
    for (const char* next : {"1.dxf", "2.dxf"}) {
        AcDbDatabase back(false);
        ASSERT_EQ(back.readDwgFile(dbtest::Wide(file).c_str()), Acad::eOk);
        AcDbObjectId backId;
        ASSERT_EQ(back.getAcDbObjectId(backId, false, id.handle()), Acad::eOk);
        AcDbObjectPointer<KestTestNode> read(backId);
        ASSERT_EQ(read.openStatus(), Acad::eOk);
        // The null name asks for the data of all applications. The list returned belongs to the
        // caller, and the holder frees it.
        const ResBufChain held(read->xData(nullptr));
        ASSERT_NE(held, nullptr);
        int names = 0;
        for (const resbuf* item = held.get(); item != nullptr; item = item->rbnext)
            names += item->restype == AcDb::kDxfRegAppName ? 1 : 0;
        EXPECT_EQ(names, 1) << next;
        read.close();
        file = folder / next;
        ASSERT_EQ(back.saveAs(dbtest::Wide(file).c_str()), Acad::eOk);
    }
}

TEST_F(CustomClasses, WithoutItsClassTheObjectIsKeptAsItCame) {
    auto* node = new KestTestNode;
    node->label = L"kept";
    const AcDbObjectId id = addNode(node);
    dbtest::TempFolder folder;
    ASSERT_EQ(db->saveAs(dbtest::Wide(folder / "a.dxf").c_str()), Acad::eOk);
    // The class has to go after the save, which needs it to file the node, and before the read,
    // which is meant to meet an unknown class.
    deleteAcRxClass(KestTestNode::desc());
    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(dbtest::Wide(folder / "a.dxf").c_str()), Acad::eOk);
    ASSERT_EQ(back.saveAs(dbtest::Wide(folder / "b.dxf").c_str()), Acad::eOk);
    // Beginning the pattern with group 1 ties it to the class record, since an object's own type
    // name stands under group 0.
    EXPECT_NE(kest::testing::ReadBytes(folder / "b.dxf")
                  .find("  1\r\nKESTTESTNODE\r\n  2\r\nKestTestNode"),
              std::string::npos);
    // The class is registered again so that the next read can build a real node, and so that the
    // fixture's destructor has a class to remove.
    KestTestNode::rxInit();
    AcDbDatabase again(false);
    ASSERT_EQ(again.readDwgFile(dbtest::Wide(folder / "b.dxf").c_str()), Acad::eOk);
    AcDbObjectId againId;
    ASSERT_EQ(again.getAcDbObjectId(againId, false, id.handle()), Acad::eOk);
    AcDbObjectPointer<KestTestNode> read(againId);
    ASSERT_EQ(read.openStatus(), Acad::eOk);
    EXPECT_EQ(read->label, L"kept");
}

// The hex digits of the object's binary chunk in a saved file, as offset and length.
std::pair<size_t, size_t> BinaryChunk(const std::string& text) {
    // If the marker is missing, the inner search gives npos, and a search that starts at npos
    // finds nothing, so one check covers both misses.
    const size_t chunk = text.find("310\r\n", text.find("KestBinaryData"));
    if (chunk == std::string::npos) return {std::string::npos, 0};
    // The 5 is the length of "310\r\n", which puts the offset on the first hex digit.
    const size_t first = chunk + 5;
    return {first, text.find("\r\n", first) - first};
}

// A change of the hex digits of a node's chunk, as a file might bring it.
struct Damage {
    const char* what;
    std::function<void(std::string& digits)> apply;
};

// The weight is the last four bytes of the chunk, little-endian; the extended data's 1070
// group is the only one of its code.
const Damage kDamages[] = {
    {"a weight no line weight has",
     [](std::string& digits) {
         // 25, the value of kLnWt025, is 0x19 and so is filed as 19 00 00 00. The replacement E8
         // 03 00 00 is 0x3E8, or 1000. Both take eight digits, so nothing else in the chunk moves.
         ASSERT_EQ(digits.substr(digits.size() - 8), "19000000");
         digits.replace(digits.size() - 8, 8, "E8030000");
     }},
    {"an extended data group's code changed by one byte",
     [](std::string& digits) {
         // 1070 is 0x42E, filed as 2E 04 00 00. Clearing the second byte leaves 0x2E, or 46, which
         // lies outside the extended data codes that start at 1000.
         const size_t code = digits.find("2E040000");
         ASSERT_NE(code, std::string::npos);
         digits.replace(code + 2, 2, "00");
     }},
    {"the chunk cut in the extended data",
     [](std::string& digits) { digits.resize(digits.find("2E040000") + 8); }},
};

class DamagedBinaryData : public CustomClasses, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedBinaryData, IsNotedAndTheObjectKeptAsRead) {
    dbtest::Register(*db, L"KEST_NODE_APP");
    const Damage& damage = GetParam();
    auto* node = new KestTestNode;
    node->label = L"weighed";
    node->weight = AcDb::kLnWt025;
    resbuf* data = acutBuildList(AcDb::kDxfRegAppName, L"KEST_NODE_APP", AcDb::kDxfXdAsciiString,
                                 L"note", AcDb::kDxfXdInteger16, 7, 0);
    ASSERT_EQ(node->setXData(data), Acad::eOk);
    acutRelRb(data);
    const AcDbObjectId id = addNode(node);
    dbtest::TempFolder folder;
    ASSERT_EQ(db->saveAs(dbtest::Wide(folder / "a.dxf").c_str()), Acad::eOk);
    std::string text = kest::testing::ReadBytes(folder / "a.dxf");
    const auto [first, length] = BinaryChunk(text);
    ASSERT_NE(first, std::string::npos);
    std::string digits = text.substr(first, length);
    damage.apply(digits);
    // A failed ASSERT inside the lambda returns from the lambda alone, so the test has to ask for
    // the failure itself.
    if (HasFatalFailure()) return;
    text.replace(first, length, digits);
    kest::testing::WriteBytes(folder / "b.dxf", text);

    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(dbtest::Wide(folder / "b.dxf").c_str()), Acad::eOk);
    ASSERT_EQ(back.readWarnings().size(), 1u);
    EXPECT_NE(back.readWarnings().front().find(L"KestTestNode"), std::wstring::npos)
        << back.readWarnings().front();
    AcDbObjectId backId;
    ASSERT_EQ(back.getAcDbObjectId(backId, false, id.handle()), Acad::eOk);
    // Opened through the base class, because the object kept for the damaged data is not a
    // KestTestNode even though that class is registered.
    AcDbObjectPointer<AcDbObject> read(backId);
    ASSERT_EQ(read.openStatus(), Acad::eOk);
    EXPECT_EQ(KestTestNode::cast(read.object()), nullptr);
    read.close();

    ASSERT_EQ(back.saveAs(dbtest::Wide(folder / "c.dxf").c_str()), Acad::eOk);
    const std::string saved = kest::testing::ReadBytes(folder / "c.dxf");
    const auto [savedFirst, savedLength] = BinaryChunk(saved);
    ASSERT_NE(savedFirst, std::string::npos);
    // The comparison is with the edited digits, not the first ones: what could not be understood
    // must be written back digit for digit.
    EXPECT_EQ(saved.substr(savedFirst, savedLength), digits);
    // A reader independent of this library must also be able to load the file and save it again.
    const dbtest::ProgramResult ezdxf = dbtest::RunScript(
        "ezdxf_resave.py", {(folder / "c.dxf").string(), (folder / "d.dxf").string()});
    EXPECT_EQ(ezdxf.exitCode, 0) << ezdxf.output;
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedBinaryData, ::testing::ValuesIn(kDamages));

}  // namespace
