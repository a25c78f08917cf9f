#pragma once
// The object of a diagram kind: the kind's record and its two navigator fillers behind one
// data block. What every kind answers alike comes from its row; the kind keeps its map keys,
// its entity options and its property rows.
//
// `Self` gives its row as `static const SchKind& Kind()` and its rows as
// `void FillRows(plan::CPropertyRows&) const`. A copy takes the record and the framework's
// data; so does an assignment.

#include <memory>
#include <optional>

#include "warmline/navigator/ObjPropBinder.h"
#include "warmline/plan-traces/pattern/PlanMark.h"
#include "warmline/plan-traces/pattern/PropertyRows.h"
#include "warmline/scheme/pattern/SchKind.h"

namespace wl::scheme {

template <class Self>
class CSchPropFiller : public IPropFiller {
public:
    explicit CSchPropFiller(const Self* object) : m_object(object) {}
    void FillProperties(CMFCPropertyGridCtrl* grid) override {
        if (grid == nullptr) return;
        plan::CPropertyRows rows(grid);
        m_object->FillRows(rows);
    }
    AcDbObjectId GetObjectId() override { return m_object->getObjectId(); }

private:
    const Self* m_object;
};

template <class Self>
class CSchTreeFiller : public ITreeFiller {
public:
    explicit CSchTreeFiller(const Self* object) : m_object(object) {}
    const CString& GetTypeName() override {
        static const CString type(Self::Kind().treeType);
        return type;
    }
    // The kind's caption or the record's name, in one text overwritten on every call.
    const CString& GetItemName() override {
        static CString name;
        if constexpr (requires { m_object->GetInfo().name; }) name = m_object->GetInfo().name;
        if (Self::Kind().itemName != nullptr) name = Self::Kind().itemName;
        return name;
    }

private:
    const Self* m_object;
};

template <class Self, class Record>
class CSchObject : public CKestObject, public CObjPropBinder {
public:
    static int GetCode() { return Self::Kind().stored.code; }

    CSchObject() : m_data(MakeData()) {}
    explicit CSchObject(const AcDbObjectId& id) : CKestObject(id), m_data(MakeData()) {}
    explicit CSchObject(const Record& info) : m_data(MakeData()) { m_data->info = info; }
    CSchObject(const CSchObject& other)
        : CKestObject(other.getObjectId()), CObjPropBinder(other), m_data(MakeData()) {
        m_data->info = other.m_data->info;
        CopyProp(other);
    }
    CSchObject& operator=(const CSchObject& other) {
        if (this == &other) return *this;
        m_data->info = other.m_data->info;
        CopyProp(other);
        return *this;
    }
    ~CSchObject() override = default;

    int GetObjectCode() const override { return GetCode(); }
    const CString& GetXDataMark() const override { return plan::PlanMark(); }
    int GetDataType() const override { return Self::Kind().dataType; }
    CString XDataKey() const override { return Self::Kind().stored.key; }
    int Tag() const override { return Self::Kind().tag; }

    const Record& GetInfo() const { return m_data->info; }
    Record& GetInfo() { return m_data->info; }
    void SetInfo(const Record& info) { m_data->info = info; }

    // Made on first use: while a base is being built the object is not yet a `Self`.
    IPropFiller* GetPropFiller() override {
        if (!m_data->propFiller) m_data->propFiller.emplace(AsSelf());
        return &*m_data->propFiller;
    }
    ITreeFiller* GetTreeFiller() override {
        if (!m_data->treeFiller) m_data->treeFiller.emplace(AsSelf());
        return &*m_data->treeFiller;
    }

private:
    const Self* AsSelf() const { return static_cast<const Self*>(this); }

    struct Data {
        Record info;
        std::optional<CSchPropFiller<Self>> propFiller;
        std::optional<CSchTreeFiller<Self>> treeFiller;
    };
    static std::unique_ptr<Data> MakeData() { return std::make_unique<Data>(); }

    std::unique_ptr<Data> m_data;
};

}  // namespace wl::scheme
