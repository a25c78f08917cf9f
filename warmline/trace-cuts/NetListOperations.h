#pragma once
// The operations of the cross-section editor's net list on the edited project: its rows,
// moving a net, copying the nets of a section already drawn and a neighbour's net.

#include <array>
#include <vector>

#include "warmline/trace-cuts/TraceCutProject.h"

namespace wl {

// The columns of the net list: title and width in pixels.
struct NetListColumn {
    const wchar_t* title;
    int width;
};
inline constexpr std::array<NetListColumn, 5> kNetListColumns{{{L"№", 30},
                                                               {L"Маркировка", 80},
                                                               {L"Нормативный документ", 160},
                                                               {L"DN, мм", 80},
                                                               {L"D, мм", 80}}};
inline constexpr int kNetListMinimumColumnWidth = 20;

// One row a net with a base-model net shows; the support shows its number and marking.
using NetListRow = std::array<CString, kNetListColumns.size()>;
std::vector<NetListRow> NetListRows(const CTraceCutProject& project);

// The net at the row exchanges its number with the net above (-1) or below (+1) and the nets
// are ordered by number again; false, nothing changed, for a row at that end or past it.
bool MoveNet(CTraceCutProject& project, std::size_t row, int direction);

// The edited project made anew from its template, then given the source's nets in order
// with the devices of the template's slots they have; its support is kept or dropped as it
// had one, the nets after a dropped support numbered one lower. False when the template
// cannot be applied.
bool CopyNetsOfSection(const CTraceCutTemplate& cutTemplate, CTraceCutProject& edited,
                       const std::vector<TraceCutNetProp>& sourceNets);

// The net at the row becomes a copy of the nearest other net with a pipe, keeping its number;
// false for the support, a row past the end or no such net.
bool CopyNeighbourNet(CTraceCutProject& project, std::size_t row);

}  // namespace wl
