/*
 * Writes the tree of types, groups, tables and devices from the top down through one document
 * cursor. Element adds an element at the current level, and the object from Enter keeps the cursor
 * inside it until the scope ends. The C++ blocks therefore shape the nesting of the document:
 * moving a declaration or a brace moves elements to another level. The order of the elements is
 * the one the reader searches in.
 */
#include "catalog/file/CatalogWriter.h"

#include "catalog/file/CatalogNames.h"

namespace kest::devices::file {

namespace {

// Adds an element after the current one and enters it.
class Element {
public:
    Element(CMarkup& doc, const wchar_t* name) : m_Doc(doc) { m_Doc.AddElem(name); }
    // Returns the element itself for chaining. The attribute goes to the document's current
    // element, so attributes have to be set before Enter and before another element is added.
    Element& Attribute(const wchar_t* name, const CString& value) {
        m_Doc.AddAttrib(name, value);
        return *this;
    }
    Element& Attribute(const wchar_t* name, int value) {
        m_Doc.AddAttrib(name, value);
        return *this;
    }

    // The children go inside while the scope lives.
    class Inside {
    public:
        explicit Inside(CMarkup& doc) : m_Doc(doc) { m_Doc.IntoElem(); }
        ~Inside() { m_Doc.OutOfElem(); }
        // A copy would step out a second time on destruction and leave the cursor one level too
        // high.
        Inside(const Inside&) = delete;
        Inside& operator=(const Inside&) = delete;

    private:
        CMarkup& m_Doc;
    };
    // The result has to be kept in a named variable; a discarded one would leave the element again
    // at once.
    Inside Enter() { return Inside(m_Doc); }

private:
    CMarkup& m_Doc;
};

int Flag(bool value) { return value ? 1 : 0; }

void WriteBaseProps(CMarkup& doc, const std::list<CDeviceParameter>& props) {
    Element list(doc, kBaseProps);
    const auto inside = list.Enter();
    for (const CDeviceParameter& prop : props) {
        Element property(doc, kProperty);
        // Type and dimension are stored as numbers that the reader casts back to the enums, so
        // renumbering those enums would change the meaning of existing files.
        property.Attribute(kGuid, prop.GetGuid())
            .Attribute(kName, prop.GetName())
            .Attribute(kDescription, prop.GetDescription())
            .Attribute(kType, prop.GetType())
            .Attribute(kObligation, Flag(prop.GetObligation()))
            .Attribute(kDimension, prop.GetDimension())
            .Attribute(kUnit, prop.GetUnit());
        if (prop.GetOptions().empty()) continue;
        // Destroyed at the end of each pass, which puts the cursor back on the property so that
        // the next one becomes its sibling and not its child.
        const auto options = property.Enter();
        for (const CString& option : prop.GetOptions())
            Element(doc, kOption).Attribute(kName, option);
    }
}

void WriteMinorProps(CMarkup& doc, const std::list<CDeviceMinorParameter>& props) {
    Element list(doc, kMinorProps);
    const auto inside = list.Enter();
    for (const CDeviceMinorParameter& prop : props)
        Element(doc, kProps).Attribute(kName, prop.GetGuid()).Attribute(kValue, prop.GetValue());
}

void WriteTable(CMarkup& doc, const CDeviceTable& table) {
    Element element(doc, kDeviceTable);
    element.Attribute(kName, table.GetName())
        .Attribute(kId, table.GetId())
        .Attribute(kShowBaseProps, Flag(table.GetShowParentBaseProps()));
    const auto inside = element.Enter();
    Element(doc, kImage).Attribute(kValue, table.GetImageUrl());
    Element(doc, kSpecification).Attribute(kValue, table.GetSpecification());
    WriteBaseProps(doc, table.GetBaseProps());
    WriteMinorProps(doc, table.GetMinorProps());
    Element rows(doc, kTable);
    const auto insideRows = rows.Enter();
    {
        // The block around this list closes it before the devices element is added. Without the
        // block, devices would end up inside excluded-params, where ReadRows does not look for it.
        Element excluded(doc, kExcludedParams);
        const auto params = excluded.Enter();
        for (const CString& guid : table.GetExcludedParams())
            Element(doc, kParam).Attribute(kGuid, guid);
    }
    Element devices(doc, kDevices);
    const auto insideDevices = devices.Enter();
    for (const CDevice& device : table.Get()) {
        Element row(doc, kDevice);
        row.Attribute(kId, device.GetId());
        // A device without values is still written with its id; only the step inside is left out.
        if (device.GetProps().empty()) continue;
        const auto params = row.Enter();
        for (const CDeviceMinorParameter& prop : device.GetProps())
            Element(doc, kParam)
                .Attribute(kGuid, prop.GetGuid())
                .Attribute(kValue, prop.GetValue());
    }
}

void WriteGroups(CMarkup& doc, const std::list<CDeviceGroup>& groups, bool top) {
    Element list(doc, kDeviceGroups);
    const auto inside = list.Enter();
    for (const CDeviceGroup& group : groups) {
        Element element(doc, kDeviceGroup);
        // The mark belongs to the groups directly below a type; the recursive call passes false.
        if (top) element.Attribute(kParentType, 1);
        element.Attribute(kName, group.GetName())
            .Attribute(kId, group.GetId())
            .Attribute(kShowBaseProps, Flag(group.GetShowParentBaseProps()));
        const auto children = element.Enter();
        WriteBaseProps(doc, group.GetBaseProps());
        WriteMinorProps(doc, group.GetMinorProps());
        // The scope of this branch also ends the table list before the nested groups are written,
        // so both are siblings inside the group.
        if (!group.GetTables().empty()) {
            Element tables(doc, kDeviceTables);
            const auto insideTables = tables.Enter();
            for (const std::shared_ptr<CDeviceTable>& table : group.GetTables())
                WriteTable(doc, *table);
        }
        // A group without children still gets an empty list element; the loop over it does
        // nothing, which ends the recursion.
        WriteGroups(doc, group.GetGroups(), false);
    }
}

}  // namespace

CMarkup WriteCatalog(const std::list<CDeviceType>& types) {
    CMarkup doc(kDeclaration);
    Element root(doc, kRoot);
    const auto inside = root.Enter();
    Element(doc, kMaxId).Attribute(kValue, CDeviceContainer::GetMaxid());
    for (const CDeviceType& type : types) {
        Element element(doc, kDeviceType);
        // Only the name and the groups of a type are stored. Its id and base properties come from
        // the registered kind when the catalog is loaded.
        element.Attribute(kName, type.GetName());
        const auto groups = element.Enter();
        WriteGroups(doc, type.GetGroups(), true);
    }
    return doc;
}

}  // namespace kest::devices::file
