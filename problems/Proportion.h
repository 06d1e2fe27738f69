// Tables of directly and inversely proportional numbers: the table, its blanks and their
// answers, the text above it, and the child's entry of three answers in one line.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>

class RandomSource;

namespace ProportionText {
// The test prompt that teaches the entry: answers left to right joined by
// "＆", decimals with "・", fractions with "／".
QString entryPrompt();
// The items of the entry wheel: "&", "・", "／", "◆".
QStringList entryItems();
} // namespace ProportionText

// A two-row table: four ○ values and the □ value under each. TableKind says
// how the □ row is written: 1 integers, 2 decimals, 3 fractions (a whole
// value as an integer). Arrays run over the columns: index 0 is column 1.
struct ProportionTable {
    bool inverse = false; // ○ × □ is constant ("反比例"), else □ / ○ ("比例")
    int TableKind = 0;
    std::array<int, 4> CircleRow{};
    // Kind 1 the integer; kind 2 the decimal in tenths (12 is 1.2); kind 3
    // the value of a whole cell, else 0.
    std::array<int, 4> SquareRow{};
    // Kind 3: the value as a fraction in lowest terms (a whole value over 1).
    std::array<int, 4> SquareNum{};
    std::array<int, 4> SquareDen{};
    // Above the table: the explanation in study mode, the task in test mode.
    QString text;

    // Test mode: the column left whole (1 … 3; 0 in study mode) and the
    // blank cell of every other column, and the answers the child enters,
    // left to right, written as the table writes them.
    int CompleteColumn = 0;
    std::array<bool, 4> CircleBlank{};
    std::array<bool, 4> SquareBlank{};
    QStringList ExpectedAnswers;

    // The cells as the table writes them ("3", "0.4", "3/2"); `column` 1 … 4.
    QString circleText(int column) const;
    QString squareText(int column) const;
    // Whether the □ cell is shown as numerator over denominator.
    bool squareIsFraction(int column) const;
};

// "比例": ○ rises from 1 … 4 by 1 … 3 each column (study mode: 1, 2, 3, 4) and
// □ is ○ times 2 … 4 (kind 1), 0.2 or 0.3 (kind 2), or a fraction of two
// different factors (kind 3).
// "反比例": ○ is 1, 2, 3, 4 or 2, 4, 6, 8 and □ a constant product divided by ○.
// Each reseeds the source, draws TableKind (2 in 8 a fraction table), then
// the table and, in test mode, the blanks. In study mode the kind is
// `studyKind` (1 … 3, taken in turn by the screen) in place of the drawn one.
ProportionTable MakeProportionTable(RandomSource& random, bool study, int studyKind = 1);
ProportionTable MakeInverseTable(RandomSource& random, bool study, int studyKind = 1);
// The table of menu item `choice` (1 "比例", 2 "反比例"); nothing for another.
std::optional<ProportionTable> MakeProportionProblem(int choice, RandomSource& random, bool study,
                                                     int studyKind = 1);

// Right when the entered answers are the expected ones: as many, in the same
// order, each written the same way ("1" is not "1.0", "3/2" not "6/4").
bool JudgeProportionAnswer(const QStringList& expected, const QStringList& entered);

// The items of the entry wheel, in its order.
enum class ProportionPick { And, Point, Slash, Submit };

// The child's answers as the entry wheel builds them from the number on the
// two digit wheels: "&" closes an answer, "・" and "／" put a decimal point
// or a fraction bar after the number, "◆" closes the last answer and judges.
class ProportionEntry {
public:
    explicit ProportionEntry(QStringList expected = {}) : expected_(std::move(expected)) {}

    struct Result {
        enum class Kind {
            Answer,  // "&": an answer closed
            Part,    // "・" or "／": the answer goes on
            Judged,  // "◆": the answers judged
            Ignored, // after the verdict: nothing changes
        };
        Kind kind = Kind::Ignored;
        int wheels = 0;     // Answer, Part: 1 arm both digit wheels, 2 only the ones wheel
        bool right = false; // Judged: the verdict
    };
    // `number` is the two-digit number on the wheels.
    Result pick(ProportionPick item, int number);

    // "入力：" and the closed answers, each "&" written " ＆ ".
    const QString& echo() const { return echo_; }
    const QStringList& answers() const { return answers_; }
    bool judged() const { return judged_; }

private:
    QStringList expected_;
    QStringList answers_;
    QString echo_ = QStringLiteral("入力：");
    QString current_;   // the answer being written
    bool open_ = false; // current_ ends in "." or "/" and waits for its number
    bool judged_ = false;
};
