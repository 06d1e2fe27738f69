// The topic of the screen for direct and inverse proportion, without widgets:
// a two-row table of ○ and □ shown whole with its explanation in study mode,
// or with three blanks that the child fills in one entry in test mode.
#pragma once

#include "lessons/LessonTopic.h"
#include "problems/Proportion.h"

#include <QString>
#include <QStringList>
#include <optional>

class RandomSource;

namespace ProportionTablesText {
QString menuText();
QStringList menuItems();
QString nextExample(); // study: "次へ" shows the next table
QString entryHead();   // "入力："
} // namespace ProportionTablesText

// The table: a header column ("○", "□") and four value columns, each cell
// with the box that marks a blank.
namespace ProportionArea {
inline constexpr int CircleHeader = 4;
inline constexpr int SquareHeader = 5;
// Column 1 … 4.
inline int circleCell(int column) {
    return 5 + column;
}
inline int squareCell(int column) {
    return 9 + column;
}
inline FractionSlot squareFraction(int column) {
    return {0, 20 + 2 * column, 21 + 2 * column, 13 + column};
}
inline int circleBox(int column) {
    return 17 + column;
}
inline int squareBox(int column) {
    return 21 + column;
}
// The fraction cells of the ○ row, never filled: Label14 … Label21 with Shape10 … Shape13.
inline FractionSlot circleFraction(int column) {
    return {0, 12 + 2 * column, 13 + 2 * column, 9 + column};
}
inline constexpr int FirstGridLine = 1;
inline constexpr int LastGridLine = 9;
inline constexpr int Text = 30; // the task or the explanation
inline constexpr int Echo = 31; // "入力：…"
inline constexpr int Verdict = 32;
// The layout variant in which the explanation under a study table runs longer.
inline constexpr int StudyLayout = 1;
} // namespace ProportionArea

// Sub-topics 1 "比例" and 2 "反比例". Study mode shows a series of three
// tables (integers, decimals, fractions) on successive "次へ"; test mode
// poses a table of a drawn kind with three blanks.
class ProportionTopic final : public LessonTopic {
public:
    QString menuText() const override { return ProportionTablesText::menuText(); }
    QStringList menuItems() const override { return ProportionTablesText::menuItems(); }
    std::optional<PoseOutcome> pose(const PoseRequest& request, RandomSource& random) override;
    // Picks of the entry wheel: 0 "&", 1 "・", 2 "／", 3 "◆".
    EntryOutcome enter(const Pick& pick) override;
    // The whole table again, the blanks filled in their boxes.
    WorkUpdate correctAnswer() const override;
    void clear() override;

    const std::optional<ProportionTable>& table() const { return table_; }

private:
    std::optional<ProportionTable> table_;
    ProportionEntry entry_;
};

// Writes the table's values; in test mode its blanks stay empty in their boxes.
WorkUpdate ProportionTableWork(const ProportionTable& table, bool withBlanks);
