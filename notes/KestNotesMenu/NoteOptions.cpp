/*
 * Holds the table that ties each display option to its commands, menu item and caption, and to the
 * functions that read and set it on a note. The commands index the table while the menu walks it
 * from start to end, so one row serves both. Five options map straight to a getter and a setter of
 * the note; the extra point also needs a position, which HasAddPoint and SetAddPoint handle.
 */
#include "notes/KestNotesMenu/NoteOptions.h"

#include "notes/KestNotesMenu/resource.h"

namespace kest::notesmenu {

namespace {

bool HasAddPoint(const KestMaskTNote& note) {
    // The getter needs somewhere to write the point; only its result, whether the point is on,
    // matters here.
    AcGePoint2d point;
    return note.GetAdditionalPnt(point);
}

// On: halfway between the first point and the middle point; off: back at the first point.
void SetAddPoint(KestMaskTNote& note, bool on) {
    const AcGePoint2d first = note.GetFirstPoint();
    const AcGePoint2d middle = note.GetMidPoint();
    // With first (10,20) and middle (30,40), on gives (20,30); off stores (10,20) along with the
    // cleared flag.
    note.SetAdditionalPnt(on ? first + (middle - first) / 2.0 : first, on);
}

}  // namespace

const std::array<NoteOption, kOptionCount>& NoteOptions() {
    // Row order must match OptionIndex, since SwitchOption picks rows by it: kMask is 2, the third
    // row.
    static const std::array<NoteOption, kOptionCount> options = {{
        {L"TNOTE_SET_BORDER", L"ТВЫНОСКА_УСТАНОВИТЬ_ГРАНИЦЫ", L"TNOTE_ERASE_BORDER",
         L"ТВЫНОСКА_УБРАТЬ_ГРАНИЦЫ", ID_TNOTE_BORDER, L"Рамка таблицы",
         [](const KestMaskTNote& note) { return note.IsDrawBorder(); },
         [](KestMaskTNote& note, bool on) { note.SetDrawBorder(on); }},
        {L"TNOTE_SET_ARROW", L"ТВЫНОСКА_УСТАНОВИТЬ_УКАЗАТЕЛЬ", L"TNOTE_ERASE_ARROW",
         L"ТВЫНОСКА_УБРАТЬ_УКАЗАТЕЛЬ", ID_TNOTE_ARROW, L"Стрелка",
         [](const KestMaskTNote& note) { return note.IsDrawArrow(); },
         [](KestMaskTNote& note, bool on) { note.SetDrawArrow(on); }},
        {L"TNOTE_SET_MASK", L"ТВЫНОСКА_УСТАНОВИТЬ_МАСКУ", L"TNOTE_ERASE_MASK",
         L"ТВЫНОСКА_УБРАТЬ_МАСКУ", ID_TNOTE_MASK, L"Скрытие заднего плана",
         [](const KestMaskTNote& note) { return note.backgroundFillOn(); },
         [](KestMaskTNote& note, bool on) { note.setBackgroundFill(on); }},
        {L"TNOTE_SET_AUTO_SHELF", L"ТВЫНОСКА_УСТАНОВИТЬ_ВЫРАВНИВАНИЕ", L"TNOTE_ERASE_AUTO_SHELF",
         L"ТВЫНОСКА_УБРАТЬ_ВЫРАВНИВАНИЕ", ID_TNOTE_AUTO_SHELF, L"Выравнивание полки",
         [](const KestMaskTNote& note) { return note.IsAutoShelf(); },
         [](KestMaskTNote& note, bool on) { note.SetAutoShelf(on); }},
        {L"TNOTE_SET_SIMPLE", L"ТВЫНОСКА_УСТАНОВИТЬ_ОДНА_ПОЛКА", L"TNOTE_ERASE_SIMPLE",
         L"ТВЫНОСКА_УБРАТЬ_ОДНА_ПОЛКА", ID_TNOTE_SIMPLE, L"Одна полка",
         [](const KestMaskTNote& note) { return note.IsSimpleNote(); },
         [](KestMaskTNote& note, bool on) { note.SetSimpleNote(on); }},
        {L"TNOTE_SET_ADD_POINT", L"ТВЫНОСКА_УСТАНОВИТЬ_ДОП_ТОЧКУ", L"TNOTE_ERASE_ADD_POINT",
         L"ТВЫНОСКА_УБРАТЬ_ДОП_ТОЧКУ", ID_TNOTE_ADD_POINT, L"Дополнительная точка", &HasAddPoint,
         &SetAddPoint},
    }};
    return options;
}

}  // namespace kest::notesmenu
