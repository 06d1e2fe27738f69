// The problem rows of the drills without widgets: many seeded problems of
// every menu item of every drill's topic, each read back from what its row
// shows (labels, bars, hidden labels, parentheses) and worked out here in
// exact fractions.
#include "drills/AddSubDrill.h"
#include "drills/MixedOpsDrill.h"
#include "drills/ProductDrill.h"
#include "support/Fakes.h"

#include <QTest>
#include <functional>
#include <numeric>

namespace {

// An exact fraction in lowest terms with a positive denominator.
struct Rational {
    // gcd(0, d) is |d|, so any zero becomes 0/1. The sign moves to the numerator, so 1/−2 becomes
    // −1/2. With one form for each value, the defaulted == compares values.
    long long num = 0;
    long long den = 1;
    Rational(long long n = 0, long long d = 1) : num(n), den(d) {
        const long long g = std::gcd(num, den);
        if (g != 0) {
            num /= g;
            den /= g;
        }
        if (den < 0) {
            num = -num;
            den = -den;
        }
    }
    bool operator==(const Rational&) const = default;
};

Rational apply(const Rational& x, const QString& op, const Rational& y) {
    // "x" is the Latin letter the results table writes for ×. Dividing multiplies by the
    // reciprocal. Any operator other than "x", "÷" or "-" adds. Example: 1/3 - 1/2 = (2 − 3)/6 =
    // −1/6.
    if (op == QLatin1String("x"))
        return {x.num * y.num, x.den * y.den};
    if (op == QStringLiteral("÷"))
        return {x.num * y.den, x.den * y.num};
    const long long sign = op == QLatin1String("-") ? -1 : 1;
    return {x.num * y.den + sign * y.num * x.den, x.den * y.den};
}

// A number as the results table writes it: "2・1/2", "1/2", "12", "0.37".
Rational parseNumber(const QString& s) {
    // Two decimal places are read over 100, any other count over 10: "0.37" → 37/100, "1.5" →
    // 15/10 = 3/2. "2・1/2" is 2 + 1/2 = 5/2, and "12" is 12/1.
    if (s.contains(QLatin1Char('.'))) {
        const qsizetype places = s.size() - s.indexOf(QLatin1Char('.')) - 1;
        return {QString(s).remove(QLatin1Char('.')).toLongLong(), places == 2 ? 100 : 10};
    }
    const QStringList mixed = s.split(QStringLiteral("・"));
    const QStringList fraction = mixed.last().split(QLatin1Char('/'));
    Rational r = fraction.size() == 2 ? Rational(fraction[0].toLongLong(), fraction[1].toLongLong())
                                      : Rational(fraction[0].toLongLong());
    return mixed.size() == 2 ? apply(Rational(mixed[0].toLongLong()), QStringLiteral("+"), r) : r;
}

// A problem as a sequence of numbers, operators and parentheses, worked out
// in the order of operations: parentheses, then × and ÷, then + and -, each
// from the left. Numbers are already values.
class Expression {
public:
    void number(const Rational& r) { items_.push_back({QString(), r}); }
    void token(const QString& t) { items_.push_back({t, {}}); }

