/*
 * Looks up the library's captions and texts in two constant tables, in Russian or English. Field
 * captions are found by element name and other texts by their Russian wording, both through the
 * same search. The language is one value shared by the whole library and read at each lookup, so
 * it must be set before a dialog makes its rows; texts already handed out do not change.
 */
#include "options/editors/OptLanguage.h"

#include <cwchar>

namespace {

// Holds only 0 (Russian) or 1 (English), since InitOptLanguage maps everything else to 0.
int g_language = 0;

struct Caption {
    // The element name in kFields; in kTexts it repeats the Russian text, so a new entry there
    // needs the same wording in both places and in the call that asks for it.
    const wchar_t* key;
    const wchar_t* russian;
    const wchar_t* english;
};

// Field captions by element name.
constexpr Caption kFields[] = {
    {L"ent-layer", L"Слой", L"Layer"},
    {L"ent-layer-doprint", L"Печатать слой", L"Plot layer"},
    {L"ent-linetype", L"Тип линии", L"Linetype"},
    {L"ent-linetype-file", L"Файл типов линий", L"Linetype file"},
    {L"ent-linetype-scale", L"Масштаб типа линии", L"Linetype scale"},
    {L"ent-color", L"Цвет", L"Color"},
    {L"ent-line-weight", L"Вес линии", L"Lineweight"},
    {L"style-name", L"Текстовый стиль", L"Text style"},
    {L"font-name", L"Шрифт", L"Font"},
    {L"font-height", L"Высота текста", L"Text height"},
    {L"font-rotation", L"Поворот", L"Rotation"},
    {L"font-width-factor", L"Степень растяжения", L"Width factor"},
    {L"font-oblique", L"Угол наклона", L"Oblique angle"},
    {L"style-flags", L"Флаги стиля", L"Style flags"},
    {L"style-is-shape", L"Файл форм", L"Shape file"},
    {L"style-is-vertical", L"Вертикальный", L"Vertical"},
    {L"font-align-horz", L"Выравнивание по горизонтали", L"Horizontal alignment"},
    {L"font-align-vert", L"Выравнивание по вертикали", L"Vertical alignment"},
    {L"font-align", L"Выравнивание", L"Attachment"},
    {L"background-fill", L"Маскировка фона", L"Background mask"},
    {L"background-scale", L"Масштаб маски", L"Mask scale"},
    {L"poly-global-width", L"Глобальная ширина", L"Global width"},
    {L"plinegen", L"Генерация типа линии", L"Linetype generation"},
    {L"pattern-name", L"Образец", L"Pattern"},
    {L"pattern-scale", L"Масштаб образца", L"Pattern scale"},
    {L"pattern-angle", L"Угол образца", L"Pattern angle"},
    {L"layer-color", L"Цвет слоя", L"Layer color"},
    {L"layer-doprint", L"Печать", L"Plot"},
    {L"layer-is-visible", L"Скрытый", L"Hidden"},
    {L"layer-is-locked", L"Блокирован", L"Locked"},
    {L"layer-is-off", L"Отключен", L"Off"},
    {L"layer-is-freez", L"Заморожен", L"Frozen"},
    {L"ent-line-type", L"Тип линий слоя", L"Layer linetype"},
    {L"layer-opasity", L"Непрозрачность", L"Opacity"},
};

// The library's other texts by their Russian form.
constexpr Caption kTexts[] = {
    {L"Да", L"Да", L"Yes"},
    {L"Нет", L"Нет", L"No"},
    {L"Взять с объекта", L"Взять с объекта", L"Take from object"},
    {L"Свойства", L"Свойства", L"Properties"},
    {L"Слои", L"Слои", L"Layers"},
    {L"Настройки", L"Настройки", L"Settings"},
    {L"Выравнивание в ячейке", L"Выравнивание в ячейке", L"Alignment in cell"},
    {L"По горизонтали", L"По горизонтали", L"Horizontal"},
    {L"По вертикали", L"По вертикали", L"Vertical"},
    {L"Слева", L"Слева", L"Left"},
    {L"Центр", L"Центр", L"Center"},
    {L"Справа", L"Справа", L"Right"},
    {L"По верху", L"По верху", L"Top"},
    {L"По середине", L"По середине", L"Middle"},
    {L"По низу", L"По низу", L"Bottom"},
};

// Taking the table as an array reference lets one search serve tables of different lengths.
template <std::size_t N>
const wchar_t* Find(const Caption (&table)[N], const wchar_t* key) {
    // The comparison is exact, case included, and the first match wins. With language 1,
    // "ent-color" gives "Color"; with language 0 it gives "Цвет".
    for (const Caption& caption : table)
        if (std::wcscmp(caption.key, key) == 0)
            return g_language == 1 ? caption.english : caption.russian;
    // An unknown key comes back as it is: a field then shows its element name, and another text
    // stays Russian even when English is chosen. The pointer is the caller's own, which is enough
    // because the functions below copy it into a CString at once.
    return key;
}

}  // namespace

namespace languagePack {

// A value of 2 or -1, for example, gives 0 and so Russian.
void InitOptLanguage(int language) { g_language = language == 1 ? 1 : 0; }

}  // namespace languagePack

namespace options {

CString FieldCaption(const wchar_t* element) { return Find(kFields, element); }
CString OptText(const wchar_t* russian) { return Find(kTexts, russian); }

}  // namespace options
