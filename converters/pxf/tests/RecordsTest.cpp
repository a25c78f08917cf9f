// The records: kinds and names, defaults, the pairs each kind writes and leaves out, value
// semantics.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "converters/pxf/Model.h"

namespace pxf {
namespace {

const std::wstring kOrigin = L"\t0\t0\t0";

// Starts from an empty list, so a test sees just what this object writes. An exception thrown
// while filling passes through to the caller, which ANumberWithNoFormIsRefused depends on.
Record RecordOf(const CPXFBaseObject& object) {
    Record record;
    object.FillRecord(record);
    return record;
}

// Finds the value of the first pair with this code. A missing code gives a text that names it, not
// an empty text, because an empty value is legal: a default well writes 2980 with nothing after
// it.
std::wstring ValueOf(const CPXFBaseObject& object, const std::wstring& code) {
    for (const auto& [c, value] : RecordOf(object))
        if (c == code) return value;
    return L"(no pair " + code + L")";
}

// Numbers just outside the range, 8 and -1, and a distant one, 1000, must give an empty name and
// not a null pointer.
TEST(PxfKinds, NamesOfTheKindsAndNothingOutsideThem) {
    const std::vector<std::pair<int, std::wstring>> names = {
        {0, L"Описание"}, {1, L"Труба"}, {2, L"Отвод"},   {3, L"Тройник"},
        {4, L"Переход"},  {5, L"Опора"}, {6, L"Вентиль"}, {7, L"Колодец"},
        {8, L""},         {-1, L""},     {1000, L""},
    };
    for (const auto& [type, name] : names) {
        const wchar_t* text = PXF::GetObjectName(static_cast<PXF::Type>(type));
        // Stops the test on null, because the comparison below builds on reading characters
        // through the pointer.
        ASSERT_NE(text, nullptr) << type;
        EXPECT_EQ(text, name) << type;
    }
}

TEST(PxfKinds, KeywordTexts) {
    // The expected side is a std::wstring, so the comparison below goes by characters. Two plain
    // pointers would be compared by address.
    const std::vector<std::pair<const wchar_t*, std::wstring>> texts = {
        {keywords::objectDescr, L"Описание"},
        {keywords::objectPipe, L"Труба"},
        {keywords::objectBend, L"Отвод"},
        {keywords::objectTee, L"Тройник"},
        {keywords::objectReducer, L"Переход"},
        {keywords::objectSupport, L"Опора"},
        {keywords::objectValve, L"Вентиль"},
        {keywords::objectWell, L"Колодец"},
        {keywords::specUndefined, L"UNDEFINED"},
        {keywords::scaleStandard, L"STD"},
        {keywords::unitsMetric, L"METRIC"},
        {keywords::unitsMMetric, L"MMETRIC"},
        {keywords::unitsImperial, L"IMPERIAL"},
        {keywords::classPipe, L"AT_PIPE"},
        {keywords::classBend, L"AT_ELBOW_LR_90"},
        {keywords::classTee, L"AT_TEE"},
        {keywords::classReducer, L"AT_REDUCER_CON"},
        {keywords::classSLSupport, L"AT_SUPPORT_ANGLEGUIDE"},
        {keywords::classFixedSupport, L"AT_SUPPORT_BASE"},
        {keywords::classValve, L"AT_VALVE_BALL"},
        {keywords::wellStopType, L"AT_STOP_WELL"},
        {keywords::wellFireType, L"AT_FIRE_WELL"},
        {keywords::wellFittingType, L"AT_FITTING_WELL"},
        {keywords::wellSinkType, L"AT_SINK_WELL"},
        {keywords::wellSealType, L"AT_SEAL_WELL"},
        {keywords::wellWatchType, L"AT_WATCH_WELL"},
        {keywords::wellRectForm, L"RECT"},
        {keywords::wellRoundForm, L"ROUND"},
        {keywords::wellRdyState, L"RDY"},
        {keywords::wellNRdyState, L"NRDY"},
        {keywords::wellPlasticConstr, L"PLASTIC"},
        {keywords::wellBrickConstr, L"BRICK"},
        {keywords::wellPipeConstr, L"PIPE"},
        {keywords::wellMonoConstr, L"MONO"},
        {keywords::wellCollectConstr, L"COLLECT"},
    };
    // Pins the size of the table, so a row lost in an edit is noticed. A keyword added here needs
    // a new count as well.
    EXPECT_EQ(texts.size(), 35u);
    for (const auto& [keyword, text] : texts) EXPECT_EQ(keyword, text);
}

TEST(PxfRecords, EachKindHasItsTypeAndName) {
    CDescription description;
    CPipe pipe;
    CBend bend;
    CTee tee;
    CReducer reducer;
    CSupport support;
    CValve valve;
    CWell well;
    // The position in this list is used as the type number below, so the order must follow the
    // values of PXF::Type: description 0, pipe 1, and so on to well 7.
    const std::vector<CPXFBaseObject*> objects = {&description, &pipe,    &bend,  &tee,
                                                  &reducer,     &support, &valve, &well};
    for (int type = 0; type < 8; ++type) {
        EXPECT_EQ(objects[type]->GetType(), static_cast<PXF::Type>(type));
        EXPECT_STREQ(objects[type]->GetName(), PXF::GetObjectName(static_cast<PXF::Type>(type)));
    }
}

TEST(PxfRecords, DefaultDescription) {
    // Texts that are empty by default still get their pair. A description therefore has five pairs
    // whatever was set.
    const Record expected = {
        {L"1000", L""}, {L"1001", L"METRIC"}, {L"1004", L""}, {L"1005", L"0 1"}, {L"1024", L""}};
    EXPECT_EQ(RecordOf(CDescription()), expected);
}

TEST(PxfRecords, DescriptionFieldsGoUnderTheirCodes) {
    CDescription description;
    description.SetDrawingName(L"Сеть 1");
    description.SetDrawingUnits(keywords::unitsImperial);
    description.SetBorderName(L"A3");
    description.SetNorthDirection(L"1 0");
    description.SetPxfVersion(L"2.1");
    EXPECT_EQ(description.GetDarawingName(), L"Сеть 1");
    const Record expected = {{L"1000", L"Сеть 1"},
                             {L"1001", L"IMPERIAL"},
                             {L"1004", L"A3"},
                             {L"1005", L"1 0"},
                             {L"1024", L"2.1"}};
    EXPECT_EQ(RecordOf(description), expected);
}

TEST(PxfRecords, FillingReplacesWhatTheListHeld) {
    Record record;
    // Leaves 18 pairs in the list. The description that follows has to bring it down to its own 5;
    // appending would give 23.
    CWell().FillRecord(record);
    CDescription().FillRecord(record);
    EXPECT_EQ(record.size(), 5u);
    // The same kind again: a fill that appended would now hold the five pairs twice.
    CDescription().FillRecord(record);
    EXPECT_EQ(record, RecordOf(CDescription()));
}

// A record's lines without their ends, joined by '|'; "0,0,0" stands for the origin point.
std::wstring LinesOf(const CPXFBaseObject& object) {
    // The separator goes in front of a line once something is there. The first line adds at least
    // its code and a space, so an empty text marks the first pair reliably, even when that pair's
    // value is empty.
    std::wstring lines;
    for (const auto& [code, value] : RecordOf(object)) {
        if (!lines.empty()) lines += L'|';
        // The space after the code stays when the value is empty, which is why the well's expected
        // text has "2980 |2981 |". A point other than the origin would show with its tabs.
        lines += code + L' ' + (value == kOrigin ? L"0,0,0" : value);
    }
    return lines;
}

// Each kind's default record, as the file layout gives it.
TEST(PxfRecords, DefaultRecordOfEachKind) {
    // These are named objects because the list below keeps their addresses; temporaries would be
    // gone before the loop reads them.
    const CPipe pipe;
    const CBend bend;
    const CTee tee;
    const CReducer reducer;
    const CSupport support;
    const CValve valve;
    const CWell well;
    const std::vector<std::pair<const CPXFBaseObject*, std::wstring>> defaults = {
        {&pipe,
         L"2100 AT_PIPE|2049 0|2050 UNDEFINED|2051 STD|3000 0,0,0|3002 0|3003 0|3007 0|"
         L"3020 0,0,0|3027 0"},
        {&bend,
         L"2100 AT_ELBOW_LR_90|2049 0|2050 UNDEFINED|2051 STD|3000 0,0,0|3002 0|3007 0|"
         L"3020 0,0,0|3027 0|3040 0,0,0"},
        {&tee,
         L"2100 AT_TEE|2049 0|2050 UNDEFINED|2051 STD|3000 0,0,0|3002 0|3007 0|3020 0,0,0|"
         L"3027 0|3040 0,0,0|3042 0|3047 0|3060 0,0,0"},
        {&reducer,
         L"2100 AT_REDUCER_CON|2049 0|2050 UNDEFINED|2051 STD|3000 0,0,0|3002 0|3007 0|"
         L"3020 0,0,0|3022 0|3027 0"},
        // no thickness and no schedule
        {&support,
         L"2100 AT_SUPPORT_ANGLEGUIDE|2050 UNDEFINED|3000 0,0,0|3002 0|3007 0|3020 0,0,0|"
         L"3027 0"},
        {&valve,
         L"2100 AT_VALVE_BALL|2050 UNDEFINED|2022 0|3000 0,0,0|3002 0|3003 0|3007 0|"
         L"3020 0,0,0|3022 0|3027 0"},
        // its own codes after the pipe-like ones
        {&well,
         L"2100 AT_PIPE|2049 0|2050 UNDEFINED|2051 STD|3000 0,0,0|3002 0|3003 0|3007 0|"
         L"3020 0,0,0|3027 0|2980 |2981 |2982 |2983 |2984 |2985 0|2986 0|2987 0"},
    };
    for (const auto& [object, expected] : defaults)
        EXPECT_EQ(LinesOf(*object), expected) << object->GetName();
    // Radius and angle have no pair in a bend's record, so their defaults can be seen only through
    // the getters.
    EXPECT_EQ(bend.GetRadius(), 0.0);
    EXPECT_EQ(bend.GetAngle(), 0.0);
}

TEST(PxfRecords, SetFieldsReachTheirCodes) {
    CPipe pipe;
    pipe.SetNodeNum1(-5);
    pipe.SetThickness(3.5);
    // X and Z are set and Y is left out, so a mix-up of the axes would show: the expected value
    // has 1.5 first, 0 in the middle and -2.25 last, with a tab before each number.
    pipe.SetEndpoint2_X(1.5);
    pipe.SetEndpoint2_Z(-2.25);
    EXPECT_EQ(ValueOf(pipe, L"3007"), L"-5");
    EXPECT_EQ(ValueOf(pipe, L"2049"), L"3.5");
    EXPECT_EQ(ValueOf(pipe, L"3020"), L"\t1.5\t0\t-2.25");
    // A second set replaces the first. The form also drops the decimals of a whole number: 4.0 is
    // formatted as 4.000, loses its zeros and then its point, and becomes 4.
    pipe.SetThickness(4.0);
    EXPECT_EQ(ValueOf(pipe, L"2049"), L"4");

    CReducer reducer;
    // The reducer writes both of its sizes, the first under 3002 and the second under 3022.
    reducer.SetNominalSize1(150);
    reducer.SetNominalSize2(100.5);
    EXPECT_EQ(ValueOf(reducer, L"3002"), L"150");
    EXPECT_EQ(ValueOf(reducer, L"3022"), L"100.5");

    CSupport support;
    // A class name given here takes the place of the kind's default, AT_SUPPORT_ANGLEGUIDE, under
    // the same code.
    support.SetClassName(keywords::classFixedSupport);
    support.SetConnectionNode(12);
    support.SetConnectionPoint_X(10);
    support.SetConnectionPoint_Y(20.5);
    support.SetConnectionPoint_Z(-1);
    EXPECT_EQ(ValueOf(support, L"2100"), L"AT_SUPPORT_BASE");
    EXPECT_EQ(ValueOf(support, L"3007"), L"12");
    EXPECT_EQ(ValueOf(support, L"3000"), L"\t10\t20.5\t-1");

    CValve valve;
    valve.SetOuterDiametr(219);
    valve.SetNodeNum1(7);
    EXPECT_EQ(ValueOf(valve, L"3003"), L"219");
    EXPECT_EQ(ValueOf(valve, L"3007"), L"7");

    CWell well;
    well.SetWellDepth(2.5);
    // Becomes 1.200 with three decimals and then 1.2 once the trailing zeros are stripped.
    well.SetWellLength(1.20);
    // The type is free text, written as given; it need not be one of the well keywords.
    well.SetWellType(L"любой тип");
    EXPECT_EQ(ValueOf(well, L"2986"), L"2.5");
    EXPECT_EQ(ValueOf(well, L"2987"), L"1.2");
    EXPECT_EQ(ValueOf(well, L"2980"), L"любой тип");

    CTee tee;
    // The same code can mean different fields in different kinds: 3040 is the tee's H endpoint
    // here, while the tee's intersection point is 3060. In the bend below 3040 holds the
    // intersection point.
    tee.SetEndpointH_Y(3);
    tee.SetIntersecPoint_Z(4);
    tee.SetNominalSizeH(50);
    tee.SetNodeNumH(9);
    EXPECT_EQ(ValueOf(tee, L"3040"), L"\t0\t3\t0");
    EXPECT_EQ(ValueOf(tee, L"3060"), L"\t0\t0\t4");
    EXPECT_EQ(ValueOf(tee, L"3042"), L"50");
    EXPECT_EQ(ValueOf(tee, L"3047"), L"9");

    CBend bend;
    bend.SetIntersecPoint_X(-7.125);
    EXPECT_EQ(ValueOf(bend, L"3040"), L"\t-7.125\t0\t0");
}

// Fields held for the callers change nothing in the record, whatever they hold (a value with
// no PXF form included).
TEST(PxfRecords, FieldsThatAreNotWrittenLeaveTheRecordAlone) {
    // A number form throws on this value, so putting it in an unwritten field proves more than an
    // equal record: the field is not even formatted.
    const double nan = std::nan("");
    NodeParams results;
    results.SigmaAllow = 1;

    CPipe pipe;
    pipe.SetMarking(L"Т1");
    pipe.SetNodeParams1(results);
    pipe.SetNodeParams2(results);
    EXPECT_EQ(RecordOf(pipe), RecordOf(CPipe()));
    // The value is kept for the caller although the record has no place for it.
    EXPECT_EQ(pipe.GetNodeParams1().SigmaAllow, 1.0);

    CBend bend;
    bend.SetNominalSize1(100);
    bend.SetNominalSize2(80);
    bend.SetEndtype1(L"BW");
    bend.SetConnectionPoint_Y(nan);
    bend.SetConnectionDir(L"+X");
    bend.SetRadius(nan);
    bend.SetAngle(90);
    bend.SetMarking(L"Т2");
    bend.SetNodeParams2(results);
    // A bend's first nominal size is written, under 3002, so a default bend would differ. The
    // comparison is with a bend of the same size, which leaves the other fields set above as the
    // possible difference.
    CBend sizedBend;
    sizedBend.SetNominalSize1(100);
    EXPECT_EQ(RecordOf(bend), RecordOf(sizedBend));

    CTee tee;
    // Unlike the reducer, the tee does not write its second nominal size.
    tee.SetNominalSize2(80);
    tee.SetEndtype1(L"BW");
    tee.SetEndtype2(L"BW");
    tee.SetEndtypeH(L"BW");
    tee.SetNodeNumIntersec(4);
    tee.SetMarking(L"Т");
    EXPECT_EQ(RecordOf(tee), RecordOf(CTee()));

    CReducer reducer;
    reducer.SetEndtype1(L"BW");
    reducer.SetCenterlinePoint_X(nan);
    reducer.SetCenterlineNode(3);
    reducer.SetConnectionPoint_Z(1);
    reducer.SetConnectionNode(4);
    reducer.SetConnectionDir(L"-Y");
    reducer.SetMarking(L"П");
    EXPECT_EQ(RecordOf(reducer), RecordOf(CReducer()));

    CSupport support;
    support.SetMarking(L"О");
    EXPECT_EQ(RecordOf(support), RecordOf(CSupport()));

    CValve valve;
    valve.SetEndtype2(L"FL");
    valve.SetConnectionPoint_X(1);
    valve.SetConnectionNode(2);
    valve.SetDirectionPoint_Z(nan);
    valve.SetMarking(L"В");
    EXPECT_EQ(RecordOf(valve), RecordOf(CValve()));

    CWell well;
    well.SetMarking(L"К");
    EXPECT_EQ(RecordOf(well), RecordOf(CWell()));
}

// The exception leaves FillRecord itself, so a caller that fills records has to expect it. A
// single bad coordinate is enough to refuse a whole point.
TEST(PxfRecords, ANumberWithNoFormIsRefused) {
    CWell well;
    well.SetWellAngle(std::nan(""));
    EXPECT_THROW(RecordOf(well), NonFiniteNumber);
    CSupport support;
    support.SetGroundPoint_Y(-INFINITY);
    EXPECT_THROW(RecordOf(support), NonFiniteNumber);
}

TEST(PxfRecords, CopiesAreIndependentValues) {
    CDescription description;
    description.SetBorderName(L"Рамка");
    CDescription copy = description;
    copy.SetBorderName(L"Другая");
    EXPECT_EQ(description.GetBorderName(), L"Рамка");
    // The copy still knows its kind, so the name comes from the type it carries and not from the
    // object it was copied from.
    EXPECT_STREQ(copy.GetName(), L"Описание");

    CTee tee;
    tee.SetEndpointH_Z(5);
    tee.SetMarking(L"М");
    CTee assigned;
    // Assignment to an object that already exists, which goes a different way from the copy
    // construction above. Both written and unwritten fields must come along; the marking is
    // checked separately because the record does not show it.
    assigned = tee;
    EXPECT_EQ(RecordOf(assigned), RecordOf(tee));
    EXPECT_EQ(assigned.GetMarking(), L"М");
    // Changing the source afterwards must not reach the assigned object, which keeps 5 while the
    // source now holds 6.
    tee.SetEndpointH_Z(6);
    EXPECT_EQ(assigned.GetEndpointH_Z(), 5.0);

    CTee moved(std::move(assigned));
    EXPECT_EQ(moved.GetEndpointH_Z(), 5.0);
    EXPECT_EQ(moved.GetType(), PXF::Tee);
}

// The records of a kind read one default text until they are given their own.
TEST(PxfRecords, ATextSetOnOneRecordLeavesTheOthersDefaults) {
    CPipe first;
    // Both texts are set before the fresh pipe is made. If a setter changed the shared default
    // instead of giving this record its own text, the fresh pipe would show it.
    first.SetSpec(L"ГОСТ 10704");
    first.SetClassName(L"AT_OTHER");
    const CPipe fresh;
    EXPECT_EQ(fresh.GetSpec(), keywords::specUndefined);
    EXPECT_EQ(fresh.GetClassName(), keywords::classPipe);

    // The copy starts on the same default as its source. Setting its text must part it from that
    // default, not write through to it.
    CPipe copy = fresh;
    copy.SetSpec(L"Б");
    EXPECT_EQ(fresh.GetSpec(), keywords::specUndefined);
    EXPECT_EQ(CPipe().GetSpec(), keywords::specUndefined);

    // From here the first pipe is not read again; its texts are expected in the new one.
    CPipe moved = std::move(first);
    EXPECT_EQ(moved.GetSpec(), L"ГОСТ 10704");
    CPipe assigned;
    assigned = moved;
    // An empty text is a value of its own. After this the getter must give an empty text and not
    // fall back to UNDEFINED, and the pipe assigned before the change keeps its earlier text.
    moved.SetSpec(L"");
    EXPECT_EQ(assigned.GetSpec(), L"ГОСТ 10704");
    EXPECT_EQ(assigned.GetClassName(), L"AT_OTHER");
    EXPECT_EQ(moved.GetSpec(), L"");
    EXPECT_EQ(RecordOf(fresh), RecordOf(CPipe()));
}

// A text is copied from a held one or moved from a passing one, the first time and again;
// neither the held text nor the kind's default changes.
TEST(PxfRecords, ATextSetAgainFromAHeldOrAPassingTextReplacesTheLast) {
    // This text is too long for the small buffer inside a common std::wstring, so its copies need
    // memory of their own, while the two letters of the other one normally fit inside the object.
    // The two take different paths when copied or moved.
    const std::wstring held = L"ГОСТ 8732-78 с длинным именем, длиннее любой короткой строки";
    const std::wstring shortHeld = L"Т1";
    // The first set is the one that leaves the default behind. It is tried with a held text and
    // with a temporary, and the later sets are the same in both rounds.
    for (const bool heldFirst : {true, false}) {
        CPipe pipe;
        if (heldFirst)
            pipe.SetSpec(held);
        else
            pipe.SetSpec(std::wstring(L"Б"));
        EXPECT_EQ(pipe.GetSpec(), heldFirst ? held : L"Б");
        pipe.SetSpec(shortHeld);
        EXPECT_EQ(pipe.GetSpec(), shortHeld);
        // Makes a temporary copy and passes that, so the setter may take its memory without
        // touching the held text.
        pipe.SetSpec(std::wstring(held));
        EXPECT_EQ(pipe.GetSpec(), held);
        pipe.SetSpec(held);
        pipe.SetMarking(shortHeld);
        EXPECT_EQ(pipe.GetSpec(), held);
        EXPECT_EQ(pipe.GetMarking(), shortHeld);
    }
    // The literals are repeated here because comparing the held texts with themselves would not
    // reveal a change.
    EXPECT_EQ(held, L"ГОСТ 8732-78 с длинным именем, длиннее любой короткой строки");
    EXPECT_EQ(shortHeld, L"Т1");
    EXPECT_EQ(CPipe().GetSpec(), keywords::specUndefined);
    EXPECT_EQ(CPipe().GetMarking(), L"");
    EXPECT_EQ(RecordOf(CPipe()), RecordOf(CPipe()));
}

// A record's own texts and defaults go with it when it is copied, moved, assigned to itself
// or moved as its list grows.
TEST(PxfRecords, ARecordsTextsGoWithItWhereverItIsCopiedOrMoved) {
    // Gives an empty text for multiples of 3 and otherwise as many letters as the index: 2 gives
    // two letters, 3 gives none, 98 gives ninety-eight. The lengths run from texts that fit inside
    // a string object to ones that do not.
    const auto spec = [](int at) {
        return at % 3 == 0 ? std::wstring() : std::wstring(static_cast<std::size_t>(at), L'Г');
    };
    std::vector<CPipe> pipes;
    for (int at = 0; at < 100; ++at) {
        // The reference is good only until the next emplace_back, which may move the whole list to
        // new memory. Those moves are part of what is tested.
        CPipe& pipe = pipes.emplace_back();
        // Indexes 1, 4, 7 and so on keep the default, multiples of 3 get an own empty text, and
        // the rest get an own text with letters.
        if (at % 3 != 1) pipe.SetSpec(spec(at));
        // Markings go by twos and specs by threes, so the combinations of own and default texts
        // all occur within six pipes.
        if (at % 2 == 0) pipe.SetMarking(L"Т" + std::to_wstring(at));
    }
    // The copy has to be made before the move, after which the first list is no longer read.
    std::vector<CPipe> copies = pipes;
    std::vector<CPipe> moved = std::move(pipes);
    for (int at = 0; at < 100; ++at) {
        for (const std::vector<CPipe>* list : {&copies, &moved}) {
            const CPipe& pipe = (*list)[static_cast<std::size_t>(at)];
            EXPECT_EQ(pipe.GetSpec(), at % 3 == 1 ? keywords::specUndefined : spec(at)) << at;
            EXPECT_EQ(pipe.GetMarking(), at % 2 == 0 ? L"Т" + std::to_wstring(at) : L"") << at;
        }
    }
    CPipe& self = copies[2];
    // The source and the target are one object. An assignment that let go of the old text before
    // reading the new one would lose the two letters checked next.
    self = *&self;
    EXPECT_EQ(self.GetSpec(), spec(2));
    // A default over an own text, then an own text over a default.
    CPipe kept = copies[5];
    // Pipe 5 has an own text of five letters and pipe 1 still has the default, so the own text has
    // to give way to the default. The copy kept above holds the five letters for later.
    copies[5] = copies[1];
    EXPECT_EQ(copies[5].GetSpec(), keywords::specUndefined);
    // Pipes 1 and 5 now both read the default, and setting a text on one must not show in the
    // other.
    copies[5].SetSpec(L"Е");
    EXPECT_EQ(copies[1].GetSpec(), keywords::specUndefined);
    EXPECT_EQ(kept.GetSpec(), spec(5));
    // A move onto a pipe that reads the default: it must take over the five letters.
    copies[1] = std::move(kept);
    EXPECT_EQ(copies[1].GetSpec(), spec(5));
    EXPECT_EQ(copies[5].GetSpec(), L"Е");
    EXPECT_EQ(CPipe().GetSpec(), keywords::specUndefined);
}

TEST(PxfRecords, NodeResultsStartAtZero) {
    const NodeParams results;
    const double values[] = {results.Fx,         results.Fy,        results.Fz,    results.Mx,
                             results.My,         results.Mz,        results.dx,    results.dy,
                             results.dz,         results.phiDx,     results.phiDy, results.phiDz,
                             results.SigmaEquiv, results.SigmaAllow};
    // Ties the list above to the struct. A double added to NodeParams breaks the build here until
    // it is listed and the count is raised, so a new field cannot miss the zero check.
    static_assert(sizeof(NodeParams) == 14 * sizeof(double));
    for (const double value : values) EXPECT_EQ(value, 0.0);
}

}  // namespace
}  // namespace pxf
