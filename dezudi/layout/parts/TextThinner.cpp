/*
 * Spreads the texts of a section's working cell along its direction until neighbours stand a step
 * apart or the passes run out. Sorted texts are packed into groups, overlapping groups are pushed
 * apart, and the resulting places are written back to the texts and their lines. The groups hold
 * copies of the entries, but the objects inside are shared with the cell, so the last stage
 * changes the cell's own texts.
 */
#include "dezudi/layout/parts/TextThinner.h"

#include <algorithm>

#include "dezudi/layout/objects/CellLine.h"
#include "dezudi/layout/objects/CellText.h"
#include "dezudi/layout/parts/Part.h"

namespace {

// Enough to settle any real cellar; a pathological one stops with overlaps left.
constexpr int kMaxPasses = 50;

// The cast is unchecked: the entry must not be empty, and its first object must be a CCellText.
CCellText& TextOf(const CellContentGroup& entry) {
    return static_cast<CCellText&>(*entry.second.front());
}

void Shift(std::vector<CellContentGroup>& texts, double by) {
    for (CellContentGroup& text : texts) text.first += by;
}

}  // namespace

// A text height of 2.5 gives a step of 2.75.
double CTextThinner::Step() const { return 1.1 * m_part->GetStyle().GetWorkTextOpt().height; }

bool CTextThinner::ThinningText() {
    std::vector<CellContentGroup>& texts = m_part->GetWorkingCellM().GetPositionedTextsM();
    if (texts.empty()) return true;
    // Grouping compares direct neighbours, so it needs ascending stations. The cell's own list is
    // reordered.
    std::sort(texts.begin(), texts.end(), [](const CellContentGroup& a, const CellContentGroup& b) {
        return a.first < b.first;
    });
    std::vector<NewTextGroupItem> groups;
    if (!BuildTextGroup(texts, groups)) return false;
    ThiningGroup(groups);
    return RedrawTextGroup(groups);
}

bool CTextThinner::BuildTextGroup(const std::vector<CellContentGroup>& texts,
                                  std::vector<NewTextGroupItem>& groups) const {
    if (texts.empty()) return false;
    groups.clear();
    const double step = Step();
    const double halfStep = step / 2.0;
    AcGeVector2d direction = m_part->GetDirection();
    direction.normalize();
    const AcGePoint2d base = m_part->GetBasePoint();
    NewTextGroupItem open;
    double firstProjection = 0.0;
    for (std::size_t k = 0; k < texts.size(); ++k) {
        open.texts.push_back(texts[k]);
        // With a step of 2.75, stations 10 and 11 share a group, while 20 begins the next.
        const bool closes = k + 1 == texts.size() || texts[k + 1].first - texts[k].first >= step;
        if (texts[k].second.empty()) return false;
        const double projection = (TextOf(texts[k]).GetPosition() - base).dotProduct(direction);
        if (open.texts.size() == 1) firstProjection = projection;
        const double count = static_cast<double>(open.texts.size());
        // Halfway between the first and last text of the group. Projections 10 and 11 with a step
        // of 2.75 give the centre 10.5, the limits 7.75 and 13.25, and the texts 9.125 and 11.875.
        const double centre = (firstProjection + projection) / 2.0;
        open.low = centre - count * halfStep;
        open.high = centre + count * halfStep;
        for (std::size_t i = 0; i < open.texts.size(); ++i)
            open.texts[i].first = open.low + static_cast<double>(i) * step + halfStep;
        if (closes) {
            groups.push_back(std::move(open));
            // The old value has been moved from, so the next group needs a fresh one.
            open = NewTextGroupItem();
        }
    }
    return true;
}

void CTextThinner::ThiningGroup(std::vector<NewTextGroupItem>& groups) {
    // Parting one pair can push a group into a neighbour already checked, hence the repeated
    // passes.
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        bool overlapped = false;
        for (std::size_t j = 1; j < groups.size(); ++j) {
            NewTextGroupItem& left = groups[j - 1];
            NewTextGroupItem& right = groups[j];
            // Touching limits are fine: each group keeps half a step beyond its outer texts, which
            // adds up to a full step.
            if (left.high <= right.low) continue;
            overlapped = true;
            // Each side yields half: limits 13.25 and 12.25 both end at 12.75.
            const double half = (left.high - right.low) / 2.0;
            left.low -= half;
            left.high -= half;
            Shift(left.texts, -half);
            right.low += half;
            right.high += half;
            Shift(right.texts, half);
        }
        if (!overlapped) return;
    }
}

bool CTextThinner::RedrawTextGroup(std::vector<NewTextGroupItem>& groups) const {
    for (const NewTextGroupItem& group : groups)
        for (const CellContentGroup& text : group.texts) {
            AcGeVector2d displacement(0.0, 0.0);
            // Has to come first, as it works out the displacement that the lines then follow.
            RedrawText(text, displacement);
            RedrawLines(text, displacement);
        }
    return true;
}

bool CTextThinner::RedrawText(const CellContentGroup& text, AcGeVector2d& displacement) const {
    CCellText& object = TextOf(text);
    AcGeVector2d axis = m_part->GetDirectX();
    axis.normalize();
    const AcGePoint2d position = object.GetPosition();
    // The correction runs along the axis alone, so the offset across it is kept. A target of 9.125
    // for a text now at 10 gives -0.875.
    const double distance = text.first - axis.dotProduct(position - m_part->GetBasePoint());
    displacement = axis * distance;
    object.SetPosition(position + displacement);
    return true;
}

bool CTextThinner::RedrawLines(const CellContentGroup& text, const AcGeVector2d& displacement) {
    const CellObjectList& objects = text.second;
    // Object 0 is the text; at most the two after it are treated as lines, and further ones stay
    // put.
    for (std::size_t i = 1; i < objects.size() && i < 3; ++i) {
        auto& line = static_cast<CCellLine&>(*objects[i]);
        AcGePoint2dArray points = line.GetPoints();
        if (points.isEmpty()) continue;
        // Only the first vertex follows the text; the rest of the line keeps its place.
        points[0] = points[0] + displacement;
        line.SetPoints(points);
    }
    return true;
}
