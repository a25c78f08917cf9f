/*
 * Computes a fixed table of 256 packed colours and looks it up in both directions. The table is
 * built on the first lookup that needs it and only read afterwards. Finding an index compares the
 * wanted colour with entries 1 to 255, each fetched through the index lookup.
 */
#include "platform/db/data/ColorPalette.h"

#include <array>
#include <cstddef>

namespace platform::db {

namespace {

constexpr Adesk::UInt32 Rgb(double red, double green, double blue) {
    // The casts drop fractions, so 127.5 becomes 127. Nothing is masked: a component above 255
    // would spill into its neighbour's bits.
    return (static_cast<Adesk::UInt32>(red) << 16) | (static_cast<Adesk::UInt32>(green) << 8) |
           static_cast<Adesk::UInt32>(blue);
}

// Indices 10 to 249 run through 24 hues 15 degrees apart, ten shades each: five values,
// each in full colour and half washed out; the rest are named colours and greys.
std::array<Adesk::UInt32, 256> MakeTable() {
    std::array<Adesk::UInt32, 256> table{};
    const Adesk::UInt32 named[] = {0,
                                   Rgb(255, 0, 0),
                                   Rgb(255, 255, 0),
                                   Rgb(0, 255, 0),
                                   Rgb(0, 255, 255),
                                   Rgb(0, 0, 255),
                                   Rgb(255, 0, 255),
                                   Rgb(255, 255, 255),
                                   Rgb(128, 128, 128),
                                   Rgb(192, 192, 192)};
    for (int i = 0; i < 10; ++i) table[static_cast<std::size_t>(i)] = named[i];
    const double values[] = {1.0, 0.65, 0.5, 0.3, 0.15};
    for (int index = 10; index < 250; ++index) {
        // Neighbouring indices share a value: 12 and 13 both take 0.65, and the odd one has its
        // low channel raised to half of full.
        const double full = 255.0 * values[(index % 10) / 2];
        const double low = index % 2 == 1 ? full * 0.5 : 0.0;
        // The integer division comes first, so 30 to 39 all get 30 degrees; 30 itself becomes
        // (255, 127, 0).
        const double hue = ((index - 10) / 10) * 15.0;
        const int sector = static_cast<int>(hue / 60.0) % 6;
        const double fraction = (hue - 60.0 * static_cast<int>(hue / 60.0)) / 60.0;
        const double rising = low + (full - low) * fraction;
        const double falling = full - (full - low) * fraction;
        const double parts[6][3] = {{full, rising, low}, {falling, full, low},
                                    {low, full, rising}, {low, falling, full},
                                    {rising, low, full}, {full, low, falling}};
        const double* rgb = parts[sector];
        table[static_cast<std::size_t>(index)] = Rgb(rgb[0], rgb[1], rgb[2]);
    }
    const double greys[] = {51, 91, 132, 173, 214, 255};
    for (int i = 0; i < 6; ++i)
        table[static_cast<std::size_t>(250 + i)] = Rgb(greys[i], greys[i], greys[i]);
    return table;
}

const std::array<Adesk::UInt32, 256>& Table() {
    static const std::array<Adesk::UInt32, 256> table = MakeTable();
    return table;
}

int Part(Adesk::UInt32 rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xFF); }

// The squared distance is enough for ordering, and its maximum, 3 * 255 * 255 = 195075, fits an
// int.
int Distance(Adesk::UInt32 a, Adesk::UInt32 b) {
    int sum = 0;
    for (const int shift : {16, 8, 0}) {
        const int step = Part(a, shift) - Part(b, shift);
        sum += step * step;
    }
    return sum;
}

}  // namespace

Adesk::UInt32 PaletteRgb(int index) {
    return index >= 1 && index <= 255 ? Table()[static_cast<std::size_t>(index)] : 0;
}

Adesk::UInt16 NearestPaletteIndex(Adesk::UInt32 rgb) {
    Adesk::UInt16 nearest = 1;
    // The strict comparison keeps the lowest of equals, so white gives 7, not 255. Index 0 is not
    // a candidate: black gives 18, which is (38, 0, 0).
    for (Adesk::UInt16 index = 2; index <= 255; ++index)
        if (Distance(PaletteRgb(index), rgb) < Distance(PaletteRgb(nearest), rgb)) nearest = index;
    return nearest;
}

}  // namespace platform::db
