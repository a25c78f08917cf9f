#pragma once
// The notebook brought in through Init, so that it hears the editor's saves, with the
// document reactor the host creates on it; every drawing is closed after each test.

#include <memory>

#include "platform/base/interaction/Interaction.h"
#include "platform/ed/DocManager.h"
#include "project/ui/tests/explorer/ExplorerPaletteFixture.h"

namespace kest::project::testing {

class ExplorerTrackingTest : public ExplorerPaletteTest {
protected:
    void TearDown() override {
        m_reactor.reset();
        acDocManager->closeAll();
        platform::Interaction::instance().Reset();
    }

    void TrackDocuments(IProjectEvent& events) {
        m_palette = new CExplorerPalette(m_handler);
        ASSERT_TRUE(
            m_palette->Init(L"Навигатор", m_solutionPath, ProjectSettings(), *m_set, nullptr));
        m_palette->SetEventInterface(&events);
        m_reactor = std::make_unique<CExplorerPaletteDocReactor>(*m_palette);
    }

    CExplorerPalette* m_palette = nullptr;
    std::unique_ptr<CExplorerPaletteDocReactor> m_reactor;
};

}  // namespace kest::project::testing
