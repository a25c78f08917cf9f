/*
 * Shows the mark under the cursor by running an AcEdJig drag over and over. doIt() calls drag(),
 * which calls sampler() for cursor input; sampler() looks the point up in the model and rewrites
 * the prompt.
 */
#include "terrain/jig/DtmJig.h"

#include <string>

#include "plinth/entities/Texts.h"
#include "terrain/language/DtmLanguage.h"

namespace dtm {

namespace {

constexpr int kRecentPoints = 5;
constexpr int kWipeWidth = 60;
// Accepting a null response lets Enter arrive as kNull, which doIt() needs to start a new line.
constexpr auto kInputControls = static_cast<AcEdJig::UserInputControls>(
    AcEdJig::kNullResponseAccepted | AcEdJig::kNoZeroResponseAccepted |
    AcEdJig::kAcceptOtherInputString);

}  // namespace

struct CDtmJig::Preview {
    const CDtm* model;
    bool design;
    std::unique_ptr<AcDbCircle> circle = std::make_unique<AcDbCircle>();
    AcArray<AcGePoint3d> recent = AcArray<AcGePoint3d>(0, 8);
};

CDtmJig::CDtmJig(const CDtm& model, bool design)
    : m_preview(std::make_unique<Preview>(Preview{&model, design})) {}

// Defined here because unique_ptr needs the complete Preview to delete it.
CDtmJig::~CDtmJig() = default;

AcDbEntity* CDtmJig::entity() const { return m_preview->circle.get(); }

void CDtmJig::doIt() {
    if (entity() == nullptr) return;
    for (;;) {
        setDispPrompt(L"\n");
        DragStatus status = kNormal;
        do {
            status = drag();
        } while (status != kNull && status != kCancel);
        if (status == kCancel) {
            cmnAcadDB::PrintUserAbort();
            return;
        }
    }
}

AcEdJig::DragStatus CDtmJig::sampler() {
    if (entity() == nullptr) return kCancel;
    setUserInputControls(kInputControls);
    AcGePoint3d point;
    const DragStatus status = acquirePoint(point);
    if (status == kCancel || status == kNull) return status;
    AcArray<AcGePoint3d>& recent = m_preview->recent;
    // An unmoved cursor skips the lookup and the prompt rewrite.
    if (!recent.isEmpty() && point.isEqualTo(recent.last())) return kNoChange;
    // Backing up, overwriting with blanks and backing up again clears up to 60 characters, so a
    // longer prompt would leave a remnant.
    const std::wstring backspaces(kWipeWidth, L'\b');
    const std::wstring spaces(kWipeWidth, L' ');
    setDispPrompt(backspaces.c_str());
    setDispPrompt(spaces.c_str());
    setDispPrompt(backspaces.c_str());
    double mark = 0.0;
    if (m_preview->model->GetMark(AcGePoint2d(point.x, point.y), mark, m_preview->design))
        setDispPrompt(languagePack::txtMarkLabel, mark);
    else
        setDispPrompt(L"%s", languagePack::txtFaceSearch.GetString());
    // Points without a mark are stored too; a sixth entry pushes out the oldest.
    recent.append(point);
    if (recent.length() > kRecentPoints) recent.removeFirst();
    return status;
}

}  // namespace dtm
