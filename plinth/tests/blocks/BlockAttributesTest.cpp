/*
 * Checks how the attributes of a block reference are read, written, added, copied, erased and
 * moved. Each test places a reference of KW in model space and holds it open for write through the
 * fixture, either bare or with the attributes of its definitions. The functions under test work on
 * that open pointer. Tags() opens the reference again by id, so the tests close it first. Messages
 * are part of the expected result, and the command line is cleared before a call whose output is
 * compared.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "platform/ed/CommandLine.h"
#include "platform/testing/TableRow.h"
#include "plinth/blocks/BlockAttributes.h"
#include "plinth/tests/BlockTestDrawing.h"

namespace {

using namespace cmnAcadDB;

class BlockAttributes : public BlockSession {
protected:
    // A reference with the attributes of its definitions, open for write.
    AcDbBlockReference* openAttributed() {
        reference.open(place(AcGePoint3d(10, 20, 0)), AcDb::kForWrite);
        AcDbBlockReference* opened = reference.object();
        EXPECT_TRUE(AddAttributesToBlockRef(opened));
        return opened;
    }

    // Keeps the reference open between calls; a pointer taken from it is good only until it is
    // closed or opened anew.
    AcDbObjectPointer<AcDbBlockReference> reference;
};

// Letter case counts, so "номер" misses НОМЕР. A miss empties the caller's text, here "прежний",
// and writes one message with the tag in quotes, even for an empty tag. A hit writes nothing.
TEST_F(BlockAttributes, TagsAreComparedExactly) {
    const struct {
        const ACHAR* tag;
        bool found;
        const ACHAR* text;
    } cases[] = {{L"НОМЕР", true, L"1"},
                 {L"номер", false, L""},
                 {L"ТИП", true, L"КТ"},
                 {L"", false, L""},
                 {L"НЕТ", false, L""}};
    AcDbBlockReference* attributed = openAttributed();
    for (const auto& c : cases) {
        platform::ed::clearCommandLine();
        CString text = L"прежний";
        EXPECT_EQ(GetAttributeText(attributed, c.tag, text), c.found) << c.tag;
        EXPECT_EQ(std::wstring(text), c.text);
        const std::wstring message =
            c.found ? L"" : std::wstring(L"\nВ шаблоне БЛОКА не найден АТРИБУТ \"") + c.tag + L"\"";
        EXPECT_EQ(platform::ed::commandLineText(), message);
    }
}

// Adding with an empty tag reports success, yet the search for that tag still refuses and leaves
// the holder empty.
TEST_F(BlockAttributes, AnAttributeWithAnEmptyTagIsNeverFound) {
    AcDbBlockReference* attributed = openAttributed();
    ASSERT_TRUE(AddAttributeToBlockRef(attributed, L""));
    AcDbObjectPointer<AcDbAttribute> attribute;
    EXPECT_FALSE(GetBlockRefAttribute(attribute, attributed, L"", AcDb::kForRead));
    EXPECT_EQ(attribute.object(), nullptr);
}

TEST_F(BlockAttributes, SetAttributeTextWritesAFoundAttributeAndReportsAMissingOne) {
    AcDbBlockReference* attributed = openAttributed();
    EXPECT_TRUE(SetAttributeText(attributed, L"НОМЕР", L"42"));
    CString text;
    EXPECT_TRUE(GetAttributeText(attributed, L"НОМЕР", text));
    EXPECT_EQ(std::wstring(text), L"42");
    platform::ed::clearCommandLine();
    // A missing tag is reported and not created, unlike in UpdateAttribute(), which first adds
    // what the definitions offer.
    EXPECT_FALSE(SetAttributeText(attributed, L"НЕТ", L"42"));
    EXPECT_EQ(platform::ed::commandLineText(), L"\nВ шаблоне БЛОКА не найден АТРИБУТ \"НЕТ\"");
}

TEST_F(BlockAttributes, UpdateAttributeSetsTextAndVisibility) {
    AcDbBlockReference* attributed = openAttributed();
    for (const bool visible : {false, true}) {
        ASSERT_TRUE(UpdateAttribute(attributed, L"НОМЕР", visible ? L"видно" : L"скрыто", visible));
        CString text;
        // Starts as the opposite of the expected value, so the check passes only if
        // LoadAttribute() really writes it.
        bool shown = !visible;
        ASSERT_TRUE(LoadAttribute(attributed, L"НОМЕР", text, shown));
        EXPECT_EQ(shown, visible);
        EXPECT_EQ(std::wstring(text), visible ? L"видно" : L"скрыто");
    }
}

// Updating a tag the reference lacks brings in the missing attributes of the definitions and then
// sets the text. ТИП is added beforehand, so the final order is ТИП, НОМЕР and not that of the
// definitions. The second update finds НОМЕР in place and adds nothing.
TEST_F(BlockAttributes, UpdateAttributeMakesTheMissingAttributesOnceAndNoDoubles) {
    const AcDbObjectId id = place(AcGePoint3d(5, 5, 0));
    reference.open(id, AcDb::kForWrite);
    AcDbBlockReference* bare = reference.object();
    // One attribute of the definitions is there already: it must not come twice.
    ASSERT_TRUE(AddAttributeToBlockRef(bare, L"ТИП"));
    ASSERT_TRUE(UpdateAttribute(bare, L"НОМЕР", L"7", true));
    ASSERT_TRUE(UpdateAttribute(bare, L"НОМЕР", L"8", true));
    reference.close();
    EXPECT_EQ(Tags(id), (std::vector<std::wstring>{L"ТИП", L"НОМЕР"}));

    reference.open(id, AcDb::kForWrite);
    platform::ed::clearCommandLine();
    // The earlier pointer belonged to the opening that was closed, so it is fetched again.
    bare = reference.object();
    // No definition has this tag, so the update fails. Its message names the tag without the
    // quotes that SetAttributeText() puts round it.
    EXPECT_FALSE(UpdateAttribute(bare, L"НЕТ", L"1", true));
    EXPECT_EQ(platform::ed::commandLineText(), L"\nВ шаблоне БЛОКА не найден АТРИБУТ НЕТ");
}

// KW has no definition ДЛИНА, so this way of adding does not depend on one. The second call also
// returns true, but leaves the single attribute as it is.
TEST_F(BlockAttributes, AddAttributeToBlockRefTwiceAddsOne) {
    const AcDbObjectId id = place(AcGePoint3d(5, 5, 0));
    reference.open(id, AcDb::kForWrite);
    AcDbBlockReference* bare = reference.object();
    ASSERT_TRUE(AddAttributeToBlockRef(bare, L"ДЛИНА"));
    ASSERT_TRUE(AddAttributeToBlockRef(bare, L"ДЛИНА"));
    reference.close();
    EXPECT_EQ(Tags(id), std::vector<std::wstring>{L"ДЛИНА"});
}

TEST_F(BlockAttributes, AddAttributeByDefinitionHandsBackTheNewAttributeOrNothing) {
    const AcDbObjectId id = place(AcGePoint3d(5, 5, 0));
    reference.open(id, AcDb::kForWrite);
    // What the holder held before goes.
    AcDbObjectPointer<AcDbAttribute> attribute;
    // A fresh attribute in the holder makes the null check below meaningful: the failed call must
    // have let go of it.
    attribute.create();
    EXPECT_FALSE(AddAttributeByDefinition(attribute, reference.object(), L"НЕТ"));
    EXPECT_EQ(attribute.object(), nullptr);
    attribute.create();
    EXPECT_FALSE(AddAttributeByDefinition(attribute, reference.object(), L""));
    // A null reference is refused with false, just like an unknown or an empty tag.
    EXPECT_FALSE(AddAttributeByDefinition(attribute, nullptr, L"ТИП"));

    // The expected position is definition less block origin plus insertion point: 3 - 1 + 5 = 7
    // and 0 - 2 + 5 = 3.
    ASSERT_TRUE(AddAttributeByDefinition(attribute, reference.object(), L"ТИП"));
    ASSERT_NE(attribute.object(), nullptr);
    EXPECT_STREQ(attribute->textStringConst(), L"КТ");
    // The definition at (3, 0) of a block based at (1, 2), placed at (5, 5).
    EXPECT_TRUE(attribute->position().isEqualTo(AcGePoint3d(7, 3, 0)));
    // The new attribute comes back still open for write, and the caller has to close it.
    EXPECT_TRUE(attribute->isWriteEnabled());
    attribute.close();
    reference.close();
    EXPECT_EQ(Tags(id), std::vector<std::wstring>{L"ТИП"});
}

// The contents come back with their format codes, so \L (underline) and \P (new paragraph) stay in
// the text as written. Visibility is read from the attribute itself, which is hidden here.
TEST_F(BlockAttributes, LoadAttributeGivesAMultiLineAttributesRawContents) {
    AcDbBlockReference* attributed = openAttributed();
    auto* made = new AcDbAttribute(AcGePoint3d(0, 0, 0), L"Ду 100", L"ПРИМ");
    AcDbObjectPointer<AcDbAttribute> multiline;
    multiline.acquire(made);
    multiline->convertIntoMTextAttribute();
    AcDbMText* contents = multiline->getMTextAttribute();
    contents->setContents(L"{\\LДу 100}\\PL=25");
    ASSERT_EQ(multiline->setMTextAttribute(contents), Acad::eOk);
    // The MText handed out by getMTextAttribute() belongs to the caller, so it is deleted once its
    // contents have been set back.
    delete contents;
    multiline->setInvisible(true);
    ASSERT_EQ(attributed->appendAttribute(multiline), Acad::eOk);
    multiline.close();
    CString text = L"прежний";
    bool visible = true;
    ASSERT_TRUE(LoadAttribute(attributed, L"ПРИМ", text, visible));
    EXPECT_EQ(std::wstring(text), L"{\\LДу 100}\\PL=25");
    EXPECT_FALSE(visible);
    // A miss here leaves the caller's text alone and prints nothing, whereas GetAttributeText()
    // empties the text and writes a message.
    text = L"прежний";
    platform::ed::clearCommandLine();
    EXPECT_FALSE(LoadAttribute(attributed, L"НЕТ", text, visible));
    EXPECT_EQ(std::wstring(text), L"прежний");
    EXPECT_TRUE(platform::ed::commandLineText().empty());
}

// The target ends up with the attributes of its definitions, and the source gives only texts. ТИП,
// which the source lacks, falls back from "изменён" to the definition's "КТ". Of two source
// attributes with the same tag the last one wins. НОМЕР stands at (3, 2) - (1, 2) + (10, 20) =
// (12, 20) and not at the source's (50, 50).
TEST_F(BlockAttributes, CopyingFromAReferenceOutsideTheDrawingTakesOnlyTexts) {
    AcDbBlockReference* target = openAttributed();
    ASSERT_TRUE(SetAttributeText(target, L"ТИП", L"изменён"));
    // A local object that is never appended to a database; it refers to KW only by id.
    AcDbBlockReference source(AcGePoint3d::kOrigin, well);
    for (const ACHAR* text : {L"первый", L"последний"})
        ASSERT_EQ(source.appendAttribute(new AcDbAttribute(AcGePoint3d(50, 50, 0), text, L"НОМЕР")),
                  Acad::eOk);
    CopyAllAttributesFromNotResidentToResidentBlockRef(target, &source);
    CString text;
    ASSERT_TRUE(GetAttributeText(target, L"НОМЕР", text));
    EXPECT_EQ(std::wstring(text), L"последний");
    ASSERT_TRUE(GetAttributeText(target, L"ТИП", text));
    EXPECT_EQ(std::wstring(text), L"КТ");
    AcDbObjectPointer<AcDbAttribute> number;
    ASSERT_TRUE(GetBlockRefAttribute(number, target, L"НОМЕР", AcDb::kForRead));
    EXPECT_TRUE(number->position().isEqualTo(AcGePoint3d(12, 20, 0)));
    number.close();
    const AcDbObjectId id = target->objectId();
    reference.close();
    EXPECT_EQ(Tags(id), (std::vector<std::wstring>{L"НОМЕР", L"ТИП"}));
}

TEST_F(BlockAttributes, EraseAllLeavesNoAttribute) {
    AcDbBlockReference* attributed = openAttributed();
    // Taken while the reference is open, because the pointer is of no use after the close.
    const AcDbObjectId id = attributed->objectId();
    EraseAllAttributesFromBlockRef(attributed);
    reference.close();
    EXPECT_TRUE(Tags(id).empty());
}

// The shift is the reference's position less the given point: from (7, 21) to (10, 20) it is (3,
// -1), and from the position itself it is zero. It is added to where the attribute stands now, so
// each row reads the position afresh.
TEST_F(BlockAttributes, AttributesFollowTheWayFromThePointToThePosition) {
    const struct {
        AcGePoint3d from;
        AcGeVector3d moved;
    } cases[] = {{{10, 20, 0}, {0, 0, 0}}, {{7, 21, 0}, {3, -1, 0}}};
    AcDbBlockReference* attributed = openAttributed();
    for (const auto& c : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, c));
        AcDbObjectPointer<AcDbAttribute> attribute;
        ASSERT_TRUE(GetBlockRefAttribute(attribute, attributed, L"НОМЕР", AcDb::kForRead));
        const AcGePoint3d before = attribute->position();
        // Closed so that updateBlockRefAttributes() can open the same attribute for its change.
        attribute.close();
        updateBlockRefAttributes(c.from, attributed);
        ASSERT_TRUE(GetBlockRefAttribute(attribute, attributed, L"НОМЕР", AcDb::kForRead));
        EXPECT_TRUE(attribute->position().isEqualTo(before + c.moved));
    }
}

// The definitions' attributes land where the reference's own transform puts them: a
// reference turned a quarter round and scaled twice takes its attributes turned and scaled
// about its position. Worked by hand from the block origin (1, 2).
TEST_F(BlockAttributes, AttributesOfARotatedAndScaledReferenceAreTransformedWithIt) {
    reference.open(place(AcGePoint3d(10, 20, 0)), AcDb::kForWrite);
    AcDbBlockReference* turned = reference.object();
    // Rotation and scale are set before the attributes are added, since it is the adding that
    // applies the transform to them.
    ASSERT_EQ(turned->setRotation(std::numbers::pi / 2), Acad::eOk);
    ASSERT_EQ(turned->setScaleFactors(AcGeScale3d(2.0)), Acad::eOk);
    ASSERT_TRUE(AddAttributesToBlockRef(turned));
    // НОМЕР: (3, 2) less the origin is (2, 0), doubled (4, 0), turned (0, 4), placed (10, 24).
    // ТИП: (3, 0) less the origin is (2, -2), doubled (4, -4), turned (4, 4), placed (14, 24).
    const struct {
        const wchar_t* tag;
        AcGePoint3d position;  // (definition - origin) * 2, turned, + (10, 20)
    } cases[] = {{L"НОМЕР", {10, 24, 0}}, {L"ТИП", {14, 24, 0}}};
    // Takes the height from the definition, so the test does not rest on a default text height.
    // Entities that do not open as attribute definitions, such as the circle, are passed over.
    // Without a match the result is -1.
    const auto definitionHeight = [this](const wchar_t* tag) {
        AcDbObjectPointer<AcDbBlockTableRecord> block(well, AcDb::kForRead);
        for (const AcDbObjectId& id : block->entityIds()) {
            AcDbObjectPointer<AcDbAttributeDefinition> definition(id, AcDb::kForRead);
            if (definition.openStatus() == Acad::eOk && std::wstring(definition->tagConst()) == tag)
                return definition->height();
        }
        return -1.0;
    };
    for (const auto& c : cases) {
        AcDbObjectPointer<AcDbAttribute> attribute;
        ASSERT_TRUE(GetBlockRefAttribute(attribute, turned, c.tag, AcDb::kForRead));
        EXPECT_TRUE(attribute->position().isEqualTo(c.position))
            << attribute->position().x << ", " << attribute->position().y;
        // The turn shows in the attribute's own rotation and the scale in its text height, not in
        // its position alone.
        EXPECT_NEAR(attribute->rotation(), std::numbers::pi / 2, 1e-12);
        EXPECT_NEAR(attribute->height(), 2 * definitionHeight(c.tag), 1e-12);
    }
}

}  // namespace
