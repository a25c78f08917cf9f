#pragma once
// A bench drawing of profile frames: the frame template in the session's folder, the profile
// options pointing at it, and a new drawing open as the current document, filled frame by
// frame through the session's own collections.

#include <memory>
#include <string>

#include "SessionBenchHost.h"
#include "platform/db/database/Database.h"
#include "platform/ed/DocManager.h"
#include "platform/rx/DynamicLinker.h"
#include "profile/tests/SampleProfile.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/profile-objects/ProfileCollections.h"
#include "warmline/profile-objects/frame/ProfObject.h"
#include "warmline/session/WLDraft.h"

namespace kest::bench {

class ProfileBenchDrawing {
public:
    explicit ProfileBenchDrawing(const wchar_t* path) : m_path(path) {
        acrxLoadModule(L"KestNotes.dbx", false);
        const std::wstring templatePath = m_session.folder.Wide("Профиль.dwg");
        {
            AcDbDatabase templateDrawing;
            profiletest::AddFrameBlock(templateDrawing);
            templateDrawing.saveAs(templatePath.c_str());
        }
        ProfOpt options = profiletest::FrameOptions();
        options.templatePath = templatePath.c_str();
        wl::GetProfOpt() = options;
        auto owned = std::make_unique<AcDbDatabase>();
        m_db = owned.get();
        AcApDocument* document = acDocManager->addDocument(std::move(owned), path);
        acDocManager->setCurDocument(document);
        acDocManager->lockDocument(document);
    }
    ~ProfileBenchDrawing() {
        acDocManager->closeAll();
        acrxUnloadModule(L"KestNotes.dbx");
    }
    ProfileBenchDrawing(const ProfileBenchDrawing&) = delete;
    ProfileBenchDrawing& operator=(const ProfileBenchDrawing&) = delete;

    // Loads a session of the drawing, hands it to `use` and closes it; whether the load went.
    template <class Use>
    bool InSession(Use use) {
        wl::CWLDraft draft(m_path.c_str());
        m_session.host.draft = &draft;
        const bool loaded = draft.Load();
        use(draft);
        draft.Close();
        m_session.host.draft = nullptr;
        return loaded;
    }

    // `fill(draft, index)` for each frame index, in a session of the drawing.
    template <class Fill>
    void FillFrames(int frames, Fill fill) {
        InSession([&](wl::CWLDraft& draft) {
            for (int index = 0; index < frames; ++index) fill(draft, index);
        });
    }

    // The sample ground profile's frame, without a cellar, at `base`, made through the
    // session's frame collection; null when it is not made.
    static std::shared_ptr<wl::profile::CProfObject> AddGroundFrame(wl::CWLDraft& draft,
                                                                    const AcGePoint2d& base) {
        CProfInfo info = profiletest::GroundProfile();
        info.basePoint = base;
        auto frame = std::make_shared<wl::profile::CProfObject>();
        if (!frame->Set(info, wl::GetProfOpt())) return nullptr;
        frame->GetProfView()->SetDezudi(nullptr);
        if (!draft.GetProfObjectCollection().CreateObject(frame)) return nullptr;
        return frame;
    }

    SessionBenchHost& Host() { return m_session.host; }
    AcDbDatabase* Db() const { return m_db; }

private:
    std::wstring m_path;
    BenchSession m_session;
    AcDbDatabase* m_db = nullptr;
};

}  // namespace kest::bench
