#pragma once
// The extended data of one application on one object, read and written item by item
// under 16-bit tags.

#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/db/database/Database.h"
#include "platform/db/objects/Object.h"
#include "plinth/xdata/RbList.h"
#include "plinth/xdata/XdataList.h"

class ArxDbgAppXdata {
public:
    // Reading registers nothing; the name is registered when the data is first written.
    ArxDbgAppXdata(const wchar_t* appName, AcDbDatabase* database);
    ArxDbgAppXdata(const ArxDbgAppXdata&) = delete;
    ArxDbgAppXdata& operator=(const ArxDbgAppXdata&) = delete;
    virtual ~ArxDbgAppXdata();

    // The report flag is accepted for callers; no report is ever made.
    bool getInteger(int tag, int& value, bool report = true) const;
    bool getLong(int tag, long& value, bool report = true) const;
    bool getReal(int tag, double& value, bool report = true) const;
    bool getDistance(int tag, double& value, bool report = true) const;
    bool getScale(int tag, double& value, bool report = true) const;
    bool getString(int tag, CString& value, bool report = true) const;
    bool getHandle(int tag, AcDbHandle& value, bool report = true) const;
    bool getPoint(int tag, AcGePoint3d& value, bool report = true) const;
    bool getPosition(int tag, AcGePoint3d& value, bool report = true) const;
    bool getDisplacement(int tag, AcGePoint3d& value, bool report = true) const;
    bool getDirection(int tag, AcGeVector3d& value, bool report = true) const;
    // The strings of the `count` tags from `first` on, joined in tag order; a tag that holds
    // none adds nothing. The text is sized once, so a long one is not copied as it grows.
    CString joinStrings(int first, int count) const;

    void setInteger(int tag, int value);
    void setLong(int tag, long value);
    void setReal(int tag, double value) { setGenericReal(tag, value, 1040); }
    void setDistance(int tag, double value) { setGenericReal(tag, value, 1041); }
    void setScale(int tag, double value) { setGenericReal(tag, value, 1042); }
    void setString(int tag, const wchar_t* value) { setGenericString(tag, value, 1000); }
    void setHandle(int tag, const AcDbHandle& value);
    void setPoint(int tag, const AcGePoint3d& value) { setGenericPoint(tag, value, 1010); }
    void setPosition(int tag, const AcGePoint3d& value) { setGenericPoint(tag, value, 1011); }
    void setDisplacement(int tag, const AcGePoint3d& value) { setGenericPoint(tag, value, 1012); }
    void setDirection(int tag, const AcGeVector3d& value);

    bool getList(int tag, ArxDbgXdataList& out) const;
    // Takes a list item out into `out`; an item of another kind stays in place.
    bool detachList(int tag, ArxDbgXdataList& out);
    void setList(int tag, ArxDbgXdataList& list);
    bool remove(int tag);

    bool getXdata(const AcDbObject* object);
    // Writes only what the object does not hold already; an object open for read is refused.
    Acad::ErrorStatus setXdata(AcDbObject* object);
    // The object, open in any mode, holds this data: setXdata would change nothing.
    bool heldBy(const AcDbObject& object) const;
    // setXdata of data built apart as the groups its nodes would read as: no chain is made.
    // The name is registered in the object's drawing, else in `database`.
    static Acad::ErrorStatus setXdataItems(AcDbObject* object, const wchar_t* appName,
                                           AcDbDatabase* database,
                                           std::vector<platform::db::GroupValue> items);
    void adoptResbufChain(resbuf* chain);
    resbuf* allocResbufChain() const;

    const wchar_t* getAppName() const { return m_appNameNode->resval.rstring; }
    bool isEmpty() const { return m_xdata.isEmpty(); }

private:
    resbuf* findItemStart(int tag) const;
    resbuf* findItemEnd(resbuf* tagNode) const;
    resbuf* detach(int tag);
    static bool isBeginList(const resbuf* node);
    static bool isEndList(const resbuf* node);
    void addTagNode(int tag);
    // The value node of the item when it has the group, else null.
    resbuf* valueOf(int tag, int group) const;
    // The value node to overwrite, appended for a missing item; null for an item of another
    // kind or a tag that cannot be stored.
    resbuf* slot(int tag, int group);

    bool getGenericReal(int tag, double& value, int group) const;
    void setGenericReal(int tag, double value, int group);
    bool getGenericString(int tag, CString& value, int group) const;
    void setGenericString(int tag, const wchar_t* value, int group);
    bool getGenericPoint(int tag, AcGePoint3d& value, int group) const;
    void setGenericPoint(int tag, const AcGePoint3d& value, int group);

    // Where each tag's item starts, as findItemStart's walk meets it first: made by the first
    // look-up, kept while items are only appended, dropped at any other change of the list.
    struct TagIndex {
        std::unordered_map<int, resbuf*> starts;
        // The walk ended outside every list and not in want of a value: an item appended
        // then starts where the walk would find it.
        bool closed = true;
    };
    const TagIndex& tagIndex() const;
    void changed() { m_index.reset(); }

    ArxDbgRbList m_xdata;
    resbuf* m_appNameNode;
    AcDbDatabase* m_database;
    mutable std::optional<TagIndex> m_index;
};
