#include "converters/zulu/termo/TrassSegment.h"

#include "converters/zulu/termo/imp/TermoObjectDefinitions.h"

namespace zuluRunner::termo {

namespace {

const Choice kRegimeChoices[] = {{1, L"Включен"},
                                 {2, L"Отключен"},
                                 {3, L"Отключен подающий тр-д"},
                                 {4, L"Отключен обратный тр-д"}};
const Choice kStatZoneChoices[] = {{0, L"Разделение на зоны отсутствует"},
                                   {1, L"От начала участка начинается новая зона"}};
const Choice kProkladTypeChoices[] = {{1, L"Надземная"},
                                      {2, L"Подземная канальная"},
                                      {3, L"Подземная бесканальная"},
                                      {4, L"Подвальная"}};
const Choice kNormDocTypeChoices[] = {
    {1, L"1959"}, {2, L"1988"}, {3, L"1997"}, {4, L"2003"}, {5, L"KTM204"}};
const Choice kGroundTypeChoices[] = {
    {1, L"Песок, супесь"}, {2, L"Глина, суглинок"}, {3, L"Гравий, щебень"}};

}  // namespace

template class CTermoObject<CTrassSegment>;

CTrassSegment::CTrassSegment() : CTrassSegment(-1) {}

CTrassSegment::CTrassSegment(const long& id) : CTermoObject(id) { SetZeroParams(); }

const KindTables<CTrassSegment>& CTrassSegment::Tables() {
    using K = CTrassSegment;
    static const RecordKey<K> record[] = {{L"Regime", &K::m_Regime},
                                          {L"Begin_uch", &K::m_Begin_uch},
                                          {L"End_uch", &K::m_End_uch},
                                          {L"L", &K::m_L},
                                          {L"Dpod", &K::m_Dpod},
                                          {L"Dobr", &K::m_Dobr},
                                          {L"StatZone", &K::m_StatZone},
                                          {L"Zarost_pod", &K::m_Zarost_pod},
                                          {L"Zarost_obr", &K::m_Zarost_obr},
                                          {L"Ke_pod", &K::m_Ke_pod},
                                          {L"Ke_obr", &K::m_Ke_obr},
                                          {L"Kz_pod", &K::m_Kz_pod},
                                          {L"Kz_obr", &K::m_Kz_obr},
                                          {L"Proklad", &K::m_Proklad},
                                          {L"Norma", &K::m_Norma},
                                          {L"Kpoprav", &K::m_Kpoprav},
                                          {L"Kpop_obr", &K::m_Kpop_obr},
                                          {L"Izol_pod", &K::m_Izol_pod},
                                          {L"Izol_obr", &K::m_Izol_obr},
                                          {L"Wizol_pod", &K::m_Wizol_pod},
                                          {L"Wizol_obr", &K::m_Wizol_obr},
                                          {L"Tex_pod", &K::m_Tex_pod},
                                          {L"Tex_obr", &K::m_Tex_obr},
                                          {L"Grunt", &K::m_Grunt},
                                          {L"Hzal", &K::m_Hzal},
                                          {L"S", &K::m_S},
                                          {L"Hkanal", &K::m_Hkanal},
                                          {L"Wkanal", &K::m_Wkanal},
                                          {L"Ke_con_pod", &K::m_Ke_con_pod},
                                          {L"Ke_con_obr", &K::m_Ke_con_obr},
                                          {L"Vopt_pod", &K::m_Vopt_pod},
                                          {L"Vopt_obr", &K::m_Vopt_obr},
                                          {L"Tubes", &K::m_Tubes},
                                          {L"dH_pod", &K::m_dH_pod},
                                          {L"dH_obr", &K::m_dH_obr},
                                          {L"Vpod", &K::m_Vpod},
                                          {L"Vobr", &K::m_Vobr},
                                          {L"Qpot_pod", &K::m_Qpot_pod},
                                          {L"Qpot_obr", &K::m_Qpot_obr},
                                          {L"Gpod", &K::m_Gpod},
                                          {L"Gobr", &K::m_Gobr},
                                          {L"Drek_pod", &K::m_Drek_pod},
                                          {L"Drek_obr", &K::m_Drek_obr},
                                          {L"Tbeg_pod", &K::m_Tbeg_pod},
                                          {L"Tend_pod", &K::m_Tend_pod},
                                          {L"Tbeg_obr", &K::m_Tbeg_obr},
                                          {L"Tend_obr", &K::m_Tend_obr}};
    static const GridRow<K> grid[] = {
        {L"Режим", &K::m_Regime, kRegimeChoices},
        {L"Длина участка, м", &K::m_L},
        {L"Внутpенний диаметp подающего тpубопpовода, м", &K::m_Dpod},
        {L"Внутренний диаметр обратного трубопровода, м", &K::m_Dobr},
        {L"Разделитель зон статического напора", &K::m_StatZone, kStatZoneChoices},
        {L"Зарастание подающего трубопровода, мм", &K::m_Zarost_pod},
        {L"Зарастание обратного трубопровода, мм", &K::m_Zarost_obr},
        {L"Шероховатость подающего трубопровода, мм", &K::m_Ke_pod},
        {L"Шероховатость обратного трубопровода, мм", &K::m_Ke_obr},
        {L"Коэффициент местного сопротивления под.тр-да (1.05-1.2)", &K::m_Kz_pod},
        {L"Коэффициент местного сопротивления обр.тр-да (1.05-1.2)", &K::m_Kz_obr},
        {L"Вид прокладки тепловой сети", &K::m_Proklad, kProkladTypeChoices},
        {L"Нормативные потери в тепловой сети", &K::m_Norma, kNormDocTypeChoices},
        {L"Теплоизоляционный материал под.тр-да (1-39)", &K::m_Izol_pod},
        {L"Теплоизоляционный материал обр.тр-да (1-39)", &K::m_Izol_obr},
        {L"Толщина изоляции подающего тр-да, м", &K::m_Wizol_pod},
        {L"Толщина изоляции обратного тр-да, м", &K::m_Wizol_obr},
        {L"Техническое состояние изоляции под.тр-да (1-8)", &K::m_Tex_pod},
        {L"Техническое состояние изоляции обр.тр-да (1-8)", &K::m_Tex_obr},
        {L"Вид грунта", &K::m_Grunt, kGroundTypeChoices},
        {L"Глубина заложения трубопровода, м", &K::m_Hzal},
        {L"Расстояние между осями трубопроводов, м", &K::m_S},
        {L"Высота канала, м", &K::m_Hkanal},
        {L"Ширина канала, м", &K::m_Wkanal},
        {L"Шероховатость под. тр-да (констр), мм", &K::m_Ke_con_pod},
        {L"Шероховатость обр. тр-да (констр), мм", &K::m_Ke_con_obr},
        {L"Оптимальная скорость в подающем (констр), м/с", &K::m_Vopt_pod},
        {L"Оптимальная скорость в обратном (констр), м/с", &K::m_Vopt_obr},
        {L"Материал труб", &K::m_Tubes}};
    static const NetWrite<K> writes[] = {{L"Begin_uch", &K::m_Begin_uch, VT_I4},
                                         {L"End_uch", &K::m_End_uch, VT_I4},
                                         {L"L", &K::m_L},
                                         {L"Dpod", &K::m_Dpod},
                                         {L"Dobr", &K::m_Dobr},
                                         {L"StatZone", &K::m_StatZone},
                                         {L"Zarost_pod", &K::m_Zarost_pod},
                                         {L"Zarost_obr", &K::m_Zarost_obr},
                                         {L"Ke_pod", &K::m_Ke_pod},
                                         {L"Ke_obr", &K::m_Ke_obr},
                                         {L"Kz_pod", &K::m_Kz_pod},
                                         {L"Kz_obr", &K::m_Kz_obr},
                                         {L"Proklad", &K::m_Proklad},
                                         {L"Norma", &K::m_Norma},
                                         {L"Kpoprav", &K::m_Kpoprav},
                                         {L"Kpop_obr", &K::m_Kpop_obr},
                                         {L"Izol_pod", &K::m_Izol_pod},
                                         {L"Izol_obr", &K::m_Izol_obr},
                                         {L"Wizol_pod", &K::m_Wizol_pod},
                                         {L"Wizol_obr", &K::m_Wizol_obr},
                                         {L"Tex_pod", &K::m_Tex_pod},
                                         {L"Grunt", &K::m_Grunt},
                                         {L"Hzal", &K::m_Hzal},
                                         {L"S", &K::m_S},
                                         {L"Hkanal", &K::m_Hkanal},
                                         {L"Wkanal", &K::m_Wkanal},
                                         {L"Ke_con_pod", &K::m_Ke_con_pod},
                                         {L"Ke_con_obr", &K::m_Ke_con_obr},
                                         {L"Vopt_pod", &K::m_Vopt_pod},
                                         {L"Vopt_obr", &K::m_Vopt_obr},
                                         {L"Tubes", &K::m_Tubes}};
    static const NamedReal<K> reads[] = {
        {L"dH_pod", &K::m_dH_pod},     {L"dH_obr", &K::m_dH_obr},     {L"Vpod", &K::m_Vpod},
        {L"Vobr", &K::m_Vobr},         {L"Qpot_pod", &K::m_Qpot_pod}, {L"Qpot_obr", &K::m_Qpot_obr},
        {L"Gpod", &K::m_Gpod},         {L"Gobr", &K::m_Gobr},         {L"Drek_pod", &K::m_Drek_pod},
        {L"Drek_obr", &K::m_Drek_obr}, {L"Tbeg_pod", &K::m_Tbeg_pod}, {L"Tend_pod", &K::m_Tend_pod},
        {L"Tbeg_obr", &K::m_Tbeg_obr}, {L"Tend_obr", &K::m_Tend_obr}};
    static const NamedReal<K> results[] = {
        {L"Потери напора в подающем трубопроводе, м", &K::m_dH_pod},
        {L"Потери напора в обратном трубопроводе, м", &K::m_dH_obr},
        {L"Скорость движения воды в под.тр-де, м/с", &K::m_Vpod},
        {L"Скорость движения воды в обр.тр-де, м/с", &K::m_Vobr},
        {L"Тепловые потери в подающем трубопроводе, ккал/ч", &K::m_Qpot_pod},
        {L"Тепловые потери в обратном трубопроводе, ккал/ч", &K::m_Qpot_obr},
        {L"Расход воды в подающем трубопроводе, т/ч", &K::m_Gpod},
        {L"Расход воды в обратном трубопроводе, т/ч", &K::m_Gobr},
        {L"Диаметр подающего тр-да (конструкторский), м", &K::m_Drek_pod},
        {L"Диаметр обратного тр-да (конструкторский), м", &K::m_Drek_obr},
        {L"Температура в начале участка под.тр-да,°C", &K::m_Tbeg_pod},
        {L"Температура в конце участка под.тр-да,°C", &K::m_Tend_pod},
        {L"Температура в начале участка обр.тр-да,°C", &K::m_Tbeg_obr},
        {L"Температура в конце участка обр.тр-да,°C", &K::m_Tend_obr}};
    static const NumberPreset<K> presets[] = {
        {&K::m_Regime, 1.0, 1.0},   {&K::m_Begin_uch, 0.0, 1.0},  {&K::m_End_uch, 0.0, 2.0},
        {&K::m_L, 0.0, 30.0},       {&K::m_Dpod, 0.0, 0.2},       {&K::m_Dobr, 0.0, 0.2},
        {&K::m_StatZone, 0.0, 0.0}, {&K::m_Zarost_pod, 0.0, 2.0}, {&K::m_Zarost_obr, 0.0, 2.0},
        {&K::m_Ke_pod, 0.0, 0.5},   {&K::m_Ke_obr, 0.0, 0.5},     {&K::m_Kz_pod, 0.0, 1.05},
        {&K::m_Kz_obr, 0.0, 1.05},  {&K::m_Proklad, 3.0, 3.0},    {&K::m_Norma, 4.0, 4.0},
        {&K::m_Kpoprav, 0.0, 1.0},  {&K::m_Kpop_obr, 0.0, 1.0},   {&K::m_Izol_pod, 0.0, 1.0},
        {&K::m_Izol_obr, 0.0, 1.0}, {&K::m_Wizol_pod, 0.0, 0.1},  {&K::m_Wizol_obr, 0.0, 0.1},
        {&K::m_Tex_pod, 0.0, 1.0},  {&K::m_Tex_obr, 0.0, 1.0},    {&K::m_Grunt, 1.0, 1.0},
        {&K::m_Hzal, 0.0, 2.0},     {&K::m_S, 0.0, 2.0},          {&K::m_Hkanal, 0.0, 1.5},
        {&K::m_Wkanal, 0.0, 2.0},   {&K::m_Ke_con_pod, 0.0, 0.5}, {&K::m_Ke_con_obr, 0.0, 0.5},
        {&K::m_Vopt_pod, 0.0, 1.5}, {&K::m_Vopt_obr, 0.0, 1.25}};
    static const TextPreset<K> textPresets[] = {{&K::m_Tubes, L"Сталь"}};
    static const KindTables<K> tables{6,
                                      L"Участок трассы",
                                      &K::m_Regime,
                                      record,
                                      grid,
                                      writes,
                                      reads,
                                      results,
                                      presets,
                                      textPresets,
                                      {&K::m_Begin_uch, &K::m_End_uch, &K::m_L}};
    return tables;
}

}  // namespace zuluRunner::termo
