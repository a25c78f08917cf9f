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

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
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
        platform::db::ReadEnum<Adesk::Int32>(filer, weight);
        return filer->filerStatus();
    }
};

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
    node->depth = 2.75;
    node->layer = db->clayer();
    const AcDbObjectId id = addNode(node);
    dbtest::TempFolder folder;
    const std::wstring file = dbtest::Wide(folder / "custom.dxf");
    ASSERT_EQ(db->saveAs(file.c_str()), Acad::eOk);
    const std::string text = kest::testing::ReadBytes(folder / "custom.dxf");
    EXPECT_NE(text.find("KESTTESTNODE\r\n  2\r\nKestTestNode\r\n  3\r\nKestTests"),
              std::string::npos);

    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(file.c_str()), Acad::eOk)
        << platform::WideToUtf8(back.lastFileError());
    AcDbObjectId backId;
    ASSERT_EQ(back.getAcDbObjectId(backId, false, id.handle()), Acad::eOk);
    AcDbObjectPointer<KestTestNode> read(backId);
    ASSERT_EQ(read.openStatus(), Acad::eOk);
    EXPECT_EQ(read->label, L"Узел ^ 7");
    EXPECT_EQ(read->depth, 2.75);
    EXPECT_EQ(read->layer.handle(), db->clayer().handle());
    EXPECT_EQ(read->layer.database(), &back);
    EXPECT_EQ(read->ownerId(), back.namedObjectsDictionaryId());
}

TEST_F(CustomClasses, WithoutItsClassTheObjectIsKeptAsItCame) {
    auto* node = new KestTestNode;
    node->label = L"kept";
    const AcDbObjectId id = addNode(node);
    dbtest::TempFolder folder;
    ASSERT_EQ(db->saveAs(dbtest::Wide(folder / "a.dxf").c_str()), Acad::eOk);
    deleteAcRxClass(KestTestNode::desc());
    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(dbtest::Wide(folder / "a.dxf").c_str()), Acad::eOk);
    ASSERT_EQ(back.saveAs(dbtest::Wide(folder / "b.dxf").c_str()), Acad::eOk);
    EXPECT_NE(kest::testing::ReadBytes(folder / "b.dxf")
                  .find("  1\r\nKESTTESTNODE\r\n  2\r\nKestTestNode"),
              std::string::npos);
    KestTestNode::rxInit();
    AcDbDatabase again(false);
    ASSERT_EQ(again.readDwgFile(dbtest::Wide(folder / "b.dxf").c_str()), Acad::eOk);
    AcDbObjectId againId;
    ASSERT_EQ(again.getAcDbObjectId(againId, false, id.handle()), Acad::eOk);
    AcDbObjectPointer<KestTestNode> read(againId);
    ASSERT_EQ(read.openStatus(), Acad::eOk);
    EXPECT_EQ(read->label, L"kept");
}

TEST_F(CustomClasses, AValueItsClassDoesNotTakeInItsBinaryDataIsNotedAndKeepsTheDefault) {
    auto* node = new KestTestNode;
    node->label = L"weighed";
    node->weight = AcDb::kLnWt025;
    const AcDbObjectId id = addNode(node);
    dbtest::TempFolder folder;
    ASSERT_EQ(db->saveAs(dbtest::Wide(folder / "a.dxf").c_str()), Acad::eOk);
    std::string text = kest::testing::ReadBytes(folder / "a.dxf");
    // The weight is the last four bytes of the chunk, little-endian.
    const size_t chunk = text.find("310\r\n", text.find("KestBinaryData"));
    ASSERT_NE(chunk, std::string::npos);
    const size_t end = text.find("\r\n", chunk + 5);
    ASSERT_EQ(text.substr(end - 8, 8), "19000000");
    text.replace(end - 8, 8, "E8030000");
    kest::testing::WriteBytes(folder / "b.dxf", text);

    AcDbDatabase back(false);
    ASSERT_EQ(back.readDwgFile(dbtest::Wide(folder / "b.dxf").c_str()), Acad::eOk);
    ASSERT_EQ(back.readWarnings().size(), 1u);
    EXPECT_NE(back.readWarnings().front().find(L"KestTestNode"), std::wstring::npos)
        << back.readWarnings().front();
    AcDbObjectId backId;
    ASSERT_EQ(back.getAcDbObjectId(backId, false, id.handle()), Acad::eOk);
    AcDbObjectPointer<KestTestNode> read(backId);
    ASSERT_EQ(read.openStatus(), Acad::eOk);
    EXPECT_EQ(read->label, L"weighed");
    EXPECT_EQ(read->weight, AcDb::kLnWtByLayer);
}

}  // namespace
