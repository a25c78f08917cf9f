/*
 * Tables of option names and unit labels become typed parameter sets here: a Kind struct pairs an
 * enum with its rows, and a Data struct holds one parameter for each row. An enumerator is the
 * index of its row, so enum and table must change together and at the same place. The compiler
 * checks the counts, but not that a row stands at its own member. Callers set values through
 * operator[], and WriteParams later prints the ones that are set. The soil face and the trench
 * need a layout of their own, which their Data structs supply.
 */
#pragma once
// The parameter sets of the seventeen element kinds: per kind its members with their
// option names and unit labels, in member order, and the order its command writes them
// where that differs. Option names ending in a space or a TAB are written so.

#include <array>
#include <cstddef>

#include "converters/scrivane/ParamSet.h"

namespace CPipe {

// Row i of the second table lands at A + i: with the elbow's 9 section rows and 6 own rows,
// "-radius" becomes row 9, the value of ElbowKind::Radius.
template <std::size_t A, std::size_t B>
constexpr std::array<ParamSpec, A + B> JoinSpecs(const ParamSpec (&first)[A],
                                                 const ParamSpec (&second)[B]) {
    std::array<ParamSpec, A + B> joined{};
    for (std::size_t i = 0; i < A; ++i) joined[i] = first[i];
    for (std::size_t i = 0; i < B; ++i) joined[A + i] = second[i];
    return joined;
}

// The section of a straight pipe, which an elbow begins with too.
inline constexpr ParamSpec kPipeSectionParams[] = {
    {"-name", ""},    {"-de", "mm"},    {"-dy", "mm"}, {"-ss", "mm"}, {"-mat", ""},
    {"-wt", "kgf/m"}, {"-is", "kgf/m"}, {"-it", "mm"}, {"-id", ""},
};

// Places and labels differ from the pipe table: Mat is 8 here and 4 there, and "-wt" and "-is"
// carry no label. An index or a label cannot be carried over from one kind to another.
struct CapKind {
    enum Member { Name, De, Dy, Ss, Wt, Is, It, Id, Mat, Height, Weight, MemberCount };
    static constexpr ParamSpec kParams[] = {
        {"-name", ""}, {"-de", "mm"},     {"-dy", "mm"},     {"-ss", "mm"},
        {"-wt", ""},   {"-is", ""},       {"-it", "mm"},     {"-id", ""},
        {"-mat", ""},  {"-height", "mm"}, {"-weight", "kg"},
    };
};

struct CaseKind {
    enum Member { Pipes, Name, Rings, Friction, MemberCount };
    // The space ending "-fric " adds to the one written before each value, so two stand between
    // name and number.
    static constexpr ParamSpec kParams[] = {
        {"-g", ""}, {"-name", ""}, {"-nring", ""}, {"-fric ", ""}};
};

// CCommonDataModel writes these members one at a time, since they are spread over three
// statements.
struct CommonKind {
    enum Member { Temperature, Pressure, Density, Filling, MemberCount };
    static constexpr ParamSpec kParams[] = {
        {"-t", ""}, {"-press", "MPa"}, {"-den", "kg/m3"}, {"-per", ""}};
};

struct LinearWeightKind {
    enum Member { NodeFrom, NodeTo, Weight, Addition, MemberCount };
    // The two nodes have no option name because their values go between the braces of the select
    // command; only the last two rows are options of sweight.
    static constexpr ParamSpec kParams[] = {{"", ""}, {"", ""}, {"-w", "kgf/m"}, {"-add", ""}};
};

struct ElbowKind {
    enum Member {
        Name,
        De,
        Dy,
        Ss,
        Mat,
        Wt,
        Is,
        It,
        Id,
        Radius,
        Angle,
        Lenins,
        Weight,
        Ebend,
        EbRadius,
        MemberCount
    };
    // These rows follow the nine of the pipe section, so their order must match the enumerators
    // from Radius on.
    static constexpr ParamSpec kOwnParams[] = {
        {"-radius", "m"}, {"-angle", ""}, {"-lenins", "m"},
        {"-weight", ""},  {"-ebend", ""}, {"-eb_radius", "m"},
    };
    static constexpr auto kParams = JoinSpecs(kPipeSectionParams, kOwnParams);
    // Moves "-it" to the end and leaves the rest in member order. Only the length of this list is
    // checked: a member named twice in place of another would compile, and the other would never
    // be written.
    static constexpr Member kWriteOrder[] = {Name,   De,    Dy,     Ss,     Mat,   Wt,       Is, Id,
                                             Radius, Angle, Lenins, Weight, Ebend, EbRadius, It};
};

struct FlangeKind {
    enum Member { Name, Dy, De, Dh, B, Dm, Dn, Length, Mass, Wb, Mat, MemberCount };
    static constexpr ParamSpec kParams[] = {
        {"-name", ""},   {"-dy", "mm"}, {"-de", "mm"}, {"-dh", "mm"},
        {"-b", "mm"},    {"-dm", "mm"}, {"-dn", "mm"}, {"-length", "m"},
        {"-mass", "kg"}, {"-wb", "kg"}, {"-mat", ""},
    };
};

struct MaterialKind {
    enum Member { Name, Yield, Strength, Young, Poisson, Temper, Density, MemberCount };
    static constexpr ParamSpec kParams[] = {
        {"-name", ""},    {"-yield", "MPa"}, {"-strength", "MPa"},  {"-young", "MPa"},
        {"-poisson", ""}, {"-temper", ""},   {"-density", "kg/m3"},
    };
};

// The coordinates have no option name and are told apart by position alone. An unset one writes
// nothing, so the next would move into its place; a zero has to be set as a value.
struct VertexKind {
    enum Member { DX, DY, DZ, Name, Group, PntGroup, MemberCount };
    static constexpr ParamSpec kParams[] = {{"", "m"},     {"", "m"},  {"", "m"},
                                            {"-name", ""}, {"-g", ""}, {"-pg", ""}};
    // The second and third coordinates change places: DX 1, DY 2, DZ 3 is written " 1m 3m 2m".
    static constexpr Member kWriteOrder[] = {DX, DZ, DY, Name, Group, PntGroup};
};

struct PipeKind {
    enum Member { Name, De, Dy, Ss, Mat, Wt, Is, It, Id, MemberCount };
    // A copy of the shared section table. A row added there reaches pipes and elbows alike, so
    // both enums need the new member at the same place.
    static constexpr auto kParams = std::to_array(kPipeSectionParams);
};

// Length is labelled in millimetres here but in metres for flanges, tees and valves. The label is
// only text glued to the number; nothing converts a value given in another unit.
struct ReducerKind {
    enum Member { Name, BigDe, BigSs, SmDe, SmSs, Mat, Eccent, IsBig, Length, Mass, MemberCount };
    static constexpr ParamSpec kParams[] = {
        {"-name", ""}, {"-big.de", "mm"}, {"-big.ss", "mm"}, {"-sml.de", "mm"}, {"-sml.ss", "mm"},
        {"-mat", ""},  {"-eccent", "mm"}, {"-is_big", ""},   {"-length", "mm"}, {"-mass", "kg"},
    };
};

struct SoilKind {
    enum Member { Name, Type, Number, MemberCount };
    static constexpr ParamSpec kParams[] = {{"-name", ""}, {"-type", ""}, {"-number", ""}};
};

struct SoilPipeKind {
    enum Member { Force, NotForce, Group, SoilProp, BackFill, Trench, MemberCount };
    // The TAB belongs to the name and comes before the space that leads the value.
    static constexpr ParamSpec kParams[] = {
        {"-force\t", ""},  {"-notforce", ""}, {"-g", ""},
        {"-soilprop", ""}, {"-backfill", ""}, {"-trench\t", ""},
    };
};

struct SupportKind {
    enum Member {
        Name,
        Type,
        FricS,
        FricC,
        FricD,
        Gap1,
        Gap2,
        H1,
        H2,
        Stiff,
        FixD,
        Dis1,
        Dis2,
        Dis3,
        Rot1,
        Rot2,
        Rot3,
        Axis,
        Axis1,
        Axis2,
        MemberCount
    };
    // Only the gaps and H1, H2 carry a label; the other values are written as they were set.
    static constexpr ParamSpec kParams[] = {
        {"-name", ""},   {"-type", ""},   {"-fric_s", ""}, {"-fric_c", ""}, {"-fric_d", ""},
        {"-gap1", "mm"}, {"-gap2", "mm"}, {"-h1", "mm"},   {"-h2", "mm"},   {"-stiff", ""},
        {"-fixd ", ""},  {"-dis1", ""},   {"-dis2", ""},   {"-dis3", ""},   {"-rot1", ""},
        {"-rot2", ""},   {"-rot3", ""},   {"-axis", ""},   {"-axis1", ""},  {"-axis2", ""},
    };
};

struct SoilFaceKind {
    enum Member { X1, Y1, Z1, X2, Y2, Z2, X3, Y3, Z3, X4, Y4, Z4, MemberCount };
    // Twelve equal rows serve four corners of three coordinates, so only the enum tells them
    // apart. An empty X4 marks a face of three corners.
    static constexpr ParamSpec kCoordinate{"", "m"};
    static constexpr ParamSpec kParams[] = {
        kCoordinate, kCoordinate, kCoordinate, kCoordinate, kCoordinate, kCoordinate,
        kCoordinate, kCoordinate, kCoordinate, kCoordinate, kCoordinate, kCoordinate,
    };
    // Each corner is written x, z, y.
    static constexpr Member kWriteOrder[] = {X1, Z1, Y1, X2, Z2, Y2, X3, Z3, Y3, X4, Z4, Y4};
};

// After Name come three groups of eight with the same members in the same order: unprefixed,
// "mag." and "elb.". De is 1, MagDe 9 and ElbDe 17, so a member added to one group shifts the
// groups after it.
struct TeeKind {
    enum Member {
        Name,
        De,
        Dy,
        Ss,
        Mat,
        Wt,
        Is,
        It,
        Id,
        MagDe,
        MagDy,
        MagSs,
        MagMat,
        MagWt,
        MagIs,
        MagIt,
        MagId,
        ElbDe,
        ElbDy,
        ElbSs,
        ElbMat,
        ElbWt,
        ElbIs,
        ElbIt,
        ElbId,
        Length,
        Height,
        Mass,
        MemberCount
    };
    static constexpr ParamSpec kParams[] = {
        {"-name", ""},        {"-de", "mm"},     {"-dy", "mm"},     {"-ss", "mm"},
        {"-mat", ""},         {"-wt", ""},       {"-is", ""},       {"-it", "mm"},
        {"-id", "kg/m3"},     {"-mag.de", "mm"}, {"-mag.dy", "mm"}, {"-mag.ss", "mm"},
        {"-mag.mat", ""},     {"-mag.wt", ""},   {"-mag.is", ""},   {"-mag.it", "mm"},
        {"-mag.id", "kg/m3"}, {"-elb.de", "mm"}, {"-elb.dy", "mm"}, {"-elb.ss", "mm"},
        {"-elb.mat", ""},     {"-elb.wt", ""},   {"-elb.is", ""},   {"-elb.it", "mm"},
        {"-elb.id", "kg/m3"}, {"-length", "m"},  {"-height", "m"},  {"-mass", "kg"},
    };
};

struct TrenchKind {
    // Name is the one ordinary parameter; the others form the property group.
    enum Member { Name, Key, Hc, H, Bc, B, A, Q, W, Ngor, MemberCount };
    static constexpr ParamSpec kParams[] = {{"\\name", ""}};
    // Names inside the property group are written as they stand, without a dash, and their case
    // differs from row to row. Key 1 and H 1.5 alone give "KEY=1,h=1.5m".
    static constexpr ParamSpec kProps[] = {
        {"KEY", ""}, {"hc", ""}, {"h", "m"}, {"bc", ""},   {"b", "m"},
        {"a", "m"},  {"q", "m"}, {"w", ""},  {"Ngor", ""},
    };
};

struct ValveKind {
    enum Member {
        Name,
        Dy,
        De,
        Ss,
        Fs,
        Support,
        Mat,
        Length,
        Mass,
        InletD,
        InletS,
        InletL,
        MemberCount
    };
    static constexpr ParamSpec kParams[] = {
        {"-name", ""},   {"-dy", "mm"},     {"-de", "mm"},     {"-ss", "mm"},
        {"-fs", ""},     {"-support", ""},  {"-mat", ""},      {"-length", "m"},
        {"-mass", "kg"}, {"-inletd", "mm"}, {"-inlets", "mm"}, {"-inletl", "mm"},
    };
};

// A new set has its option names and labels in place and all values empty. It holds its parameters
// by value, so a copy can be changed without touching its source.
struct CapData : TParamSet<CapKind> {};
struct CaseData : TParamSet<CaseKind> {};
struct CommonData : TParamSet<CommonKind> {};
struct LinearWeightData : TParamSet<LinearWeightKind> {};
struct ElbowData : TParamSet<ElbowKind> {};
struct FlangeData : TParamSet<FlangeKind> {};
struct MaterialData : TParamSet<MaterialKind> {};
struct VertexData : TParamSet<VertexKind> {};
struct PipeData : TParamSet<PipeKind> {};
struct ReducerData : TParamSet<ReducerKind> {};
struct SoilData : TParamSet<SoilKind> {};
struct SoilPipeData : TParamSet<SoilPipeKind> {};
struct SupportData : TParamSet<SupportKind> {};
struct TeeData : TParamSet<TeeKind> {};
struct ValveData : TParamSet<ValveKind> {};

// Writes the face's "sline" statement: the corners as a closed outline.
struct SoilFaceData : TParamSet<SoilFaceKind> {
    // Replaces the walk over CollectParams, which could not list the first corner again at the end
    // or leave out a missing fourth. Three corners give four points, four give five.
    void WriteParams(std::string& out) const override;
};

struct TrenchData : IParamPropHolder {
    using Member = TrenchKind::Member;
    // Keeps the shift by one in operator[] valid: one ordinary row, then one property for each
    // remaining member.
    static_assert(std::size(TrenchKind::kParams) == 1 &&
                  1 + std::size(TrenchKind::kProps) == TrenchKind::MemberCount);

    CParam& operator[](Member member) {
        // Key, which is 1, maps to props[0] and Ngor, which is 9, to props[8]. Setting a text
        // through the returned CParam still reaches the separator check of CParamProp, because
        // that setter is virtual.
        return member == TrenchKind::Name ? name : props[member - 1];
    }
    const CParam& operator[](Member member) const {
        return member == TrenchKind::Name ? name : props[member - 1];
    }
    void CollectParams(ParamList& list) const override { list.push_back(&name); }
    // The order of the table is the order of the pairs; the list points into this set and must not
    // outlive it.
    void CollectProps(ParamList& list) const override {
        for (const CParamProp& prop : props) list.push_back(&prop);
    }

    CParam name = MakeParams<CParam>(TrenchKind::kParams)[0];
    std::array<CParamProp, kSpecCount<decltype(TrenchKind::kProps)>> props =
        MakeParams<CParamProp>(TrenchKind::kProps);
};

}  // namespace CPipe
