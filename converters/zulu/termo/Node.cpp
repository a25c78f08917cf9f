/*
 * Builds the tables that describe a node and starts a new node from its zero parameters. Tables
 * sorts the members by role: the elevation and the two drains are written to the network, while
 * the heads, temperatures and pressures are read back and shown under the result labels. The
 * record list carries both groups and the regime.
 */
#include "converters/zulu/termo/Node.h"

#include "converters/zulu/termo/imp/TermoObjectDefinitions.h"

namespace zuluRunner::termo {

namespace {

const Choice kRegimeChoices[] = {
    {1, L"Тепловая камера"}, {2, L"Разветвление"}, {3, L"Смена диаметра"}};

}  // namespace

template class CTermoObject<CNode>;

// Delegates, so both ways of making a node share one set-up; a node made without an id gets -1.
CNode::CNode() : CNode(-1) {}

// The call belongs here and not in the base constructor: the member initialisers of CNode run
// after the base is built and would put zeros over anything set there.
CNode::CNode(const long& id) : CTermoObject(id) { SetZeroParams(); }

const KindTables<CNode>& CNode::Tables() {
    using K = CNode;
    static const RecordKey<K> record[] = {
        {L"Regime", &K::m_Regime}, {L"H_geo", &K::m_H_geo}, {L"Gpod", &K::m_Gpod},
        {L"Gobr", &K::m_Gobr},     {L"H_ras", &K::m_H_ras}, {L"H_pod", &K::m_H_pod},
        {L"H_obr", &K::m_H_obr},   {L"Tpod", &K::m_Tpod},   {L"Tobr", &K::m_Tobr},
        {L"Ppod", &K::m_Ppod},     {L"Pobr", &K::m_Pobr},   {L"Hstat", &K::m_Hstat}};
    static const GridRow<K> grid[] = {{L"Режим", &K::m_Regime, kRegimeChoices},
                                      {L"Геодезическая отметка, м", &K::m_H_geo},
                                      {L"Слив из подающего трубопровода, т/ч", &K::m_Gpod},
                                      {L"Слив из обратного трубопровода, т/ч", &K::m_Gobr}};
    // The regime is not in this list; the tables receive it as a member pointer of its own.
    static const NetWrite<K> writes[] = {
        {L"H_geo", &K::m_H_geo}, {L"Gpod", &K::m_Gpod}, {L"Gobr", &K::m_Gobr}};
    static const NamedReal<K> reads[] = {{L"H_ras", &K::m_H_ras}, {L"H_pod", &K::m_H_pod},
                                         {L"H_obr", &K::m_H_obr}, {L"Tpod", &K::m_Tpod},
                                         {L"Tobr", &K::m_Tobr},   {L"Ppod", &K::m_Ppod},
                                         {L"Pobr", &K::m_Pobr},   {L"Hstat", &K::m_Hstat}};
    static const NamedReal<K> results[] = {
        {L"Располагаемый напоp, м", &K::m_H_ras},
        {L"Напор в подающем трубопроводе, м", &K::m_H_pod},
        {L"Напоp в обpатном тpубопpоводе, м", &K::m_H_obr},
        {L"Температура воды в подающем трубопроводе,°C", &K::m_Tpod},
        {L"Температура воды в обратном трубопроводе,°C", &K::m_Tobr},
        {L"Давление в подающем трубопроводе, м", &K::m_Ppod},
        {L"Давление в обратном трубопроводе, м", &K::m_Pobr},
        {L"Статический напор, м", &K::m_Hstat}};
    // The regime is 2.0 in both columns, a branching in kRegimeChoices, because 0 is not one of
    // the choices.
    static const NumberPreset<K> presets[] = {{&K::m_Regime, 2.0, 2.0},
                                              {&K::m_H_geo, 0.0, 0.0},
                                              {&K::m_Gpod, 0.0, 0.0},
                                              {&K::m_Gobr, 0.0, 0.0}};
    // Filled by position. The arrays reads and results have the same row type, so the compiler
    // need not notice if they are swapped.
    static const KindTables<K> tables{2,      L"Узел[%d]", &K::m_Regime, record, grid,
                                      writes, reads,       results,      presets};
    return tables;
}

}  // namespace zuluRunner::termo
