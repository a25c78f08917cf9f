#pragma once
// Keeps the navigator palette of the drawing's objects once it is made. That palette is not
// built yet, so the pointer stays null and the navigator calls answer false.

namespace wl {

class CObjPropBinder;

struct CDraftPaletteHolder {
    // Rebuilds the navigator tree for the current drawing; false without a visible palette.
    bool Refresh() const { return false; }
    bool UpdateItem(int /*action*/, CObjPropBinder* /*binder*/, bool /*fromRoot*/) const {
        return false;
    }

    void* palette = nullptr;
};

}  // namespace wl
