/*
 * Layout runs in two passes per axis: the Calculate methods report how much room the grid wants,
 * and the SetLayout methods place the children. The horizontal pass must come first, because the
 * flexible row count is worked out from the width the grid has been given. The horizontal
 * SetLayout pass only sizes the cells, and the vertical one positions them on both axes. Whole
 * cells are counted throughout, with a small tolerance against float rounding.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <climits>
#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The lower limit of 1 matters because the count is a divisor in the layout passes below. The
// other grid settings are plain public fields and mark nothing dirty when assigned.
void GridLayoutGroup::SetConstraintCount(int count) {
    if (count < 1) {
        Log::Error("GridLayoutGroup: constraint count " + std::to_string(count) +
                   " is below 1, kept " + std::to_string(constraintCount_));
        return;
    }
    constraintCount_ = count;
    SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(rectChildren().size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint == Constraint::FixedRowCount) {
        // Rounds up to whole columns: 7 children in 2 rows give 3.5 and so 4 columns. Taking off
        // 0.001 keeps a quotient a hair above a whole number from adding a column.
        minColumns = preferredColumns =
            static_cast<int>(std::ceil(count / static_cast<float>(constraintCount_) - 0.001f));
    } else {
        minColumns = 1;
        // The preferred shape is roughly square: 10 children have a root of about 3.16 and so
        // prefer 4 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    float pad = static_cast<float>(padding_.horizontal());
    // n cells have n - 1 gaps, hence one spacing is taken off again: 3 columns of 100 with spacing
    // 10 need 330 - 10 = 320 plus padding.
    SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * minColumns - spacing.x,
                          pad + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(rectChildren().size());
    int minRows = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minRows =
            static_cast<int>(std::ceil(count / static_cast<float>(constraintCount_) - 0.001f));
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        float width = rectTransform()->rect().width;
        // Adding one spacing to the width makes up for the last cell having no gap after it. With
        // width 320, cells of 100 and spacing 10, 330 / 110 gives 3, where 320 / 110 would give
        // only 2.
        int cellCountX = std::max(
            1, static_cast<int>(std::floor((width - padding_.horizontal() + spacing.x + 0.001f) /
                                           (cellSize.x + spacing.x))));
        minRows = static_cast<int>(std::ceil(count / static_cast<float>(cellCountX)));
    }
    float minSpace = padding_.vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    SetCellsAlongAxis(0);
}
void GridLayoutGroup::SetLayoutVertical() {
    SetCellsAlongAxis(1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Widths first: every cell gets the cell size, positions come with the heights.
        for (auto* child : children) {
            child->SetAnchors({0, 1}, {0, 1});
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    Rect r = rectTransform()->rect();
    float width = r.width, height = r.height;
    int cellCountX = 1, cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = constraintCount_;
        // Integer division rounded up: 7 children in 3 columns give 2 + 1 = 3 rows.
        if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = constraintCount_;
        if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        // A cell step of zero or less would break the division, so the count is treated as
        // unlimited and cut down to the number of children further on.
        cellCountX = cellSize.x + spacing.x <= 0
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor(
                                           (width - padding_.horizontal() + spacing.x + 0.001f) /
                                           (cellSize.x + spacing.x))));
        cellCountY = cellSize.y + spacing.y <= 0
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor(
                                           (height - padding_.vertical() + spacing.y + 0.001f) /
                                           (cellSize.y + spacing.y))));
    }
    // This relies on the order of the Corner values: odd ones are on the right, and 2 and 3 are
    // the lower ones.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    // When hi is below lo this returns lo, so an empty grid, whose upper limit can be 0, still
    // counts as one cell.
    auto clampi = [](int v, int lo, int hi) { return std::max(lo, std::min(v, hi)); };
    if (startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        actualX = clampi(cellCountX, 1, std::max(count, 1));
        actualY = clampi(cellCountY, 1,
                         static_cast<int>(std::ceil(count / static_cast<float>(cellsPerMainAxis))));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = clampi(cellCountY, 1, std::max(count, 1));
        actualX = clampi(cellCountX, 1,
                         static_cast<int>(std::ceil(count / static_cast<float>(cellsPerMainAxis))));
    }
    // Size of the block of cells without padding, from which GetStartOffset gets the block's first
    // corner.
    Vector2 required{actualX * cellSize.x + (actualX - 1) * spacing.x,
                     actualY * cellSize.y + (actualY - 1) * spacing.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int posX, posY;
        if (startAxis == Axis::Horizontal) {
            // With 3 cells per row, child 4 lands in column 1 of row 1.
            posX = i % cellsPerMainAxis;
            posY = i / cellsPerMainAxis;
        } else {
            posX = i / cellsPerMainAxis;
            posY = i % cellsPerMainAxis;
        }
        // Mirrors the index when filling starts at the far side: of 3 columns, 0 becomes 2 and 2
        // becomes 0.
        if (cornerX == 1) posX = actualX - 1 - posX;
        if (cornerY == 1) posY = actualY - 1 - posY;
        SetChildAlongAxis(children[i], 0, start.x + (cellSize.x + spacing.x) * posX, cellSize.x);
        SetChildAlongAxis(children[i], 1, start.y + (cellSize.y + spacing.y) * posY, cellSize.y);
    }
}

}  // namespace engine
