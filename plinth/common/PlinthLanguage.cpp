/*
 * Keeps the user-interface texts as global strings and switches them through one table. The table
 * pairs the address of a string with its translations, and InitPlinthLanguage copies the column of
 * the chosen language into the strings. A missing translation leaves its string as it was, so the
 * result can depend on the language chosen before. The strings are shared by all readers without
 * locking.
 */
#include "plinth/common/PlinthLanguage.h"

#include <array>

namespace languagePack {

namespace {

// Used as a format: both language versions need the same two "%s", and a literal percent sign
// would have to be doubled.
constexpr wchar_t kBadNameRussian[] =
    L"Некорректное имя %s.\nИмя %s не должно содержать спецсимволы: звездочка (*), "
    L"вертикальная черта (|), обратная косая черта (\\), двоеточие (:), двойные кавычки (\"), "
    L"меньше (<), больше (>), вопросительный знак (?), косая черта (/), пробел ( ).";
constexpr wchar_t kBadNameEnglish[] =
    L"Incorrect %s. \n%s must not contain special characters: asterisk (*), a vertical bar "
    L"(|), a backslash (\\), colon (:), double quotation marks (\"), less than (<), is greater "
    L"than (>), a question mark (?), a slash (/), space ( ).";

}  // namespace

CString NoObjectsSelectedText = L"Error. No choosen objects.";
CString ReturnToDialogText =
    L"\n<< To return to work with the dialog, click the left mouse button on the draft.";
CString UserAbortText = L"\nCommand aborted by user.";
// The noun has to fit the sentence of BadNameText in the same language: "filename" completes
// "Incorrect %s", and the Russian noun stands in the case its sentence needs.
CString FileNounText = L"file";
CString BadNameText = kBadNameRussian;
CString FirstCornerText = L"Укажите первый угол";
CString OppositeCornerText = L"Укажите противоположный угол";
CString NoCornerText = L"Не указан угол";
CString PropColorText = L"Color";
CString PropLayerText = L"Layer";
CString PropLinetypeText = L"Linetype";
CString PropLinetypeScaleText = L"Linetype scale";
CString PropPlotStyleText = L"Plot style";
CString PropLineweightText = L"Lineweight";
CString PropTransparencyText = L"Transparency";
CString PropHyperlinkText = L"Hyperlink";
CString PropMaterialText = L"Material";
CString StartPointText = L"\nSpecify start point: ";
CString NextPointText = L"\nNext point or [Undo]: ";

namespace {

// One text in the five languages, indexed by Localization::Language; null where a language
// has no text of its own and the current one stays.
struct Translation {
    // Points at one of the globals above, which the table does not own.
    CString* text;
    // Entries left out of the initializer become null. A further language needs a larger array
    // here and a wider range test in InitPlinthLanguage.
    std::array<const wchar_t*, 5> byLanguage;
};

// The columns run Russian, English, Spanish, French, German. A new text needs a row here, or it
// keeps its load-time default in every language.
const Translation kTranslations[] = {
    {&NoObjectsSelectedText,
     {L"Ошибка. Объекты не выбраны.", L"Error. No choosen objects.",
      L"Error. No hay objetos seleccionadas.", L"Faute. Aucun objet choisi.",
      L"Error. Objektiv wurde nicht ausgewählt."}},
    {&ReturnToDialogText,
     {L"\n<< Для возвращения к работе с диалогом щелкните левой кнопкой мышки на рисунке.",
      L"\n<< To return to work with the dialog, click the left mouse button on the draft.",
      L"\n<< Para volver al cuadro de diálogo, haga clic con el botón izquierdo del ratón "
      L"sobre el dibujo.",
      L"\n<< Pour retourner à la boîte de dialogue, effectuez un clic gauche sur le dessin.",
      L"\n<< Um zur Arbeit mit dem Dialog zurückzukehren, cklicken Sie mit der linken "
      L"Maustaste auf der Zeichnung."}},
    {&UserAbortText,
     {L"\nКоманда прервана пользователем.", L"\nCommand aborted by user.",
      L"\nCommand aborted by user.", L"\nCommand aborted by user.", L"\nCommand aborted by user."}},
    {&FileNounText, {L"файла", L"filename"}},
    {&BadNameText, {kBadNameRussian, kBadNameEnglish}},
    {&FirstCornerText, {L"Укажите первый угол", L"Select first angle"}},
    {&OppositeCornerText, {L"Укажите противоположный угол", L"Select opposite angle"}},
    {&NoCornerText, {L"Не указан угол", L"Angle not selected"}},
    {&PropColorText, {L"Цвет", L"Color"}},
    {&PropLayerText, {L"Слой", L"Layer"}},
    {&PropLinetypeText, {L"Тип линий", L"Linetype"}},
    {&PropLinetypeScaleText, {L"Масштаб типа линий", L"Linetype scale"}},
    {&PropPlotStyleText, {L"Стиль печати", L"Plot style"}},
    {&PropLineweightText, {L"Вес линий", L"Lineweight"}},
    {&PropTransparencyText, {L"Прозрачность", L"Transparency"}},
    {&PropHyperlinkText, {L"Гиперссылка", L"Hyperlink"}},
    {&PropMaterialText, {L"Материал", L"Material"}},
    {&StartPointText, {L"\nНачальная точка: ", L"\nSpecify start point: "}},
    {&NextPointText, {L"\nСледующая точка или [Отменить]: ", L"\nNext point or [Undo]: "}},
};

}  // namespace

void InitPlinthLanguage(Localization::Language language) {
    // A value outside the known range would index past the array, so it falls back to column 0,
    // the Russian one.
    const int index =
        language >= Localization::Russian && language <= Localization::German ? language : 0;
    // With Spanish, UserAbortText gets the English wording given in its column, while FileNounText
    // has null there and keeps its text: Russian after a Russian choice, English after an English
    // one.
    for (const Translation& translation : kTranslations)
        if (const wchar_t* text = translation.byLanguage[index]) *translation.text = text;
}

}  // namespace languagePack
