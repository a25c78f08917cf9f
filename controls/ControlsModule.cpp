#include "controls/ControlsModule.h"

#include <memory>

#include "platform/base/modules/BinaryResources.h"
#include "platform/base/modules/Resources.h"
#include "platform/ui/Gdi.h"

namespace kest::controls {

namespace {

constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr int kImageWidth = 14;
constexpr int kImageHeight = 12;

// Images of one glyph colour each on the transparent background, side by side.
std::vector<unsigned char> ImageStrip(std::initializer_list<COLORREF> glyphs) {
    const int width = kImageWidth * static_cast<int>(glyphs.size());
    std::vector<COLORREF> pixels(static_cast<std::size_t>(width * kImageHeight), kMagenta);
    int image = 0;
    for (const COLORREF glyph : glyphs) {
        for (int y = 3; y < 9; ++y)
            for (int x = 4; x < 10; ++x)
                pixels[static_cast<std::size_t>(y * width + image * kImageWidth + x)] = glyph;
        ++image;
    }
    return platform::ui::BitmapResource(width, kImageHeight, pixels);
}

// Joins the resource chain when the library is loaded and leaves it when it is unloaded.
class ModuleAttachment {
public:
    ModuleAttachment() {
        m_module = platform::DefineModule(
            "KestControls",
            {{102, L"Создать..."}, {103, L"Удалить"}, {104, L"Вверх"}, {105, L"Вниз"}});
        platform::DefineBinaryResource(
            m_module, kBarBitmap, L"BITMAP",
            ImageStrip({RGB(0, 128, 0), RGB(192, 0, 0), RGB(0, 0, 192), RGB(0, 0, 0)}));
        platform::DefineBinaryResource(m_module, kEditBitmap, L"BITMAP",
                                       ImageStrip({RGB(160, 120, 0)}));
        if (AfxInitExtensionModule(m_state, m_module))
            m_chain = std::make_unique<CDynLinkLibrary>(m_state);
    }
    ~ModuleAttachment() {
        m_chain.reset();
        AfxTermExtensionModule(m_state);
    }
    ModuleAttachment(const ModuleAttachment&) = delete;
    ModuleAttachment& operator=(const ModuleAttachment&) = delete;

    HINSTANCE Module() const { return m_module; }

private:
    HINSTANCE m_module = nullptr;
    AFX_EXTENSION_MODULE m_state;
    std::unique_ptr<CDynLinkLibrary> m_chain;
};

const ModuleAttachment& Attachment() {
    static const ModuleAttachment attachment;
    return attachment;
}

// The library joins the chain as it is loaded, not at its first use.
const bool attached = (Attachment(), true);

}  // namespace

HINSTANCE ControlsModule() { return Attachment().Module(); }

}  // namespace kest::controls
