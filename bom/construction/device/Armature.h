#pragma once
// One device as the drawing knows it: the view it was built from, its catalogue (base)
// parameters and the parameters it holds on top of them, its anchor points and its block
// reference, whose extended data lets it be read back.

#include <memory>

#include "bom/construction/ConstructRecords.h"
#include "bom/construction/device/InstructionContext.h"
#include "bom/shared/DeviceInterfaces.h"
#include "platform/db/entities/Entity.h"
#include "platform/db/ids/Handle.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/db/objects/Object.h"
#include "platform/ge/Array.h"
#include "platform/ge/Matrix3d.h"
#include "platform/ge/Point3d.h"
#include "platform/ge/Tol.h"

class CEntOptItem;

class CArmature : public IDevice {
public:
    CArmature() = default;
    CArmature(const ParamMap& baseParams, const cdView& view, const CString& blockNameBase,
              bool addAttributes);
    CArmature(const CArmature&) = default;
    CArmature& operator=(const CArmature&) = default;
    ~CArmature() = default;

    // A copy of the base parameters with "Name" set to the device's name.
    void GetInfoMap(ParamMap& info) const override;
    // Replaces the base parameters; a device that is not self-stored then takes its key from
    // the host's sink: false without a sink or with an empty key.
    bool SetInfoMap(const ParamMap& info) override;
    CString GetName() const override { return m_view.product; }
    bool GetKey(CString& key) const override;

    void SetKey(const CString& key) { m_key = key; }
    // The base parameter "ГОСТ" when present, else the view's GOST.
    const CString& GetGOST() const;
    const CString& GetViewGOST() const { return m_view.gost; }
    const CString& GetViewName() const { return m_view.name; }
    const cdView& GetView() const { return m_view; }
    void SetView(const cdView& view) { m_view = view; }
    const CString& GetBlockNameBase() const { return m_blockNameBase; }
    bool AddsAttributes() const { return m_addAttributes; }

    void SetAnchors(const AcArray<AcGePoint3d>& anchors) { m_anchors = anchors; }
    const AcArray<AcGePoint3d>& GetAnchors() const { return m_anchors; }
    const ParamMap& GetBaseParams() const { return m_baseParams; }
    void SetParamMap(const ParamMap& params) { m_params = params; }
    const ParamMap& GetParamMap() const { return m_params; }
    // The base parameters with every own parameter written over them.
    void CollectParams(ParamMap& params) const;
    // Keeps what a construction run left: all of it for a self-stored device, otherwise only
    // the values that differ from the base parameters.
    void StoreParams(const ParamMap& values);

    // The base parameters hold "XDATASAVE" or the key is "MAYBEOLD": the device keeps its
    // data itself and is neither registered in nor fetched from the drawing's catalogue.
    bool IsExemptFromRegistration() const;
    // Takes a key from the host's sink and registers the device under it; false without a
    // sink, with an empty key (silently) or when the sink refuses the device (with a message).
    bool RegisterInDrawing();
    // Fills the base parameters from the host's sink by the device's key; false without a
    // sink, or with a message when the drawing's catalogue lacks the device.
    bool LoadFromDrawing();
    bool IsView() const { return m_isView; }
    const AcDbHandle& GetOwnHandle() const { return m_ownHandle; }
    const AcDbHandle& GetParentHandle() const { return m_parentHandle; }
    const AcGePoint3d& GetPosition() const { return m_position; }
    const AcGeMatrix3d& GetBlockTransform() const { return m_transform; }

    // The device's centre in world coordinates, from its anchors: where the lines of two
    // directions meet, or, for a straight device with four anchors, half its length ("Длинна")
    // back from its first end; the origin for other anchor counts.
    AcGePoint3d GetCenterPoint(const AcGeTol& tolerance) const;

    bool IsPointDevice() const;
    bool IsLineDevice() const;
    bool IsNodeDevice() const;

    // Writes the device's extended data onto its block reference under the parent device
    // (which may be null); false at the first item that cannot be stored.
    bool SaveToBlockReference(const AcDbObjectId& reference, const AcDbObjectId& parent);
    // Opens the block reference for read and reads the device from it.
    bool LoadFromBlockReference(const AcDbObjectId& reference);
    // The same from an open object; false unless it is a block reference carrying a device.
    bool ReadFromObject(const AcDbObject* object);

    // Runs the view's instruction into a new block reference, places it joined to the target
    // (an anchor pair of another device under its transform) or by the user's hand when the
    // target is empty, adds it to model space and saves its data under the parent. On
    // failure the context tells why; a placing the user cancels adds nothing.
    bool Build(AcDbObjectId& built, const AcDbObjectId& parent, const AcArray<AcGePoint3d>& target,
               const AcGeMatrix3d& transform, CEntOptItem& options, CInstructionContext& context);
    // The same at the point, without asking the user and without parent: the new block
    // reference is turned by the transform and stands at the point in model space.
    bool BuildAtPoint(AcDbObjectId& built, const AcGePoint3d& point, const AcGeMatrix3d& transform,
                      CEntOptItem& options, CInstructionContext& context);

private:
    // Runs the view's instruction over the collected parameters and keeps what it left.
    bool RunInstruction(std::unique_ptr<AcDbEntity>& output, CEntOptItem& options,
                        CInstructionContext& context, const AcGeMatrix3d& transform);
    AcGeMatrix3d JoiningTurn(const AcGePoint3d& joint, const AcGePoint3d& toward,
                             const AcGeMatrix3d& transform) const;
    // Hands the output to model space and saves the device's data on it.
    bool AddAndSave(std::unique_ptr<AcDbEntity>& output, AcDbObjectId& built,
                    const AcDbObjectId& parent, CInstructionContext& context);
    bool ReadIdentity(const AcDbObject* object);
    bool ReadAnchors(const AcDbObject* object);
    bool WriteAnchors(AcDbObject* object) const;
    void WriteAttributes(AcDbObject* object) const;

    AcGeMatrix3d m_transform;
    AcGePoint3d m_position;
    AcArray<AcGePoint3d> m_anchors;
    ParamMap m_baseParams;
    ParamMap m_params;
    cdView m_view;
    CString m_blockNameBase;
    AcDbHandle m_ownHandle;
    AcDbHandle m_parentHandle;
    bool m_isView = false;
    CString m_key;
    bool m_addAttributes = false;
};