    // Nothing when the tokens do not read as a problem.
    std::optional<Rational> value() {
        // The cursor and the error flag are reset, so value() may be called again. The result
        // counts only when no error occurred and every item was used; "1 + (" or "1 2" gives
        // nothing.
        next_ = 0;
        ok_ = true;
        const Rational r = sum();
        if (!ok_ || next_ != items_.size())
            return std::nullopt;
        return r;
    }

private:
    struct Item {
        QString token; // empty for a number
        Rational value;
    };
    QString peek() const {
        // "$" marks the end; none of the loops or checks accept it.
        return next_ < items_.size() ? items_[next_].token : QStringLiteral("$");
    }
    Rational sum() {
        Rational r = product();
        while (peek() == QLatin1String("+") || peek() == QLatin1String("-")) {
            const QString op = items_[next_++].token;
            r = apply(r, op, product());
        }
        return r;
    }
    Rational product() {
        Rational r = operand();
        while (peek() == QLatin1String("x") || peek() == QStringLiteral("÷")) {
            const QString op = items_[next_++].token;
            r = apply(r, op, operand());
        }
        return r;
    }
    // Either a number, or a sum in parentheses. Any other token where an operand belongs, or the
    // end of the items, clears ok_.
    Rational operand() {
        if (next_ >= items_.size()) {
            ok_ = false;
            return {};
        }
        const Item& item = items_[next_++];
        if (item.token.isEmpty())
            return item.value;
        if (item.token != QLatin1String("(")) {
            ok_ = false;
            return {};
        }
        const Rational r = sum();
        // next_ moves past the closing place whether or not ")" is there; a missing ")" has
        // already cleared ok_, so value() gives nothing.
        ok_ = ok_ && peek() == QLatin1String(")");
        ++next_;
        return r;
    }
    QList<Item> items_;
    qsizetype next_ = 0;
    bool ok_ = true;
};

std::optional<Rational> evaluateText(const QString& text) {
    Expression e;
    // Tokens must be separated by spaces; SkipEmptyParts lets a leading space, as in " 3/4 + 5/6",
    // through.
    for (const QString& t : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (t == QLatin1String("(") || t == QLatin1String(")") || t == QLatin1String("x") ||
            t == QStringLiteral("÷") || t == QLatin1String("+") || t == QLatin1String("-"))
            e.token(t);
        else
            e.number(parseNumber(t));
    }
    return e.value();
}

bool changes(const WorkUpdate& u, WorkUpdate::Op op, Control control, int number) {
    const auto& c = u.changes();
    // True when any recorded change has this op, this control and this number.
    return std::any_of(c.begin(), c.end(), [&](const WorkUpdate::Change& x) {
        return x.op == op && x.control == control && x.number == number;
    });
}

QString textOf(const WorkUpdate& u, int label) {
    // A label that was never set reads as empty, the same as one set to "".
    const QString* t = u.textOf(label);
    return t ? *t : QString();
}

// How a drill's row is numbered.
struct RowLabels {
    // The label after operand i is operators + i.
    int operators;           // the label after operand a
    bool pictures;           // parentheses Image2 … Image5
    bool ownEncoding = true; // a whole answer W is mirrored as W over 1
};

// What is wrong with a problem as its row shows it, or nothing.
QString faultOf(const DrillProblem& d, const RowLabels& labels) {
    const WorkUpdate& u = d.work;
    Expression shown;
    // Pictures 2 and 4 open a parenthesis before operands a and b; 3 and 5 close one after b and
    // c.
    const bool openA = changes(u, WorkUpdate::Op::Picture, Control::Image, 2);
    const bool closeB = changes(u, WorkUpdate::Op::Picture, Control::Image, 3);
    const bool openB = changes(u, WorkUpdate::Op::Picture, Control::Image, 4);
    const bool closeC = changes(u, WorkUpdate::Op::Picture, Control::Image, 5);
    if (!labels.pictures && (openA || closeB || openB || closeC))
        return QStringLiteral("parentheses on a drill without them");
    QString last;
    for (int i = 0; i < 4; ++i) {
        const FractionSlot slot = DrillArea::operandSlot(i);
        const QString whole = textOf(u, slot.whole);
        const QString num = textOf(u, slot.num);
        const QString den = textOf(u, slot.den);
        const bool bar = changes(u, WorkUpdate::Op::Show, Control::Shape, slot.bar);
        const QString op = textOf(u, labels.operators + i);
        // The row ends at the first slot with no whole part, no numerator and no operator.
        if (whole.isEmpty() && num.isEmpty() && op.isEmpty())
            break;
        if (bar != (!num.isEmpty() && !den.isEmpty()) || num.isEmpty() != den.isEmpty())
            return QStringLiteral("operand %1: a bar with \"%2\" over \"%3\"").arg(i).arg(num, den);
        if (whole.isEmpty() && num.isEmpty())
            return QStringLiteral("operand %1 shows nothing").arg(i);
        const bool hidden = changes(u, WorkUpdate::Op::Hide, Control::Label, slot.num) &&
                            changes(u, WorkUpdate::Op::Hide, Control::Label, slot.den);
        const bool alone = num.isEmpty();
        // On drills with pictures, the fraction labels must be hidden exactly when the operand has
        // no denominator, an integer or a decimal.
        const bool integerOrDecimal = alone && d.operands[i].den == 0;
        if (labels.pictures && integerOrDecimal != hidden)
            return QStringLiteral("operand %1: fraction labels hidden %2").arg(i).arg(hidden);

        // The value as shown, and the operand the shared state mirrors.
        Rational value = alone ? parseNumber(whole) : Rational(num.toLongLong(), den.toLongLong());
        if (!alone && !whole.isEmpty())
            value = apply(Rational(whole.toLongLong()), QStringLiteral("+"), value);
        const MixedAnswer& o = d.operands[i];
        // A decimal is mirrored as its digits without the point: "0.37" shown alone must be whole
        // 37 with denominator 0 and numerator 0.
        const QString digits = QString(whole).remove(QLatin1Char('.'));
        const bool mirrored =
            alone ? o.whole == digits.toInt() && o.den == 0 && o.num == 0
                  : o.whole == whole.toInt() && o.den == den.toInt() && o.num == num.toInt();
        if (!mirrored)
            return QStringLiteral("operand %1 is mirrored as %2 %3/%4")
                .arg(i)
                .arg(o.whole)
                .arg(o.num)
                .arg(o.den);

        if ((i == 0 && openA) || (i == 1 && openB))
            shown.token(QStringLiteral("("));
        shown.number(value);
        if ((i == 1 && closeB) || (i == 2 && closeC))
            shown.token(QStringLiteral(")"));
        last = op;
        if (op != QLatin1String("="))
            shown.token(op);
        else
            break;
    }
    if (last != QLatin1String("="))
        return QStringLiteral("the row does not end with \"=\"");

    const MixedAnswer& a = d.expected;
    // Here a whole answer has numerator 0, and its denominator must be 0 too.
    const bool whole = a.num == 0;
    if (a.whole < 0 || a.whole > 9 || a.den > 99 || a.num > 99)
        return QStringLiteral("the answer does not fit the wheels");
    if (a.whole == 0 && a.num == 0)
        return QStringLiteral("the answer is not positive");
    // The ?: takes the whole || as its third part: a whole answer needs den 0; any other needs num
    // < den with gcd 1.
    if (whole ? a.den != 0 : a.num >= a.den || std::gcd(a.num, a.den) != 1)
        return QStringLiteral("the answer is not in lowest terms");
    // Without its own encoding the drill must leave CorrectValue empty. Otherwise a whole W is
    // expected as W over 1, W × 10000 + 100 (3 → 30100), and any other answer as value().
    if (!labels.ownEncoding) {
        if (d.CorrectValue)
            return QStringLiteral("CorrectValue %1 of its own").arg(*d.CorrectValue);
    } else if (d.CorrectValue.value_or(-1) != (whole ? a.whole * 10000 + 100 : a.value())) {
        return QStringLiteral("CorrectValue %1").arg(d.CorrectValue.value_or(-1));
    }
    const Rational expected =
        whole ? Rational(a.whole) : Rational(1LL * a.whole * a.den + a.num, a.den);
    const std::optional<Rational> value = shown.value();
    if (!value)
        return QStringLiteral("the row does not read as a problem");
    if (*value != expected)
        return QStringLiteral("the row's value is not the answer");
    // The results table's text, parsed on its own, must give the same answer as the row.
    if (evaluateText(d.text) != expected)
        return QStringLiteral("the results table's text is not the problem shown");
    return {};
}

using Make = std::function<DrillProblem(RandomSource&)>;

} // namespace

