#pragma once
// What applying options changes on an entity, taken before and put back when a later step
// fails, so that a refused option leaves the entity as it was.

#include "platform/db/entities/MText.h"
#include "platform/db/entities/Text.h"

namespace options {

class EntityRestore {
public:
    explicit EntityRestore(AcDbEntity* entity);
    ~EntityRestore();
    EntityRestore(const EntityRestore&) = delete;
    EntityRestore& operator=(const EntityRestore&) = delete;

    // Every step succeeded: nothing is put back.
    void Keep() { m_entity = nullptr; }

private:
    struct Common {
        AcDbObjectId layer;
        AcDbObjectId linetype;
        AcCmColor color;
        double linetypeScale = 1.0;
        AcDb::LineWeight lineWeight = AcDb::kLnWtByLayer;
        AcDbObjectId material;
    };
    struct MText {
        AcDbObjectId style;
        double height = 0.0;
        double rotation = 0.0;
        AcDbMText::AttachmentPoint attachment = AcDbMText::kTopLeft;
        bool fill = false;
        bool useBackground = false;
        double fillScale = 1.5;
    };
    struct Text {
        AcDbObjectId style;
        double height = 0.0;
        double rotation = 0.0;
        double widthFactor = 1.0;
        double oblique = 0.0;
        AcDb::TextHorzMode horizontal = AcDb::kTextLeft;
        AcDb::TextVertMode vertical = AcDb::kTextBase;
    };

    AcDbEntity* m_entity;
    Common m_common;
    MText m_mtext;
    Text m_text;
};

}  // namespace options
