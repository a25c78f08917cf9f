#include "project/ui/palettes/ProjPaletteSet.h"

#include <algorithm>
#include <memory>

#include "platform/ui/acad/AcadFrame.h"
#include "platform/ui/windows/MessageMap.h"
#include "project/model/ProjectTexts.h"
#include "project/ui/errors/ErrPalette.h"

namespace kest::project {

namespace {

constexpr DWORD kSetStyle = PSS_PROPERTIES_MENU | PSS_AUTO_ROLLUP | PSS_CLOSE_BUTTON;
const CSize kMinimumSize(280, 500);
const CSize kMaximumSize(400, 800);

}  // namespace

BEGIN_MESSAGE_MAP(CProjPaletteSet, CAdUiPaletteSet)
ON_WM_CREATE()
END_MESSAGE_MAP()

CProjPaletteSet::CProjPaletteSet(Mishap::CErrorHandlerI& errorHandler, int visible)
    : m_paletteVisible(visible == 1), m_errorHandler(&errorHandler) {
    CRect place(0, 0, 280, 500);
    Create(ui::PaletteSetTitle, WS_POPUP, place, acedGetAcadFrame(), kSetStyle);
    EnableDocking(CBRS_ALIGN_ANY);
    RestoreControlBar(AFX_IDW_DOCKBAR_LEFT, &place);
    SetOpacity(100);
}

CProjPaletteSet::~CProjPaletteSet() = default;

int CProjPaletteSet::OnCreate(LPCREATESTRUCT create) {
    const int result = CAdUiPaletteSet::OnCreate(create);
    SetToolID(&ui::PaletteSetToolId);
    return result;
}

void CProjPaletteSet::Show() {
    m_paletteVisible = true;
    ShowWindow(SW_SHOW);
    acedGetAcadFrame()->ShowControlBar(this, TRUE, FALSE);
    SetAutoRollup(FALSE);
}

bool CProjPaletteSet::AddPalette(const CString& name, CAdUiPalette* palette) {
    std::unique_ptr<CAdUiPalette> owned(palette);
    if (palette == nullptr || name.IsEmpty() || m_palettes.count(name) != 0) return false;
    palette->SetName(name);
    if (CAdUiPaletteSet::AddPalette(palette) == -1) return false;
    m_palettes.emplace(name, palette);
    m_owned.push_back(std::move(owned));
    return true;
}

CAdUiPalette* CProjPaletteSet::GetPalette(const CString& name) const {
    const auto found = m_palettes.find(name);
    return found != m_palettes.end() ? found->second : nullptr;
}

bool CProjPaletteSet::ActivatePalette(const CString& name) {
    CAdUiPalette* palette = GetPalette(name);
    if (palette == nullptr) return false;
    Show();
    return SetActivePalette(palette) == TRUE;
}

bool CProjPaletteSet::AddErrorPalette(const CString& name) {
    if (m_errorPalette != nullptr) return true;
    auto palette = std::make_unique<CErrPalette>(*m_errorHandler);
    palette->SetName(name);
    if (CAdUiPaletteSet::AddPalette(palette.get()) == -1) return false;
    m_errorPalette = palette.get();
    m_owned.push_back(std::move(palette));
    SetActivePalette(m_errorPalette);
    return true;
}

bool CProjPaletteSet::GetError(int code, errors& record) const {
    ErrorItem item;
    if (!m_errorList.GetError(code, item)) return false;
    record.type = static_cast<errors::ErrType>(item.type);
    record.title = item.title;
    record.text = item.desc;
    return true;
}

template <class Complete>
void CProjPaletteSet::Register(int code, Complete complete) {
    if (m_errorPalette == nullptr) return;
    errors record(errors::Error, CString(), CString());
    if (!GetError(code, record)) return;
    complete(record);
    m_errorPalette->AddError(record);
    SetActivePalette(m_errorPalette);
}

void CProjPaletteSet::RegisterError(int code) {
    Register(code, [](errors&) {});
}

void CProjPaletteSet::RegisterError(int code, const CString& text) {
    Register(code, [&](errors& record) { record.text = text; });
}

void CProjPaletteSet::RegisterError(int code, const CString& text, const AcDbObjectId& id) {
    Register(code, [&](errors& record) {
        record.text = text;
        record.objects.push_back(id.handle());
    });
}

void CProjPaletteSet::RegisterError(int code, const CString& text, const AcDbExtents& extents) {
    Register(code, [&](errors& record) {
        record.text = text;
        record.extents = extents;
    });
}

void CProjPaletteSet::ClearErrors() {
    if (m_errorPalette != nullptr) m_errorPalette->Erase();
}

int CProjPaletteSet::CalcErrors() const {
    return m_errorPalette != nullptr ? m_errorPalette->CalcErrors() : 0;
}

bool CProjPaletteSet::LoadErrorFile(const CString& path) {
    return m_errorPalette != nullptr && m_errorList.Load(path);
}

bool CProjPaletteSet::SaveErrorFile(const CString& path) {
    return m_errorPalette != nullptr && m_errorList.Save(path);
}

CErrorList* CProjPaletteSet::GetErrorList() {
    return m_errorPalette != nullptr ? &m_errorList : nullptr;
}

void CProjPaletteSet::firstDocumentCreated() {
    if (GetSafeHwnd() != nullptr && m_paletteVisible)
        acedGetAcadFrame()->ShowControlBar(this, TRUE, FALSE);
}

void CProjPaletteSet::lastDocumentDestroyed() {
    if (GetSafeHwnd() == nullptr) return;
    m_paletteVisible = (GetStyle() & WS_VISIBLE) != 0;
    if (m_paletteVisible) acedGetAcadFrame()->ShowControlBar(this, FALSE, FALSE);
}

bool CProjPaletteSet::OnClosing() {
    m_paletteVisible = false;
    return CAdUiDockControlBar::OnClosing();
}

void CProjPaletteSet::GetMinimumSize(CSize& size) { size = kMinimumSize; }

void CProjPaletteSet::GetMaximumSize(CSize& size) { size = kMaximumSize; }

CSize CProjPaletteSet::CalcFixedLayout(BOOL stretch, BOOL horizontal) {
    CSize size = CAdUiPaletteSet::CalcFixedLayout(stretch, horizontal);
    CSize least;
    GetMinimumSize(least);
    size.cx = std::max(size.cx, least.cx);
    size.cy = std::max(size.cy, least.cy);
    return size;
}

}  // namespace kest::project
