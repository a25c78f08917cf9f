/*
 * Holds the host's factory pointer in a function-local static that the init, uninit and get calls
 * share; the remaining two calls return fixed answers.
 */
#include "dezudi/DezudiEntry.h"

namespace dezudi {

namespace {

IDezudiInit*& Slot() {
    static IDezudiInit* init = nullptr;
    return init;
}

}  // namespace

void InitDezudiDLL(IDezudiInit* init) { Slot() = init; }

IDezudiInit* UnInitDezudiDll() {
    IDezudiInit* init = Slot();
    Slot() = nullptr;
    return init;
}

IDezudiInit* GetInitDezudiDll() { return Slot(); }

bool Fill(CDezudi*, IProfInfo*) { return true; }

bool ShowTemplateDlg() { return false; }

}  // namespace dezudi
