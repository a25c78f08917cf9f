#pragma once
// The base of every entity of the base model: an id and the one process-wide
// counter from which new ids are drawn. The counter only grows, so ids read
// from a file and ids drawn afterwards never collide.

#include "platform/base/system/Types.h"

namespace wl::BaseModel {

class CModelId {
public:
    virtual ~CModelId();
    virtual const wchar_t* GetObjName() const = 0;

    // A new id from the counter.
    CModelId();
    // The given id; the counter is raised above it.
    explicit CModelId(LONG id);
    // The source's id; the counter advances by one.
    CModelId(const CModelId& other);
    // Copies the id; the counter stays.
    CModelId& operator=(const CModelId& other);

    LONG GetId() const { return m_Id; }
    // The next id to be given out.
    static LONG GetMaxId();

private:
    LONG m_Id;
    static LONG m_RefId;
};

}  // namespace wl::BaseModel
