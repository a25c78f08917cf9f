/*
 * Wraps the library's profile view in a drawing object and passes storage and geometry requests on
 * to it. The view and the two fillers sit in one private block that is made with the object and
 * lives as long as it does. Assignment changes the view's contents and not its address, so
 * pointers handed out earlier stay valid.
 */
#include "warmline/profile-objects/frame/ProfObject.h"

#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/pattern/PlanMark.h"
#include "warmline/plan-traces/pattern/PlanSession.h"

namespace wl::profile {

struct CProfObject::Data {
    explicit Data(CProfObject* owner) : propFiller(owner), treeFiller(owner) {
        view.SetProfOpt(GetProfOpt());
    }
    // Only the view is copied. The fillers are built for the new owner, since copied ones would go
    // on serving the other object.
    Data(CProfObject* owner, const CProfView& other)
        : view(other), propFiller(owner), treeFiller(owner) {
        view.SetProfOpt(GetProfOpt());
    }

    CProfView view;
    CProfObjectPropFiller propFiller;
    CProfObjectTreeItemFiller treeFiller;
};

CProfObject::CProfObject() : m_data(std::make_unique<Data>(this)) {}

CProfObject::CProfObject(const AcDbObjectId& id)
    : CKestObject(id), m_data(std::make_unique<Data>(this)) {}

CProfObject::CProfObject(const CProfObject& other)
    : CKestObject(other.getObjectId()),
      CObjPropBinder(other),
      m_data(std::make_unique<Data>(this, other.m_data->view)) {
    CopyProp(other);
}

CProfObject& CProfObject::operator=(const CProfObject& other) {
    if (this == &other) return *this;
    // The fillers are left alone here, because they already belong to this object.
    m_data->view = other.m_data->view;
    CopyProp(other);
    return *this;
}

// Defined in this file because the unique_ptr can delete Data only where its full definition is
// known.
CProfObject::~CProfObject() = default;

const CString& CProfObject::GetXDataMark() const { return plan::PlanMark(); }

void CProfObject::Data2Map(CoreMap& map, DataType part) const { m_data->view.Data2Map(map, part); }

bool CProfObject::Map2Data(const CoreMap& map, DataType part) {
    return m_data->view.Map2Data(map, part);
}

CString CProfObject::BlockName() const { return GetProfOpt().blockName; }

CString CProfObject::GetTemplatePath() const {
    return plan::ProjectConfigFile(GetProfOpt().templatePath);
}

const CEntOptItem& CProfObject::GetDefOptions() const {
    // One lookup serves all frames, and the reference still shows later changes of the option.
    static const CEntOptItem& options =
        OptionValue<CEntOptItem>(L"profile_opt", L"profile-graphics-option");
    return options;
}

CProfView* CProfObject::GetProfView() { return &m_data->view; }
const CProfView* CProfObject::GetProfView() const { return &m_data->view; }

bool CProfObject::Set(const CProfInfo& info, const ProfOpt& opt) {
    return m_data->view.Set(info, opt);
}

CDezudi* CProfObject::GetDezudi() const { return m_data->view.GetDezudi(); }

// Both fillers are parts of this object: a caller must not delete them or keep them longer than
// the object.
IPropFiller* CProfObject::GetPropFiller() { return &m_data->propFiller; }
ITreeFiller* CProfObject::GetTreeFiller() { return &m_data->treeFiller; }

// A null pointer and an object that is not a frame both give null, so callers need only one test.
CProfView* FrameView(CKestObject* profile) {
    auto* frame = dynamic_cast<CProfObject*>(profile);
    return frame == nullptr ? nullptr : frame->GetProfView();
}

}  // namespace wl::profile
