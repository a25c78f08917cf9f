/*
 * Builds a profile view with its cellar, and takes new profile data and options into it. Whenever
 * Set or SetProfOpt replaces the options, the mark is also written into the string shared with the
 * cellar.
 */
#include "profile/view/ProfView.h"

CProfView::CProfView() { MakeCellar(); }

CProfView::CProfView(AcDbObjectId id) : CKestObject(id) { MakeCellar(); }

void CProfView::MakeCellar() {
    cellarMark = std::make_shared<CString>(profOpt.xDataMark);
    // The deleter captures this local pointer by value, so the string is released after the cellar
    // that refers to it.
    const std::shared_ptr<CString> keptMark = cellarMark;
    dezudi = std::shared_ptr<CDezudi>(new CDezudi(*keptMark),
                                      [keptMark](CDezudi* cellar) { delete cellar; });
}

void CProfView::SetProfOpt(const ProfOpt& opt) {
    profOpt = opt;
    *cellarMark = opt.xDataMark;
}

const CEntOptItem& CProfView::GetDefOptions() const {
    static const CEntOptItem defaults;
    return defaults;
}

bool CProfView::Set(const CProfInfo& info, const ProfOpt& opt) {
    if (info.GetVertScale() < 0.0 || info.GetHorScale() < 0.0) return false;
    profInfo = info;
    profOpt = opt;
    *cellarMark = opt.xDataMark;
    profInfo.length = 0.0;
    for (double dist : profInfo.GetPathPntDist()) {
        if (dist < 0.0) return false;
        profInfo.length += dist;
    }
    return true;
}

void CProfView::SetScaleRuleArray(const AcDbObjectIdArray& ids) {
    scaleRuleIds = ids;
    profInfo.SetShowRule(!ids.isEmpty());
}
