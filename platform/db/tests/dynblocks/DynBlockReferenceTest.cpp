/*
 * Tests dynamic block references: setting a property value gives a reference an anonymous copy of
 * its definition that shows the value, while the definition stays as it was. The fixture builds
 * one drawing with a dynamic block, a plain one and references to them, and its helpers read back
 * either a property or the geometry a reference shows. Most tests set a value through Property and
 * then check both, so a value that is stored but not drawn is noticed. Others cover refused values
 * and definitions, attributes, saving, and copying to another drawing. The last two tests need no
 * drawing and check the conversion and copying of variants.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "platform/db/objects/IdMapping.h"
#include "platform/db/testing/DynBlockDrawing.h"
#include "platform/testing/TableRow.h"

namespace {

using dbtest::DynBlockDrawing;

class DynBlockReferences : public dbtest::DrawingTest {
protected:
    // The base class is constructed first, so db is already there when the drawing is built into
    // it.
    DynBlockReferences() : d(dbtest::BuildDynBlockDrawing(*db)) {}

    // Looks a property up by its exact name in a newly read list. Each call therefore sees the
    // current state of the reference, and a test that has set a value calls again rather than
    // trusting the object it set it on.
    static AcDbDynBlockReferenceProperty Property(AcDbObjectId reference, const wchar_t* name) {
        AcDbDynBlockReferencePropertyArray properties;
        AcDbDynBlockReference(reference).getBlockProperties(properties);
        for (int i = 0; i < properties.length(); ++i) {
            if (properties[i].propertyName().str() == name) return properties[i];
        }
        // The failure is recorded but does not stop the test, as a function that returns a value
        // cannot use ASSERT. The caller gets an empty property.
        ADD_FAILURE() << "no property";
        return {};
    }

    // The start and end y of the cross-bar's copy that a reference shows.
    static double BarHeight(AcDbObjectId reference) {
        // The bar is known by its start at x = -2, and its y is the height shown. With no such
        // line the result stays -1, which none of the heights tested here equals.
        double height = -1;
        dbtest::ForEachLiveEntity(dbtest::ShownBlock(reference), [&](const AcDbEntity& entity) {
            const auto* line = AcDbLine::cast(&entity);
            if (line != nullptr && line->startPoint().x == -2) height = line->startPoint().y;
        });
        return height;
    }

    // Counts what is left in a block after erased entities are skipped, so a rebuilt copy can be
    // compared with its definition.
    static int LiveEntities(AcDbObjectId block) {
        int count = 0;
        dbtest::ForEachLiveEntity(block, [&](const AcDbEntity&) { ++count; });
        return count;
    }

    // Holds the ids of the blocks, references and entities of the drawing, which is built anew for
    // each test.
    DynBlockDrawing d;
};

TEST_F(DynBlockReferences, AReferenceOfTheDefinitionIsDynamicAndListsItsDefaults) {
    const AcDbDynBlockReference reference(d.first);
    EXPECT_TRUE(reference.isDynamicBlock());
    EXPECT_EQ(reference.dynamicBlockTableRecord(), d.support);
    // Until a value is set, the reference shows the definition itself and needs no copy.
    EXPECT_TRUE(reference.anonymousBlockTableRecord().isNull());
    AcDbDynBlockReferencePropertyArray properties;
    reference.getBlockProperties(properties);
    const std::vector<platform::db::DynamicPropertyDefinition> defined =
        dbtest::SupportProperties(d);
    // The properties come in the order of the definition, so the loop can compare them by index.
    // The length is asserted first to keep the index within both lists.
    ASSERT_EQ(properties.length(), static_cast<int>(defined.size()));
    for (int i = 0; i < properties.length(); ++i) {
        EXPECT_EQ(properties[i].propertyName().str(), defined[i].name);
        EXPECT_TRUE(properties[i].value() == defined[i].defaultValue);
        EXPECT_EQ(properties[i].readOnly(), defined[i].readOnly);
        EXPECT_EQ(properties[i].blockId(), d.first);
    }
    AcDbEvalVariantArray allowed;
    ASSERT_EQ(Property(d.first, L"Формат").getAllowedValues(allowed), Acad::eOk);
    ASSERT_EQ(allowed.length(), 3);
    EXPECT_TRUE(allowed[1] == AcDbEvalVariant(L"А3"));
}

TEST_F(DynBlockReferences, PlainReferencesAndOtherEntitiesAreNotDynamic) {
    // None of these is an error: a reference to a plain block, an entity that is no reference and
    // a null id all just answer false. The static form asks the same of a block.
    EXPECT_FALSE(AcDbDynBlockReference(d.plainReference).isDynamicBlock());
    EXPECT_FALSE(AcDbDynBlockReference(d.post).isDynamicBlock());
    EXPECT_FALSE(AcDbDynBlockReference(AcDbObjectId()).isDynamicBlock());
    EXPECT_TRUE(AcDbDynBlockReference::isDynamicBlock(d.support));
    EXPECT_FALSE(AcDbDynBlockReference::isDynamicBlock(d.plain));
    AcDbDynBlockReferencePropertyArray properties;
    AcDbDynBlockReference(d.plainReference).getBlockProperties(properties);
    // A reference that is not dynamic gives an empty list.
    EXPECT_EQ(properties.length(), 0);
}

TEST_F(DynBlockReferences, ASetValueGivesTheReferenceAnAnonymousCopyThatShowsIt) {
    ASSERT_EQ(Property(d.first, L"ВЫСОТА_1").setValue(AcDbEvalVariant(15.0)), Acad::eOk);
    const AcDbDynBlockReference reference(d.first);
    const AcDbObjectId copy = reference.anonymousBlockTableRecord();
    ASSERT_FALSE(copy.isNull());
    // The reference now points at the copy, yet dynamicBlockTableRecord must still lead to the
    // definition, as the properties are listed from there.
    EXPECT_EQ(dbtest::ShownBlock(d.first), copy);
    EXPECT_EQ(reference.dynamicBlockTableRecord(), d.support);
    AcDbObjectPointer<AcDbBlockTableRecord> record(copy, AcDb::kForRead);
    EXPECT_TRUE(record->isAnonymous());
    EXPECT_TRUE(Property(d.first, L"ВЫСОТА_1").value() == AcDbEvalVariant(15.0));
    EXPECT_EQ(BarHeight(d.first), 15.0);
    // The definition and the other references are untouched.
    EXPECT_EQ(BarHeight(d.second), 10.0);
    EXPECT_EQ(dbtest::ShownBlock(d.second), d.support);
    EXPECT_TRUE(Property(d.second, L"ВЫСОТА_1").value() == AcDbEvalVariant(10.0));
}

TEST_F(DynBlockReferences, AnotherValueRebuildsTheSameCopy) {
    ASSERT_EQ(Property(d.first, L"ВЫСОТА_1").setValue(AcDbEvalVariant(15.0)), Acad::eOk);
    // The id is kept to show that later changes refill this block and do not leave a new anonymous
    // block behind for each value.
    const AcDbObjectId copy = dbtest::ShownBlock(d.first);
    ASSERT_EQ(Property(d.first, L"Смещение").setValue(AcDbEvalVariant(AcGePoint2d(3, 4))),
              Acad::eOk);
    ASSERT_EQ(Property(d.first, L"ВЫСОТА_1").setValue(AcDbEvalVariant(12.5)), Acad::eOk);
    EXPECT_EQ(dbtest::ShownBlock(d.first), copy);
    // Equal counts show that the old contents are gone when the copy is rebuilt. Otherwise three
    // changes would leave several sets of entities on top of each other.
    EXPECT_EQ(LiveEntities(copy), LiveEntities(d.support));
    // The value is a height and not a step: after 15 and then 12.5 the bar is at 12.5.
    EXPECT_EQ(BarHeight(d.first), 12.5);
    AcGePoint3d ring;
    dbtest::ForEachLiveEntity(copy, [&](const AcDbEntity& entity) {
        if (const auto* circle = AcDbCircle::cast(&entity)) ring = circle->center();
    });
    // The offset was set before the last height, so a rebuild must apply all the values of the
    // reference and not only the one just changed.
    EXPECT_EQ(ring, AcGePoint3d(3, 4, 0));
}

TEST_F(DynBlockReferences, AReferenceSharingACopyGetsOneOfItsOwn) {
    ASSERT_EQ(Property(d.first, L"ВЫСОТА_1").setValue(AcDbEvalVariant(15.0)), Acad::eOk);
    const AcDbObjectId copy = dbtest::ShownBlock(d.first);
    {
        // The second reference is made to show the copy of the first. The pointer closes at the
        // end of the block, before the property is set on the same reference.
        AcDbObjectPointer<AcDbBlockReference> second(d.second, AcDb::kForWrite);
        ASSERT_EQ(second->setBlockTableRecord(copy), Acad::eOk);
    }
    ASSERT_EQ(Property(d.second, L"ВЫСОТА_1").setValue(AcDbEvalVariant(20.0)), Acad::eOk);
    // Rebuilding the shared copy would change the first reference too, so the second gets a block
    // of its own and the first keeps both its copy and its height of 15.
    EXPECT_NE(dbtest::ShownBlock(d.second), copy);
    EXPECT_EQ(dbtest::ShownBlock(d.first), copy);
    EXPECT_EQ(BarHeight(d.first), 15.0);
    EXPECT_EQ(BarHeight(d.second), 20.0);
}

// A value that a property must turn down, with the status it has to give.
struct RefusedCase {
    const wchar_t* property;
    AcDbEvalVariant value;
    Acad::ErrorStatus status;
};

TEST_F(DynBlockReferences, SetValueRefusesWhatThePropertyDoesNotTake) {
    // A read-only property is reported as write protected and the rest as invalid input: a text
    // for a number, a text that is not in the list, a number for a text, 2.5 for a whole number, a
    // 3D point with z = 1 for a 2D one, and no value at all.
    const RefusedCase cases[] = {
        {L"Длина", AcDbEvalVariant(6.0), Acad::eIsWriteProtected},
        {L"ВЫСОТА_1", AcDbEvalVariant(L"15"), Acad::eInvalidInput},
        {L"Формат", AcDbEvalVariant(L"А0"), Acad::eInvalidInput},
        {L"Формат", AcDbEvalVariant(3.0), Acad::eInvalidInput},
        {L"Номер", AcDbEvalVariant(2.5), Acad::eInvalidInput},
        {L"Смещение", AcDbEvalVariant(AcGePoint3d(1, 1, 1)), Acad::eInvalidInput},
        {L"Точка", AcDbEvalVariant(), Acad::eInvalidInput},
    };
    for (const RefusedCase& c : cases) {
        AcDbDynBlockReferenceProperty property = Property(d.first, c.property);
        const AcDbEvalVariant before = property.value();
        EXPECT_EQ(property.setValue(c.value), c.status) << platform::WideToUtf8(c.property);
        // The value is read again from the reference, since the property object alone could not
        // show that nothing was stored.
        EXPECT_TRUE(Property(d.first, c.property).value() == before);
    }
    // After all the refusals the reference still shows the definition, so none of them made a copy
    // on the way.
    EXPECT_EQ(dbtest::ShownBlock(d.first), d.support);
}

TEST_F(DynBlockReferences, AValueOfAnotherTypeIsTakenWhenItConvertsWithoutLoss) {
    // The value is stored in the type of the property and not in the type given: the whole number
    // 7 becomes 7.0, a 2D point gains z = 0, and a short becomes a long.
    ASSERT_EQ(Property(d.first, L"ВЫСОТА_1").setValue(AcDbEvalVariant(7)), Acad::eOk);
    EXPECT_TRUE(Property(d.first, L"ВЫСОТА_1").value() == AcDbEvalVariant(7.0));
    ASSERT_EQ(Property(d.first, L"Точка").setValue(AcDbEvalVariant(AcGePoint2d(4, 5))), Acad::eOk);
    EXPECT_TRUE(Property(d.first, L"Точка").value() == AcDbEvalVariant(AcGePoint3d(4, 5, 0)));
    ASSERT_EQ(Property(d.first, L"Номер").setValue(AcDbEvalVariant(static_cast<short>(9))),
              Acad::eOk);
    EXPECT_TRUE(Property(d.first, L"Номер").value() == AcDbEvalVariant(9));
}

TEST_F(DynBlockReferences, ADefinitionWithBadPropertiesIsRefused) {
    using Definition = platform::db::DynamicPropertyDefinition;
    Definition notAllowed{L"Формат", AcDbEvalVariant(L"А5")};
    // The default value is not among the allowed ones.
    notAllowed.allowedValues = {AcDbEvalVariant(L"А4")};
    Definition mixed{L"Формат", AcDbEvalVariant(L"А4")};
    mixed.allowedValues = {AcDbEvalVariant(L"А4"), AcDbEvalVariant(3.0)};
    Definition foreignEntity{L"Высота", AcDbEvalVariant(1.0)};
    // The entity to be moved is not in the block that is to have the property.
    foreignEntity.movedEntities = {d.post};
    // The first three rows are an empty name, the same name twice, and a property without a value.
    // The others are the definitions made above.
    const std::vector<std::vector<Definition>> cases{
        {{L"", AcDbEvalVariant(1.0)}},
        {{L"Н", AcDbEvalVariant(1.0)}, {L"Н", AcDbEvalVariant(2.0)}},
        {{L"Н", AcDbEvalVariant()}},
        {notAllowed},
        {mixed},
        {foreignEntity},
    };
    AcDbObjectPointer<AcDbBlockTableRecord> plain(d.plain, AcDb::kForWrite);
    for (const auto& properties : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, properties));
        EXPECT_EQ(platform::db::SetDynamicProperties(*plain, properties), Acad::eInvalidInput);
        // Nothing may be kept from a refused list, and the next row starts from a plain block
        // again.
        EXPECT_FALSE(platform::db::HasDynamicProperties(*plain));
    }
    // Names that differ in letter case are two properties.
    EXPECT_EQ(platform::db::SetDynamicProperties(
                  *plain, {{L"Н", AcDbEvalVariant(1.0)}, {L"н", AcDbEvalVariant(2.0)}}),
              Acad::eOk);
    EXPECT_EQ(platform::db::GetDynamicProperties(*plain).size(), 2u);
}

// A frame whose offset moves its title along -x in the block, inserted turned a quarter and
// doubled: the reference's own title follows its definition, the other attribute stays.
TEST_F(DynBlockReferences, AttributesFollowTheirDefinitionsAsAValueMovesThem) {
    const AcDbObjectId frame = dbtest::AddBlock(*db, L"РАМКА", AcGePoint3d::kOrigin);
    dbtest::AddEntity(frame, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)));
    // The id is kept because the property names the entities it moves by id. The second attribute
    // definition is not listed, so its attribute must stay.
    const AcDbObjectId title = dbtest::AddEntity(
        frame, new AcDbAttributeDefinition(AcGePoint3d(0, 10, 0), L"", L"НАЗВАНИЕ", L"?"));
    dbtest::AddEntity(frame,
                      new AcDbAttributeDefinition(AcGePoint3d(0, 20, 0), L"", L"НОМЕР", L"?"));
    platform::db::DynamicPropertyDefinition offset{L"ОТСТУП", AcDbEvalVariant(0.0)};
    offset.movedEntities = {title};
    offset.direction = AcGeVector3d(-1, 0, 0);
    {
        AcDbObjectPointer<AcDbBlockTableRecord> block(frame, AcDb::kForWrite);
        ASSERT_EQ(platform::db::SetDynamicProperties(*block, {offset}), Acad::eOk);
    }
    const AcDbObjectId placed =
        dbtest::AddReference(db->modelSpaceId(), AcGePoint3d(100, 0, 0), frame);
    {
        AcDbObjectPointer<AcDbBlockReference> reference(placed, AcDb::kForWrite);
        reference->setRotation(M_PI / 2);
        reference->setScaleFactors(AcGeScale3d(2.0));
        // The places follow from the definitions: doubled and turned a quarter, (0, 10) becomes
        // (-20, 0), and from the insertion point (100, 0) that is (80, 0). In the same way (0, 20)
        // gives (60, 0).
        for (const auto& [tag, at] : {std::pair{L"НАЗВАНИЕ", AcGePoint3d(80, 0, 0)},
                                      std::pair{L"НОМЕР", AcGePoint3d(60, 0, 0)}}) {
            AcDbObjectPointer<AcDbAttribute> attribute;
            attribute.create();
            attribute->setTag(tag);
            attribute->setPosition(at);
            ASSERT_EQ(reference->appendAttribute(attribute), Acad::eOk);
        }
    }
    // Reads the attributes afresh at each call and keys them by tag, so the checks do not depend
    // on their order.
    const auto positions = [&] {
        std::map<std::wstring, AcGePoint3d> found;
        AcDbObjectPointer<AcDbBlockReference> reference(placed, AcDb::kForRead);
        for (const AcDbObjectId& id : reference->attributeIds()) {
            AcDbObjectPointer<AcDbAttribute> attribute(id, AcDb::kForRead);
            found[attribute->tagConst()] = attribute->position();
        }
        return found;
    };
    ASSERT_EQ(Property(placed, L"ОТСТУП").setValue(AcDbEvalVariant(30.0)), Acad::eOk);
    // A value of 30 along -x is (-30, 0) in the block. Doubled it is (-60, 0), and the quarter
    // turn makes it (0, -60), which takes the title from (80, 0) to (80, -60).
    EXPECT_TRUE(positions()[L"НАЗВАНИЕ"].isEqualTo(AcGePoint3d(80, -60, 0)));
    EXPECT_TRUE(positions()[L"НОМЕР"].isEqualTo(AcGePoint3d(60, 0, 0)));
    // From where the last value put it, not from the definition's place.
    ASSERT_EQ(Property(placed, L"ОТСТУП").setValue(AcDbEvalVariant(10.0)), Acad::eOk);
    // Going from 30 to 10 is a step of -20, which moves the title by +40 in y, from -60 to -20.
    // Applying the whole value again would give -80.
    EXPECT_TRUE(positions()[L"НАЗВАНИЕ"].isEqualTo(AcGePoint3d(80, -20, 0)));
    // The same value once more is a step of zero, so the title must not creep.
    ASSERT_EQ(Property(placed, L"ОТСТУП").setValue(AcDbEvalVariant(10.0)), Acad::eOk);
    EXPECT_TRUE(positions()[L"НАЗВАНИЕ"].isEqualTo(AcGePoint3d(80, -20, 0)));
}

TEST_F(DynBlockReferences, ValuesCopiesAndDefinitionsSurviveASaveAndARead) {
    ASSERT_EQ(Property(d.first, L"ВЫСОТА_1").setValue(AcDbEvalVariant(15.0)), Acad::eOk);
    ASSERT_EQ(Property(d.first, L"Формат").setValue(AcDbEvalVariant(L"А3")), Acad::eOk);
    ASSERT_EQ(Property(d.first, L"Точка").setValue(AcDbEvalVariant(AcGePoint3d(7, 8, 9))),
              Acad::eOk);
    ASSERT_EQ(Property(d.first, L"Номер").setValue(AcDbEvalVariant(-42)), Acad::eOk);
    dbtest::TempFolder folder;
    const std::wstring path = dbtest::Wide(folder / "dynamic.dxf");
    ASSERT_EQ(db->saveAs(path.c_str()), Acad::eOk);

    AcDbDatabase read(false);
    ASSERT_EQ(read.readDwgFile(path.c_str()), Acad::eOk);
    // The drawing read back becomes the working database for the calls below. It is local to the
    // test, so the one of the fixture is put back at the end.
    acdbHostApplicationServices()->setWorkingDatabase(&read);
    AcDbObjectId first, second, support;
    // An id belongs to one database, while the handle is kept in the file, so the objects are
    // found again by handle.
    ASSERT_EQ(read.getAcDbObjectId(first, false, d.first.handle()), Acad::eOk);
    ASSERT_EQ(read.getAcDbObjectId(second, false, d.second.handle()), Acad::eOk);
    ASSERT_EQ(read.getAcDbObjectId(support, false, d.support.handle()), Acad::eOk);
    EXPECT_EQ(AcDbDynBlockReference(first).dynamicBlockTableRecord(), support);
    EXPECT_FALSE(AcDbDynBlockReference(first).anonymousBlockTableRecord().isNull());
    // The second reference was never changed, so the save and the read must not have given it a
    // copy.
    EXPECT_TRUE(AcDbDynBlockReference(second).anonymousBlockTableRecord().isNull());
    EXPECT_TRUE(Property(first, L"ВЫСОТА_1").value() == AcDbEvalVariant(15.0));
    EXPECT_TRUE(Property(first, L"Формат").value() == AcDbEvalVariant(L"А3"));
    EXPECT_TRUE(Property(first, L"Точка").value() == AcDbEvalVariant(AcGePoint3d(7, 8, 9)));
    EXPECT_TRUE(Property(first, L"Номер").value() == AcDbEvalVariant(-42));
    EXPECT_TRUE(Property(first, L"Длина").readOnly());
    EXPECT_EQ(BarHeight(first), 15.0);
    // The moved entities still point into the definition read back.
    ASSERT_EQ(Property(first, L"ВЫСОТА_1").setValue(AcDbEvalVariant(11.0)), Acad::eOk);
    EXPECT_EQ(BarHeight(first), 11.0);
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
}

TEST_F(DynBlockReferences, ADynamicBlockAndAStretchedReferenceCopiedIntoAnotherDrawingWork) {
    ASSERT_EQ(Property(d.first, L"ВЫСОТА_1").setValue(AcDbEvalVariant(15.0)), Acad::eOk);
    AcDbDatabase other;
    AcDbIdMapping mapping;
    AcDbObjectIdArray ids;
    ids.append(d.first);
    // Only the reference is listed for cloning. The definition and the anonymous copy it depends
    // on have to come along for the checks below to hold.
    ASSERT_EQ(db->wblockCloneObjects(ids, other.modelSpaceId(), mapping, AcDb::kDrcIgnore),
              Acad::eOk);
    AcDbIdPair pair(d.first, AcDbObjectId(), false);
    // The pair goes in with the source id as its key and comes back with the id of the clone.
    ASSERT_TRUE(mapping.compute(pair));
    const AcDbObjectId copied = pair.value();
    const AcDbDynBlockReference reference(copied);
    ASSERT_TRUE(reference.isDynamicBlock());
    EXPECT_FALSE(reference.anonymousBlockTableRecord().isNull());
    EXPECT_TRUE(Property(copied, L"ВЫСОТА_1").value() == AcDbEvalVariant(15.0));
    EXPECT_EQ(BarHeight(copied), 15.0);

    // A new reference to the cloned definition shows that the definition works by itself in the
    // other drawing, and not only through the copy that came with the first reference.
    const AcDbObjectId fresh = dbtest::AddReference(other.modelSpaceId(), AcGePoint3d::kOrigin,
                                                    reference.dynamicBlockTableRecord());
    ASSERT_EQ(Property(fresh, L"ВЫСОТА_1").setValue(AcDbEvalVariant(30.0)), Acad::eOk);
    EXPECT_EQ(BarHeight(fresh), 30.0);
    // Setting another value on the clone must rebuild its copy from the definition in the new
    // drawing.
    ASSERT_EQ(Property(copied, L"ВЫСОТА_1").setValue(AcDbEvalVariant(12.0)), Acad::eOk);
    EXPECT_EQ(BarHeight(copied), 12.0);
}

TEST_F(DynBlockReferences, TheSavedDrawingPassesTheIndependentAudit) {
    ASSERT_EQ(Property(d.first, L"ВЫСОТА_1").setValue(AcDbEvalVariant(15.0)), Acad::eOk);
    ASSERT_EQ(Property(d.second, L"Формат").setValue(AcDbEvalVariant(L"А2")), Acad::eOk);
    dbtest::TempFolder folder;
    const auto drawing = folder / "dynamic.dxf";
    ASSERT_EQ(db->saveAs(dbtest::Wide(drawing).c_str()), Acad::eOk);
    // The check list is empty: no particular entities are asked for, only the script's own look at
    // the whole file.
    kest::testing::WriteBytes(folder / "checks.json", "{}");
    const dbtest::ProgramResult result =
        dbtest::RunScript("dxf_oracle.py", {drawing.string(), (folder / "checks.json").string()});
    EXPECT_EQ(result.exitCode, 0) << result.output;
}

// One conversion to try. The last field counts only when converts is true.
struct ConversionCase {
    AcDbEvalVariant from;
    short type;
    bool converts;
    AcDbEvalVariant to;
};

TEST(EvalVariants, ConvertOnlyWithoutLoss) {
    // The kind of value decides, and for whole numbers the range: 300 fits a short, which ends at
    // 32767, and 70000 does not. A real is not taken as a whole number even when it is 2.0, nor a
    // 3D point as a 2D one even with z = 0, and a text is never parsed.
    const ConversionCase cases[] = {
        {AcDbEvalVariant(2.5), RTREAL, true, AcDbEvalVariant(2.5)},
        {AcDbEvalVariant(7), RTREAL, true, AcDbEvalVariant(7.0)},
        {AcDbEvalVariant(static_cast<short>(-3)), RTLONG, true, AcDbEvalVariant(-3)},
        {AcDbEvalVariant(300), RTSHORT, true, AcDbEvalVariant(static_cast<short>(300))},
        {AcDbEvalVariant(70000), RTSHORT, false, {}},
        {AcDbEvalVariant(2.0), RTLONG, false, {}},
        {AcDbEvalVariant(L"5"), RTLONG, false, {}},
        {AcDbEvalVariant(5.0), RTSTR, false, {}},
        {AcDbEvalVariant(AcGePoint2d(1, 2)), RT3DPOINT, true,
         AcDbEvalVariant(AcGePoint3d(1, 2, 0))},
        {AcDbEvalVariant(AcGePoint3d(1, 2, 0)), RTPOINT, false, {}},
        {AcDbEvalVariant(), RTNONE, false, {}},
    };
    for (const ConversionCase& c : cases) {
        // The target starts with a text that no row converts to, so a refused conversion can be
        // seen to leave it alone.
        AcDbEvalVariant converted(L"не тронут");
        EXPECT_EQ(platform::db::ConvertVariant(c.from, c.type, converted), c.converts)
            << c.from.restype << " to " << c.type;
        EXPECT_TRUE(converted == (c.converts ? c.to : AcDbEvalVariant(L"не тронут")));
    }
}

TEST(EvalVariants, CopiesOwnTheirTexts) {
    AcDbEvalVariant original(L"Формат");
    const AcDbEvalVariant copy = original;
    // The original is given another value after the copy was made. If both shared one string, the
    // copy's text would now be lost.
    original = AcDbEvalVariant(1.5);
    EXPECT_EQ(copy.getType(), AcDb::kDwgText);
    EXPECT_STREQ(copy.resval.rstring, L"Формат");
    EXPECT_EQ(original.getType(), AcDb::kDwgReal);
    // Texts are compared with their letter case, as property names are.
    EXPECT_FALSE(copy == AcDbEvalVariant(L"формат"));
}

}  // namespace
