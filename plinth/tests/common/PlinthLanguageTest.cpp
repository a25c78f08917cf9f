/*
 * Checks that InitPlinthLanguage puts the right wording into the global texts of languagePack. The
 * tests read those texts in one fixed order and compare the whole list with a table, so a text
 * that should have stayed untouched is checked as well. Because the texts are shared by the whole
 * program, a copy is taken before any test runs, and the fixture writes it back after each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "plinth/common/PlinthLanguage.h"

namespace {

using namespace languagePack;

// Every text, in the order of the tables below.
std::vector<CString*> allTexts() {
    // Returns pointers to the live texts so that restoreLoadTexts can write through them. A new
    // text must be added at the same position here and in each table; withFirstThree also relies
    // on the first three places.
    return {
        &NoObjectsSelectedText, &ReturnToDialogText, &UserAbortText,        &FileNounText,
        &BadNameText,           &FirstCornerText,    &OppositeCornerText,   &NoCornerText,
        &PropColorText,         &PropLayerText,      &PropLinetypeText,     &PropLinetypeScaleText,
        &PropPlotStyleText,     &PropLineweightText, &PropTransparencyText, &PropHyperlinkText,
        &PropMaterialText,      &StartPointText,     &NextPointText};
}

// Copies the values, so a list taken earlier does not follow later changes of language.
std::vector<CString> current() {
    std::vector<CString> texts;
    for (const CString* text : allTexts()) texts.push_back(*text);
    return texts;
}

// Taken while the program starts, before any test chooses a language: the library's
// texts are set up before the test program's own objects.
const std::vector<CString> kAtLoad = current();

// This is the unfilled format string: both %s places are compared as they stand.
const wchar_t kBadNameRussian[] =
    L"Некорректное имя %s.\nИмя %s не должно содержать спецсимволы: звездочка (*), "
    L"вертикальная черта (|), обратная косая черта (\\), двоеточие (:), двойные кавычки (\"), "
    L"меньше (<), больше (>), вопросительный знак (?), косая черта (/), пробел ( ).";
// Compared character by character, including the space before the line break.
const wchar_t kBadNameEnglish[] =
    L"Incorrect %s. \n%s must not contain special characters: asterisk (*), a vertical bar "
    L"(|), a backslash (\\), colon (:), double quotation marks (\"), less than (<), is greater "
    L"than (>), a question mark (?), a slash (/), space ( ).";

// Entries are matched by position alone, so their order carries the meaning.
const std::vector<CString> kRussian = {
    L"Ошибка. Объекты не выбраны.",
    L"\n<< Для возвращения к работе с диалогом щелкните левой кнопкой мышки на рисунке.",
    L"\nКоманда прервана пользователем.",
    L"файла",
    kBadNameRussian,
    L"Укажите первый угол",
    L"Укажите противоположный угол",
    L"Не указан угол",
    L"Цвет",
    L"Слой",
    L"Тип линий",
    L"Масштаб типа линий",
    L"Стиль печати",
    L"Вес линий",
    L"Прозрачность",
    L"Гиперссылка",
    L"Материал",
    L"\nНачальная точка: ",
    L"\nСледующая точка или [Отменить]: "};

const std::vector<CString> kEnglish = {
    L"Error. No choosen objects.",
    L"\n<< To return to work with the dialog, click the left mouse button on the draft.",
    L"\nCommand aborted by user.",
    L"filename",
    kBadNameEnglish,
    L"Select first angle",
    L"Select opposite angle",
    L"Angle not selected",
    L"Color",
    L"Layer",
    L"Linetype",
    L"Linetype scale",
    L"Plot style",
    L"Lineweight",
    L"Transparency",
    L"Hyperlink",
    L"Material",
    L"\nSpecify start point: ",
    L"\nNext point or [Undo]: "};

// The first three texts of one of the languages that have only those.
std::vector<CString> withFirstThree(std::vector<CString> texts, const CString& noObjects,
                                    const CString& returnToDialog) {
    // The table arrives by value, so these assignments leave the shared constants as they are.
    texts[0] = noObjects;
    texts[1] = returnToDialog;
    // The third text is the English one in each of these languages.
    texts[2] = L"\nCommand aborted by user.";
    return texts;
}

void restoreLoadTexts() {
    std::vector<CString*> texts = allTexts();
    // Both lists come from allTexts, so they have the same length and index i means the same text
    // in each.
    for (size_t i = 0; i < texts.size(); ++i) *texts[i] = kAtLoad[i];
}

class PlinthLanguage : public testing::Test {
protected:
    // Runs even when a fatal assertion ended the test early, so the next test starts from the load
    // texts.
    ~PlinthLanguage() override { restoreLoadTexts(); }
};

TEST_F(PlinthLanguage, LoadDefaultsMixEnglishAndRussian) {
    // The load state is neither table: the file noun is "file", where the English table has
    // "filename", and the texts for a bad name and for the corners are Russian.
    const std::vector<CString> expected = {
        L"Error. No choosen objects.",
        L"\n<< To return to work with the dialog, click the left mouse button on the draft.",
        L"\nCommand aborted by user.",
        L"file",
        kBadNameRussian,
        L"Укажите первый угол",
        L"Укажите противоположный угол",
        L"Не указан угол",
        L"Color",
        L"Layer",
        L"Linetype",
        L"Linetype scale",
        L"Plot style",
        L"Lineweight",
        L"Transparency",
        L"Hyperlink",
        L"Material",
        L"\nSpecify start point: ",
        L"\nNext point or [Undo]: "};
    // Compares the copy taken at start, so the result does not depend on which tests ran before.
    EXPECT_EQ(kAtLoad, expected);
}

TEST_F(PlinthLanguage, RussianAndEnglishSetEveryText) {
    InitPlinthLanguage(Localization::English);
    EXPECT_EQ(current(), kEnglish);
    // Russian is chosen on top of English, so any text it failed to set would still be English and
    // break the comparison.
    InitPlinthLanguage(Localization::Russian);
    EXPECT_EQ(current(), kRussian);
}

TEST_F(PlinthLanguage, OtherLanguagesSetOnlyTheFirstThreeTexts) {
    struct Case {
        Localization::Language language;
        const wchar_t* noObjects;
        const wchar_t* returnToDialog;
    };
    const Case cases[] = {
        {Localization::Spanish, L"Error. No hay objetos seleccionadas.",
         L"\n<< Para volver al cuadro de diálogo, haga clic con el botón izquierdo del ratón "
         L"sobre el dibujo."},
        {Localization::French, L"Faute. Aucun objet choisi.",
         L"\n<< Pour retourner à la boîte de dialogue, effectuez un clic gauche sur le dessin."},
        {Localization::German, L"Error. Objektiv wurde nicht ausgewählt.",
         L"\n<< Um zur Arbeit mit dem Dialog zurückzukehren, cklicken Sie mit der linken "
         L"Maustaste auf der Zeichnung."},
    };
    for (const Case& c : cases) {
        // Gives each pass a known base: the 16 texts the language does not set must still be
        // Russian afterwards.
        InitPlinthLanguage(Localization::Russian);
        InitPlinthLanguage(c.language);
        EXPECT_EQ(current(), withFirstThree(kRussian, c.noObjects, c.returnToDialog)) << c.language;
    }
    // Repeats the check from another base. After the load texts the remaining 16 must be that
    // mixture, which shows that they are left alone and not set to Russian.
    restoreLoadTexts();
    InitPlinthLanguage(Localization::French);
    EXPECT_EQ(current(), withFirstThree(kAtLoad, L"Faute. Aucun objet choisi.",
                                        L"\n<< Pour retourner à la boîte de dialogue, "
                                        L"effectuez un clic gauche sur le dessin."));
}

TEST_F(PlinthLanguage, UnknownLanguagesSelectRussian) {
    for (const int language : {5, 7, -1}) {
        // Starting from English makes sure the Russian texts come from the call with the unknown
        // value and are not left over from the previous pass.
        InitPlinthLanguage(Localization::English);
        InitPlinthLanguage(static_cast<Localization::Language>(language));
        EXPECT_EQ(current(), kRussian) << language;
    }
}

}  // namespace
