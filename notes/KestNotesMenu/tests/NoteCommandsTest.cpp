/*
 * Tests the note commands by running them in a scripted session and reading the notes back from
 * the drawing. Run gets a command with the answers to its prompts; the checks then look at the
 * entities, the printed text and the prompts shown. The set and erase commands share one
 * table-driven test, while others cover the UCS, what a pick may take, selections made beforehand,
 * transparent use and the shelves. Notes opened by a test are closed before it runs a command,
 * since an open object can keep the command from writing; the recalculation test uses just that.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include "notes/KestNotesMenu/tests/NoteMenuSession.h"
#include "platform/db/entities/MText.h"
#include "platform/db/tables/TextStyleTable.h"
#include "platform/ed/CurrentUcs.h"

namespace {

using notesmenutest::NoteMenuSession;

constexpr double kTol = 1e-9;
// Stands for pressing Esc when given as the answer to a prompt.
constexpr wchar_t kEscape[] = L"\x1b";

class NoteCommands : public NoteMenuSession {};

TEST_F(NoteCommands, TNoteCancelledAtThePointPromptDoesNothing) {
    // Neither answer gives a point, so InputPoint does not return RTNORM and PlaceNote leaves at
    // once.
    for (const wchar_t* answer : {kEscape, L""}) {
        ASSERT_TRUE(Run({L"TNOTE", answer}).ok);
        EXPECT_TRUE(Entities().empty());
        EXPECT_EQ(Printed().find(L"Выноска создана!"), std::wstring::npos) << Printed();
        EXPECT_EQ(Printed().find(L"Не удалось"), std::wstring::npos) << Printed();
    }
    // The style is made only after a point is given, so a cancelled command must not leave it in
    // the drawing.
    AcDbObjectPointer<AcDbTextStyleTable> styles(database()->textStyleTableId(), AcDb::kForRead);
    EXPECT_FALSE(styles->has(L"Кест_Выноски"));
}

TEST_F(NoteCommands, TNotePlacesAMaskedFramedNoteInItsOwnStyleAtThePointOfTheUcs) {
    AcGeMatrix3d ucs;
    // The UCS origin sits at world x = 100, so the answer 10,20 must end as world 110,20.
    ucs.setToTranslation(AcGeVector3d(100, 0, 0));
    ASSERT_EQ(acedSetCurrentUCS(ucs), Acad::eOk);
    // Run by its local name, which covers that half of the registration; the other tests here use
    // global names.
    ASSERT_TRUE(Run({L"ТВЫНОСКА", L"10,20"}).ok);
    EXPECT_NE(Printed().find(L"\nВыноска создана!"), std::wstring::npos) << Printed();
    const std::vector<AcDbObjectId> ids = Entities();
    ASSERT_EQ(ids.size(), 1u);
    AcDbObjectPointer<KestMaskTNote> note(ids[0], AcDb::kForRead);
    ASSERT_EQ(note.openStatus(), Acad::eOk);
    EXPECT_NEAR(note->GetFirstPoint().x, 110.0, kTol);
    EXPECT_NEAR(note->GetFirstPoint().y, 20.0, kTol);
    EXPECT_TRUE(note->IsDrawBorder());
    EXPECT_TRUE(note->backgroundFillOn());
    EXPECT_FALSE(note->IsDrawArrow());
    EXPECT_EQ(note->GetShelfIndex(), 1);
    EXPECT_EQ(note->textHeight(), 2.5);
    EXPECT_NE(std::wstring(note->contentsConst()).find(L"Выноска"), std::wstring::npos);
    AcDbObjectPointer<AcDbTextStyleTable> styles(database()->textStyleTableId(), AcDb::kForRead);
    AcDbObjectId style;
    ASSERT_EQ(styles->getAt(L"Кест_Выноски", style), Acad::eOk);
    EXPECT_EQ(note->textStyle(), style);
}

// How the test reads each option, independently of the plug-in.
struct SwitchCase {
    const wchar_t* command;
    // The state the command must leave; the test starts the notes from the opposite one.
    bool on;
    std::function<bool(const KestMaskTNote&)> isOn;
    std::function<void(KestMaskTNote&, bool)> set;
};

// Two rows for each of the six options. A new option needs its rows added by hand, as the table is
// not taken from NoteOptions().
const SwitchCase kSwitches[] = {
    {L"TNOTE_SET_BORDER", true, &KestMaskTNote::IsDrawBorder,
     [](KestMaskTNote& n, bool on) { n.SetDrawBorder(on); }},
    {L"TNOTE_ERASE_BORDER", false, &KestMaskTNote::IsDrawBorder,
     [](KestMaskTNote& n, bool on) { n.SetDrawBorder(on); }},
    {L"TNOTE_SET_MASK", true, &AcDbMText::backgroundFillOn,
     [](KestMaskTNote& n, bool on) { n.setBackgroundFill(on); }},
    {L"TNOTE_ERASE_MASK", false, &AcDbMText::backgroundFillOn,
     [](KestMaskTNote& n, bool on) { n.setBackgroundFill(on); }},
    {L"TNOTE_SET_ARROW", true, &KestMaskTNote::IsDrawArrow,
     [](KestMaskTNote& n, bool on) { n.SetDrawArrow(on); }},
    {L"TNOTE_ERASE_ARROW", false, &KestMaskTNote::IsDrawArrow,
     [](KestMaskTNote& n, bool on) { n.SetDrawArrow(on); }},
    {L"TNOTE_SET_AUTO_SHELF", true, &KestMaskTNote::IsAutoShelf,
     [](KestMaskTNote& n, bool on) { n.SetAutoShelf(on); }},
    {L"TNOTE_ERASE_AUTO_SHELF", false, &KestMaskTNote::IsAutoShelf,
     [](KestMaskTNote& n, bool on) { n.SetAutoShelf(on); }},
    {L"TNOTE_SET_SIMPLE", true, &KestMaskTNote::IsSimpleNote,
     [](KestMaskTNote& n, bool on) { n.SetSimpleNote(on); }},
    {L"TNOTE_ERASE_SIMPLE", false, &KestMaskTNote::IsSimpleNote,
     [](KestMaskTNote& n, bool on) { n.SetSimpleNote(on); }},
    {L"TNOTE_SET_ADD_POINT", true,
     [](const KestMaskTNote& n) {
         AcGePoint2d point;
         return n.GetAdditionalPnt(point);
     },
     [](KestMaskTNote& n, bool on) { n.SetAdditionalPnt(n.GetFirstPoint(), on); }},
    {L"TNOTE_ERASE_ADD_POINT", false,
     [](const KestMaskTNote& n) {
         AcGePoint2d point;
         return n.GetAdditionalPnt(point);
     },
     [](KestMaskTNote& n, bool on) { n.SetAdditionalPnt(n.GetFirstPoint(), on); }},
};

TEST_F(NoteCommands, EachSetAndEraseSwitchesItsOptionOfThePickedNoteAlone) {
    for (const SwitchCase& each : kSwitches) {
        SCOPED_TRACE(platform::WideToUtf8(each.command));
        const AcDbObjectId picked = AddNote(AcGePoint2d(10, 20));
        const AcDbObjectId other = AddNote(AcGePoint2d(500, 500));
        for (const AcDbObjectId& id : {picked, other}) {
            AcDbObjectPointer<KestMaskTNote> note(id, AcDb::kForWrite);
            // Both notes start in the state the command must not leave, so a command that does
            // nothing fails on the picked note and one that reaches too far fails on the other.
            each.set(*note, !each.on);
        }
        platform::Interaction::instance().Reset();
        ASSERT_TRUE(Run({std::wstring(L"_") + each.command, PickAt(picked)}).ok);
        const std::vector<std::wstring> prompts = platform::Interaction::instance().ShownPrompts();
        EXPECT_NE(std::find(prompts.begin(), prompts.end(), L"Укажите выноску"), prompts.end());
        AcDbObjectPointer<KestMaskTNote> changed(picked, AcDb::kForRead);
        EXPECT_EQ(each.isOn(*changed), each.on);
        AcDbObjectPointer<KestMaskTNote> untouched(other, AcDb::kForRead);
        EXPECT_EQ(each.isOn(*untouched), !each.on);
    }
}

TEST_F(NoteCommands, TheExtraPointGoesHalfwayToTheMiddlePointAndBackToTheFirst) {
    const AcDbObjectId id = AddNote(AcGePoint2d(10, 20));
    AcGePoint2d first;
    AcGePoint2d middle;
    {
        AcDbObjectPointer<KestMaskTNote> note(id, AcDb::kForRead);
        first = note->GetFirstPoint();
        middle = note->GetMidPoint();
    }
    ASSERT_TRUE(Run({L"TNOTE_SET_ADD_POINT", PickAt(id)}).ok);
    AcGePoint2d extra;
    {
        AcDbObjectPointer<KestMaskTNote> note(id, AcDb::kForRead);
        EXPECT_TRUE(note->GetAdditionalPnt(extra));
        // The average equals what SetAddPoint computes as first plus half the way: for x values 10
        // and 30 both give 20.
        EXPECT_NEAR(extra.x, (first.x + middle.x) / 2, kTol);
        EXPECT_NEAR(extra.y, (first.y + middle.y) / 2, kTol);
    }
    ASSERT_TRUE(Run({L"TNOTE_ERASE_ADD_POINT", PickAt(id)}).ok);
    AcDbObjectPointer<KestMaskTNote> note(id, AcDb::kForRead);
    // The getter returns false here but must still write the stored point; extra held the halfway
    // point until now, so the next two checks prove that it was moved back.
    EXPECT_FALSE(note->GetAdditionalPnt(extra));
    EXPECT_NEAR(extra.x, first.x, kTol);
    EXPECT_NEAR(extra.y, first.y, kTol);
}

TEST_F(NoteCommands, APlainMultilineTextCannotBeSelected) {
    auto* text = new AcDbMText;
    text->setContents(L"Ду 100");
    text->setLocation(AcGePoint3d(300, 300, 0));
    text->setTextHeight(2.5);
    const AcDbObjectId plain = Add(text);
    // The pick finds nothing it may take; Enter then ends the selection and the command.
    platform::Interaction::instance().Reset();
    // PickAt points at the text itself, so what turns it down is the DXF name in SelectTNote's
    // filter, not a missed pick.
    const platform::ed::SessionResult result = Run({L"TNOTE_SET_MASK", PickAt(plain), L""});
    ASSERT_TRUE(result.ok) << platform::WideToUtf8(result.failure);
    const std::vector<std::wstring> prompts = platform::Interaction::instance().ShownPrompts();
    // One prompt for the pick that took nothing and one more before the selection ends.
    EXPECT_EQ(std::count(prompts.begin(), prompts.end(), L"Укажите выноску"), 2);
    AcDbObjectPointer<AcDbMText> unchanged(plain, AcDb::kForRead);
    EXPECT_FALSE(unchanged->backgroundFillOn());
}

// A note is picked on what it draws, as the CAD program picks it: above its leader's start, in
// the corner of its box that neither its leader, its shelf nor its text reaches, the pick
// finds nothing.
TEST_F(NoteCommands, ANoteIsPickedOnWhatItDrawsNotAnywhereInItsBox) {
    const AcDbObjectId id = AddNote(AcGePoint2d(10, 20));
    AcGePoint3d corner;
    {
        AcDbObjectPointer<KestMaskTNote> note(id, AcDb::kForRead);
        AcDbExtents box;
        ASSERT_EQ(note->getGeomExtents(box), Acad::eOk);
        // Makes room for the corner point: with a gap above 1.0, going 0.01 down from the top
        // leaves it more than 0.99 above the leader's start.
        ASSERT_GT(box.maxPoint().y - note->GetFirstPoint().y, 1.0);
        corner.set(note->GetFirstPoint().x + 0.01, box.maxPoint().y - 0.01, 0.0);
    }
    platform::Interaction::instance().Reset();
    const std::wstring empty = std::to_wstring(corner.x) + L"," + std::to_wstring(corner.y);
    const platform::ed::SessionResult result = Run({L"TNOTE_SET_MASK", empty, L""});
    ASSERT_TRUE(result.ok) << platform::WideToUtf8(result.failure);
    const std::vector<std::wstring> prompts = platform::Interaction::instance().ShownPrompts();
    EXPECT_EQ(std::count(prompts.begin(), prompts.end(), L"Укажите выноску"), 2);
    platform::Interaction::instance().Reset();
    ASSERT_TRUE(Run({L"TNOTE_SET_MASK", PickAt(id), L""}).ok);
    const std::vector<std::wstring> taken = platform::Interaction::instance().ShownPrompts();
    // A hit is taken at once, so the prompt shows only once and the selection does not need the
    // empty answer.
    EXPECT_EQ(std::count(taken.begin(), taken.end(), L"Укажите выноску"), 1);
}

TEST_F(NoteCommands, ASetCommandTakesOneNoteAlreadySelectedWithoutAsking) {
    const AcDbObjectId id = AddNote(AcGePoint2d(10, 20));
    SelectFirst({id});
    platform::Interaction::instance().Reset();
    // No answers follow the command, so the note can only come from the selection made above.
    ASSERT_TRUE(Run({L"TNOTE_SET_ARROW"}).ok);
    EXPECT_TRUE(platform::Interaction::instance().ShownPrompts().size() == 1u);
    AcDbObjectPointer<KestMaskTNote> note(id, AcDb::kForRead);
    EXPECT_TRUE(note->IsDrawArrow());
    EXPECT_TRUE(platform::ed::pickFirstSelection().entities.empty());
}

TEST_F(NoteCommands, TNoteDropsTheSelectionAndRunsInsideAnotherCommandsPrompt) {
    const AcDbObjectId id = AddNote(AcGePoint2d(10, 20));
    SelectFirst({id});
    // TNOTE does not take the selection: it is gone once TNOTE starts.
    ASSERT_TRUE(Run({L"TNOTE", kEscape}).ok);
    EXPECT_TRUE(platform::ed::pickFirstSelection().entities.empty());
    // At the point prompt of another TNOTE, a transparent TNOTE places its own note first.
    ASSERT_TRUE(Run({L"TNOTE", L"'TNOTE", L"50,60", L"70,80"}).ok);
    // The checks rely on the order in which the notes were added: index 0 is the note made above,
    // 1 the inner TNOTE's at 50,60 and 2 the outer one's at 70,80.
    std::vector<AcGePoint2d> firsts;
    for (const AcDbObjectId& each : Entities()) {
        AcDbObjectPointer<KestMaskTNote> note(each, AcDb::kForRead);
        firsts.push_back(note->GetFirstPoint());
    }
    ASSERT_EQ(firsts.size(), 3u);
    EXPECT_NEAR(firsts[1].x, 50, kTol);
    EXPECT_NEAR(firsts[2].x, 70, kTol);
    // A command that is not transparent is refused there and the prompt asks again.
    platform::ed::clearCommandLine();
    ASSERT_TRUE(Run({L"TNOTE", L"'TNOTE_RECALC", L"90,90"}).ok);
    EXPECT_NE(Printed().find(L"** That command may not be invoked transparently **"),
              std::wstring::npos)
        << Printed();
    // The three notes from before plus the one placed at 90,90 once the prompt had returned.
    EXPECT_EQ(Entities().size(), 4u);
}

// The shelf's end as the note works it out from its middle point and direction.
AcGePoint2d ShelfEnd(const KestMaskTNote& note, const AcGeVector2d& direction) {
    // The shelf spans the table but is not shorter than the minimum: a minimum of 10 and a width
    // of 25 give 25, a minimum of 30 gives 30.
    const double length = std::max(note.GetMinTableWidth(), note.GetTableWidth());
    return note.GetMidPoint() + direction.normal() * length;
}

TEST_F(NoteCommands, RecalcRecomputesTheShelvesAlongTheirDirectionsAndSkipsANoteItCannotWrite) {
    const AcDbObjectId free = AddNote(AcGePoint2d(10, 20));
    const AcDbObjectId held = AddNote(AcGePoint2d(200, 20));
    AcGeVector2d direction;
    AcGePoint2d heldEnd;
    for (const AcDbObjectId& id : {free, held}) {
        AcDbObjectPointer<KestMaskTNote> note(id, AcDb::kForWrite);
        // The longer text widens the table while the shelf keeps its old end, which gives the
        // command something to correct.
        note->setContents(L"Ду 100 длинная надпись\\PL=250 м");
        // Both variables keep the values of the last pass, those of held. So held must stay last
        // for heldEnd, and direction fits free only because both shelves point the same way.
        direction = note->GetLastPoint() - note->GetMidPoint();
        heldEnd = note->GetLastPoint();
    }
    {
        AcDbObjectPointer<KestMaskTNote> stale(free, AcDb::kForRead);
        const AcGePoint2d wanted = ShelfEnd(*stale, direction);
        // Proves that the shelf is out of date before the run; without it the test would also pass
        // on a command that does nothing.
        ASSERT_GT(stale->GetLastPoint().distanceTo(wanted), 1e-3);
    }
    {
        // Open for reading by someone else: the command cannot upgrade it.
        AcDbObjectPointer<KestMaskTNote> reader(held, AcDb::kForRead);
        // Must run while reader is in scope; once it closes, the upgrade would succeed and held
        // would change.
        ASSERT_TRUE(Run({L"TNOTE_RECALC"}).ok);
    }
    // An exact comparison: one error for held, none for free, and no line break before it, as
    // PrintError adds none.
    EXPECT_EQ(Printed(), std::wstring(L"\nCommand: TNOTE_RECALCОшибка: ") +
                             acadErrorStatusText(Acad::eHadMultipleReaders) + L"\n");
    AcDbObjectPointer<KestMaskTNote> recalculated(free, AcDb::kForRead);
    const AcGePoint2d wanted = ShelfEnd(*recalculated, direction);
    EXPECT_NEAR(recalculated->GetLastPoint().x, wanted.x, 1e-6);
    EXPECT_NEAR(recalculated->GetLastPoint().y, wanted.y, 1e-6);
    AcDbObjectPointer<KestMaskTNote> skipped(held, AcDb::kForRead);
    EXPECT_NEAR(skipped->GetLastPoint().x, heldEnd.x, kTol);
    EXPECT_NEAR(skipped->GetLastPoint().y, heldEnd.y, kTol);
}

TEST_F(NoteCommands, RecalcWithoutNotesChangesAndPrintsNothing) {
    auto* text = new AcDbMText;
    text->setContents(L"Ду 100");
    text->setLocation(AcGePoint3d(5, 5, 0));
    const AcDbObjectId plain = Add(text);
    ASSERT_TRUE(Run({L"TNOTE_RECALC"}).ok);
    // Only the echo of the command: the text fails the cast to KestMaskTNote, so it is not
    // upgraded and raises no error.
    EXPECT_EQ(Printed(), L"\nCommand: TNOTE_RECALC\n");
    AcDbObjectPointer<AcDbMText> unchanged(plain, AcDb::kForRead);
    EXPECT_EQ(unchanged->location(), AcGePoint3d(5, 5, 0));
}

}  // namespace
