#pragma once
// The title block the projects notebook inserts: the texts of its stamp by attribute tag, in the
// order they are written and read, and the sheet formats its dynamic property "Формат" offers,
// with their sizes in millimetres. The inserter and the data folder's template drawings both
// read it, so a drawing made for one fits the other.

namespace kest::titleblock {

inline constexpr const wchar_t* kFormatProperty = L"Формат";

struct SheetFormat {
    const wchar_t* name;
    double width;
    double height;
};

inline constexpr SheetFormat kSheetFormats[] = {
    {L"A4", 297, 210},    {L"A4x3", 630, 297},  {L"A4x4", 841, 297},   {L"A4x5", 1051, 297},
    {L"A4x6", 1261, 297}, {L"A4x7", 1471, 297}, {L"A4x8", 1682, 297},  {L"A4x9", 1892, 297},
    {L"A3", 420, 297},    {L"A3x3", 891, 420},  {L"A3x4", 1189, 420},  {L"A3x5", 1486, 420},
    {L"A3x6", 1783, 420}, {L"A3x7", 2080, 420}, {L"A2", 594, 420},     {L"A2x3", 1261, 594},
    {L"A2x4", 1682, 594}, {L"A2x5", 2102, 594}, {L"A1", 841, 594},     {L"A1x3", 1783, 841},
    {L"A1x4", 2378, 841}, {L"A0", 1189, 841},   {L"A0x2", 1682, 1189}, {L"A0x3", 2523, 1189},
};

struct StampText {
    const wchar_t* tag;
    // The small title block of the following sheets holds only these.
    bool onSmall;
};

inline constexpr StampText kStampTexts[] = {
    {L"Разраб.", false},       {L"Зав. гр.", false},     {L"Гл. спец.", false},
    {L"Нач. отд.", false},     {L"Н. контр.", false},    {L"ГИП", false},
    {L"Шифр", true},           {L"ПРОЕКТ_1_1", false},   {L"ПРОЕКТ_1_2", false},
    {L"ПРОЕКТ_2_1", false},    {L"ПРОЕКТ_2_2", false},   {L"Стадия", false},
    {L"Лист", true},           {L"Листов", false},       {L"НАИМЕНОВАНИЕ1", false},
    {L"НАИМЕНОВАНИЕ2", false}, {L"ОРГАНИЗАЦИЯ1", false}, {L"ОРГАНИЗАЦИЯ2", false},
};

}  // namespace kest::titleblock
