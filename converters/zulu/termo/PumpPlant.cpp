/*
 * Describes a pump station to the shared heat-network code and starts a new one from its zero
 * parameters. Tables splits the members into inputs, which are edited in the grid and written to
 * the network, and results, which are read back and shown under their own labels. The supply and
 * return pipes have parallel sets of fields, so a change for one pipe usually has a twin for the
 * other.
 */
#include "converters/zulu/termo/PumpPlant.h"

#include "converters/zulu/termo/imp/TermoObjectDefinitions.h"

namespace zuluRunner::termo {

namespace {

// One list serves both pipes. Choice 3 counts the elevation and choice 4 is a pressure: for a
// station at 100 m, a head of 130 m under 3 corresponds to 30 m under 4.
const Choice kTypeChoices[] = {{0, L"По умолчанию"},
                               {1, L"Характеристикой"},
                               {2, L"Напором на насосе"},
                               {3, L"Напор после насоса (с учетом геодезической отметки)"},
                               {4, L"Давление после насоса"}};

}  // namespace

template class CTermoObject<CPumpPlant>;

// Delegates with the id -1, so the set-up is written once.
CPumpPlant::CPumpPlant() : CPumpPlant(-1) {}

// Called after the base and the members are built, so no member initialiser can undo what it sets.
CPumpPlant::CPumpPlant(const long& id) : CTermoObject(id) { SetZeroParams(); }

const KindTables<CPumpPlant>& CPumpPlant::Tables() {
    using K = CPumpPlant;
    // The widest list: it holds the regime, the inputs, the name and all the results, so a new
    // field of any role needs a row here too.
    static const RecordKey<K> record[] = {
        {L"Regime", &K::m_Regime},      {L"H_geo", &K::m_H_geo},
        {L"Type_pod", &K::m_Type_pod},  {L"Hpod", &K::m_Hpod},
        {L"Type_obr", &K::m_Type_obr},  {L"Hobr", &K::m_Hobr},
        {L"Npod", &K::m_Npod},          {L"Nobr", &K::m_Nobr},
        {L"Name", &K::m_Name},          {L"Hin_pod", &K::m_Hin_pod},
        {L"Hin_obr", &K::m_Hin_obr},    {L"Hout_pod", &K::m_Hout_pod},
        {L"Hout_obr", &K::m_Hout_obr},  {L"Gpod", &K::m_Gpod},
        {L"Gobr", &K::m_Gobr},          {L"Tpod", &K::m_Tpod},
        {L"Tobr", &K::m_Tobr},          {L"Pin_pod", &K::m_Pin_pod},
        {L"Pout_pod", &K::m_Pout_pod},  {L"Pin_obr", &K::m_Pin_obr},
        {L"Pout_obr", &K::m_Pout_obr},  {L"Hstat", &K::m_Hstat},
        {L"Hstat_out", &K::m_Hstat_out}};
    static const GridRow<K> grid[] = {
        {L"Геодезическая отметка, м", &K::m_H_geo},
        {L"Способ задания насоса на подающем", &K::m_Type_pod, kTypeChoices},
        {L"Напор насоса на подающем трубопроводе, м", &K::m_Hpod},
        {L"Способ задания насоса на обратном", &K::m_Type_obr, kTypeChoices},
        {L"Напоp насоса на обp. тpубопp-де, м", &K::m_Hobr},
        {L"Число насосов на подающем тр-де", &K::m_Npod},
        {L"Число насосов на обратном тр-де", &K::m_Nobr}};
    // The name is written to the network though it has no grid row, while the regime is left out
    // and goes to the tables separately.
    static const NetWrite<K> writes[] = {{L"H_geo", &K::m_H_geo}, {L"Type_pod", &K::m_Type_pod},
                                         {L"Hpod", &K::m_Hpod},   {L"Type_obr", &K::m_Type_obr},
                                         {L"Hobr", &K::m_Hobr},   {L"Npod", &K::m_Npod},
                                         {L"Nobr", &K::m_Nobr},   {L"Name", &K::m_Name}};
    // Gpod and Gobr are flows the calculation returns here, whereas in a node the same names are
    // drains that the user enters.
    static const NamedReal<K> reads[] = {
        {L"Hin_pod", &K::m_Hin_pod},   {L"Hin_obr", &K::m_Hin_obr},
        {L"Hout_pod", &K::m_Hout_pod}, {L"Hout_obr", &K::m_Hout_obr},
        {L"Gpod", &K::m_Gpod},         {L"Gobr", &K::m_Gobr},
        {L"Tpod", &K::m_Tpod},         {L"Tobr", &K::m_Tobr},
        {L"Pin_pod", &K::m_Pin_pod},   {L"Pout_pod", &K::m_Pout_pod},
        {L"Pin_obr", &K::m_Pin_obr},   {L"Pout_obr", &K::m_Pout_obr},
        {L"Hstat", &K::m_Hstat},       {L"Hstat_out", &K::m_Hstat_out}};
    // These rows follow the order of the reads above, member for member, which makes a missing
    // label easy to spot.
    static const NamedReal<K> results[] = {
        {L"Напоp на входе в насосную в под. тpубопp-де, м", &K::m_Hin_pod},
        {L"Напоp на входе в насосную в обp. тpубопp-де, м", &K::m_Hin_obr},
        {L"Напоp на выходе из насосной в под. тpубопp-де, м", &K::m_Hout_pod},
        {L"Напоp на выходе из насосную в обp. тpубопp-де, м", &K::m_Hout_obr},
        {L"Расход воды в подающем трубопроводе, т/ч", &K::m_Gpod},
        {L"Расход воды в обратном трубопроводе, т/ч", &K::m_Gobr},
        {L"Температура воды в подающем трубопроводе,°C", &K::m_Tpod},
        {L"Температура воды в обратном трубопроводе,°C", &K::m_Tobr},
        {L"Давление в подающем тр-де перед узлом, м", &K::m_Pin_pod},
        {L"Давление в подающем тр-де после узла, м", &K::m_Pout_pod},
        {L"Давление в обратном тр-де перед узлом, м", &K::m_Pin_obr},
        {L"Давление в обратном тр-де после узла, м", &K::m_Pout_obr},
        {L"Статический напор, м", &K::m_Hstat},
        {L"Статический напор на выходе, м", &K::m_Hstat_out}};
    // The two columns differ for the pump heads, 0.0 against 20.0, and the pump counts, 0.0
    // against 1.0. The type is 4.0 in both, the pressure after the pump in kTypeChoices.
    static const NumberPreset<K> presets[] = {{&K::m_Regime, 1.0, 1.0},   {&K::m_H_geo, 0.0, 0.0},
                                              {&K::m_Type_pod, 4.0, 4.0}, {&K::m_Hpod, 0.0, 20.0},
                                              {&K::m_Type_obr, 4.0, 4.0}, {&K::m_Hobr, 0.0, 20.0},
                                              {&K::m_Npod, 0.0, 1.0},     {&K::m_Nobr, 0.0, 1.0}};
    // Filled by position, with reads ahead of results; both have the same row type, so their order
    // has to be kept by hand.
    static const KindTables<K> tables{
        4, L"Насосная станция[%d]", &K::m_Regime, record, grid, writes, reads, results, presets};
    return tables;
}

}  // namespace zuluRunner::termo
