#include "startup/sheet/SheetDialogs.h"

#include "platform/base/modules/LibraryModule.h"

namespace startup {

namespace {

// The library joins the resource chain as it is loaded: its templates are among its
// resources (StartupCore.rc).
const platform::LibraryModule g_module("StartupCore");

struct ArtRow {
    const wchar_t* caption;
    ProductArt art;
};

constexpr ArtRow kArt[] = {{L"Rivelle2011", {133, 129}}, {L"Калорис 2.0", {136, 135}},
                           {L"Voltana2008", {141, 138}}, {L"Tessary2015", {147, 144}},
                           {L"Quillon2015", {145, 142}}, {L"Fenmark2015", {146, 143}}};

}  // namespace

ProductArt ProductArtFor(const CString& caption) {
    for (const ArtRow& row : kArt)
        if (caption == row.caption) return row.art;
    return ProductArt{};
}

}  // namespace startup
