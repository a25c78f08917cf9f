/*
 * Runs one drawing as a sequence of steps over a shared DrawPass, which holds the UCS matrix, the
 * scale, the caller's id list and the pipe centres. Views, building devices, nets and dimensions
 * are drawn first. Their extents are then measured, because the chain between pipe centres may
 * take its height from them, and the centres are known only after the nets. The chain is added to
 * the extents and the whole set is moved to the base point last. Device positions stay unscaled in
 * the project; the scale is applied as each entity is made.
 */
#include "warmline/trace-cuts/TraceCutDrawer.h"

#include "bom/construction/ConstructRecords.h"
#include "bom/construction/DeviceDataKey.h"
#include "bom/construction/FormatApply.h"
#include "bom/devices/commands/DeviceCommands.h"
#include "bom/devices/storing/DeviceStoring.h"
#include "options/records/DeviceOpt.h"
#include "platform/ed/CommandLine.h"
#include "plinth/common/SystemVariables.h"
#include "plinth/common/UcsMatrix.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/trace-cuts/CutParams.h"
#include "warmline/trace-cuts/CutShapes.h"
#include "warmline/trace-cuts/TraceCutNumbers.h"

namespace wl {

namespace {

constexpr const wchar_t* kLineType = L"line";
constexpr const wchar_t* kNoteType = L"note";
constexpr double kTiny = 1e-6;

CString Option(const wchar_t* key) { return OptionValue<CString>(L"trace-cut-opt", key); }

// Dimension elements carry their numbers as text; 12.5 becomes "12.500000".
CString Fixed(double value) { return Formatted(L"%f", value); }

void PutPoint(TextMap& element, const wchar_t* prefix, const AcGePoint3d& point) {
    const CString name(prefix);
    element[name + L"X"] = Fixed(point.x);
    element[name + L"Y"] = Fixed(point.y);
    element[name + L"Z"] = Fixed(point.z);
}

// The template's [name] fields from the values; "Труба" when it cannot be filled.
CString NoteText(const CString& format, const TextMap& values) {
    CString text = format;
    return CFormatApply(values).Format(text) ? text : CString(kPipePurpose);
}

AcGePoint3d Position(const TraceCutDevice& device) {
    return AcGePoint3d(device.x, device.y, device.z);
}

// One drawing of a project: what every step shares.
class DrawPass {
public:
    // The pass keeps references to these arguments, so they must outlive it. The ids go straight
    // into the caller's list, which is why it still holds the drawn entities after a failure.
    DrawPass(const CDeviceConstructHolder& holder, CDimention& line, CDimention& note, double scale,
             const CDeviceOpt& options, AcDbObjectIdArray& ids)
        : m_holder(holder),
          m_line(line),
          m_note(note),
          m_scale(scale),
          m_options(options),
          m_ids(ids) {
        // Read once, so that all steps of a drawing use the same coordinate system.
        cmnTransformFuncs::getUcsToWcsMatrix(m_ucs,
                                             acdbHostApplicationServices()->workingDatabase());
    }

    const AcGeMatrix3d& Ucs() const { return m_ucs; }
    const AcGePoint3dArray& PipeCentres() const { return m_centres; }

    void DrawViews(const CTraceCutProject& project) {
        ParamMap values;
        // Dereferences the main table without a check; Draw makes sure there is one before
        // calling.
        for (const CTraceCutTableField& field : project.GetMainTable()->fields)
            values[field.name] = field.value;
        values[GetFieldName()] = CString();
        for (const cdView& view : project.GetViews()) {
            AcDbObjectId id;
            // A view that cannot be inserted is skipped and does not fail the drawing, unlike a
            // device.
            if (InsertDeviceCmd(id, values, values, view, CString(),
                                AcGePoint3d(AcGePoint3d::kOrigin).transformBy(m_ucs),
                                m_ucs * AcGeMatrix3d::scaling(m_scale), m_options, false))
                m_ids.append(id);
        }
    }

