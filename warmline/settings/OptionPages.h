#pragma once
// The pages of the options dialog in tab order: every loop over the pages follows it.

#include <memory>
#include <span>

#include "platform/base/system/Types.h"

class CAdUiTabChildDialog;

namespace options {

struct OptionPage {
    const wchar_t* title;
    UINT templateId;
    std::unique_ptr<CAdUiTabChildDialog> (*make)();
};

template <class Page>
std::unique_ptr<CAdUiTabChildDialog> MakePage() {
    return std::make_unique<Page>();
}

std::span<const OptionPage> OptionPages();

}  // namespace options
