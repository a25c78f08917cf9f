#include "converters/zulu/termo/TermoSource.h"

#include "converters/zulu/termo/imp/TermoObjectDefinitions.h"

namespace zuluRunner::termo {

namespace {

const Choice kRegimeChoices[] = {{1, L"Включен"}, {2, L"Отключен"}};
const Choice kModeChoices[] = {{0, L"Выделенный источник"},
                               {1, L"Подпитки нет, фиксирован располагаемый напор"},
                               {2, L"Подпитки нет, фиксировано давление в обратнике"},
                               {3, L"Подпитка неограничена"},
                               {4, L"Подпитка ограничена заданным значением"}};
const Choice kWorkPeriodChoices[] = {{1, L"Менее 5000 часов"}, {2, L"Более 5000 часов"}};

}  // namespace

template class CTermoObject<CTermoSource>;

CTermoSource::CTermoSource() : CTermoSource(-1) {}

CTermoSource::CTermoSource(const long& id) : CTermoObject(id) { SetZeroParams(); }

const KindTables<CTermoSource>& CTermoSource::Tables() {
    using K = CTermoSource;
    static const RecordKey<K> record[] = {{L"Regime", &K::m_Regime},
                                          {L"Nist", &K::m_Nist},
                                          {L"H_geo", &K::m_H_geo},
                                          {L"T1_r", &K::m_T1_r},
                                          {L"Thz_r", &K::m_Thz_r},
                                          {L"Tnv_r", &K::m_Tnv_r},
                                          {L"H_ras", &K::m_H_ras},
                                          {L"H_obr", &K::m_H_obr},
                                          {L"Mode", &K::m_Mode},
                                          {L"Glimit", &K::m_Glimit},
                                          {L"T1_t", &K::m_T1_t},
                                          {L"Qmax", &K::m_Qmax},
                                          {L"Tnv_t", &K::m_Tnv_t},
                                          {L"Period", &K::m_WPeriod},
                                          {L"Tsg_pod", &K::m_Tsg_pod},
                                          {L"Tsg_obr", &K::m_Tsg_obr},
                                          {L"Tsg_grunt", &K::m_Tsg_grunt},
                                          {L"Tsg_nv", &K::m_Tsg_nv},
                                          {L"Tsg_podval", &K::m_Tsg_podval},
                                          {L"Tgrunt", &K::m_Tgrunt},
                                          {L"Tpodval", &K::m_Tpodval},
                                          {L"Name", &K::m_Name},
                                          {L"Tpod", &K::m_Tpod},
                                          {L"T2_t", &K::m_T2_t},
                                          {L"Hstat", &K::m_Hstat},
                                          {L"Ht_ras", &K::m_Ht_ras},
                                          {L"Ht_pod", &K::m_Ht_pod},
                                          {L"Pt_pod", &K::m_Pt_pod},
                                          {L"Ht_obr", &K::m_Ht_obr},
                                          {L"Pt_obr", &K::m_Pt_obr},
                                          {L"Gsum_pod", &K::m_Gsum_pod}};
    static const GridRow<K> grid[] = {
        {L"Режим", &K::m_Regime, kRegimeChoices},
        {L"Номер источника", &K::m_Nist},
        {L"Геодезическая отметка, м", &K::m_H_geo},
        {L"Расчетная температура в подающем трубопроводе, °С", &K::m_T1_r},
        {L"Расчетная температура холодной воды, °С", &K::m_Thz_r},
        {L"Расчетная температура наружного воздуха °С", &K::m_Tnv_r},
        {L"Расчетный pасполаг. напоp на выходе из источника, м", &K::m_H_ras},
        {L"Расчетный напоp в обpатн. тp-де на источнике, м", &K::m_H_obr},
        {L"Режим работы источника", &K::m_Mode, kModeChoices},
        {L"Максимальный расход на подпитку, т/ч", &K::m_Glimit},
        {L"Текущая температура воды в подающем тру-де, °С", &K::m_T1_t},
        {L"Установленная тепловая мощность, Гкал", &K::m_Qmax},
        {L"Текущая температура наружного воздуха, °С", &K::m_Tnv_t},
        {L"Продолжительность работы системы теплоснабжения (1-2)", &K::m_WPeriod,
         kWorkPeriodChoices},
        {L"Среднегодовая температура воды в под. тр-де,°С", &K::m_Tsg_pod},
        {L"Среднегодовая температура воды в обр. тр-де,°С", &K::m_Tsg_obr},
        {L"Среднегодовая температура грунта, °C", &K::m_Tsg_grunt},
        {L"Среднегодовая температура наружного воздуха,°С", &K::m_Tsg_nv},
        {L"Среднегодовая температура воздуха в подвалах,°C", &K::m_Tsg_podval},
        {L"Текущая температура грунта,°C", &K::m_Tgrunt},
        {L"Текущая температура воздуха в подвалах,°C", &K::m_Tpodval}};
    static const NetWrite<K> writes[] = {{L"Nist", &K::m_Nist},
                                         {L"H_geo", &K::m_H_geo},
                                         {L"T1_r", &K::m_T1_r},
                                         {L"Thz_r", &K::m_Thz_r},
                                         {L"Tnv_r", &K::m_Tnv_r},
                                         {L"H_ras", &K::m_H_ras},
                                         {L"H_obr", &K::m_H_obr},
                                         {L"Mode", &K::m_Mode},
                                         {L"Glimit", &K::m_Glimit},
                                         {L"T1_t", &K::m_T1_t},
                                         {L"Tnv_t", &K::m_Tnv_t},
                                         {L"Period", &K::m_WPeriod},
                                         {L"Tsg_pod", &K::m_Tsg_pod},
                                         {L"Tsg_obr", &K::m_Tsg_obr},
                                         {L"Tsg_grunt", &K::m_Tsg_grunt},
                                         {L"Tsg_nv", &K::m_Tsg_nv},
                                         {L"Tsg_podval", &K::m_Tsg_podval},
                                         {L"Tgrunt", &K::m_Tgrunt},
                                         {L"Tpodval", &K::m_Tpodval},
                                         {L"Name", &K::m_Name}};
    static const NamedReal<K> reads[] = {
        {L"Tpod", &K::m_Tpod},     {L"T2_t", &K::m_T2_t},     {L"Hstat", &K::m_Hstat},
        {L"Ht_ras", &K::m_Ht_ras}, {L"Ht_pod", &K::m_Ht_pod}, {L"Pt_pod", &K::m_Pt_pod},
        {L"Ht_obr", &K::m_Ht_obr}, {L"Pt_obr", &K::m_Pt_obr}, {L"Gsum_pod", &K::m_Gsum_pod}};
    static const NamedReal<K> results[] = {
        {L"Температура на выходе из источника,°C", &K::m_Tpod},
        {L"Текущая температура воды в обратном тр-де,°С", &K::m_T2_t},
        {L"Статический напор, м", &K::m_Hstat},
        {L"Текущий pасполаг. напоp на выходе из источника, м", &K::m_Ht_ras},
        {L"Напор в подающем тр-де, м", &K::m_Ht_pod},
        {L"Давление в подающем тр-де, м", &K::m_Pt_pod},
        {L"Текущий напоp в обpатн. тp-де на источнике, м", &K::m_Ht_obr},
        {L"Давление в обратном тр-де, м", &K::m_Pt_obr},
        {L"Суммарный расход сетевой воды в под.тр., т/ч", &K::m_Gsum_pod}};
    static const NumberPreset<K> presets[] = {
        {&K::m_Regime, 1.0, 1.0},      {&K::m_Nist, 0.0, 1.0},      {&K::m_H_geo, 0.0, 0.0},
        {&K::m_T1_r, 0.0, 150.0},      {&K::m_Thz_r, 0.0, 5.0},     {&K::m_Tnv_r, 0.0, -26.0},
        {&K::m_H_ras, 0.0, 70.0},      {&K::m_H_obr, 0.0, 20.0},    {&K::m_Mode, 1.0, 1.0},
        {&K::m_Glimit, 0.0, 5.0},      {&K::m_T1_t, 0.0, 100.0},    {&K::m_Qmax, 0.0, 180.0},
        {&K::m_Tnv_t, 0.0, -10.0},     {&K::m_WPeriod, 1.0, 1.0},   {&K::m_Tsg_pod, 0.0, 75.0},
        {&K::m_Tsg_obr, 0.0, 45.0},    {&K::m_Tsg_grunt, 0.0, 2.0}, {&K::m_Tsg_nv, 0.0, -2.0},
        {&K::m_Tsg_podval, 0.0, 10.0}, {&K::m_Tgrunt, 0.0, -2.0},   {&K::m_Tpodval, 0.0, 10.0}};
    static const KindTables<K> tables{
        1, L"Источник тепла[%d]", &K::m_Regime, record, grid, writes, reads, results, presets};
    return tables;
}

}  // namespace zuluRunner::termo