    bool DrawBuildingDevices(CTraceCutProject& project) {
        for (TraceCutDevice& device : project.GetBuildingDevices()) {
            if (device.parameters.empty()) continue;
            const bool casing = device.name == kPipePurpose;
            double diameter = 0.0;
            // A casing without its diameter is left out whole.
            if (casing && !ReadRealParam(diameter, L"D, мм", device.parameters)) continue;
            const AcGePoint3d at = Position(device);
            // The mask is made before the device so that the device, created later, lies above it.
            if (casing) Wipeout(diameter, at);
            if (!DrawDevice(device)) return false;
            if (!casing) continue;
            DrawCentreLines(m_ids, at, diameter, m_ucs, m_scale);
            // Only a casing with this parameter gets a note.
            if (!device.parameters.contains(L"s, мм")) continue;
            TextMap values = device.parameters;
            // The note format may name this field; a building device has no net marking to put in
            // it, so it is blank.
            values[L"строка"] = CString();
            // The leader starts at the top of the casing: with the centre at y 0 and a diameter of
            // 200, at y 100.
            PipeNote(at + AcGeVector3d(0.0, diameter / 2, 0.0),
                     NoteText(Option(L"cut-pipe-note-text"), values));
        }
        return true;
    }

    bool DrawNets(CTraceCutProject& project) {
        for (TraceCutNetProp& net : project.GetNets()) {
            // The support net is not drawn.
            if (!net.IsNotSupport()) continue;
            if (!DrawNet(net)) return false;
            // Comes after DrawNet, which gives the net the entity id of its pipe.
            net.WriteMarks();
        }
        return true;
    }

    bool DrawDimensions(const CTraceCutProject& project,
                        const std::map<CString, CDimention*>& handlers) {
        for (const CTraceCutDimension& dimension : project.GetDimensions()) {
            const auto handler = handlers.find(dimension.type);
            // An element type without a handler is passed over; a handler that fails ends the
            // drawing.
            if (handler == handlers.end()) continue;
            AcDbObjectId id;
            if (!handler->second->Draw(id, dimension.parameters, m_scale)) return false;
            m_ids.append(id);
        }
        return true;
    }

    // The dimensions between consecutive pipe centres, at the height of the reference.
    bool DrawChain(const AcGePoint3d& reference, AcDbObjectIdArray& chain) {
        // Runs in the order the pipes were drawn, not sorted by place. Three centres give two
        // dimensions; none or one gives none.
        for (int i = 0; i + 1 < m_centres.length(); ++i) {
            TextMap element;
            PutPoint(element, L"start", m_centres[i]);
            PutPoint(element, L"end", m_centres[i + 1]);
            element[L"posX"] = Fixed((m_centres[i].x + m_centres[i + 1].x) / 2);
            // The reference is already scaled while Draw expects unscaled coordinates together
            // with the scale, so it is divided back: y -40 at scale 0.05 becomes -800.
            element[L"posY"] = Fixed(reference.y / m_scale);
            element[L"posZ"] = Fixed(0.0);
            element[L"angule"] = L"0.0";
            AcDbObjectId id;
            if (!m_line.Draw(id, element, m_scale)) return false;
            chain.append(id);
        }
        return true;
    }

private:
    // Draws the devices in list order. Devices without parameters are skipped; a pipe also brings
    // its mask, centre lines and note, and records its centre for the chain.
    bool DrawNet(TraceCutNetProp& net) {
        const double casing = net.GetCasingDiameter();
        const bool ownInsulation = net.PipeHasInsulation();
        for (TraceCutDevice& device : net.GetDevices()) {
            if (device.parameters.empty()) continue;
            // Insulation that belongs to the pipe is stored on the mask by MaskPipe, so it gets no
            // drawing of its own.
            if (ownInsulation && device.purpose == kInsulationPurpose) continue;
            const bool pipe = device.purpose == kPipePurpose;
            const AcGePoint3d at = Position(device);
            // A pipe whose mask fails to store the insulation is skipped and the net goes on,
            // while a device that fails to draw ends the whole drawing.
            if (pipe && !MaskPipe(net, casing, at)) continue;
            if (!DrawDevice(device)) return false;
            if (!pipe) continue;
            // The net is represented by its pipe's entity; with several pipes the last one drawn
            // stays.
            net.SetObjectId(device.GetObjectId());
            // Kept unscaled, as DrawChain passes the centres on with the scale.
            m_centres.append(at);
            DrawCentreLines(m_ids, at, casing, m_ucs, m_scale);
            if (!NotePipe(net, at + AcGeVector3d(0.0, casing / 2, 0.0))) return false;
        }
        return true;
    }

