#include "common/system/LanguagePack.h"

#include <array>
#include <cstddef>

namespace languagePack {

namespace {

// One text in the three languages the library speaks.
struct Translation {
    const wchar_t* russian;
    const wchar_t* english;
    const wchar_t* ukrainian;
};

// File-error texts by cause: 0, 2 to 14, then the text for every other cause.
constexpr std::array<Translation, 15> kFileErrors{{
    // none (0)
    {L"Успешно.", L"No error occurred.", L"Успішно."},
    // fileNotFound (2)
    {L"Файл %s не найден.", L"%s was not found.", L"Файл %s не знайдено."},
    // badPath (3)
    {L"Путь к файлу %s задан неверно.", L"%s contains an incorrect path.",
     L"Шлях до файлу %s задано неправильно."},
    // tooManyOpenFiles (4)
    {L"Невозможно открыть файл %s. Слишком много открытых файлов.",
     L"Could not open %s because there are too many open files.",
     L"Неможливо відкрити файл %s. Занадто багато відкритих файлів."},
    // accessDenied (5)
    {L"Невозможно открыть файл %s. Отказано в доступе. Возможно, файл имеет атрибут \"Только "
     L"чтение\", или у Вас нет прав записи в каталог с этим файлом.",
     L"Access to %s was denied.",
     L"Неможливо відкрити файл %s. Відмовлено в доступі. Можливо файл має атрибут \"Тільки для "
     L"читання\", або у Вас немає прав для запису в каталог з цим файлом."},
    // invalidFile (6)
    {L"С файлом %s связан некорректный дескриптор.",
     L"An incorrect file handle was associated with %s.",
     L"З файлом %s пов'язаний некоректний дескриптор."},
    // removeCurrentDir (7)
    {L"Невозможно переместить файл %s, поскольку он является текущим каталогом.",
     L"Could not remove %s because it is the current directory.",
     L"Неможливо перемістити файл %s, так як він є поточним каталогом."},
    // directoryFull (8)
    {L"Невозможно создать файл %s. Каталог переполнен.",
     L"Could not create %s because the directory is full.",
     L"Неможливо створити файл %s. Каталог переповнено."},
    // badSeek (9)
    {L"Попытка переместить курсор в файле %s за его пределы.", L"Seek failed on %s.",
     L"Спроба перемістити курсор в файлі %s за його межі."},
    // hardIO (10)
    {L"При операции ввода/вывода в файл %s произошёл сбой в работе оборудования.",
     L"Encountered a hardware I/O error while accessing %s.",
     L"При операції вводу виводу в файлі %s відбувся збій в роботі обладнання."},
    // sharingViolation (11)
    {L"Ошибка доступа к файлу %s. Возможно, файл занят другим приложением.",
     L"Encountered a sharing violation while accessing %s.",
     L"Помилка при доступі до файлу %s. Можливо файл відкритий іншою програмою."},
    // lockViolation (12)
    {L"Доступ к файлу %s заблокирован.", L"Encountered a locking violation while accessing %s.",
     L"Доступ до файлу %s заблоковано."},
    // diskFull (13)
    {L"Ошибка записи в файл %s. Диск переполнен или защищён от записи.",
     L"Disk full while accessing %s.",
     L"Помилка запису в файл %s. Диск переповнений або захищений від запису."},
    // endOfFile (14)
    {L"Попытка обращения к файлу %s за его пределами.", L"Attempted to access %s past its end.",
     L"Спроба звернутись до файлу %s за його межами."},
    // every other cause
    {L"Произошла непредвиденная ошибка при открытии файла %s.",
     L"An unknown error occurred while accessing %s.",
     L"Сталась непередбачена помилки при відкритті файлу %s."},
}};

// The message about quantities that cannot be compared.
constexpr std::array<Translation, 1> kMessages{{
    {L"Физические величины не сравнимы!", L"Physical quantities are not comparable!",
     L"Фізичні величини неможливо порівняти!"},
}};

// Yotta down to yocto, in the order of DecimalPrefix.
constexpr std::array<Translation, 20> kPrefixes{{
    {L"И", L"Y", L"И"}, {L"З", L"Z", L"З"},    {L"Э", L"E", L"Э"}, {L"П", L"P", L"П"},
    {L"Т", L"T", L"Т"}, {L"Г", L"G", L"Г"},    {L"М", L"M", L"М"}, {L"к", L"k", L"к"},
    {L"г", L"h", L"г"}, {L"да", L"da", L"да"}, {L"д", L"d", L"д"}, {L"с", L"c", L"с"},
    {L"м", L"m", L"м"}, {L"мк", L"u", L"мк"},  {L"н", L"n", L"н"}, {L"п", L"p", L"п"},
    {L"ф", L"f", L"ф"}, {L"а", L"a", L"а"},    {L"з", L"z", L"з"}, {L"и", L"y", L"и"},
}};

// In the order of UnitSymbol.
constexpr std::array<Translation, 36> kUnits{{
    {L"м", L"m", L"м"},
    {L"дюйм", L"in", L"дюйм"},
    {L"с", L"s", L"с"},
    {L"мин", L"min", L"хв"},
    {L"ч", L"h", L"г"},
    {L"г", L"g", L"г"},
    {L"м^2", L"m^2", L"м^2"},
    {L"Па", L"Pa", L"Па"},
    {L"гс/м^2", L"gf/m^2", L"гс/м^2"},
    {L"гс/см^2", L"gf/cm^2", L"гс/см^2"},
    {L"тс/м^2", L"tf/m^2", L"тс/м^2"},
    {L"м^3", L"m^3", L"м^3"},
    {L"Н", L"N", L"Н"},
    {L"гс", L"gf", L"гс"},
    {L"тс", L"tf", L"тс"},
    {L"Н*м", L"N*m", L"Н*м"},
    {L"гс*м", L"gf*m", L"гс*м"},
    {L"тс*м", L"tf*m", L"тс*м"},
    {L"гс*см", L"gf*cm", L"гс*см"},
    {L"Н/м^3", L"N/m^3", L"Н/м^3"},
    {L"тс/м^3", L"tf/m^3", L"тс/м^3"},
    {L"гс/м^3", L"gf/m^3", L"гс/м^3"},
    {L"кг/м^3", L"kg/m^3", L"кг/м^3"},
    {L"т/м^3", L"t/m^3", L"т/м^3"},
    {L"кг/л", L"kg/l", L"кг/л"},
    {L"г/мл", L"g/ml", L"г/мл"},
    {L"дм^3", L"dm^3", L"дм^3"},
    {L"см^3", L"cm^3", L"см^3"},
    {L"рад", L"rad", L"рад"},
    {L"°", L"°", L"°"},
    {L"м/Н", L"m/N", L"м/Н"},
    {L"м/кгс", L"m/kgf", L"м/кгс"},
    {L"°/кгс/см", L"°/kgf/cm", L"°/кгс/см"},
    {L"рад/кгс/см", L"rad/kgf/cm", L"рад/кгс/см"},
    {L"Вт", L"W", L"Вт"},
    {L"к.с.", L"hp", L"к.с."},
}};

const wchar_t* Pick(const Translation& text, Localization::Language language) {
    switch (language) {
        case Localization::Russian:
            return text.russian;
        case Localization::Ukrainian:
            return text.ukrainian;
        default:
            return text.english;
    }
}

// The current texts of one group, English until a language is chosen.
template <std::size_t N>
class TextGroup {
public:
    explicit TextGroup(const std::array<Translation, N>& source) : m_source(source) {
        Choose(Localization::English);
    }
    void Choose(Localization::Language language) {
        for (std::size_t i = 0; i < N; ++i) m_current[i] = Pick(m_source[i], language);
    }
    const CString& operator[](std::size_t index) const { return m_current.at(index); }

private:
    const std::array<Translation, N>& m_source;
    std::array<CString, N> m_current;
};

// Built on first use, so that code running while the libraries load can
// already read them.
template <const auto& Source>
auto& Group() {
    static TextGroup<Source.size()> group(Source);
    return group;
}

constexpr int kFirstNumberedCause = 2;
constexpr int kLastNumberedCause = 14;
constexpr std::size_t kOtherCauseIndex = kFileErrors.size() - 1;

}  // namespace

void InitKestFuncsLanguage(Localization::Language language) {
    Group<kFileErrors>().Choose(language);
    Group<kMessages>().Choose(language);
    Group<kPrefixes>().Choose(language);
    Group<kUnits>().Choose(language);
}

const CString& FileErrorText(int cause) {
    if (cause == 0) return Group<kFileErrors>()[0];
    if (cause >= kFirstNumberedCause && cause <= kLastNumberedCause)
        return Group<kFileErrors>()[static_cast<std::size_t>(cause - 1)];
    return Group<kFileErrors>()[kOtherCauseIndex];
}

const CString& QuantitiesNotComparableText() { return Group<kMessages>()[0]; }

const CString& PrefixText(DecimalPrefix prefix) {
    return Group<kPrefixes>()[static_cast<std::size_t>(prefix)];
}

const CString& UnitSymbolText(UnitSymbol unit) {
    return Group<kUnits>()[static_cast<std::size_t>(unit)];
}

}  // namespace languagePack
