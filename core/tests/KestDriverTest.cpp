/*
 * Checks how CKestDriver stores an object in drawing entities and reads it back. Most tests take
 * one path: drawn() gives an object with the chosen parts, already set on the driver, Update()
 * writes those parts, and a second TestPoint built on the same object id is passed to SetObject()
 * before Load(). Reading into a separate object keeps values left in the first one from passing as
 * loaded ones. The driver works on the object set last, so the order of these calls matters. The
 * failure tests also look at what a refused operation leaves behind in the drawing and in the
 * object.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "core/tests/DriverFixture.h"
#include "platform/db/entities/Line.h"
#include "plinth/blocks/BlockAttributes.h"

namespace {

using namespace coretest;

class Driver : public DriverFixture {};

static_assert(!std::is_copy_constructible_v<CKestDriver> && !std::is_copy_assignable_v<CKestDriver>,
              "a driver owns its label manager and is not copied");

TEST_F(Driver, UpdateWritesTheCodeMarkAndTheParameterTextAndLoadReadsThemBack) {
    TestDriver driver;
    auto object = drawn(driver, CKestObject::eXData);
    ASSERT_TRUE(driver.Update());
    EXPECT_EQ(object->GetAction(), CKestObject::eNone);
    // Item() yields -1 where nothing was stored, as HooksThatRefuseFailTheOperation relies on, so
    // 101 here means the mark really reached the entity.
    EXPECT_EQ(Item(object->getObjectId(), L"KEST_WL", 7500), 101);
    EXPECT_EQ(Item(object->getObjectId(), L"TEST_PNT", 6999), 2);
    EXPECT_FALSE(object->GetExt().isEmpty());

    TestPoint loaded(object->getObjectId());
    // Both fields get values that differ from the expected ones, so the checks after Load() cannot
    // pass on what the constructor left there.
    loaded.name = L"";
    loaded.number = 0;
    driver.SetObject(&loaded);
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(loaded.GetAction(), CKestObject::eNone);
    EXPECT_EQ(loaded.name, L"ТК-1");
    EXPECT_EQ(loaded.number, 7);
    EXPECT_EQ(loaded.ordinate, 12.5);
    EXPECT_EQ(loaded.position, AcGePoint2d(100, 50));
    EXPECT_FALSE(loaded.GetExt().isEmpty());
}

TEST_F(Driver, AnEmptyDeclaredPartFailsUpdateAndLoadAndTheActionComesBack) {
    for (const int part : {CKestObject::eXData, CKestObject::eAttr, CKestObject::eParam,
                           CKestObject::eGrafix, CKestObject::eLabel}) {
        SCOPED_TRACE(part);
        // The attribute case is drawn from KW because on ОПОРА an attribute store already fails
        // for want of a definition (see LoadingFailsWhenAnAttributeIsMissingAndStoringAddsIt).
        // With KW the empty part is left as the reason for the failure.
        TestDriver driver(nullptr, part == CKestObject::eAttr ? L"KW" : L"ОПОРА");
        auto object = drawn(driver, part);
        object->emptyPart = part;
        EXPECT_FALSE(driver.Update());
        EXPECT_EQ(object->GetAction(), CKestObject::eNone);
        // No result is claimed for loading an empty extended data part; for the other four parts
        // the load has to fail as the store does.
        if (part != CKestObject::eXData) {
            EXPECT_FALSE(driver.Load());
        }
        EXPECT_EQ(object->GetAction(), CKestObject::eNone);
        // Nothing is left open.
        AcDbObjectPointer<AcDbEntity> entity(object->getObjectId(), AcDb::kForWrite);
        // An entity that is still open elsewhere refuses to be opened for write, so eOk shows that
        // the failed calls closed what they had opened.
        EXPECT_EQ(entity.openStatus(), Acad::eOk);
    }
}

TEST_F(Driver, BlockPartsNeedABlockReferenceOtherPartsTakeAnyEntity) {
    TestDriver driver;
    TestPoint onLine(add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0))));
    // The same line serves both halves of the test: graphics are stored on it and loaded, and then
    // attributes are refused, so the declared part alone decides the result.
    onLine.parts = CKestObject::eGrafix;
    driver.SetObject(&onLine);
    EXPECT_TRUE(driver.Update());
    EXPECT_TRUE(driver.Load());
    onLine.parts = CKestObject::eAttr;
    EXPECT_FALSE(driver.Update());
    EXPECT_FALSE(driver.Load());
    // The graphics fail as well while attributes are declared. It is not the missing eGrafix that
    // stops them, since an object declaring just labels passes UpdateGrafix() in
    // AKindWithLabelsButNoManagerFailsAndTheGraphicsTakeTheDefaultOptions; here the entity is a
    // line and the declared part needs a block reference.
    EXPECT_FALSE(driver.UpdateGrafix());
    // This object was given no id, so there is no entity to open, and even extended data, which
    // needs no block, fails.
    TestPoint unbound;
    unbound.parts = CKestObject::eXData;
    driver.SetObject(&unbound);
    EXPECT_FALSE(driver.Update());
    EXPECT_FALSE(driver.Load());
}

TEST_F(Driver, AttributesAreAddedWithTheirPlacementAndTheUseDefinitionOneKeepsItsText) {
    TestDriver driver(nullptr, L"KW");
    auto object = drawn(driver, CKestObject::eAttr);
    object->number = 42;
    object->numberPlacement =
        AttProperties(CTextOptItem(), AttProperties::kLockPosition | AttProperties::kUpdate |
                                          AttProperties::kMText);
    object->numberPlacement.SetLocation(AcGePoint2d(3, 4));
    ASSERT_TRUE(driver.Update());

    AcDbObjectPointer<AcDbBlockReference> reference(object->getObjectId(), AcDb::kForRead);
    AcDbObjectPointer<AcDbAttribute> number;
    ASSERT_TRUE(
        cmnAcadDB::GetBlockRefAttribute(number, reference.object(), L"НОМЕР", AcDb::kForRead));
    EXPECT_EQ(std::wstring(number->textStringConst()), L"42");
    // kVisible was not among the flags of the placement, and leaving it out makes the attribute
    // invisible.
    EXPECT_TRUE(number->isInvisible());
    EXPECT_TRUE(number->lockPositionInBlock());
    EXPECT_TRUE(number->isMTextAttribute());
    EXPECT_EQ(number->position(), AcGePoint3d(3, 4, 0));
    number.close();
    AcDbObjectPointer<AcDbAttribute> type;
    ASSERT_TRUE(cmnAcadDB::GetBlockRefAttribute(type, reference.object(), L"ТИП", AcDb::kForRead));
    EXPECT_EQ(std::wstring(type->textStringConst()), L"КТ");  // the definition's text
    type.close();
    // The test's own opens are released before the driver turns to the same block again.
    reference.close();

    TestPoint loaded(object->getObjectId());
    loaded.parts = CKestObject::eAttr;
    driver.SetObject(&loaded);
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(loaded.number, 42);
    // The seen member keeps, by part, the map that the object was given. It shows what the driver
    // read beyond the values that end up in fields, here the placement of the attribute.
    const CoreParam& read = loaded.seen[CKestObject::eAttr].at(L"НОМЕР");
    ASSERT_TRUE(read.HasAttParam());
    // kUpdate went in with the other two flags but does not come back: it concerns the store and
    // is not a property of the attribute that a load could recover.
    EXPECT_EQ(const_cast<CoreParam&>(read).GetAttParam().GetFlags(),
              AttProperties::kLockPosition | AttProperties::kMText);
    EXPECT_EQ(const_cast<CoreParam&>(read).GetAttParam().GetLocation(), AcGePoint2d(3, 4));
}

// A placement updated without a location (a profile frame's titles) keeps the attribute where
// it stands rather than moving it to the origin.
TEST_F(Driver, AnAttributeUpdatedWithoutALocationStaysWhereItStands) {
    TestDriver driver(nullptr, L"KW");
    auto object = drawn(driver, CKestObject::eAttr);
    object->numberPlacement =
        AttProperties(CTextOptItem(), AttProperties::kLockPosition | AttProperties::kUpdate);
    object->numberPlacement.SetLocation(AcGePoint2d(3, 4));
    ASSERT_TRUE(driver.Update());
    object->number = 7;
    // This placement replaces the one that held (3, 4); it carries kVisible and no location.
    // Visibility must therefore follow the new flags, while the point can come just from the
    // attribute as it stands. Falling back to an unset location would move it to (0, 0).
    object->numberPlacement =
        AttProperties(CTextOptItem(), AttProperties::kVisible | AttProperties::kLockPosition |
                                          AttProperties::kUpdate);
    ASSERT_TRUE(driver.Update());

    AcDbObjectPointer<AcDbBlockReference> reference(object->getObjectId(), AcDb::kForRead);
    AcDbObjectPointer<AcDbAttribute> number;
    ASSERT_TRUE(
        cmnAcadDB::GetBlockRefAttribute(number, reference.object(), L"НОМЕР", AcDb::kForRead));
    EXPECT_EQ(std::wstring(number->textStringConst()), L"7");
    EXPECT_FALSE(number->isInvisible());
    EXPECT_EQ(number->position(), AcGePoint3d(3, 4, 0));
}

TEST_F(Driver, LoadingFailsWhenAnAttributeIsMissingAndStoringAddsIt) {
    TestDriver driver(nullptr, L"ОПОРА");
    auto object = drawn(driver, CKestObject::eAttr);
    // The parts are combined as bit flags, so 0 names none of them and no part is emptied on
    // purpose. The failures below come from the attributes themselves.
    object->emptyPart = 0;
    TestPoint loaded(object->getObjectId());
    loaded.parts = CKestObject::eAttr;
    driver.SetObject(&loaded);
    // Nothing has been stored yet, so the block has no attribute to match what the object asks
    // for, and the load reports that instead of leaving the field as it was.
    EXPECT_FALSE(driver.Load());
    // The use-definition attribute has no definition in this block: the store fails there,
    // after the number attribute was added.
    driver.SetObject(object.get());
    EXPECT_FALSE(driver.Update());
    // A failed Update() is not rolled back. The number attribute added before the failing step
    // stays in the block with its text, so a caller cannot take false to mean that the drawing is
    // unchanged.
    AcDbObjectPointer<AcDbBlockReference> reference(object->getObjectId(), AcDb::kForRead);
    AcDbObjectPointer<AcDbAttribute> number;
    ASSERT_TRUE(
        cmnAcadDB::GetBlockRefAttribute(number, reference.object(), L"НОМЕР", AcDb::kForRead));
    EXPECT_EQ(std::wstring(number->textStringConst()), L"7");
    number.close();
}

TEST_F(Driver, DynamicPropertiesAreWrittenAtUnitScaleAndReadBackAlone) {
    TestDriver driver;
    auto object = drawn(driver, CKestObject::eParam);
    object->height = 14.5;
    object->number = 3;
    object->format = L"А3";
    object->pointProperty = true;  // points are skipped
    ASSERT_TRUE(driver.Update());
    // The store puts this entry into the map that the object sees. The value 1 goes with the scale
    // factors of 1 checked next, and the map of a later load must not contain it.
    EXPECT_EQ(object->seen[CKestObject::eParam].at(L"scale-was-changed").GetInt(), 1);
    {
        AcDbObjectPointer<AcDbBlockReference> reference(object->getObjectId(), AcDb::kForRead);
        EXPECT_EQ(reference->scaleFactors().sx, 1.0);
        EXPECT_EQ(reference->scaleFactors().sy, 1.0);
    }
    TestPoint loaded(object->getObjectId());
    loaded.parts = CKestObject::eParam;
    driver.SetObject(&loaded);
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(loaded.height, 14.5);
    EXPECT_EQ(loaded.number, 3);
    EXPECT_EQ(loaded.format, L"А3");
    const CoreMap& read = loaded.seen[CKestObject::eParam];
    EXPECT_EQ(read.count(L"scale-was-changed"), 0u);
    // The type is checked besides the value because a store fails on a mismatch: an integer would
    // not be accepted back by a real property.
    EXPECT_EQ(read.at(L"Длина").GetType(), CoreParam::eDbl);
    EXPECT_EQ(read.count(L"Точка"), 0u);
    EXPECT_EQ(read.count(L"Смещение"), 0u);
}

TEST_F(Driver, AMismatchedDynamicPropertyFailsAndTheEntityIsClosedOnce) {
    TestDriver driver;
    auto object = drawn(driver, CKestObject::eParam);
    // An integer into the real height property.
    struct WrongHeight : TestPoint {
        using TestPoint::TestPoint;
        void Data2Map(CoreMap& map, DataType part) const override {
            // Clearing first leaves the mismatched height as the sole entry, so the failure cannot
            // come from another property. It is the type that is wrong: 14.5 is accepted for the
            // height in the test above, while the integer 3 is not.
            map.clear();
            SetDataToCoreMap(map, L"ВЫСОТА_1", 3);
            (void)part;
        }
    } wrong;
    wrong.setObjectId(object->getObjectId());
    wrong.parts = CKestObject::eParam;
    driver.SetObject(&wrong);
    EXPECT_FALSE(driver.Update());
    // The second attempt meets the entity as the first failure left it. It must fail in the same
    // orderly way, and the write open below must then still succeed.
    EXPECT_FALSE(driver.Update());
    AcDbObjectPointer<AcDbEntity> entity(object->getObjectId(), AcDb::kForWrite);
    EXPECT_EQ(entity.openStatus(), Acad::eOk);

    // A block that is not dynamic fails the step after it was closed.
    TestDriver plain(nullptr, L"KW");
    entity.close();
    auto onPlain = drawn(plain, CKestObject::eParam);
    EXPECT_FALSE(plain.Update());
    EXPECT_FALSE(plain.Load());
    AcDbObjectPointer<AcDbEntity> again(onPlain->getObjectId(), AcDb::kForWrite);
    EXPECT_EQ(again.openStatus(), Acad::eOk);
}

TEST_F(Driver, EraseTakesTheAdditionalEntitiesFirstAndSkipsErasedOnes) {
    TestDriver driver;
    auto object = drawn(driver, CKestObject::eXData);
    const AcDbObjectId main = object->getObjectId();
    const AcDbObjectId first = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    const AcDbObjectId gone = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0)));
    {
        // The inner scope closes the line before Erase() runs, so the driver meets an erased id
        // and not an entity held open by the test.
        AcDbObjectPointer<AcDbEntity> entity(gone, AcDb::kForWrite);
        entity->erase();
    }
    object->appendAdditionId(first);
    object->appendAdditionId(gone);
    ASSERT_TRUE(driver.Erase());
    EXPECT_FALSE(Exists(main));
    EXPECT_FALSE(Exists(first));
    // The object outlives its entities. Its main id and its additional ids are emptied, so it does
    // not go on pointing at erased entities, and the id that was erased beforehand does not turn
    // the result into a failure.
    EXPECT_TRUE(object->getObjectId().isNull());
    EXPECT_TRUE(object->getObjectIdArray().isEmpty());
    EXPECT_EQ(object->GetAction(), CKestObject::eNone);
}

TEST_F(Driver, HooksThatRefuseFailTheOperation) {
    TestDriver driver;
    auto object = drawn(driver, CKestObject::eXData);
    driver.refusePrepare = true;
    EXPECT_FALSE(driver.Update());
    // The prepare hook is asked before anything is written: after its refusal the entity still has
    // no code mark.
    EXPECT_EQ(Item(object->getObjectId(), L"KEST_WL", 7500), -1);
    driver.refusePrepare = false;
    // The complete hook is asked after the write. Its refusal makes Update() return false although
    // the mark 101 is already stored.
    driver.refuseComplete = true;
    EXPECT_FALSE(driver.Update());
    EXPECT_EQ(Item(object->getObjectId(), L"KEST_WL", 7500), 101);  // written before
}

TEST_F(Driver, AKindWithLabelsButNoManagerFailsAndTheGraphicsTakeTheDefaultOptions) {
    TestDriver driver;
    auto object = drawn(driver, CKestObject::eLabel);
    EXPECT_FALSE(driver.Update());
    EXPECT_FALSE(driver.Load());
    // With no manager there is no label list to read, and that counts as success. Load() fails all
    // the same, because it has to deliver the label part that the object declares.
    EXPECT_TRUE(driver.LoadLabels());
    object->options.layer = L"Подписи_тест";
    ASSERT_TRUE(driver.UpdateGrafix());
    AcDbObjectPointer<AcDbEntity> entity(object->getObjectId(), AcDb::kForRead);
    EXPECT_EQ(std::wstring(entity->layer()), L"Подписи_тест");
}

TEST_F(Driver, TheTextOperationsAreThoseOfTheStoredFormat) {
    TestDriver driver;
    CoreMap map;
    SetDataToCoreMap(map, L"ins-type", 1);
    CString text;
    driver.MapToXMLStr(text, map);
    // The key becomes the element name. The first 1 is the type attribute and the second is the
    // stored value, and the element ends with a carriage return and line feed that are part of the
    // expected text.
    EXPECT_EQ(text, L"<ins-type type=\"1\">1</ins-type>\r\n");
}

}  // namespace
