#include "platform/ed/Jig.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <numbers>
#include <optional>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/CString.h"
#include "platform/db/database/Database.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/entities/Entity.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/ed/CurrentUcs.h"
#include "platform/ed/Input.h"
#include "platform/ed/InputControl.h"

namespace {

constexpr const wchar_t* kCancelAnswer = L"^C";

// A typed point; 3D coordinates only when the jig accepts them.
bool ReadPoint(const std::wstring& text, bool accept3d, AcGePoint3d& point) {
    ads_point typed;
    if (!platform::ed::ParseTypedPoint(text, typed)) return false;
    if (!accept3d && std::count(text.begin(), text.end(), L',') == 2) return false;
    point = platform::ed::UcsToWorld(typed);
    return true;
}

// The keyword's place in the list, from kKW1 on.
AcEdJig::DragStatus KeywordStatus(const platform::ed::InputControl& control,
                                  const std::wstring& matched) {
    for (size_t i = 0; i < control.local.size(); ++i) {
        const std::wstring& name = i < control.global.size() ? control.global[i] : control.local[i];
        if (name == matched) return static_cast<AcEdJig::DragStatus>(AcEdJig::kKW1 + i);
    }
    return AcEdJig::kKW1;
}

}  // namespace

AcEdJig::DragStatus AcEdJig::drag() {
    for (;;) {
        m_lastMoved = false;
        m_lastAcquired = kCancel;
        m_pendingText.clear();
        const DragStatus status = sampler();
        // What the entity shows after the update is what the user sees.
        if (status == kNormal && update()) (void)entity();
        if (m_lastMoved) continue;
        // A pick where the cursor already was changes nothing and still ends the drag.
        return status == kNoChange && m_lastAcquired == kNormal ? kNormal : status;
    }
}

AcEdJig::DragStatus AcEdJig::sampler() { return kCancel; }
Adesk::Boolean AcEdJig::update() { return Adesk::kFalse; }
AcDbEntity* AcEdJig::entity() const { return nullptr; }
AcDbDimDataPtrArray* AcEdJig::dimData(const double) { return nullptr; }
Acad::ErrorStatus AcEdJig::setDimValue(const AcDbDimData*, const double) {
    return Acad::eNotImplementedYet;
}

AcDbObjectId AcEdJig::append() {
    AcDbEntity* shown = entity();
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (shown == nullptr || database == nullptr) return AcDbObjectId::kNull;
    AcDbObjectPointer<AcDbBlockTableRecord> space(database->currentSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    if (space.openStatus() != Acad::eOk || space->appendAcDbEntity(id, shown) != Acad::eOk)
        return AcDbObjectId::kNull;
    shown->close();
    return id;
}

const ACHAR* AcEdJig::dispPrompt() const { return m_hasPrompt ? m_prompt.c_str() : nullptr; }

void AcEdJig::setDispPrompt(const ACHAR* format, ...) {
    if (format == nullptr) {
        m_hasPrompt = false;
        m_prompt.clear();
        return;
    }
    va_list arguments;
    va_start(arguments, format);
    CString text;
    text.FormatV(format, arguments);
    va_end(arguments);
    m_prompt = text.GetString();
    m_hasPrompt = true;
}

void AcEdJig::setKeywordList(const ACHAR* keywords) {
    m_keywords = keywords != nullptr ? keywords : L"";
}

void AcEdJig::setUserInputControls(UserInputControls controls) { m_controls = controls; }

AcEdJig::Sample AcEdJig::nextSample(bool wantPoint, bool wantNumber) {
    acedInitGet(0, m_keywords.c_str());
    const platform::ed::InputControl control = platform::ed::takeInputControl();
    const bool accept3d = (m_controls & kAccept3dCoordinates) != 0;
    Sample sample;
    while (const std::optional<std::wstring> answer =
               platform::Interaction::instance().TakePromptAnswer(m_prompt)) {
        if (*answer == kCancelAnswer) return sample;
        if (answer->empty()) {
            if ((m_controls & kNullResponseAccepted) == 0) continue;
            sample.status = kNull;
            return sample;
        }
        if (wantPoint && answer->front() == L'~') {
            if (!ReadPoint(answer->substr(1), accept3d, sample.point)) continue;
            sample.status = kNormal;
            sample.moved = sample.hasPoint = true;
            return sample;
        }
        if (const std::optional<std::wstring> keyword = control.match(*answer)) {
            sample.status = KeywordStatus(control, *keyword);
            sample.text = *keyword;
            return sample;
        }
        if (!wantPoint) {
            sample.status = kNormal;
            sample.text = *answer;
            return sample;
        }
        if (ReadPoint(*answer, accept3d, sample.point)) {
            sample.status = kNormal;
            sample.hasPoint = true;
            return sample;
        }
        if (wantNumber && platform::ed::ParseTypedReal(*answer)) {
            sample.status = kNormal;
            sample.text = *answer;
            return sample;
        }
        if ((m_controls & kAcceptOtherInputString) != 0) {
            sample.status = kOther;
            sample.text = *answer;
            return sample;
        }
    }
    return sample;
}

AcEdJig::DragStatus AcEdJig::acquirePoint(AcGePoint3d& point) {
    m_rubberBand = false;
    const Sample sample = nextSample(true);
    m_lastMoved = sample.moved;
    m_lastAcquired = sample.status;
    m_pendingText = sample.text;
    if (sample.hasPoint) {
        point = sample.point;
        if (!sample.moved) m_lastPick = sample.point;
    }
    return sample.status;
}

AcEdJig::DragStatus AcEdJig::acquirePoint(AcGePoint3d& point, const AcGePoint3d& basePoint) {
    const DragStatus status = acquirePoint(point);
    m_rubberBand = true;
    m_base = basePoint;
    return status;
}

AcEdJig::DragStatus AcEdJig::acquireAngle(double& angle) { return acquireAngle(angle, m_lastPick); }

AcEdJig::DragStatus AcEdJig::acquireAngle(double& angle, const AcGePoint3d& basePoint) {
    m_rubberBand = true;
    m_base = basePoint;
    Sample sample = nextSample(true, true);
    if (sample.status == kNormal && !sample.hasPoint) {
        angle = *platform::ed::ParseTypedReal(sample.text) * std::numbers::pi / 180.0;
        sample.text.clear();
    } else if (sample.hasPoint) {
        angle = std::atan2(sample.point.y - basePoint.y, sample.point.x - basePoint.x);
    }
    m_lastMoved = sample.moved;
    m_lastAcquired = sample.status;
    m_pendingText = sample.text;
    return sample.status;
}

AcEdJig::DragStatus AcEdJig::acquireString(ACHAR (&text)[2049]) {
    std::wstring answer = m_pendingText;
    DragStatus status = kNormal;
    if (answer.empty()) {
        const Sample sample = nextSample(false);
        status = sample.status;
        answer = sample.text;
    }
    m_pendingText.clear();
    m_lastMoved = false;
    m_lastAcquired = status;
    const size_t length = std::min(answer.size(), static_cast<size_t>(2048));
    answer.copy(text, length);
    text[length] = L'\0';
    return status;
}
