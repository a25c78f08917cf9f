/*
 * Turns one picked block reference into a search for its like and reads a mark from each reference
 * found. The pick fills a BlockSample, the mode answer decides whether a tag is asked for, and the
 * sample's layer and block name then select the references. The tag carries the choice to the last
 * step: left empty, it stands for the insertion point. `marks` is touched only by that last call,
 * so giving up earlier leaves it as it was.
 */
#include "terrain/sources/BlockMarks.h"

#include <cwchar>
#include <memory>

#include "platform/db/entities/Attribute.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/ed/CommandLine.h"
#include "plinth/common/PlinthLanguage.h"
#include "plinth/interact/ValuePrompts.h"
#include "plinth/view/EntityPicking.h"
#include "terrain/language/DtmLanguage.h"
#include "terrain/sources/DrawingMarks.h"

namespace dtm {

namespace {

// Returns false so that a caller can print the message and leave in one statement.
bool Abort() {
    acutPrintf(L"%s", languagePack::UserAbortText.GetString());
    return false;
}

// What the marks are to be collected by: the picked reference's layer and block name and
// the attribute tags it holds, in attribute order.
struct BlockSample {
    CString layer;
    CString block;
    std::vector<CString> tags;
};

// Asks again until the picked object opens as a block reference; only a failed selection ends the
// loop without one. The sample is written after that check, so a rejected pick leaves no tags
// behind.
bool PickBlock(BlockSample& sample) {
    for (;;) {
        AcDbObjectId id;
        if (cmnAcadDB::selectEntity(languagePack::txtAskBlock, id) != Acad::eOk) return Abort();
        const AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
        if (reference.openStatus() != Acad::eOk) {
            acutPrintf(L"%s", languagePack::txtNotBlock.GetString());
            continue;
        }
        sample.layer = reference->layer().constPtr();
        const AcDbObjectPointer<AcDbBlockTableRecord> block(reference->blockTableRecord(),
                                                            AcDb::kForRead);
        AcString name;
        if (block.openStatus() == Acad::eOk && block->getName(name) == Acad::eOk)
            sample.block = name.constPtr();
        const std::unique_ptr<AcDbObjectIterator> walk(reference->attributeIterator());
        for (walk->start(); !walk->done(); walk->step())
            if (const auto* attribute = AcDbAttribute::cast(walk->entity()))
                sample.tags.emplace_back(attribute->tagConst());
        return true;
    }
}

// The tag the user numbers among the sample's; false (with no message) for a number out of
// range.
bool ChooseTag(const BlockSample& sample, CString& tag) {
    if (sample.tags.empty()) {
        acutPrintf(L"%s", languagePack::txtNoAttributes.GetString());
        return false;
    }
    // Each number carries a trailing space that parts it from its tag in the prompt: tags H and
    // NAME give "[1 H/2 NAME]:<1>". The keywords are the bare numbers, since those are what the
    // user answers with.
    CString keywords, prompt = L"[";
    for (size_t i = 0; i < sample.tags.size(); ++i) {
        CString number;
        number.Format(L"%d ", static_cast<int>(i + 1));
        if (i > 0) {
            keywords += L" ";
            prompt += L"/";
        }
        keywords += number;
        prompt += number + sample.tags[i];
    }
    prompt += L"]:<1>";
    CString answer;
    if (!cmnAcadDB::GetKword(keywords, prompt, answer)) return Abort();
    // Text without a leading number reads as 0 and falls to the range check, which also keeps the
    // index k - 1 inside the tags.
    const long k = std::wcstol(answer.GetString(), nullptr, 10);
    if (k < 1 || k > static_cast<long>(sample.tags.size())) return false;
    tag = sample.tags[k - 1];
    return true;
}

}  // namespace

bool CollectBlockMarks(std::vector<FoundMark>& marks) {
    BlockSample sample;
    if (!PickBlock(sample)) return false;
    CString mode;
    if (!cmnAcadDB::GetKword(languagePack::txtMarkFromKeywords, languagePack::txtMarkFromPrompt,
                             mode))
        return Abort();
    CString tag;
    // ChooseTag runs only in attribute mode, so a block without attributes can still give marks
    // from its insertion points.
    if (mode == languagePack::txtKwAttribute && !ChooseTag(sample, tag)) return false;
    AcDbObjectIdArray references;
    if (!SelectBlockReferences({L"INSERT"}, {}, sample.layer, sample.block, references)) {
        acutPrintf(L"%s", languagePack::txtNoBlocks.GetString());
        return false;
    }
    return CollectReferenceMarks(references, tag, marks);
}

}  // namespace dtm
