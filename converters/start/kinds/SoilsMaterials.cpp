#include "converters/start/kinds/SoilsMaterials.h"

namespace start {

CGround::CGround()
    : CKindElement(Kind(), HoldsKeys{}),
      m_name(Kind().Unnamed(kName).labels.propName, Kind().Unnamed(kName).labels.description) {}

CGround::~CGround() = default;

const CStartTag* CGround::HeldKey(std::size_t row) const {
    return row == kName ? &m_name : nullptr;
}

const KindTable& CGround::Kind() {
    static const KindTable kind(
        START::GROUND, {{L"4.60", L"Грунт"}, {L"4.65", L"Soil"}},
        {
            {L"Шифр", L"Шифр. Двухчисловойкод грунта", {{L"4.60", L"Шифр"}, {L"4.65", L"Code"}}},
            {L"Наименование", L"", {{L"4.60", L"Наименование"}, {L"4.65", L"NumName"}}},
            {L"Описание", L"", {{L"4.60", L"Описание"}, {L"4.65", L"Description"}}},
            {L"Модуль деформации",
             L"Модуль деформации (тс/кв.м)",
             {{L"4.60", L"Модуль_деформации"}, {L"4.65", L"Deformation"}}},
            {L"Коэффициент Пуассона", L"", {{L"4.60", L"КПуассона"}, {L"4.65", L"PoissonRatio"}}},
            {L"Коэффициент пористости",
             L"",
             {{L"4.60", L"КПористости"}, {L"4.65", L"PorosityFactor"}}},
            {L"Угол внутреннего трения",
             L"Угол внутреннего трения (рад.)",
             {{L"4.60", L"Угол_трения"}, {L"4.65", L"AngleInternalFriction"}}},
            {L"Удельный вес грунта",
             L"Удельный вес грунта (тс/куб.м)",
             {{L"4.60", L"Вес"}, {L"4.65", L"Weight"}}},
            {L"Сцепление",
             L"Сцепление (тс/кв.м)",
             {{L"4.60", L"Сцепление"}, {L"4.65", L"Cohesion"}}},
            {L"Несущая способность",
             L"Несущая способность (тс/кв.м)",
             {{L"4.60", L"Несущая_способность"}, {L"4.65", L"CarryCapacity"}}},
            {L"Коэффициент сопротивления",
             L"Коэффициент сопротивления (тс/куб.м)",
             {{L"4.60", L"КСопротивления"}, {L"4.65", L"ResistLongDisplFactor"}}},
            {L"Удельный вес частиц грунта",
             L"Удельный вес частиц грунта (тс/куб.м)",
             {{L"4.60", L"Вес_частиц"}, {L"4.65", L"ParticlesWeight"}}},
        },
        OwnKeysOnly(12));
    return kind;
}

CMaterial::CMaterial() : CKindElement(Kind()) {}

bool CMaterial::StoreByDatabase(std::size_t row, const kest::CPressure& pressure) {
    const CStartTag& version = Key(kVersion);
    if (version.IsDefined() && version.GetStr() != L"5")
        return StoreIn<kest::CTonneForcePerMeterSquare>(row, pressure);
    return StoreIn<kest::CMegaPascals>(row, pressure);
}

const KindTable& CMaterial::Kind() {
    static const KindTable kind = [] {
        std::vector<KeyRow> rows{
            {L"Версия базы данных",
             L"Для Cтарт-Проф 4.85 это значение должно быть 9",
             {{L"4.75", L"Version"}}},
            {L"Название материала", L"", {{L"4.65", L"Name"}}},
            {L"Класс", L"", {{L"4.75", L"Class"}}},
            {L"Код по базе материалов", L"", {{L"4.65", L"Standard"}}},
            {L"Плотность материала", L"Плотность материала (т/куб.м)", {{L"4.71", L"Density"}}},
            {L"Толщина листа 1",
             L"Толщина листа для ГОСТ Р 52857.1-2007 (мм)",
             {{L"4.65", L"Thickness1"}}},
            {L"Толщина листа 2",
             L"Толщина листа для ГОСТ Р 52857.1-2007 (мм)",
             {{L"4.65", L"Thickness2"}}},
            {L"Предел текучести 1",
             L"Предел текучести при 20 гр.Ц (Тс/кв.м)",
             {{L"4.67", L"YieldLimit1"}}},
            {L"Предел текучести 2",
             L"Предел текучести при 20 гр.Ц (Тс/кв.м)",
             {{L"4.67", L"YieldLimit2"}}},
            {L"Температура", L"Температура (C°)", {{L"4.65", L"Temperature"}}},
        };
        const std::pair<const wchar_t*, const wchar_t*> stresses[] = {
            {L"01", L"10"}, {L"10", L"100"}, {L"20", L"200"}, {L"30", L"300"}};
        for (const auto& [suffix, hours] : stresses)
            rows.push_back({std::wstring(L"Доп_напр_") + suffix,
                            std::wstring(L"Допускаемое напряжение при заданной температуре для ") +
                                hours + L" тис. час. (МПа)",
                            {{std::wstring(suffix) == L"30" ? L"4.67" : L"4.65",
                              std::wstring(L"Stress_") + suffix}}});
        const std::vector<KeyRow> rest{
            {L"Предел текучести",
             L"Предел текучести материала при заданной температуре (МПа)",
             {{L"4.67", L"YieldLimit"}}},
            {L"Допускаемое напряжение",
             L"Допускаемое напряжение при заданной температуре (МПа)",
             {{L"4.67", L"Stress"}}},
            {L"Нормативное сопротивление R1",
             L"Нормативное сопротивление R1 (МПа)",
             {{L"4.67", L"R1"}}},
            {L"Нормативное сопротивление R2",
             L"Нормативное сопротивление R2 (МПа)",
             {{L"4.67", L"R2"}}},
            {L"Нормативное напряжение 1",
             L"Нормативное напряжение при заданной температуре (МПа)",
             {{L"4.65", L"NomStress1"}}},
            {L"Нормативное напряжение 2",
             L"Нормативное напряжение при заданной температуре (МПа)",
             {{L"4.65", L"NomStress2"}}},
            {L"Модуль упругости", L"Модуль упругости (МПа)", {{L"4.65", L"Elasticity"}}},
            {L"Коэффициент линейного расширения",
             L"Коэффициент линейного расширения (1/град)",
             {{L"4.65", L"KLEXP"}}},
            {L"Коэффициент Пуассона", L"", {{L"4.65", L"PoissonRatio"}}},
            {L"Температура", L"Температура, град. Ц.", {{L"4.73", L"TemperatureGRP"}}},
            {L"?al(0:1)", L"?al(0:1) МПа", {{L"4.73", L"DataGRP1"}}},
            {L"?al(1:1)", L"?al(1:1) МПа", {{L"4.73", L"DataGRP2"}}},
            {L"?hl(1:1)", L"?hl(1:1) МПа", {{L"4.73", L"DataGRP3"}}},
            {L"?al(2:1)", L"?al(2:1) МПа", {{L"4.73", L"DataGRP4"}}},
            {L"?hl(2:1)", L"?hl(2:1) МПа", {{L"4.73", L"DataGRP5"}}},
            {L"Квалификационное напряжение для отводов",
             L"Квалификационное напряжение для отводов, МПа",
             {{L"4.73", L"DataGRP6"}}},
            {L"Квалификационное напряжение для тройников и переходов",
             L"Квалификационное напряжение для тройников и переходов, МПа",
             {{L"4.73", L"DataGRP7"}}},
            {L"Осевой модуль упругости", L"Осевой модуль упругости, МПа", {{L"4.73", L"DataGRP8"}}},
            {L"Кольцевой модуль упругости",
             L"Кольцевой модуль упругости, МПа",
             {{L"4.73", L"DataGRP9"}}},
            {L"Модуль сдвига", L"Модуль сдвига, МПа", {{L"4.73", L"DataGRP10"}}},
            {L"Коэффициент линейного расширения",
             L"Коэффициент линейного расширения (1/град)",
             {{L"4.73", L"DataGRP11"}}},
            {L"Коэффициент Пуассона", L"", {{L"4.73", L"DataGRP12"}}},
        };
        rows.insert(rows.end(), rest.begin(), rest.end());
        return KindTable(START::MATERIAL, {{L"4.65", L"Material"}}, rows, OwnKeysOnly(36));
    }();
    return kind;
}

}  // namespace start
