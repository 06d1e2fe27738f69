// Direct and inverse proportion on the lesson screen: its texts first (the
// tables' own texts are with the tables), then the table written into its
// cells, and the child's answers read from the entry wheel.
#include "lessons/ProportionTables.h"

#include "core/RandomSource.h"

// ---------------------------------------------------------------------------
// Every text of the screen.
// ---------------------------------------------------------------------------
namespace ProportionTablesText {

QString menuText() {
    return QStringLiteral("メニュー");
}
QStringList menuItems() {
    return {QStringLiteral("比例"), QStringLiteral("反比例")};
}
QString nextExample() {
    return QStringLiteral("「次へ」ボタンで進めてね！");
}
QString entryHead() {
    return QStringLiteral("入力：");
}

namespace {
const QString CircleMark = QStringLiteral("○");
const QString SquareMark = QStringLiteral("□");
} // namespace

} // namespace ProportionTablesText

// ---------------------------------------------------------------------------
// The table and the entries.
// ---------------------------------------------------------------------------
WorkUpdate ProportionTableWork(const ProportionTable& t, bool withBlanks) {
    using namespace ProportionArea;
    WorkUpdate u;
    for (int line = FirstGridLine; line <= LastGridLine; ++line)
        u.show(Control::Shape, line);
    u.showText(CircleHeader, ProportionTablesText::CircleMark);
    u.showText(SquareHeader, ProportionTablesText::SquareMark);
    for (int column = 1; column <= 4; ++column) {
        const bool circleBlank = withBlanks && t.CircleBlank[column - 1];
        const bool squareBlank = withBlanks && t.SquareBlank[column - 1];
        if (!circleBlank)
            u.showText(circleCell(column), t.circleText(column));
        if (squareBlank)
            continue;
        if (t.squareIsFraction(column)) {
            const FractionSlot f = squareFraction(column);
            const int i = column - 1;
            u.showText(f.num, QString::number(t.SquareNum[i]));
            u.showText(f.den, QString::number(t.SquareDen[i]));
            u.showBar(f.bar);
        } else {
            u.showText(squareCell(column), t.squareText(column));
        }
    }
    return u;
}

std::optional<PoseOutcome> ProportionTopic::pose(const PoseRequest& request, RandomSource& random) {
    using namespace ProportionArea;
    // Study mode takes the kinds in turn: the count of "次へ" since the series began.
    table_ = MakeProportionProblem(request.choice, random, request.study, request.problemCount);
    if (!table_)
        return std::nullopt;
    const ProportionTable& t = *table_;
    entry_ = ProportionEntry(t.ExpectedAnswers);
    PoseOutcome o;
    o.work = ProportionTableWork(t, !request.study);
    o.work.showText(Text, t.text);
    if (request.study) {
        o.work.useLayout(StudyLayout);
        o.prompt = ProportionTablesText::nextExample();
        o.wheelForm = 0;
        o.restartSeries = t.TableKind == 3;
        return o;
    }
    for (int column = 1; column <= 4; ++column) {
        if (t.CircleBlank[column - 1])
            o.work.show(Control::Shape, circleBox(column));
        if (t.SquareBlank[column - 1])
            o.work.show(Control::Shape, squareBox(column));
    }
    // The echo waits, hidden, for the first pick of the entry wheel.
    o.work.write(Echo, entry_.echo());
    o.prompt = ProportionText::entryPrompt();
    o.wheelForm = 1;
    return o;
}

EntryOutcome ProportionTopic::enter(const Pick& pick) {
    if (!table_ || pick.item < 0 || pick.item > 3)
        return EntryOutcome::ignore();
    const auto r = entry_.pick(static_cast<ProportionPick>(pick.item), pick.twoDigits());
    using Kind = ProportionEntry::Result::Kind;
    EntryOutcome o;
    switch (r.kind) {
    case Kind::Ignored:
        return EntryOutcome::ignore();
    case Kind::Answer: // "&": the next answer starts on both wheels
        o = EntryOutcome::more(QString());
        o.cue = 11;
        o.stepIndex = 0;
        break;
    case Kind::Part: // "・" or "／": the answer goes on after its mark
        o = EntryOutcome::more(QString());
        o.stepIndex = 1;
        break;
    case Kind::Judged:
        o = EntryOutcome::judge(r.right);
        o.stepIndex = 0;
        break;
    }
    o.wheelForm = r.wheels;
    o.work.showText(ProportionArea::Echo, entry_.echo());
    return o;
}

WorkUpdate ProportionTopic::correctAnswer() const {
    return table_ ? ProportionTableWork(*table_, false) : WorkUpdate();
}

void ProportionTopic::clear() {
    table_.reset();
    entry_ = ProportionEntry();
}
