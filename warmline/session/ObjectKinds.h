#pragma once
// The object kinds of a drawing as they are stored: the code under tag 7500 of "KEST_WL" by
// which one walk of model space sorts the entities, the extended-data application that holds
// a kind's parameters, the name the load messages give it, and the entity class by which a
// new or restored object of the kind is recognised. Stored drawings rely on every value.

namespace wl {

// The entity class an object of a kind is drawn as; Any where nothing recognises the kind
// by its class.
enum class KindEntity { Any, Line, Polyline, BlockReference, Ellipse, Circle, Point, Text };

struct ObjectKind {
    int code;
    const wchar_t* key;
    // In the load messages; empty for the kinds that are not loaded.
    const wchar_t* name;
    KindEntity entity;
    // The collection's class name, for the log line of a failed apply.
    const char* collectionClass;
    // A second form the kind is drawn in, if any.
    const wchar_t* alternateKey = nullptr;
    KindEntity alternateEntity = KindEntity::Any;
};

namespace kinds {
// Load order; the boreholes are not loaded.
inline constexpr ObjectKind kTraceSegmentObject{100, L"WL_TRACE", L"трассы", KindEntity::Line,
                                                "CTraceCollection"};
inline constexpr ObjectKind kPlnConsumerPoint{
    116, L"WL_ConsumerPoint", L"подключение к потребителю", KindEntity::BlockReference,
    "CConsumerPointCollection"};
inline constexpr ObjectKind kCharPoint{101, L"WL_CPNT", L"ХТ", KindEntity::BlockReference,
                                       "CCharPointCollection"};
inline constexpr ObjectKind kFixedSupport{111, L"WL_FIXEDSUPPORT", L"неподвижные опоры",
                                          KindEntity::BlockReference, "CFixedSupportCollection"};
inline constexpr ObjectKind kCompensator{113, L"WL_PCOMPENSATOR", L"п-образные компенсаторы",
                                         KindEntity::BlockReference, "CCompensatorCollection"};
inline constexpr ObjectKind kCamera{114, L"WL_THERMAL_UNIT", L"узлы тепловые",
                                    KindEntity::BlockReference, "CCameraCollection"};
inline constexpr ObjectKind kSLSupport{115, L"WL_SLSUPPORT", L"скользящие опоры",
                                       KindEntity::BlockReference, "CSLSupportCollection"};
inline constexpr ObjectKind kPlnIntersect{112, L"WL_INTERSECTION", L"пересечения",
                                          KindEntity::BlockReference, "CIntersectCollection"};
inline constexpr ObjectKind kMarkPoint{110, L"WL_MARK", L"отметки", KindEntity::BlockReference,
                                       "CMarkPointCollection"};
inline constexpr ObjectKind kPumpPlant{117, L"WL_PUMP_PLANT", L"насосные станции",
                                       KindEntity::BlockReference, "CPumpPlantCollection"};
inline constexpr ObjectKind kPlnSourcePoint{118, L"WL_SourcePoint", L"подключение к источнику",
                                            KindEntity::BlockReference, "CSourcePointCollection"};
inline constexpr ObjectKind kOverfall{119, L"WL_OVERFALL", L"перепады", KindEntity::BlockReference,
                                      "COverfallCollection"};
inline constexpr ObjectKind kCanal{135, L"WL_CANAL", L"канал", KindEntity::Polyline,
                                   "CCanalCollection"};
inline constexpr ObjectKind kDrainage{136, L"WL_DRAINAGE", L"дренаж", KindEntity::Polyline,
                                      "CDrainageCollection"};
inline constexpr ObjectKind kProfObject{102, L"KEST_PROFILE", L"профили", KindEntity::Any,
                                        "CProfObjectCollection"};
inline constexpr ObjectKind kProfTrace{108, L"WL_ProfTrace", L"проф_трассы", KindEntity::Polyline,
                                       "CProfTraceCollection"};
inline constexpr ObjectKind kProfAbonent{120, L"WL_ProfHouse", L"проф_абоненты",
                                         KindEntity::Polyline, "CProfAbonentCollection"};
inline constexpr ObjectKind kProfCompensator{121,
                                             L"WL_ProfJack",
                                             L"проф_компенсаторы",
                                             KindEntity::Polyline,
                                             "CProfCompensatorCollection",
                                             L"WL_PROFJACK",
                                             KindEntity::BlockReference};
inline constexpr ObjectKind kProfCharPnt{103, L"WL_ProfCharPnt", L"проф_ХТ", KindEntity::Polyline,
                                         "CProfCharPntCollection"};
inline constexpr ObjectKind kProfIntersect{105, L"WL_PROFILE_INTERSECTION", L"проф_пересечения",
                                           KindEntity::Ellipse, "CProfIntersectCollection"};
inline constexpr ObjectKind kProfCamera{109, L"WL_ProfWell", L"проф_колодцы", KindEntity::Polyline,
                                        "CProfCameraCollection"};
inline constexpr ObjectKind kProfConnect{104, L"WL_PROFILE_CONNECTION", L"проф_подключения",
                                         KindEntity::Ellipse, "CProfConnectCollection"};
inline constexpr ObjectKind kProfSupport{106, L"WL_PROF_SUPPORT", L"проф_опоры",
                                         KindEntity::BlockReference, "CProfSupportCollection"};
inline constexpr ObjectKind kProfFixedSupport{107, L"WL_PROF_FIXED_SUPPORT", L"проф_неподвиж_опоры",
                                              KindEntity::BlockReference,
                                              "CProfFixedSupportCollection"};
inline constexpr ObjectKind kProfPumpPlant{122, L"WL_PROFILE_PUMPPLANT", L"проф_насосные_станции",
                                           KindEntity::BlockReference, "CProfPumpPlantCollection"};
inline constexpr ObjectKind kValveObject{150, L"WL_ProfValve", L"проф_спускники_воздушники",
                                         KindEntity::BlockReference, "CProfValveCollection"};
inline constexpr ObjectKind kProfPLineTrace{123, L"WL_TRACE_PLANLINE", L"раз_план_трассы",
                                            KindEntity::Any, "CProfPLineTraceCollection"};
inline constexpr ObjectKind kProfPLineCP{124, L"WL_CP_PLANLINE", L"раз_план_ХТ", KindEntity::Any,
                                         "CProfPLineCPCollection"};
inline constexpr ObjectKind kProfPLineTermalUnit{129, L"WL_THERMALUNIT_PLANLINE",
                                                 L"раз_план_тепловые_узлы", KindEntity::Any,
                                                 "CProfPLineTermalUnitCollection"};
inline constexpr ObjectKind kProfPLineSLSup{132, L"WL_SLSUP_PLANLINEN",
                                            L"раз_план_сокльзящие_опоры", KindEntity::Any,
                                            "CProfPLineSLSupCollection"};
inline constexpr ObjectKind kProfPLineFixSup{126, L"WL_FIXSUP_PLANLINE",
                                             L"раз_план_неподвижные_опоры", KindEntity::Any,
                                             "CProfPLineFixSupCollection"};
inline constexpr ObjectKind kProfPLinePumpPlant{130, L"WL_PUMPPLANT_PLANLINE",
                                                L"раз_план_насосные_станции", KindEntity::Any,
                                                "CProfPLinePumpPlantCollection"};
inline constexpr ObjectKind kProfPLineOverfall{128, L"WL_OVERFALL_PLANLINE", L"раз_план_перепады",
                                               KindEntity::Any, "CProfPLineOverfallCollection"};
inline constexpr ObjectKind kProfPLineCompensator{125, L"WL_COMPENSATOR_PLANLINEN",
                                                  L"раз_план_компенсаторы", KindEntity::Any,
                                                  "CProfPLineCompensatorCollection"};
inline constexpr ObjectKind kProfPLineCanal{139, L"WL_CANAL_PLANLINE", L"раз_план_каналы",
                                            KindEntity::Any, "CProfPLineCanalCollection"};
inline constexpr ObjectKind kProfPLineDrainage{138, L"WL_DRAINAGE_PLANLINE", L"раз_план_дренажы",
                                               KindEntity::Any, "CProfPLineDrainageCollection"};
inline constexpr ObjectKind kProfPLineIntersect{127, L"WL_INTERSECT_PLANLINE",
                                                L"раз_план_пересечения", KindEntity::Any,
                                                "CProfPLineIntersectCollection"};
inline constexpr ObjectKind kProfPLineSource{133, L"WL_SOURCE_PLANLINE", L"раз_план_источники",
                                             KindEntity::Any, "CProfPLineSourceCollection"};
inline constexpr ObjectKind kProfPLineCustomer{131, L"WL_CUSTOMER_PLANLINE",
                                               L"раз_план_потребители", KindEntity::Any,
                                               "CProfPLineCustomerCollection"};
inline constexpr ObjectKind kProfPLineConnection{137, L"WL_BRANCH_PLANLINE",
                                                 L"раз_план_подключения", KindEntity::Any,
                                                 "CProfPLineConnectionCollection"};
inline constexpr ObjectKind kProfPLineTurn{134, L"WL_TURN_PLANLINE", L"раз_план_повороты",
                                           KindEntity::Any, "CProfPLineTurnCollection"};
inline constexpr ObjectKind kProfPLineDim{141, L"WL_TRACE_PLANLINE", L"раз_план_линейные_выноски",
                                          KindEntity::Any, "CProfPLineDimCollection"};
inline constexpr ObjectKind kTraceCutObj{140, L"WL_TRACE_CUT", L"разрез_трассы",
                                         KindEntity::Polyline, "CTraceCutCollection"};
inline constexpr ObjectKind kSchNet{143, L"WL_SCH_NET", L"схема_сети", KindEntity::Line,
                                    "CSchNetCollection"};
inline constexpr ObjectKind kSchFixSup{144, L"WL_SCH_FIX_SUP", L"схема_неподвижные_опоры",
                                       KindEntity::Polyline, "CSchFixSupCollection"};
inline constexpr ObjectKind kSchCompensator{146, L"WL_SCH_COMPENSATOR", L"схема_компенсатор",
                                            KindEntity::BlockReference,
                                            "CSchCompensatorCollection"};
inline constexpr ObjectKind kSchCharPoint{145, L"WL_SCH_CHAR_POINT", L"схема_ХТ",
                                          KindEntity::Circle, "CSchCharPointCollection"};
inline constexpr ObjectKind kSchOverfall{147, L"WL_SCH_OVERFALL", L"схема_перепад",
                                         KindEntity::Point, "CSchOverfallCollection"};
inline constexpr ObjectKind kSchTUnit{148, L"WL_SCH_THERMAL_UNIT", L"схема_тепловой_узел",
                                      KindEntity::BlockReference, "CSchTUnitCollection"};
inline constexpr ObjectKind kSchSCompensator{149, L"WL_SCH_SCOMPENSATOR",
                                             L"схема_сильфонный_компенсатор", KindEntity::Point,
                                             "CSchSCompensatorCollection"};
inline constexpr ObjectKind kProfBorehole{142, L"WL_ProfBorehole", L"", KindEntity::Any,
                                          "CProfBoreholeCollection"};
}  // namespace kinds

// What the navigator shows for an object of the kind: the unfolded-plan strip has texts of
// its own, the other kinds their load name.
inline const wchar_t* DisplayText(const ObjectKind& kind) {
    switch (kind.code) {
        case 123:
            return L"трасса на развернутом плане";
        case 124:
            return L"ХТ на развернутом плане";
        case 129:
            return L"тепловые узлы на развернутом плане";
        case 132:
            return L"скользящие опоры на развернутом плане";
        case 126:
            return L"неподвижные опоры на развернутом плане";
        case 130:
            return L"насосные станции на развернутом плане";
        case 128:
            return L"перепады на развернутом плане";
        case 125:
            return L"компенсаторы на развернутом плане";
        case 139:
            return L"каналы на развернутом плане";
        case 138:
            return L"дренажы на развернутом плане";
        case 127:
            return L"пересечения на развернутом плане";
        case 133:
            return L"источники на развернутом плане";
        case 131:
            return L"потребители на развернутом плане";
        case 137:
            return L"подключения на развернутом плане";
        case 134:
            return L"повороты трассы на развернутом плане";
        case 141:
            return L"линейные выноски на развернутом плане";
        default:
            return kind.name;
    }
}

}  // namespace wl
