/*
 * Gives getters and setters over one public record, with nothing cached, so a change made through
 * GetStyle or directly in info shows in the next getter call. Text, line and border options are
 * handed out as copies: to alter one, read it, change the copy and set it back. The setters store
 * what they get without a range check.
 */
#pragma once
// A section style: one PartStyleInfo with named access to the parts the layout uses.

#include "dezudi/layout/styles/PartStyleInfo.h"

class CPartStyle {
public:
    // A section 15 high, unlike the 10 of a bare PartStyle.
    CPartStyle();
    // Not explicit, so a PartStyleInfo can be passed wherever a CPartStyle is expected.
    CPartStyle(const PartStyleInfo& style);

    double GetHeight() const { return info.part.height; }
    void SetHeight(const double& height) { info.part.height = height; }
    double GetHeadWorkDistance() const { return info.part.headDistance; }
    void SetHeadWorkDistance(const double& distance) { info.part.headDistance = distance; }
    bool IsHeadShow() const { return info.part.headShow; }
    void SetHeadShow(const bool& show) { info.part.headShow = show; }

    // Texts and lines of the working cell come from workObject, its border from work. The head is
    // split in the same way between headObject and head.
    CMTextOptItem GetWorkTextOpt() const { return info.workObject.textOpt; }
    void SetWorkTextOpt(const CMTextOptItem& options) { info.workObject.textOpt = options; }
    CPolyOptItem GetWorkBorderOpt() const { return info.work.border; }
    void SetWorkBorderOpt(const CPolyOptItem& options) { info.work.border = options; }
    CPolyOptItem GetWorkLineOpt() const { return info.workObject.lineOpt; }
    void SetWorkLineOpt(const CPolyOptItem& options) { info.workObject.lineOpt = options; }
    void GetWorkRangeDelta(double& x, double& y) const;
    void SetWorkRangeDelta(const double& x, const double& y);

    CMTextOptItem GetHeadTextOpt() const { return info.headObject.textOpt; }
    void SetHeadTextOpt(const CMTextOptItem& options) { info.headObject.textOpt = options; }
    CPolyOptItem GetHeadBorderOpt() const { return info.head.border; }
    void SetHeadBorderOpt(const CPolyOptItem& options) { info.head.border = options; }
    CPolyOptItem GetHeadLineOpt() const { return info.headObject.lineOpt; }
    void SetHeadLineOpt(const CPolyOptItem& options) { info.headObject.lineOpt = options; }
    double GetHeadWidth() const { return info.head.width; }
    void SetHeadWidth(const double& width) { info.head.width = width; }

    // The reference points into this object, so it must not be kept longer than the style, and a
    // later SetStyle changes what it shows.
    PartStyleInfo& GetStyle() { return info; }
    const PartStyleInfo& GetStyle() const { return info; }
    void SetStyle(const PartStyleInfo& style) { info = style; }

    PartStyleInfo info;
};
