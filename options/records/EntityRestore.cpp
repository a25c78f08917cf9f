/*
 * Copies an entity's common, multiline-text and single-line-text properties on construction and
 * writes them back on destruction. Constructor and destructor pick the kind by the same casts, so
 * a text struct is written back only if it was filled. Clearing m_entity through Keep turns the
 * destructor into a no-op. The entity must not be null, and it has to stay open for writing for as
 * long as a restore may be needed.
 */
#include "options/records/EntityRestore.h"

namespace options {

EntityRestore::EntityRestore(AcDbEntity* entity) : m_entity(entity) {
    // The lists here and below fill the structs by position, so their order must follow the field
    // order in the header.
    m_common = {entity->layerId(),       entity->linetypeId(), entity->color(),
                entity->linetypeScale(), entity->lineWeight(), entity->materialId()};
    if (const AcDbMText* mtext = AcDbMText::cast(entity)) {
        m_mtext = {mtext->textStyle(),  mtext->textHeight(),       mtext->rotation(),
                   mtext->attachment(), mtext->backgroundFillOn(), mtext->useBackgroundColorOn()};
        // The list above ends before fillScale, which this call fills by reference.
        mtext->getBackgroundScaleFactor(m_mtext.fillScale);
    }
    if (const AcDbText* text = AcDbText::cast(entity))
        m_text = {text->textStyle(),   text->height(),  text->rotation(),
                  text->widthFactor(), text->oblique(), text->horizontalMode(),
                  text->verticalMode()};
}

EntityRestore::~EntityRestore() {
    if (m_entity == nullptr) return;
    // The last argument lets an entity go back to a hidden layer.
    if (!m_common.layer.isNull()) m_entity->setLayer(m_common.layer, false, true);
    if (!m_common.linetype.isNull()) m_entity->setLinetype(m_common.linetype, false);
    m_entity->setColor(m_common.color, false);
    m_entity->setLinetypeScale(m_common.linetypeScale, false);
    m_entity->setLineWeight(m_common.lineWeight, false);
    if (!m_common.material.isNull()) m_entity->setMaterial(m_common.material, false);
    if (AcDbMText* mtext = AcDbMText::cast(m_entity)) {
        if (!m_mtext.style.isNull()) mtext->setTextStyle(m_mtext.style);
        if (m_mtext.height > 0.0) mtext->setTextHeight(m_mtext.height);
        mtext->setRotation(m_mtext.rotation);
        mtext->setAttachment(m_mtext.attachment);
        mtext->setBackgroundFill(m_mtext.fill);
        mtext->setUseBackgroundColor(m_mtext.useBackground);
        mtext->setBackgroundScaleFactor(m_mtext.fillScale);
    }
    if (AcDbText* text = AcDbText::cast(m_entity)) {
        if (!m_text.style.isNull()) text->setTextStyle(m_text.style);
        text->setHeight(m_text.height);
        text->setRotation(m_text.rotation);
        text->setWidthFactor(m_text.widthFactor);
        text->setOblique(m_text.oblique);
        text->setHorizontalMode(m_text.horizontal);
        text->setVerticalMode(m_text.vertical);
    }
}

}  // namespace options
