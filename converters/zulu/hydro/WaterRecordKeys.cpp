/*
 * Lists, for each object type, the keys its exchange record holds and the form of each value.
 * CWaterKind walks the list both to write and to read a record, finding the member by the key's
 * stem. A key added here thus needs a field of that stem in the kind's tables, and from then on
 * Info2Data refuses records that lack it.
 */
#include "converters/zulu/hydro/WaterRecordKeys.h"

namespace zuluRunner::hydro {

namespace {

// Short names that keep the tables below readable.
constexpr ValueForm Int = ValueForm::Integer;
constexpr ValueForm Real = ValueForm::Real;
constexpr ValueForm Text = ValueForm::Text;

// The elevation travels as "H_geo" and is held in `Hgeo`.
constexpr RecordKey Hgeo{L"H_geo", Real, L"Hgeo"};

// Npump is an int member whose text is written as a real; reading takes the leading integer part.
constexpr RecordKey waterSource[] = {
    {L"Mode", Int},   {L"Nist", Int},
    {L"Name", Text},  Hgeo,
    {L"Adres", Text}, {L"H", Real},
    {L"D", Real},     {L"Hw", Real},
    {L"Mark", Text},  {L"Npump", ValueForm::RealReadAsInteger},
    {L"Hin", Real},   {L"Pin", Real},
    {L"G", Real},     {L"Gm3", Real},
};

// The counter-reservoir and the water tower.
constexpr RecordKey reservoir[] = {
    {L"Nist", Int},  {L"Name", Text}, {L"Mode", Int},  {L"Adres", Text},  Hgeo,
    {L"H", Real},    {L"Hmin", Real}, {L"Hmax", Real}, {L"Vzapas", Real}, {L"G", Real},
    {L"Gcon", Real}, {L"Hin", Real},  {L"Pin", Real},
};

// The form follows the member of this kind, not the key's name: CType and Npump are real here,
// while the customer has CType as an integer. A form that does not suit the member's type ends in
// TableFault.
constexpr RecordKey pumpPlant[] = {
    {L"Name", Text},      {L"Mode", Int},   Hgeo,
    {L"CType", Real},     {L"Mark", Text},  {L"Hr", Real},
    {L"Pr", Real},        {L"G", Real},     {L"H", Real},
    {L"Hin", Real},       {L"Pin", Real},   {L"P", Real},
    {L"Time", Real},      {L"Dist", Real},  {L"Sist", Text},
    {L"Npump", Real},     {L"Vpump", Real}, {L"Npump_min", Real},
    {L"Npump_max", Real}, {L"II", Real},    {L"Wmotor", Real},
};

// CType travels as a number but Use_type as text.
constexpr RecordKey customer[] = {
    {L"Name", Text}, {L"Mode", Int},  {L"Adres", Text}, Hgeo,
    {L"Gr", Real},   {L"Hmin", Real}, {L"CType", Int},  {L"Use_type", Text},
    {L"G", Real},    {L"H", Real},    {L"P", Real},     {L"Time", Real},
    {L"Dist", Real}, {L"Sist", Text}, {L"D", Real},     {L"Hw", Real},
};

constexpr RecordKey hydroNode[] = {
    {L"Name", Text}, {L"Mode", Int},  {L"Adres", Text}, Hgeo, {L"H", Real}, {L"P", Real},
    {L"Time", Real}, {L"Dist", Real}, {L"Sist", Text},
};

constexpr RecordKey hydrantWell[] = {
    {L"Name", Text}, {L"Mode", Int}, Hgeo,         {L"Gr", Real},   {L"Hmin", Real},
    {L"G", Real},    {L"H", Real},   {L"P", Real}, {L"Time", Real}, {L"Dist", Real},
    {L"Sist", Text},
};

// A segment has neither name nor elevation; its two ends travel as integers.
constexpr RecordKey pipeSegment[] = {
    {L"Mode", Int},    {L"Begin_uch", Int}, {L"End_uch", Int}, {L"Sist", Text},   {L"L", Real},
    {L"D", Real},      {L"Ke", Real},       {L"Kz", Real},     {L"Zarost", Real}, {L"S", Real},
    {L"G", Real},      {L"Gm3", Real},      {L"DH", Real},     {L"V", Real},      {L"Drek", Real},
    {L"Ke_con", Real}, {L"Tubes", Text},    {L"Vopt", Real},
};

constexpr RecordKey lockinArm[] = {
    {L"Mode", Int},  {L"Name", Text},    Hgeo,           {L"Mark", Text},
    {L"D", Real},    {L"Percent", Real}, {L"G", Real},   {L"H", Real},
    {L"P", Real},    {L"Pin", Real},     {L"Hin", Real}, {L"Time", Real},
    {L"Dist", Real}, {L"Sist", Text},    {L"DH", Real},
};

constexpr RecordKey regulator[] = {
    {L"Mode", Int},  {L"Name", Text}, Hgeo,         {L"Hreg", Real}, {L"Kreg", Real},
    {L"H", Real},    {L"Hin", Real},  {L"P", Real}, {L"Time", Real}, {L"Dist", Real},
    {L"Sist", Text}, {L"Pin", Real},  {L"G", Real},
};

// The local resistance and the check valve.
constexpr RecordKey localResistance[] = {
    {L"Mode", Int},  {L"Name", Text}, Hgeo,           {L"Adres", Text},
    {L"Kz", Real},   {L"D", Real},    {L"Hin", Real}, {L"G", Real},
    {L"H", Real},    {L"Pin", Real},  {L"P", Real},   {L"Time", Real},
    {L"Dist", Real}, {L"Sist", Text}, {L"DH", Real},
};

// Only the mode travels, so Info2Data needs no more than the object type and this key.
constexpr RecordKey supportSegment[] = {{L"Mode", Int}};

}  // namespace

// The spans view constant arrays that live as long as the program, so callers may keep them. Types
// that share a list, such as 12 and 13, must have members for all of its stems.
std::span<const RecordKey> WaterRecordKeys(long objType) {
    switch (objType) {
        case 1:
            return waterSource;
        case 2:
        case 3:
            return reservoir;
        case 4:
            return pumpPlant;
        case 5:
            return customer;
        case 6:
            return hydroNode;
        case 7:
            return hydrantWell;
        case 8:
            return pipeSegment;
        case 9:
            return lockinArm;
        case 11:
            return regulator;
        case 12:
        case 13:
            return localResistance;
        case 15:
            return supportSegment;
        // Other numbers, 10 and 14 among them, have no keys: Data2Info then writes just the object
        // type, and Info2Data checks nothing beyond it.
        default:
            return {};
    }
}

}  // namespace zuluRunner::hydro
