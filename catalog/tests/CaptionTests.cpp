/*
 * Checks the texts of the shared caption variables at start-up and after InitTolmarchLanguage, and
 * which catalog texts follow a change of language. The table pairs a live caption with its
 * expected texts, and the first two tests walk it row by row. The language is state of the whole
 * process, so checks that need untouched captions or unbuilt parameter lists run through
 * InFreshProcess.
 */
#include <gtest/gtest.h>

#include "catalog/kinds/PlainKinds.h"
#include "catalog/kinds/WeightKinds.h"
#include "catalog/language/Captions.h"
#include "platform/testing/FreshProcess.h"
#include "platform/testing/TableRow.h"

namespace kest::devices {
namespace {

using languagePack::InitTolmarchLanguage;
namespace Localization = languagePack::Localization;

struct CaptionCase {
    // A reference, so a row sees the text InitTolmarchLanguage has just set. A copy would keep the
    // start-up text.
    const CString& caption;
    const wchar_t* english;
    const wchar_t* russian;
    const wchar_t* startUp;
};

const CaptionCase kCaptions[] = {
    {sGostCaption, L"Gost", L"Нормативный документ", L"Gost"},
    {sStrengthClassCaption, L"Grades", L"Класс прочности", L"Strength Class"},
    {sClimaticPerformanceCaption, L"Climate modification", L"Климатическое исполнение",
     L"Climatic Perfomance"},
    {sOutsideCoatingCaption, L"Outside Coating", L"Наружное покрытие", L"Outdoor Coating"},
    {sInsideCoatingCaption, L"Inside Coating", L"Внутреннее покрытие", L"Inner Coating"},
    {sConnectionCaption, L"Connection", L"Способ соединения", L"Connection Method"},
    {sConnectionMethodCaption, L"Connection method", L"Способ соединения", L"Connection method"},
    {sHeightCaption, L"Height", L"Высота", L"Height"},
    {sHeigthCaption, L"Heigth", L"Высота", L"Heigth"},
    {sClothMarkCaption, L"Cloth мarking", L"Марка ткани", L"Cloth мarking"},
    {sFasteningDistAcrossCaption, L"Distance between fastening points across",
     L"Расстояние между креплениями в поперёк", L"Distance between fastening points across"},
};

TEST(Captions, StartUpTexts) {
    // Start-up texts differ from the English set: "Strength Class" here becomes "Grades" once
    // English is chosen. An earlier test that set a language would therefore break this check in a
    // shared process.
    kest::testing::InFreshProcess([] {
        for (const CaptionCase& c : kCaptions) {
            SCOPED_TRACE(kest::testing::RowOf(kCaptions, c));
            EXPECT_EQ(c.caption, c.startUp);
        }
    });
}

TEST(Captions, EnglishForOneRussianForEveryOtherLanguage) {
    EXPECT_EQ(CaptionCount(), 74);
    // 1 stands at both ends so that the way back from Russian to English is covered too; 99 shows
    // that an out-of-range number also gives Russian.
    for (const int language : {1, 0, 2, 3, 4, 5, 99, 1}) {
        InitTolmarchLanguage(static_cast<Localization::Language>(language));
        for (const CaptionCase& c : kCaptions) {
            SCOPED_TRACE(kest::testing::RowOf(kCaptions, c));
            EXPECT_EQ(c.caption, language == 1 ? c.english : c.russian) << language;
        }
    }
}

TEST(Captions, ListsKeepTheLanguageOfTheirFirstBuild) {
    kest::testing::InFreshProcess([] {
        InitTolmarchLanguage(Localization::English);
        CRingWeightInfo ring;
        std::list<CDeviceParameter> first;
        ring.GetBaseProps(first);
        InitTolmarchLanguage(Localization::Russian);
        std::list<CDeviceParameter> later;
        ring.GetBaseProps(later);
        // The list was first built in English and keeps "Gost", while the caption variable itself
        // has already turned Russian.
        EXPECT_EQ(later.front().GetDescription(), L"Gost");
        EXPECT_EQ(sGostCaption, L"Нормативный документ");
    });
}

TEST(Captions, KindNamesStayRussian) {
    InitTolmarchLanguage(Localization::English);
    EXPECT_EQ(CRingWeightInfo().GetName(), L"Утяжелители кольцевого типа");
    EXPECT_EQ(CBottomInfo().GetName(), L"Днище");
}

}  // namespace
}  // namespace kest::devices
