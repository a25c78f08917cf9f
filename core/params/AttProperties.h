#pragma once
// Where and how a value is shown when it is stored as a block attribute: its location in
// the block, its flags and the text options the store applies. Copies share one set of
// text options.

#include <memory>

#include "platform/ge/Point2d.h"

class CTextOptItem;

class AttProperties {
public:
    enum Flags {
        kVisible = 1,
        kLockPosition = 2,
        kMText = 4,
        kUpdate = 8,         // the store applies the location (if given) and the text options
        kUseDefinition = 16  // the attribute comes from the block's definition, nothing is written
    };

    // No text options and no flags: what a value gets when it is asked for a placement it
    // was never given.
    AttProperties() = default;
    // Keeps a copy of the options of its own.
    AttProperties(const CTextOptItem& options, int flags);

    const CTextOptItem* GetTextOption() const { return m_textOptions.get(); }
    void SetLocation(AcGePoint2d location) {
        m_location = location;
        m_hasLocation = true;
    }
    AcGePoint2d GetLocation() const { return m_location; }
    // A placement never given a location leaves an updated attribute where it stands.
    bool HasLocation() const { return m_hasLocation; }
    int GetFlags() const { return m_flags; }

    bool IsVisible() const { return (m_flags & kVisible) != 0; }
    bool IsLockPosition() const { return (m_flags & kLockPosition) != 0; }
    bool IsMText() const { return (m_flags & kMText) != 0; }
    bool IsUpdate() const { return (m_flags & kUpdate) != 0; }
    bool IsUseDefinition() const { return (m_flags & kUseDefinition) != 0; }

private:
    AcGePoint2d m_location;
    bool m_hasLocation = false;
    int m_flags = 0;
    std::shared_ptr<const CTextOptItem> m_textOptions;
};
