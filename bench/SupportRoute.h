#pragma once
// A zigzag route of trace segments on low supports, 45 units long each, as the plug-in stores
// them, in a drawing open as the current document with its session loaded and the sliding
// supports' options set (their block in a template of the session's folder), for the benches
// that lay sliding supports along it.

#include <memory>

#include "BlockTemplate.h"
#include "SessionBenchHost.h"
#include "TraceSegments.h"
#include "platform/db/database/Database.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/ed/DocManager.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/session/WLDraft.h"

namespace bench {

inline constexpr const wchar_t* kSupportBlock = L"ВЛ_НИЗКАЯ_ОПОРА";

// The zigzag's vertex i.
inline AcGePoint3d ZigzagVertex(int i) { return AcGePoint3d(i * 36.0, (i % 2) * 27.0, 0.0); }

class SupportRoute {
public:
    explicit SupportRoute(int segments) {
        WriteBlockTemplate(m_session.folder.Wide("Опоры.dwg"), kSupportBlock);
        wl::OptionValue<CString>(L"slsupport-opt", L"SLSupportTemplatePath") =
            m_session.folder.Wide("Опоры.dwg").c_str();
        wl::OptionValue<CString>(L"slsupport-opt", L"SLSupportLowBlockName") = kSupportBlock;
        wl::OptionValue<CString>(L"slsupport-opt", L"note-prefix") = L"ОП-";
        wl::OptionValue<double>(L"slsupport-opt", L"koef1") = 0.67;
        wl::OptionValue<double>(L"slsupport-opt", L"koef2") = 0.82;
        auto owned = std::make_unique<AcDbDatabase>();
        m_db = owned.get();
        AcApDocument* document = acDocManager->addDocument(std::move(owned), L"c:\\route.dwg");
        acDocManager->setCurDocument(document);
        acDocManager->lockDocument(document);
        wl::plan::CTraceSegmentObject laid(
            wl::CHeatMainSegment(wl::HeatingMainType::kLowSupports, {0, 0}, {1, 0}));
        CoreMap map;
        laid.Data2Map(map, CKestObject::eXData);
        AcDbObjectPointer<AcDbBlockTableRecord> space(m_db->modelSpaceId(), AcDb::kForWrite);
        for (int i = 0; i < segments; ++i)
            if (AppendTraceSegment(*space, m_db, ZigzagVertex(i), ZigzagVertex(i + 1), map)
                    .isNull())
                break;
        space.close();
        m_draft = std::make_unique<wl::CWLDraft>(L"c:\\route.dwg");
        m_session.host.draft = m_draft.get();
        m_draft->Load();
    }
    ~SupportRoute() {
        m_draft->Close();
        m_draft.reset();
    }
    SupportRoute(const SupportRoute&) = delete;
    SupportRoute& operator=(const SupportRoute&) = delete;

    wl::CWLDraft& Draft() { return *m_draft; }
    AcDbDatabase* Database() const { return m_db; }

private:
    kest::bench::BenchSession m_session;
    AcDbDatabase* m_db = nullptr;
    std::unique_ptr<wl::CWLDraft> m_draft;
};

}  // namespace bench
