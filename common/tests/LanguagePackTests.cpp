#include <gtest/gtest.h>

#include <string>

#include "common/system/LanguagePack.h"
#include "platform/base/files/FileException.h"

namespace {

using namespace languagePack;

// The texts are process-wide: every test leaves them English, as loaded.
class LanguagePack : public testing::Test {
protected:
    void TearDown() override { InitKestFuncsLanguage(Localization::English); }
};

constexpr int kAllCauses[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, -1};

TEST_F(LanguagePack, EnglishUntilALanguageIsChosen) {
    EXPECT_EQ(FileErrorText(CFileException::fileNotFound).str(), L"%s was not found.");
    InitKestFuncsLanguage(Localization::Russian);
    EXPECT_EQ(FileErrorText(CFileException::fileNotFound).str(), L"Файл %s не найден.");
    InitKestFuncsLanguage(Localization::French);
    EXPECT_EQ(FileErrorText(CFileException::fileNotFound).str(), L"%s was not found.");
}

TEST_F(LanguagePack, FileErrorsByCause) {
    EXPECT_EQ(FileErrorText(CFileException::none).str(), L"No error occurred.");
    EXPECT_EQ(FileErrorText(CFileException::endOfFile).str(),
              L"Attempted to access %s past its end.");
    for (const int cause : {1, 15, -1, 1000}) {
        EXPECT_EQ(FileErrorText(cause).str(), L"An unknown error occurred while accessing %s.");
    }
    InitKestFuncsLanguage(Localization::Ukrainian);
    EXPECT_EQ(FileErrorText(CFileException::accessDenied).str(),
              L"Неможливо відкрити файл %s. Відмовлено в доступі. Можливо файл має атрибут "
              L"\"Тільки для читання\", або у Вас немає прав для запису в каталог з цим файлом.");
    EXPECT_EQ(FileErrorText(CFileException::genericException).str(),
              L"Сталась непередбачена помилки при відкритті файлу %s.");
}

TEST_F(LanguagePack, EveryFileErrorButSuccessNamesTheFileOnce) {
    for (const auto language :
         {Localization::Russian, Localization::English, Localization::Ukrainian}) {
        InitKestFuncsLanguage(language);
        for (const int cause : kAllCauses) {
            SCOPED_TRACE(testing::Message() << "language " << language << " cause " << cause);
            const std::wstring& text = FileErrorText(cause).str();
            const auto first = text.find(L"%s");
            if (cause == 0) {
                EXPECT_EQ(first, std::wstring::npos);
            } else {
                ASSERT_NE(first, std::wstring::npos);
                EXPECT_EQ(text.find(L'%', first + 1), std::wstring::npos);
            }
        }
    }
}

TEST_F(LanguagePack, UkrainianUnitTexts) {
    InitKestFuncsLanguage(Localization::Ukrainian);
    EXPECT_EQ(UnitSymbolText(UnitSymbol::Hour).str(), L"г");
    EXPECT_EQ(UnitSymbolText(UnitSymbol::Minute).str(), L"хв");
    EXPECT_EQ(QuantitiesNotComparableText().str(), L"Фізичні величини неможливо порівняти!");
    InitKestFuncsLanguage(Localization::Russian);
    EXPECT_EQ(UnitSymbolText(UnitSymbol::Hour).str(), L"ч");
    EXPECT_EQ(UnitSymbolText(UnitSymbol::Minute).str(), L"мин");
    EXPECT_EQ(QuantitiesNotComparableText().str(), L"Физические величины не сравнимы!");
}

TEST_F(LanguagePack, UkrainianPrefixesAreTheRussianOnes) {
    constexpr int kPrefixCount = 20;
    for (int i = 0; i < kPrefixCount; ++i) {
        const auto prefix = static_cast<DecimalPrefix>(i);
        InitKestFuncsLanguage(Localization::Russian);
        const std::wstring russian = PrefixText(prefix).str();
        InitKestFuncsLanguage(Localization::Ukrainian);
        EXPECT_EQ(PrefixText(prefix).str(), russian);
        InitKestFuncsLanguage(Localization::English);
        EXPECT_NE(PrefixText(prefix).str(), russian);
    }
    InitKestFuncsLanguage(Localization::Russian);
    EXPECT_EQ(PrefixText(DecimalPrefix::Micro).str(), L"мк");
    EXPECT_EQ(PrefixText(DecimalPrefix::Deca).str(), L"да");
    InitKestFuncsLanguage(Localization::English);
    EXPECT_EQ(PrefixText(DecimalPrefix::Micro).str(), L"u");
    EXPECT_EQ(PrefixText(DecimalPrefix::Yotta).str(), L"Y");
    EXPECT_EQ(PrefixText(DecimalPrefix::Yocto).str(), L"y");
}

TEST_F(LanguagePack, UnknownLanguagesGiveEnglish) {
    for (const int value : {1, 2, 3, 4, 6, -1, 255}) {
        InitKestFuncsLanguage(Localization::Russian);
        InitKestFuncsLanguage(static_cast<Localization::Language>(value));
        SCOPED_TRACE(value);
        EXPECT_EQ(UnitSymbolText(UnitSymbol::Metre).str(), L"m");
        EXPECT_EQ(UnitSymbolText(UnitSymbol::Horsepower).str(), L"hp");
        EXPECT_EQ(PrefixText(DecimalPrefix::Kilo).str(), L"k");
        EXPECT_EQ(QuantitiesNotComparableText().str(), L"Physical quantities are not comparable!");
    }
}

TEST_F(LanguagePack, UnitSymbolsKeepTheirExactCharacters) {
    EXPECT_EQ(UnitSymbolText(UnitSymbol::Degree).str(), L"\u00b0");
    EXPECT_EQ(UnitSymbolText(UnitSymbol::DegreePerKilogramForcePerCentimetre).str(),
              L"\u00b0/kgf/cm");
    // Latin letters only in the English symbol.
    EXPECT_EQ(UnitSymbolText(UnitSymbol::MetrePerKilogramForce).str(), L"m/kgf");
    InitKestFuncsLanguage(Localization::Russian);
    EXPECT_EQ(UnitSymbolText(UnitSymbol::RadianPerKilogramForcePerCentimetre).str(), L"рад/кгс/см");
    EXPECT_EQ(UnitSymbolText(UnitSymbol::Horsepower).str(), L"к.с.");
    EXPECT_EQ(UnitSymbolText(UnitSymbol::KilogramPerLitre).str(), L"кг/л");
}

TEST_F(LanguagePack, ACopyKeepsTheTextOfItsTime) {
    const CString before = UnitSymbolText(UnitSymbol::Metre);
    InitKestFuncsLanguage(Localization::Russian);
    const CString after = UnitSymbolText(UnitSymbol::Metre);
    EXPECT_EQ(before.str(), L"m");
    EXPECT_EQ(after.str(), L"м");
}

}  // namespace
