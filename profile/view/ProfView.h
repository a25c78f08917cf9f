#pragma once
// The drawing object of one profile frame: its geometry, its drawing options, the cellar
// under it and the entities its driver draws. It tells the graphic core how a profile is
// stored: the parameter text under "KEST_PROFILE", the scale and name attributes and the
// frame block's size parameters.

#include <memory>

#include "core/objects/KestObject.h"
#include "dezudi/cellar/Dezudi.h"
#include "profile/info/ProfInfo.h"
#include "profile/view/ProfOpt.h"

class CProfView : public CKestObject {
public:
    static constexpr int kObjectCode = 34;

    CProfView();
    explicit CProfView(AcDbObjectId id);
    CProfView(const CProfView& other) = default;
    CProfView& operator=(const CProfView& other) = default;
    ~CProfView() override = default;

    int GetObjectCode() const override { return kObjectCode; }
    const CString& GetXDataMark() const override { return profOpt.xDataMark; }
    void Data2Map(CoreMap& map, DataType part) const override;
    bool Map2Data(const CoreMap& map, DataType part) override;
    int GetDataType() const override { return eXData | eAttr | eParam | eGrafix; }
    CString XDataKey() const override { return L"KEST_PROFILE"; }
    int Tag() const override { return 2000; }
    CString BlockName() const override { return profOpt.blockName; }
    CString GetTemplatePath() const override { return profOpt.templatePath; }
    const CEntOptItem& GetDefOptions() const override;

    // False for a negative scale (nothing changes) or a negative path distance (the copies
    // stay, the length summed up to it).
    bool Set(const CProfInfo& info, const ProfOpt& opt);

    const CProfInfo& GetProfInfo() const { return profInfo; }
    CProfInfo& GetProfInfo4M() { return profInfo; }
    const ProfOpt& GetProfOpt() const { return profOpt; }
    ProfOpt& GetProfOptRef() { return profOpt; }
    // The cellar marks its entities with the options' mark too.
    void SetProfOpt(const ProfOpt& opt);
    CDezudi* GetDezudi() const { return dezudi.get(); }
    // The view owns the cellar from now on; copies made before keep the one they share.
    void SetDezudi(CDezudi* cellar) { dezudi.reset(cellar); }
    const AcDbObjectIdArray& GetRedLineArray() const { return redLineIds; }
    const AcDbObjectIdArray& GetBlackLineArray() const { return blackLineIds; }
    const AcDbObjectIdArray& GetScaleRuleArray() const { return scaleRuleIds; }
    // The rule is shown exactly when it has entities.
    void SetScaleRuleArray(const AcDbObjectIdArray& ids);
    const AcDbObjectId& GetHorizonNoteId() const { return horizonNoteId; }
    void SetHorizonNoteId(const AcDbObjectId& id) { horizonNoteId = id; }
    bool GetAddData(const CString& key, CString& value) const {
        return profInfo.GetAddData(key, value);
    }
    void SetAddData(const CString& key, const CString& value) { profInfo.SetAddData(key, value); }

    // The driver's ordinate, note, dimension and block helpers for this profile; the Ucs
    // forms take the point in the current user coordinate system.
    bool DrawOrdinate(const AcGePoint2d& pt, const CString& text, const CPolyOptItem& lineOpt,
                      const CMTextOptItem& textOpt, AcDbObjectId& ordinateId,
                      AcDbObjectId& textId) const;
    bool DrawOrdinateUcs(const AcGePoint2d& pt, const CString& text, const CPolyOptItem& lineOpt,
                         const CMTextOptItem& textOpt, AcDbObjectId& ordinateId,
                         AcDbObjectId& textId) const;
    bool DrawOrdinate(const AcDbBlockReference* ref, const CString& text,
                      const CPolyOptItem& lineOpt, const CMTextOptItem& textOpt,
                      AcDbObjectId& ordinateId, AcDbObjectId& textId) const;
    bool MoveOrdinate(const AcGePoint2d& pt, const CString& text,
                      const AcDbObjectId& ordinateId) const;
    bool MoveOrdinateUcs(const AcGePoint2d& pt, const CString& text,
                         const AcDbObjectId& ordinateId) const;
    bool GetOrdinateText(const AcDbObjectId& ordinateId, CString& text) const;
    void DeleteOrdinate(AcDbObjectId& ordinateId) const;
    bool DrawNote(const AcGePoint2d& pt, const CString& text, AcDbObjectId& lineId,
                  AcDbObjectId& noteId, ProfOpt::NoteAllign align) const;
    bool DrawNoteUcs(const AcGePoint2d& pt, const CString& text, AcDbObjectId& lineId,
                     AcDbObjectId& noteId, ProfOpt::NoteAllign align) const;
    bool DrawNote(const double& dist, const double& mark, const CString& text, AcDbObjectId& lineId,
                  AcDbObjectId& noteId, ProfOpt::NoteAllign align) const;
    bool MoveNote(const AcGePoint2d& pt, const CString& text, AcDbObjectId& lineId) const;
    void DeleteNote(AcDbObjectId& lineId) const;
    bool DrawDimLine(const double& station1, const double& station2, AcDbObjectId& dimId) const;
    bool CreateBlockRef(const CString& templatePath, const CString& blockName,
                        const double& station, const double& level, AcDbObjectId& blockId) const;

    CProfInfo profInfo;
    ProfOpt profOpt;
    std::shared_ptr<CDezudi> dezudi;
    AcDbObjectIdArray scaleRuleIds{0, 8};
    AcDbObjectIdArray redLineIds{0, 8};
    AcDbObjectIdArray blackLineIds{0, 8};
    AcDbObjectId waterLevelId;
    AcDbObjectId frozenDepthId;
    AcDbObjectId horizonNoteId;

private:
    // The cellar keeps the application name by reference: it reads this shared copy, which
    // lives as long as the cellar does, whichever view made it.
    std::shared_ptr<CString> cellarMark;

    void MakeCellar();
    void PutXData(CoreMap& map) const;
    void PutAttributes(CoreMap& map) const;
    void PutParameters(CoreMap& map) const;
    bool TakeXData(const CoreMap& map);
    bool TakeAttributes(const CoreMap& map);
    bool TakeParameters(const CoreMap& map);
};
