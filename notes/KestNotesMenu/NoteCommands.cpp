/*
 * Carries out the note commands and builds the table by which they are registered. PlaceNote asks
 * for a point, makes a note in a text style of its own and adds it to the drawing. The set and
 * erase commands are instances of SwitchOption, which gets one note from SelectTNote, opens it for
 * writing and calls the matching apply function of NoteOptions(). RecalculateNotes walks model
 * space and has each note it can write to fit its shelf again.
 */
#include "notes/KestNotesMenu/NoteCommands.h"

#include <memory>

#include "notes/KestNotes/KestMaskTNote.h"
#include "notes/KestNotesMenu/NoteOptions.h"
#include "options/records/TextOptItem.h"
#include "platform/db/data/ResBuf.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/ids/AdsName.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/HeldOpening.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/selection/SelectionGet.h"
#include "platform/ed/selection/SelectionSets.h"
#include "plinth/common/PointTransforms.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/interact/PointForms.h"
#include "plinth/interact/PointPrompts.h"

namespace kest::notesmenu {

namespace {

void PlaceNote() {
    AcGePoint3d picked;
    if (cmnAcadDB::InputPoint(picked, L"Укажите точку вставки выноски: ", nullptr) != RTNORM)
        return;
    // The note is built in UCS coordinates because addToUcsModelSpace takes it from there to the
    // world: with the UCS origin at x = 100, the input 10,20 is picked as 110,20, becomes 10,20
    // here and ends at 110,20.
    const AcGePoint3d point = cmnTransformFuncs::wcsToUcs(picked);
    CTextOptItem text;
    text.styleName = L"Кест_Выноски";
    text.fontName = L"ISOCPEUR";
    text.height = 2.5;
    text.rotation = 0.0;
    text.widthFactor = 1.0;
    text.oblique = 0.0;
    AcDbObjectId style;
    if (!text.GetTextStyleId(style)) {
        acutPrintf(L"\nНе удалось создать текстовый стиль!");
        // A failed style does not stop the command; the note is placed with a null style id.
        style = AcDbObjectId();
    }
    auto* note = new KestMaskTNote(L"Выноска", cmnAcadDB::As2d(point), false, false, style, 2.5, 1);
    note->SetDrawBorder(true);
    note->setBackgroundFill(true);
    note->SetDrawArrow(false);
    AcDbObjectId id;
    // Until the add succeeds the note belongs to this function, so a failure must delete it.
    if (cmnAcadDB::addToUcsModelSpace(note, id) != Acad::eOk) {
        delete note;
        return;
    }
    acutPrintf(L"\nВыноска создана!");
}

// Option and state are template arguments since a registered command function takes none at run
// time; SwitchOption<kMask, false> is TNOTE_ERASE_MASK.
template <int option, bool on>
void SwitchOption() {
    const AcDbObjectId id = SelectTNote();
    if (id.isNull()) return;
    AcDbObjectPointer<KestMaskTNote> note(id, AcDb::kForWrite);
    if (note.openStatus() != Acad::eOk) return;
    NoteOptions()[option].apply(*note, on);
}

void PrintError(Acad::ErrorStatus status) {
    acutPrintf(L"Ошибка: %s", acadErrorStatusText(status));
}

// The note keeps the direction of its shelf and works out the shelf's length again.
void Recalculate(KestMaskTNote& note) {
    // The 0.1 only marks the direction, as the note sets the length itself: with the middle at
    // (30,40) and the last point at (55,40) it is given (30.1,40).
    const AcGePoint2d middle = note.GetMidPoint();
    const AcGeVector2d towardsLast = note.GetLastPoint() - middle;
    note.SetLastPoint(middle + towardsLast.normal() * 0.1);
}

void RecalculateNotes() {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (database == nullptr) return;
    AcDbObjectPointer<AcDbBlockTableRecord> space(database->modelSpaceId(), AcDb::kForRead);
    if (space.openStatus() != Acad::eOk) {
        PrintError(space.openStatus());
        return;
    }
    AcDbBlockTableRecordIterator* raw = nullptr;
    if (space->newIterator(raw) != Acad::eOk) return;
    // Declared after space, so the iterator is freed before the block table record is closed.
    const std::unique_ptr<AcDbBlockTableRecordIterator> entities(raw);
    for (; !entities->done(); entities->step()) {
        AcDbEntityPointer entity;
        if (const Acad::ErrorStatus es =
                platform::db::OpenCurrentEntity(entity, *entities, AcDb::kForRead);
            es != Acad::eOk) {
            PrintError(es);
            continue;
        }
        if (auto* note = KestMaskTNote::cast(entity.object())) {
            // A note that cannot be written to stays as it is.
            if (const Acad::ErrorStatus es = note->upgradeOpen(); es != Acad::eOk)
                PrintError(es);
            else
                Recalculate(*note);
        }
    }
}

}  // namespace

AcDbObjectId SelectTNote() {
    const ACHAR* prompts[2] = {L"Укажите выноску", L" "};
    const ResBufChain filter(acutBuildList(RTDXF0, L"KESTMASKTNOTE", RTNONE));
    ads_name set = {0, 0};
    // In the mode string :$ says that prompt texts are passed and :S limits the user to a single
    // selection; the filter admits only entities with the DXF name KESTMASKTNOTE.
    if (acedSSGet(L"_:$-M:S", prompts, nullptr, filter.get(), set) != RTNORM) return {};
    ads_name first = {0, 0};
    AcDbObjectId id;
    // A failed lookup resets the id, so callers get either a note or null; the set is freed in
    // both cases.
    if (acedSSName(set, 0, first) != RTNORM || acdbGetObjectId(id, first) != Acad::eOk) id = {};
    acedSSFree(set);
    return id;
}

const std::vector<NoteCommand>& NoteCommands() {
    // With this flag a selection made beforehand reaches acedSSGet; TNOTE goes without it, so its
    // start drops the selection.
    constexpr std::int32_t kPickSet = ACRX_CMD_USEPICKSET;
    static const std::vector<NoteCommand> commands = [] {
        std::vector<NoteCommand> table{{L"TNOTE", L"ТВЫНОСКА", ACRX_CMD_TRANSPARENT, &PlaceNote}};
        const auto both = [&table](const NoteOption& option, AcRxFunctionPtr set,
                                   AcRxFunctionPtr erase) {
            table.push_back({option.setCommand, option.setLocalName, kPickSet, set});
            table.push_back({option.eraseCommand, option.eraseLocalName, kPickSet, erase});
        };
        const auto& options = NoteOptions();
        both(options[kBorder], &SwitchOption<kBorder, true>, &SwitchOption<kBorder, false>);
        both(options[kMask], &SwitchOption<kMask, true>, &SwitchOption<kMask, false>);
        both(options[kArrow], &SwitchOption<kArrow, true>, &SwitchOption<kArrow, false>);
        both(options[kAutoShelf], &SwitchOption<kAutoShelf, true>,
             &SwitchOption<kAutoShelf, false>);
        both(options[kAddPoint], &SwitchOption<kAddPoint, true>, &SwitchOption<kAddPoint, false>);
        both(options[kSimple], &SwitchOption<kSimple, true>, &SwitchOption<kSimple, false>);
        table.push_back({L"TNOTE_RECALC", L"ТВЫНОСКА_ПЕРЕСЧИТАТЬ", kPickSet, &RecalculateNotes});
        return table;
    }();
    return commands;
}

}  // namespace kest::notesmenu
