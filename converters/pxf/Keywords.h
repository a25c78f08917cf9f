/*
 * Supplies fixed wide texts to the rest of the writer. The record classes take some as field
 * defaults, which FieldText shows until a setter replaces them, and PXF::GetObjectName reads the
 * display names. Since the members are compile-time constants, they can fill constexpr tables with
 * no start-up order to observe.
 */
#pragma once
// The texts of the PXF writer: display names of the kinds, the records' default values and
// the values callers may give some fields. Nothing checks a field against them.

namespace pxf {

struct keywords {
    // PXF::GetObjectName lists these in the order of PXF::Type, so a new kind's name must also
    // take its place in that table.
    static constexpr const wchar_t* objectDescr = L"Описание";
    static constexpr const wchar_t* objectPipe = L"Труба";
    static constexpr const wchar_t* objectBend = L"Отвод";
    static constexpr const wchar_t* objectTee = L"Тройник";
    static constexpr const wchar_t* objectReducer = L"Переход";
    static constexpr const wchar_t* objectSupport = L"Опора";
    static constexpr const wchar_t* objectValve = L"Вентиль";
    static constexpr const wchar_t* objectWell = L"Колодец";

    // A pipe whose setters are never called is written with UNDEFINED under code 2050 and STD
    // under 2051.
    static constexpr const wchar_t* specUndefined = L"UNDEFINED";
    static constexpr const wchar_t* scaleStandard = L"STD";

    // CDescription starts as METRIC, which goes out under code 1001.
    static constexpr const wchar_t* unitsMetric = L"METRIC";
    static constexpr const wchar_t* unitsMMetric = L"MMETRIC";
    static constexpr const wchar_t* unitsImperial = L"IMPERIAL";

    // The default classes go out under code 2100, so changing one changes the output for objects
    // whose class was never set.
    static constexpr const wchar_t* classPipe = L"AT_PIPE";
    static constexpr const wchar_t* classBend = L"AT_ELBOW_LR_90";
    static constexpr const wchar_t* classTee = L"AT_TEE";
    static constexpr const wchar_t* classReducer = L"AT_REDUCER_CON";
    static constexpr const wchar_t* classSLSupport = L"AT_SUPPORT_ANGLEGUIDE";
    static constexpr const wchar_t* classFixedSupport = L"AT_SUPPORT_BASE";
    static constexpr const wchar_t* classValve = L"AT_VALVE_BALL";

    static constexpr const wchar_t* wellStopType = L"AT_STOP_WELL";
    static constexpr const wchar_t* wellFireType = L"AT_FIRE_WELL";
    static constexpr const wchar_t* wellFittingType = L"AT_FITTING_WELL";
    static constexpr const wchar_t* wellSinkType = L"AT_SINK_WELL";
    static constexpr const wchar_t* wellSealType = L"AT_SEAL_WELL";
    static constexpr const wchar_t* wellWatchType = L"AT_WATCH_WELL";

    static constexpr const wchar_t* wellRectForm = L"RECT";
    static constexpr const wchar_t* wellRoundForm = L"ROUND";

    static constexpr const wchar_t* wellRdyState = L"RDY";
    static constexpr const wchar_t* wellNRdyState = L"NRDY";

    static constexpr const wchar_t* wellPlasticConstr = L"PLASTIC";
    static constexpr const wchar_t* wellBrickConstr = L"BRICK";
    static constexpr const wchar_t* wellPipeConstr = L"PIPE";
    static constexpr const wchar_t* wellMonoConstr = L"MONO";
    static constexpr const wchar_t* wellCollectConstr = L"COLLECT";
};

}  // namespace pxf