    // The mask under the pipe carries the insulation the pipe has of its own; false, and
    // the pipe left out, when it cannot.
    bool MaskPipe(TraceCutNetProp& net, double casing, const AcGePoint3d& at) {
        AcDbObjectId mask;
        // Without a mask the pipe is still drawn, but its insulation is not stored on any entity.
        if (!Wipeout(casing, at, &mask)) return true;
        TraceCutDevice* insulation = net.FindDevice(kInsulationPurpose, kInsulationPurpose);
        if (!net.PipeHasInsulation() || insulation == nullptr) return true;
        cdView view;
        view.product = insulation->name;
        view.gost = insulation->gost;
        insulation->parameters[GetFieldName()] = CString();
        AcArray<AcGePoint3d> anchors;
        anchors.append(AcGePoint3d(0.0, 0.0, 0.0));
        anchors.append(AcGePoint3d(0.0, 0.0, -1.0));
        const bool stored = SerializeObject(mask, AcDbObjectId::kNull, view, insulation->parameters,
                                            insulation->name, anchors);
        // The key only keeps the device out of the drawing's register for this call.
        insulation->parameters.erase(GetFieldName());
        if (!stored) return false;
        // The insulation device now points at the mask entity, and the id has to be set before its
        // marks are written.
        insulation->SetObjectId(mask);
        insulation->WriteMarks();
        return true;
    }

    bool NotePipe(const TraceCutNetProp& net, const AcGePoint3d& at) {
        const TraceCutDevice* pipe = net.FindDevice(kPipePurpose, kPipePurpose);
        // A net without a pipe device cannot be noted, and the false ends the drawing through
        // DrawNet.
        if (pipe == nullptr) return false;
        TextMap values = pipe->parameters;
        // Set on a copy of the parameters, so the marking does not end up among the pipe's own.
        values[L"строка"] = net.GetMarking();
        CString text = NoteText(Option(L"cut-pipe-note-text"), values);
        const TraceCutDevice* insulation = net.FindDevice(kInsulationPurpose, kInsulationPurpose);
        // The insulation's text follows the pipe's in the same note, and only when the thickness
        // is more than practically zero.
        if (net.GetInsulationThickness() > kTiny && insulation != nullptr)
            text += NoteText(Option(L"cut-isolation-note-text"), insulation->parameters);
        PipeNote(at, text);
        return true;
    }

    // Draws the round mask and adds it to the ids; the optional pointer receives its id, and is
    // left untouched on failure.
    bool Wipeout(double diameter, const AcGePoint3d& at, AcDbObjectId* made = nullptr) {
        AcDbObjectId id;
        if (!DrawRoundWipeout(id, diameter, at, m_ucs, m_scale)) return false;
        m_ids.append(id);
        if (made != nullptr) *made = id;
        return true;
    }

    bool DrawDevice(TraceCutDevice& device) {
        const cdView& view = m_holder.GetDevice(device.name, device.gost, device.view2d);
        const AcGePoint3d at = Position(device);
        AcDbObjectId id;
        if (!InsertDeviceCmd(id, device.parameters, device.parameters, view, CString(),
                             AcGePoint3d(at * m_scale).transformBy(m_ucs),
                             m_ucs * AcGeMatrix3d::scaling(m_scale, at), m_options, false)) {
            acutPrintf(L"\nНе удалось нарисовать Изделие: %s Гост: %s Вид: %s",
                       device.name.GetString(), device.gost.GetString(), device.view2d.GetString());
            return false;
        }
        // The new entity's id replaces the one the device had before; WriteMarks needs it in
        // place.
        device.SetObjectId(id);
        m_ids.append(id);
        device.WriteMarks();
        return true;
    }