// Q_DECLARE_METATYPE lets QTest::addColumn and QFETCH carry these types.
Q_DECLARE_METATYPE(Make)
Q_DECLARE_METATYPE(RowLabels)

class DrillRowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void seededProblemsReadAsTheirAnswers_data();
    void seededProblemsReadAsTheirAnswers();
};

void DrillRowsTest::seededProblemsReadAsTheirAnswers_data() {
    QTest::addColumn<Make>("make");
    QTest::addColumn<int>("problems");
    QTest::addColumn<RowLabels>("labels");
    // Products number their operators from label 18 and show no parenthesis pictures; the mixed
    // drill numbers from label 21 and shows them. Both keep the default own encoding.
    const RowLabels products{18, false};
    const RowLabels mixed{21, true};
    // A three-term product or quotient takes about 280 draws to find, so
    // fewer of them try as many candidates.
    const auto product = [](ProductOp op, int menu) {
        return Make(
            [op, menu](RandomSource& r) { return ProductDrill(op).makeProblem(menu, false, r); });
    };
    QTest::newRow("x two") << product(ProductOp::Multiply, 1) << 20000 << products;
    QTest::newRow("x three") << product(ProductOp::Multiply, 2) << 2000 << products;
    QTest::newRow("÷ two") << product(ProductOp::Divide, 1) << 20000 << products;
    QTest::newRow("÷ three") << product(ProductOp::Divide, 2) << 2000 << products;
    const char* const menus[] = {"×、÷", "×、÷、＋", "整数→分数", "小数→分数"};
    for (int menu = 1; menu <= 4; ++menu)
        QTest::newRow(menus[menu - 1])
            << Make([menu](RandomSource& r) { return MixedOpsDrill().makeProblem(menu, false, r); })
            << 20000 << mixed;
    // The adding drill draws the kind of "３つの計算" at the first problem of a run.
    const char* const sums[] = {"たし算", "ひき算", "３つの計算"};
    // Passing true to makeProblem, as for the first problem of a run, makes the "３つの計算" kind be
    // drawn for each problem here.
    for (int menu = 1; menu <= 3; ++menu)
        QTest::newRow(sums[menu - 1])
            << Make([menu](RandomSource& r) { return AddSubDrill().makeProblem(menu, true, r); })
            << 5000 << RowLabels{21, false, false};
}

void DrillRowsTest::seededProblemsReadAsTheirAnswers() {
    QFETCH(Make, make);
    QFETCH(int, problems);
    QFETCH(RowLabels, labels);
    // One source runs through all problems of a row, so each problem follows on the draws before
    // it.
    ScriptedRandom random; // no script: a fixed-seed source
    for (int n = 0; n < problems; ++n) {
        const DrillProblem d = make(random);
        const QString fault = faultOf(d, labels);
        // QFAIL stops at the first fault and shows the problem's text with it.
        if (!fault.isEmpty())
            QFAIL(qPrintable(d.text + QStringLiteral(": ") + fault));
    }
    // Checked once at the end: no draw in the whole row asked for a value out of its range.
    QVERIFY(random.outOfRange.isEmpty());
}

QTEST_GUILESS_MAIN(DrillRowsTest)
#include "test_drill_rows.moc"
