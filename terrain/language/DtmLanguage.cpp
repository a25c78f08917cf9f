/*
 * Holds the terrain texts as global strings and fills them from one table with a row for each text
 * and a column for each language. A static object sets them when the library loads, nearly all in
 * English; InitDTMLanguage later overwrites those for which the chosen language has a cell. The
 * rest keep their present value, so what a text holds can depend on the languages set before.
 * Dialogs and prompts read the strings when they need them, so a window already filled does not
 * follow a switch.
 */
#include "terrain/language/DtmLanguage.h"

#include <array>

namespace languagePack {

// A text needs both a definition here and a row in kTranslations, which reaches it by address.
// Without the row it would stay an empty string in whatever language is set.
CString txtPreview;
CString txtCancel;
// This text and txtXrefLayersFailed are formats with one %s each. The conversion has to survive
// translation, because the argument does not change with the language.
CString txtBadXref;
CString txtXrefLayersFailed;
// CDtmJig::sampler passes this as the format together with a double, so each translation keeps
// exactly one floating-point conversion. A mark of 12.5 shows as "Mark: 12.50м" in English. Label
// and number together should fit in the 60 characters the jig wipes before it writes the next
// prompt.
CString txtMarkLabel;
// Shown by the jig when the model gives no mark for the point. It is printed through "%s", so
// unlike txtMarkLabel it is not itself a format.
CString txtFaceSearch;
// Caption of the design list in the surface configuration, as txtBlackProfile is of the existing
// one; txtRedSurfaces and txtBlackSurfaces head the choice dialogs opened from those lists.
CString txtRedProfile;
CString txtBlackProfile;
CString txtNoFaceLayers;
CString txtRedSurfaces;
CString txtBlackSurfaces;
CString txtSurfaceConfig;
CString txtCollectOptions;
CString txtStepLabel;
CString txtAngleLabel;
CString txtOverfallLabel;
CString txtShowResult;
// A leading line feed, here and in other texts below, starts the message on a new line; a
// translation should keep it, or the message runs on from whatever was printed before.
CString txtNoCrossings;
CString txtZeroSegment;
CString txtNoMarkValues;
// Contains one %s for the text of the rejected mark, set inside the quotation marks of the
// language.
CString txtMarkNotFinite;
CString txtAskPolylines;
CString txtCollectCaption;
// Lists each keyword followed by its short form, as in "pOint O". The prompt shows the same words
// between square brackets, and the txtKw texts repeat them singly, capitals included. A renamed
// keyword therefore has to be changed in all of these rows for that language, or the prompt would
// offer a word the list does not hold.
CString txtSourceKeywords;
CString txtSourcePrompt;
// The keyword list with triangles added. This text, its prompt and txtKwTriangles have the same
// cells filled and the same Load value, so a language switch changes all three or none of them.
CString txtSourceKeywordsTri;
CString txtSourcePromptTri;
CString txtKwTriangles;
CString txtKwText;
CString txtKwLine;
CString txtKwBlock;
CString txtKwPoint;
CString txtKwFile;
CString txtDtmFailed;
CString txtAskTexts;
// One %s for the layer name, as in txtLayerEmpty below.
CString txtLayerTwice;
CString txtLayerEmpty;
// Takes an integer count through %d: three layers print as "Layers selected:<3>" in English.
CString txtLayersChosen;
CString txtChooseLayer;
CString txtNoLayerList;
CString txtAskBlock;
CString txtNotBlock;
// Pairs with txtMarkFromPrompt, and txtKwAttribute repeats the first keyword; as with the source
// keywords, a change to that word concerns all three.
CString txtMarkFromKeywords;
CString txtMarkFromPrompt;
CString txtKwAttribute;
CString txtNoAttributes;
// Unlike txtNoAttributes above, this is a format and takes one %s, the attribute's name.
CString txtNoAttribute;
CString txtNoBlocks;
CString txtAskPoints;
CString txtLayerList;
CString txtNoDtmLayer;
CString txtApplyFilter;
CString txtTooFewPoints;
CString txtMarkFilter;
CString txtResetFilter;
CString txtTextColumn;
CString txtNumberColumn;
CString txtSelectToDelete;
CString txtDtmLayer;
CString txtFilter;
// Reads as one phrase with txtValuesTo, "Values from" and "to" in English, "Valeurs entre" and
// "et" in French, so the two are translated as a pair.
CString txtValuesFrom;
CString txtValuesTo;
CString txtFoundMarks;
CString txtDelete;
CString txtPreviewShort;
CString txtAnalyseSurface;
CString txtCollectSurface;
CString txtContourSurface;
CString txtReplaceInRadius;
CString txtImportTitle;
CString txtDataFormat;
CString txtHasHeader;
CString txtSeparator;
// CSurfaceImportDlg splits this at the semicolons into the items of its combo box. Item 0 stands
// for tab, 1 for space, 2 for semicolon and 3 for comma, matching MarkFileSeparator, so a
// translation keeps four items in this order and names the semicolon in words, as the sign itself
// would split an item.
CString txtSeparatorList;
CString txtFilePreview;

// These four characters have no row in the table, so switching the language does not touch them.
const CString sepTab = L"\t";
const CString sepSpace = L" ";
const CString sepSemicolon = L";";
const CString sepComma = L",";

namespace {

// Which value a text holds when the library loads, and whether English sets it.
enum class Load { English, EnglishKept, Russian };

// One text in the five languages, indexed by Localization::Language; null where a language
// has no text of its own and the current one stays.
struct Translation {
    // Points at one of the global strings above; the table does not own it.
    CString* text;
    Load load;
    // The columns are Russian, English, Spanish, French and German. The literals are static, so
    // the table holds plain pointers to them.
    std::array<const wchar_t*, 5> byLanguage;
};

const Translation kTranslations[] = {
    {&txtPreview,
     Load::English,
     {L"Просмотр чертежа", L"Preview", L"Vista del dibujo", L"Aperçu", L"Vorschau"}},
    {&txtCancel, Load::English, {L"Отмена", L"Cancel", L"Cancelar", L"Annuler", L"Abbrechen"}},
    {&txtBadXref,
     Load::English,
     {L"\r\nНе рабочая ссылка : %s. ", L"\r\nInvalid reference : %s. ", nullptr, nullptr,
      L"\r\nInvalid reference : %s. "}},
    {&txtXrefLayersFailed,
     Load::English,
     {L"\r\nОшибка при получении слоев в файле: %s", L"\r\nFailed to get layers from the file: %s",
      nullptr, nullptr, L"\r\nFailed to get layers from the file: %s"}},
    {&txtMarkLabel,
     Load::English,
     {L"Отметка: %.2fм", L"Mark: %.2fм", nullptr, nullptr, L"Marke: %.2fm"}},
    {&txtFaceSearch,
     Load::English,
     {L"Поиск 3М-грани.", L"3D-face's search.", nullptr, nullptr, L"3D-Flächensuche."}},
    {&txtRedProfile,
     Load::English,
     {L"Красный профиль", L"Predictable ground", nullptr, nullptr, L"Real Gelände"}},
    {&txtBlackProfile,
     Load::English,
     {L"Черный профиль", L"Real ground", nullptr, nullptr, L"Projektiert Gelände"}},
    {&txtNoFaceLayers,
     Load::English,
     {L"Не задано слоев с 3М-гранями.", L"Select the layer with 3D-face's.", nullptr, nullptr,
      nullptr}},
    {&txtRedSurfaces,
     Load::English,
     {L"Выбор красных поверхностей", L"Selection of predictable surfaces ", nullptr, nullptr,
      nullptr}},
    {&txtBlackSurfaces,
     Load::English,
     {L"Выбор черных поверхностей", L"Selection of real surfaces", nullptr, nullptr, nullptr}},
    {&txtSurfaceConfig,
     Load::English,
     {L"Конфигурация поверхностей", L"Surface configuration", nullptr, nullptr, nullptr}},
    {&txtCollectOptions,
     Load::English,
     {L"Настройки сбора отметок", L"Marks collection options", nullptr, nullptr, nullptr}},
    {&txtStepLabel,
     Load::English,
     {L"Шаг определения отметки, м:", L"Step of mark identification, m:", nullptr, nullptr,
      nullptr}},
    {&txtAngleLabel,
     Load::English,
     {L"Минимальный угол поворота, град:", L"Minimal rotation angle, degrees:", nullptr, nullptr,
      nullptr}},
    {&txtOverfallLabel,
     Load::English,
     {L"Максимальное значение перепада, м:", L"Maximal overfall value, m:", nullptr, nullptr,
      nullptr}},
    {&txtShowResult,
     Load::English,
     {L"Показать результат", L"Show results", nullptr, nullptr, nullptr}},
    {&txtNoCrossings,
     Load::English,
     {L"\nПересечения отсутствуют.", L"\nNo intersections.", nullptr, nullptr, nullptr}},
    {&txtZeroSegment,
     Load::English,
     {L"\nУказан отрезок нулевой длины. Пересечения отсутствуют.",
      L"\nSpecified segment has zero length. No intersections.", nullptr, nullptr, nullptr}},
    {&txtNoMarkValues,
     Load::English,
     {L"\nНе найдено значений отметок.", L"\nFailed to find marks values.", nullptr, nullptr,
      nullptr}},
    {&txtMarkNotFinite,
     Load::English,
     {L"\nОтметка «%s» не является конечным числом и пропущена.",
      L"\nThe mark \"%s\" is not a finite number and is skipped.", nullptr, nullptr, nullptr}},
    {&txtAskPolylines,
     Load::English,
     {L"\nУкажите ПОЛИЛИНИИ:", L"\nSpecify POLYLINES:", L"\nDesigne las POLILÍNEAS:",
      L"\nSpécifiez des POLYLIGNES:", nullptr}},
    {&txtCollectCaption,
     Load::English,
     {L"Сбор отметок", L"Marks collection", L"Сбор отметок", nullptr, nullptr}},
    {&txtSourceKeywords,
     Load::English,
     {L"Текст Т Линия Л Блок Б тОчка О Файл Ф", L"Text T Line L Block B pOint O File F",
      L"Texto T Línea L Bloque B puntO O", L"Texte T Ligne L Bloc B pOint File F",
      L"Text T Linie L Block B Punkte P"}},
    {&txtSourcePrompt,
     Load::English,
     {L"[Текст/Линия/Блок/тОчка/Файл]: <Текст> ", L"[Text/Line/Block/pOint/File]: <Text> ",
      L"[Texto/Línea/Bloque/puntO]: <Texto> ", L"[Texte/Ligne/Bloc/pOint/File]\u00A0: <Text> ",
      L"[Text/Linie/Block/Punkte]: <Text> "}},
    {&txtSourceKeywordsTri,
     Load::EnglishKept,
     {L"Текст Т Линия Л Блок Б тОчка О Файл Ф треУгольники У",
      L"Text T Line L Block B pOint O File F triAngles A", nullptr, nullptr, nullptr}},
    {&txtSourcePromptTri,
     Load::EnglishKept,
     {L"[Текст/Линия/Блок/тОчка/Файл/треУгольники]: <Текст> ",
      L"[Text/Line/Block/pOint/File/triAngles]: <Text> ", nullptr, nullptr, nullptr}},
    {&txtKwTriangles,
     Load::EnglishKept,
     {L"треУгольники", L"triAngles", nullptr, nullptr, nullptr}},
    {&txtKwText, Load::English, {L"Текст", L"Text", L"Texto", L"Texte", L"Text"}},
    {&txtKwLine, Load::English, {L"Линия", L"Line", L"Línea", L"Ligne", L"Linie"}},
    {&txtKwBlock, Load::English, {L"Блок", L"Block", L"Bloque", L"Bloc", L"Block"}},
    {&txtKwPoint, Load::English, {L"тОчка", L"pOint", L"puntO", L"pOint", L"Punkte"}},
    {&txtKwFile, Load::English, {L"Файл", L"File", L"File", L"File", nullptr}},
    {&txtDtmFailed,
     Load::English,
     {L"\nНе удалось создать ЦМР!", L"\nFailed to create DTM!", L"\n¡No se logró crear el MDT!",
      L"\nÉchec de la création du MNT!", L"\nFehler beim Erstellen von DGM!"}},
    {&txtAskTexts,
     Load::English,
     {L"\nУкажите ТЕКСТ или МТЕКСТ:", L"\nSpecify the TEXT or MTEXT:",
      L"\nDesigne el TEXTO o el MTEXTO:", L"\nSpécifiez le TEXTE ou le TEXTMULT:", nullptr}},
    {&txtLayerTwice,
     Load::English,
     {L"\nСлой %s уже выбран!", L"\nLayer %s is already selected!", nullptr, nullptr, nullptr}},
    {&txtLayerEmpty,
     Load::English,
     {L"\nНа слое %s не удалось найти объекты!",
      L"\nFailed to find text labels with numeric values on the layer %s!",
      L"\nEn la capa %s no se ha logrado encontrar etiquetas textuales con valores numéricos!",
      nullptr, nullptr}},
    {&txtLayersChosen,
     Load::English,
     {L"\nСлоев выбрано:<%d>", L"\nLayers selected:<%d>", L"\nCapas seleccionadas:<%d>",
      L"\nCalques sélectionnés\u00A0: <%d>", nullptr}},
    {&txtChooseLayer,
     Load::English,
     {L"Выбор слоя", L"Select layer", L"Selección de la capa", nullptr, nullptr}},
    {&txtNoLayerList,
     Load::English,
     {L"\nНе удалось получить список слоев!", L"\nUnable to get the list of layers!",
      L"\n¡No se ha logrado obtener la lista de capas!",
      L"\nImpossible d'obtenir la liste des calques!", nullptr}},
    {&txtAskBlock,
     Load::English,
     {L"\nУкажите БЛОК:", L"\nSpecify a BLOCK:", L"\nDesigne el BLOQUE:", L"\nSpécifiez un BLOC:",
      nullptr}},
    {&txtNotBlock,
     Load::English,
     {L"\nВыбранный объект не является блоком", L"\nSpecified object is not a block",
      L"\nEl objetivo indicado no es un bloque", L"\nL'objet spécifié n'est pas un bloc.",
      nullptr}},
    {&txtMarkFromKeywords,
     Load::English,
     {L"Атрибута А Точки вставки блока Т", L"Attribute A block insertion poinT T",
      L"Atributo A punTos de inserción del bloque T", L"Attribut A / poinT T d'insertion de bloc",
      nullptr}},
    {&txtMarkFromPrompt,
     Load::English,
     {L"\nИспользовать отметку:[Атрибута/Точки вставки блока]: <Атрибута>",
      L"\nUse the mark of [Attribute / block insertion poinT]: <Attribute>",
      L"\nUsar la cota:[Atributo/punTos de inserción del bloque]: <Atributo>",
      L"\nUtilisez la marque de l'[Attribut / poinT d'insertion de bloc]\u00A0: <Attribute>",
      nullptr}},
    {&txtKwAttribute,
     Load::English,
     {L"Атрибута", L"Attribute", L"Atributo", L"Attribut", nullptr}},
    {&txtNoAttributes,
     Load::English,
     {L"\nУказанный блок не содержит атрибутов.",
      L"\nThe specified block does not contain attributes.",
      L"\nEl bloque indicado no contiene atributos.",
      L"\nLe bloc spécifié ne contient pas d'attributs.", nullptr}},
    {&txtNoAttribute,
     Load::English,
     {L"\nУказанный блок не содержит атрибута %s.",
      L"\nThe specified block does not contain attribute %s.",
      L"\nEl bloque indicado no contiene atributo %s.",
      L"\nLe bloc spécifié ne contient pas d'attribut %s.", nullptr}},
    {&txtNoBlocks,
     Load::English,
     {L"\nНе удалось найти блоки по заданным критериям",
      L"\nFailed to find blocks with specified criterion", nullptr, nullptr, nullptr}},
    {&txtAskPoints,
     Load::English,
     {L"\nУкажите ТОЧКИ:", L"\nSpecify POINTS:", L"\nDesigne las PUNTOS:",
      L"\nSpécifiez des POINTS:", L"\nGeben Sie den Punkte:"}},
    {&txtLayerList,
     Load::English,
     {L"Список слоев", L"Layer list", L"Lista de capas", L"Liste des calques", nullptr}},
    {&txtNoDtmLayer,
     Load::English,
     {L"Не указан слой для создания ЦМР!", L"No layer for the DTM specified!",
      L"¡No se ha indicado la capa para crear el MDT!", L"Aucun calque pour le MNT spécifié!",
      nullptr}},
    {&txtApplyFilter,
     Load::English,
     {L"Применить фильтр", L"Apply filter", L"Aplicar filtro", L"Appliquer le filtre", nullptr}},
    {&txtTooFewPoints,
     Load::English,
     {L"Не достаточно точек для построения триангуляции!",
      L"Not enough points to build the triangulation!",
      L"¡No hay suficientes puntos para la triangulación!",
      L"Pas assez de points pour effectuer la triangulation!", nullptr}},
    {&txtMarkFilter,
     Load::English,
     {L"Фильтр отметок", L"Mark filter", L"Filtro de cotas", L"Filtre de marque", nullptr}},
    {&txtResetFilter,
     Load::English,
     {L"Cбросить фильтр", L"Reset filter", L"Restablecer filtro", L"Réinitialiser le filtre",
      nullptr}},
    {&txtTextColumn, Load::English, {L"Текст", L"Text", L"Texto", L"Texte", nullptr}},
    {&txtNumberColumn, Load::English, {L"Номер", L"Number", L"Número", L"Nombre", nullptr}},
    {&txtSelectToDelete,
     Load::English,
     {L"Выберите точку для удаления!", L"Select a mark to remove!",
      L"¡Seleccione un punto para eliminar!", L"Sélectionnez une marque à supprimer!", nullptr}},
    {&txtDtmLayer,
     Load::English,
     {L"Слой для создания ЦМР", L"Layer for build DTM", L"Capa para la creación del MDT", nullptr,
      nullptr}},
    {&txtFilter, Load::English, {L"Фильтр", L"Filter", L"Filtro", L"Filtre", nullptr}},
    {&txtValuesFrom,
     Load::English,
     {L"Значения от", L"Values from", L"Valor desde", L"Valeurs entre", nullptr}},
    {&txtValuesTo, Load::English, {L"до", L"to", L"hasta", L"et", nullptr}},
    {&txtFoundMarks,
     Load::English,
     {L"Найденные значения отметок", L"Text marks", L"Etiquetas de texto", L"Marques de texte",
      nullptr}},
    {&txtDelete,
     Load::English,
     {L"Удалить", L"Delete marks", L"Eliminar las etiquetas", L"Supprimer les marques", nullptr}},
    {&txtPreviewShort,
     Load::English,
     {L"Предварительный просмотр", L"Preview", L"Vista previa", L"Aperçu", nullptr}},
    {&txtAnalyseSurface,
     Load::English,
     {L"Анализ поверхности ", L"Analizing surface ", L"", nullptr, nullptr}},
    {&txtCollectSurface,
     Load::English,
     {L"Сбор отметок поверхности ", L"Collect marks at surface ", L"", nullptr, nullptr}},
    {&txtContourSurface,
     Load::English,
     {L"Расчет отметок по заданному контуру поверхности ", L"Finding clusters at surface ", L"",
      nullptr, nullptr}},
    {&txtReplaceInRadius,
     Load::English,
     {L"Замена отметок в радиусе чуствительности", L"Removing marks in sensitive radius", L"",
      nullptr, nullptr}},
    {&txtImportTitle,
     Load::English,
     {L"Импорт отметок", L"Surface import", nullptr, nullptr, nullptr}},
    {&txtDataFormat,
     Load::English,
     {L"Формат исходных данных", L"Data format", nullptr, nullptr, nullptr}},
    {&txtHasHeader,
     Load::English,
     {L"Данные содержат заголовки", L"Data have header", nullptr, nullptr, nullptr}},
    {&txtSeparator, Load::English, {L"Разделитель:", L"Separator:", nullptr, nullptr, nullptr}},
    {&txtSeparatorList,
     Load::Russian,
     {L"Знак табуляции;Пробел;Точка с запятой;Запятая", L"Tab character;Space;Semicolon;Comma",
      nullptr, nullptr, nullptr}},
    {&txtFilePreview,
     Load::English,
     {L"Предварительный просмотр файла", L"Preview", nullptr, nullptr, nullptr}},
};

// Decides whether a switch to this language changes the text. txtSurfaceConfig has no German cell:
// from English it stays English, and after Russian it stays Russian. An EnglishKept row ignores a
// switch to English, so txtKwTriangles loads as "triAngles", becomes "треУгольники" with Russian
// and remains so when English is set next. The language must already be within the array, as it is
// used as an index unchecked.
bool SetsText(const Translation& translation, int language) {
    return translation.byLanguage[language] != nullptr &&
           (language != Localization::English || translation.load != Load::EnglishKept);
}

// Defined after the texts, so that they exist when it runs.
const struct LoadTimeTexts {
    // Runs during static initialisation, so the texts are filled before any later call to
    // InitDTMLanguage. Only a Russian row starts from the Russian column; English and EnglishKept
    // rows both start from the English one. Static objects in other source files have no fixed
    // order against this one and must not count on the texts in their constructors.
    LoadTimeTexts() {
        for (const Translation& translation : kTranslations)
            *translation.text =
                translation.byLanguage[translation.load == Load::Russian ? Localization::Russian
                                                                         : Localization::English];
    }
} kLoadTimeTexts;

}  // namespace

// Can be called repeatedly; each call writes over the current texts and does not go back to the
// load-time ones first.
void InitDTMLanguage(Localization::Language language) {
    // The value indexes a five-element array in every row, so one outside Russian to German is
    // ignored and the texts stay as they are.
    if (language < Localization::Russian || language > Localization::German) return;
    for (const Translation& translation : kTranslations)
        if (SetsText(translation, language)) *translation.text = translation.byLanguage[language];
}

}  // namespace languagePack
