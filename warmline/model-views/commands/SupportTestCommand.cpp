// The developers' printout of one sliding support: its record, the nets of its section's
// cross-section with their pipes, where each pipe passes the support, and the ground.

#include "common/text/MathDefs.h"
#include "model/base/Net.h"
#include "platform/ed/CommandLine.h"
#include "plinth/module/GeConversions.h"
#include "warmline/model-views/commands/ModelViewCommands.h"
#include "warmline/module/App.h"
#include "warmline/plan-commands/pickers/ObjectPickers.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/trace-cuts/PipeAxes.h"
#include "warmline/trace-cuts/SupportHeight.h"
#include "warmline/trace-cuts/TraceCutProject.h"

namespace wl {

namespace {

using kest::geometry::CPoint2d;

// Compares positions within the geometry library's tolerance and returns the first match. The
// pointer leads into the model's own list, so it is good only while that list stays unchanged;
// null means no support stands there.
const SLSupportInfo* FindSupport(const CPlanModel& model, const CPoint2d& position) {
    for (const SLSupportInfo& support : model.GetSLSupports())
        if (support.GetPos().isEqualTo(position)) return &support;
    return nullptr;
}

void PrintRecord(const SLSupportInfo& support) {
    acutPrintf(L"\nМаркировка: %s", support.GetName());
    acutPrintf(L"\nОрдината: %s", support.GetOrdinateText());
    acutPrintf(L"\nТочка на трассе: {%.4f;%.4f}", support.GetPos().x, support.GetPos().y);
    acutPrintf(L"\nТочка на профиле: {%.4f;%.4f}", support.GetProfPos().x, support.GetProfPos().y);
    acutPrintf(L"\nУгол поворота на трассе: %.2f",
               cmnMathDefs::radiandToDegrees(support.GetAngle()));
    acutPrintf(L"\nВысота конструкции: %.2f", support.GetHeight());
    acutPrintf(L"\nБлок опоры: %s", support.GetBlockName());
}

}  // namespace

// Works from the picked support to its trace segment, from there to the segment's cross-section,
// and then to the nets in that section. Each step needs the result of the one before, so a failure
// prints its reason and ends the command. The full plan model is built only after the cheaper
// checks on the drawing have passed.
void TestSupportCommand() {
    SLSupportInfo picked;
    if (!plan::GetSupport(picked, L"\nВыберите скльзящую опору на чертеже:")) return;
    CHeatMainSegment segment;
    if (!plan::GetTraceSegnemt(picked.GetPos(), segment)) {
        acutPrintf(L"\nНе удалось найти сегмент трассы на котором установлена выбранная опора.");
        return;
    }
    const CString section = segment.GetSectionNumber();
    // The section number is the key to the cross-section, so a segment without one leaves nothing
    // to look up.
    if (section.IsEmpty()) {
        acutPrintf(L"\nДля сегмента трассы, на котором установлена опора не заданно сечение.");
        return;
    }
    const kest::geometry::CVector2d direction = segment.GetDirection();
    // The trace direction turned a quarter clockwise in plan: a trace running along (1, 0) gives
    // (0, -1). The pipes of the cross-section are laid out along this line.
    const AcGeVector3d normal(direction.y, -direction.x, 0.0);
    CPlanModel model;
    if (!GetApp()->BuildFullPlanModel(model)) {
        acutPrintf(L"\nНе удалось собрать модель данных.");
        return;
    }
    const CTraceCutProject* cut = model.FindTraceCut(section);
    if (cut == nullptr) {
        acutPrintf(L"\nНе удалось получить информацию из разреза трассы %s по текущему чертежу.",
                   section.GetString());
        return;
    }
    // The support is looked up again in the full model by its position, and the printout uses the
    // model's record instead of the picked one.
    const SLSupportInfo* found = FindSupport(model, picked.GetPos());
    if (found == nullptr) {
        acutPrintf(L"\nОшибка в модели данных! Не найдена выбраная опора.");
        return;
    }
    const SLSupportInfo support = *found;
    const AcGePoint2d position = kest::cad::ToAcGe(picked.GetPos());
    double pipeMark = 0.0;
    // The mark on the trace axis is required, because the height of every pipe axis is worked out
    // from it.
    if (!model.GetMarkAt(position, pipeMark)) {
        acutPrintf(L"\nНе удалось получить отметку на оси трассы в точке установки опоры!");
        return;
    }
    // The ground marks are optional. The results of both calls are ignored, and a mark that is not
    // set is printed as kMissingMark.
    double design = kMissingMark;
    double natural = kMissingMark;
    model.GetSurfaceMark(position, design, 1);
    model.GetSurfaceMark(position, natural, 0);
    std::map<CString, AcGePoint3d> axes;
    const AcGePoint3d at(support.GetPos().x, support.GetPos().y, 0.0);
    // 1000 / scale converts metres into plan units: at 1:500 one metre is 2 units. The point goes
    // in with a zero height because the elevation is passed separately as the pipe mark.
    if (!CalcPipeAxes(at, normal, pipeMark, 1000.0 / model.GetScale(), *cut, axes)) {
        acutPrintf(L"\nНе удалось получить положения сетей по разрезу трассы.");
        return;
    }
    for (const TraceCutNetProp& net : cut->GetNets()) {
        const TraceCutDevice* device =
            net.FindDevice(tracing::SupportInfo::s_DevName, tracing::SupportInfo::s_DevName);
        // A net whose cross-section has no support device is passed over without a message.
        if (device == nullptr) continue;
        tracing::SupportInfo info;
        info.SetName(tracing::SupportInfo::s_DevName);
        info.SetInfoMap(device->parameters);
        double height = 0.0;
        // A height that cannot be found ends the whole command, not just this net. What was
        // printed for earlier nets stays on the command line.
        if (!GetSupportHeight(info, height)) {
            acutPrintf(L"\nНе удалось определить высоту опоры из каталога данных!");
            return;
        }
        const BaseModel::CNet* baseNet = net.GetNet();
        if (baseNet != nullptr) {
            acutPrintf(
                L"\nСеть: %s, Описание: %s, Рабочая температура: %.0f C, Рабочее давление: %.1f "
                L"МПа",
                baseNet->GetMarking().c_str(), baseNet->GetDescription().c_str(),
                baseNet->GetProjectionTemperature(), baseNet->GetProjectionPressure());
            acutPrintf(L"\nДиаметр сети наружный: %.0f мм, Толщина стенки сети: %.0f мм",
                       net.GetPipeDiameter(), net.GetPipeWall());
        } else {
            // The loop goes on after this message: the support's record and the device's
            // parameters are still printed, and only the lines that need the net's axis are left
            // out.
            acutPrintf(L"\nОшибка при обращении к сети на разрезе!");
        }
        PrintRecord(support);
        // The axes are keyed by the net's marking. Without a base net there is no key, so the end
        // iterator stands for "not found" and one test below covers both cases.
        const auto axis =
            baseNet != nullptr ? axes.find(baseNet->GetMarking().c_str()) : axes.end();
        if (axis != axes.end()) {
            const AcGePoint3d& point = axis->second;
            acutPrintf(L"\nПоложение опоры на сети: {%.2f;%.2f}", point.x, point.y);
            acutPrintf(L"\nОтметка оси трубы в точке опоры: %.2f", point.z);
            acutPrintf(L"\nВысота опоры от верха несущей конструкции: %.2f мм", height);
            acutPrintf(L"\nОтметка земли по трассе (натурная): %.2f", natural);
            acutPrintf(L"\nОтметка земли по трассе (проектная): %.2f", design);
            // The bottom of the pipe lies half its outer diameter below the axis, with millimetres
            // turned into metres: an axis at 100.00 and a diameter of 108 mm give 99.946, printed
            // as 99.95.
            acutPrintf(L"\nОтметка низа трубы: %.2f",
                       point.z - net.GetPipeDiameter() / 1000.0 * 0.5);
        }
        for (const auto& [name, value] : device->parameters)
            acutPrintf(L"\n%s: %s", name.GetString(), value.GetString());
        acutPrintf(L"\n---------------------------------------------------------");
    }
}

}  // namespace wl