    // Takes an unscaled point. From (0, 100) the leader runs to (100, 600) and the text sits at
    // (50, 600). A note that cannot be drawn is dropped without failing the drawing.
    void PipeNote(const AcGePoint3d& at, const CString& text) {
        TextMap element;
        PutPoint(element, L"start", at);
        PutPoint(element, L"end", at + AcGeVector3d(100.0, 500.0, 0.0));
        PutPoint(element, L"pos", at + AcGeVector3d(50.0, 500.0, 0.0));
        element[L"text"] = text;
        element[L"arrow"] = L"false";
        AcDbObjectId id;
        if (m_note.Draw(id, element, m_scale)) m_ids.append(id);
    }

    const CDeviceConstructHolder& m_holder;
    CDimention& m_line;
    CDimention& m_note;
    double m_scale;
    const CDeviceOpt& m_options;
    AcDbObjectIdArray& m_ids;
    AcGeMatrix3d m_ucs;
    AcGePoint3dArray m_centres;
};

// The first "pipeLine" element's point at the scale, else the extents' lowest corner.
AcGePoint3d ChainReference(const CTraceCutProject& project, const AcDbExtents& extents,
                           double scale) {
    for (const CTraceCutDimension& dimension : project.GetDimensions()) {
        if (!dimension.parameters.contains(L"pipeLine")) continue;
        AcGePoint3d point;
        if (ReadRealParam(point.x, L"posX", dimension.parameters) &&
            ReadRealParam(point.y, L"posY", dimension.parameters) &&
            ReadRealParam(point.z, L"posZ", dimension.parameters))
            return point * scale;
        break;
    }
    return extents.minPoint();
}

}  // namespace

// The handler map points at this object's own members, so it is valid only for this instance;
// copying is deleted for that reason.
CTraceCutDrawer2D::CTraceCutDrawer2D(const CDeviceConstructHolder& holder, const CString& styleFile)
    : m_holder(&holder),
      m_line(styleFile),
      m_handlers{{kLineType, &m_line}, {kNoteType, &m_note}} {}

bool CTraceCutDrawer2D::Draw(CTraceCutProject& project, const AcGePoint3d& base, double scale,
                             AcDbObjectIdArray& ids, AcDbExtents& extents,
                             const CDeviceOpt& deviceOptions) {
    // Hides the frames of the masks about to be drawn.
    cmnCommonFuncs::setSysVar(L"WIPEOUTFRAME", 0);
    if (project.GetMainTable() == nullptr) return false;
    DrawPass pass(*m_holder, m_line, m_note, scale, deviceOptions, ids);
    pass.DrawViews(project);
    // Masks, devices and nets come before the dimensions, and the first step to fail skips the
    // rest, leaving the extents unmeasured.
    if (!pass.DrawBuildingDevices(project) || !pass.DrawNets(project) ||
        !pass.DrawDimensions(project, m_handlers))
        return false;
    // Measured before the chain exists, since ChainReference may fall back on the lowest corner.
    AddUcsExtents(ids, pass.Ucs(), extents);
    // Collected apart from the ids so that only the new dimensions are measured in the second
    // pass.
    AcDbObjectIdArray chain;
    if (!pass.DrawChain(ChainReference(project, extents, scale), chain)) {
        // Hands over the dimensions made before the failure, so the caller can still reach them.
        ids.append(chain);
        return false;
    }
    AddUcsExtents(chain, pass.Ucs(), extents);
    ids.append(chain);
    // The corner is the least x with the greatest y: extents from (10, 20) to (110, 70) move by
    // the way from (10, 70) to the base.
    MoveEntities(ids, AcGePoint3d(extents.minPoint().x, extents.maxPoint().y, 0.0), base,
                 pass.Ucs());
    return true;
}

}  // namespace wl
