// The drills of multiplying, dividing and mixed operations played through
// their controls: problems forced by their draws, what the problem row shows
// and where, the results table and the verdicts, the row after a problem of
// another shape, the parentheses pictures, and each drill's own setup.
#include "core/CuteButton.h"
#include "core/PracticeState.h"
#include "core/SimpleCombo.h"
#include "drills/Unit11.h"
#include "drills/Unit13.h"
#include "drills/Unit16.h"
#include "drills/Unit7.h"
#include "drills/untDTM.h"
#include "support/Fakes.h"

#include <QFrame>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <random>

using Draws = QList<int>;
using Numbers = QList<int>;

namespace {

// The raw draws that force an operand. A fraction is its numerator 1 … 10
// then its denominator 2 … 14; a whole number 2 … is drawn from 2; an
// operand of the mixed drill is its whole part 0 … 4 then a fraction; a
// decimal is RandomDecimal's three draws (two places when the first is 5).
Draws Fr(int den, int num) {
    return {num - 1, den - 2};
}
Draws N(int n) {
    // A whole number's draw is its offset from 2, so N(3) gives {1} and N(12) gives {10}.
    return {n - 2};
}
Draws F(int whole, int den, int num) {
    // The whole part needs no offset because it starts at 0. For example, F(2, 2, 1) gives {2, 0,
    // 0}, and F(0, 3, 2) gives {0, 1, 1}.
    return Draws{whole} + Fr(den, num);
}
Draws Dec(int digits, int places) {
    // The first draw picks the places: 5 gives two places, and 0 gives something other than two.
    // The last digit is drawn one below its value. For example, Dec(25, 2) gives {5, 2, 4}, and
    // Dec(6, 1) gives {0, 0, 5}.
    return {places == 2 ? 5 : 0, digits / 10, digits % 10 - 1};
}

// 1000 three-term draws of 3 10/13 three times: the product's and the
// quotient's factors never stay below 100.
Draws rejectedThreeTerms() {
    // Each round is three draws of 3 followed by three fractions of 10/13, nine draws in all. The
    // rows that use this expect every one of them to be consumed before a set problem is shown.
    Draws d;
    for (int i = 0; i < 1000; ++i)
        d += Draws{3, 3, 3} + Fr(13, 10) + Fr(13, 10) + Fr(13, 10);
    return d;
}

// 10000 draws of 4 1/13, 4 1/11, 4 1/7 after the kind of "×、÷" (a × b ÷ c).
Draws rejectedMulDiv() {
    // The leading 0 is drawn once, as the kind. Only the operand triples repeat, each of them 9
    // draws.
    Draws d{0};
    for (int i = 0; i < 10000; ++i)
        d += F(4, 13, 1) + F(4, 11, 1) + F(4, 7, 1);
    return d;
}

// Any form other than 7, 11 or 13, not only 16, builds a TForm16.
DrillScreen* makeDrill(int form, AppContext& ctx) {
    switch (form) {
    case 7:
        return new TForm7(ctx, titlesOf(7));
    case 11:
        return new TForm11(ctx, titlesOf(11));
    case 13:
        return new TForm13(ctx, titlesOf(13));
    default:
        return new TForm16(ctx, titlesOf(16));
    }
}

// A drill screen with fakes and a results store of its own.
struct Drill {
    // The members are built in declaration order, so the store exists before ctx.results points at
    // it, and both exist before the screen is made. The screen then writes its rows to this store.
    // They are destroyed in reverse order, so the screen goes first.
    Drill(int form, const QString& storePath) : store(storePath) {
        app.ctx.results = &store;
        screen.reset(makeDrill(form, app.ctx));
        screen->show();
    }
    TestApp app;
    TDataModule1 store;
    std::unique_ptr<DrillScreen> screen;
};

} // namespace

class DrillScreensTest : public QObject {
    Q_OBJECT

private:
    // A fresh directory is made in init. It must outlive d_, because the store's file lives in it.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<Drill> d_;

    // This is only valid after open(); before that, d_ is empty.
    QWidget* w() { return d_->screen.get(); }

    void open(int form) {
        // Each call replaces any earlier Drill, destroying its screen and store. The database file
        // name is shared within the test's directory.
        d_ = std::make_unique<Drill>(form, dir_->filePath(QStringLiteral("kyozai.sqlite")));
    }
    void script(const Draws& draws) {
        // The values are queued in the fake random source. The tests later check that the queue is
        // empty, which shows the screen consumed exactly these draws.
        for (int v : draws)
            d_->app.random.script.push_back(v);
    }
    // Menu item `menu`, no time limit, "スタート" with the problem of `draws`.
    void start(int menu, const Draws& draws) {
        // Menu numbers in the data are 1-based, while combo indexes are 0-based. The draws must be
        // queued before the click, because the click poses the first problem.
        Ui::choose(w(), QStringLiteral("ComboBox1"), menu - 1);
        Ui::choose(w(), QStringLiteral("ComboBox2"), 0);
        script(draws);
        Ui::click(w(), QStringLiteral("CuteButton3"));
    }
    void next(const Draws& draws) {
        // Unlike start(), this keeps the menu and time choice and only poses the next problem.
        script(draws);
        Ui::click(w(), QStringLiteral("CuteButton4"));
    }
    // The wheels: whole part, denominator tens and ones, numerator tens and
    // ones, then "◆".
    void enter(const Numbers& answer) {
        // The answer is {whole, denominator, numerator}, and each part above 9 is split into two
        // digits. For example, {1, 8, 7} sets wheels 7, 6, 5, 4 and 3 to 1, 0, 8, 0 and 7.
        const int digits[5] = {answer[0], answer[1] / 10, answer[1] % 10, answer[2] / 10,
                               answer[2] % 10};
        const int wheels[5] = {7, 6, 5, 4, 3};
        for (int i = 0; i < 5; ++i)
            Ui::choose(w(), QStringLiteral("ComboBox%1").arg(wheels[i]), digits[i]);
        // Choosing "◆" comes after all five wheels are set, so the verdict sees the whole entry.
        Ui::choose(w(), QStringLiteral("ComboBox8"), 0);
    }

    // The problem row as a child reads it, left to right: whole parts and
    // whole numbers, "numerator/denominator" over a bar, operators, and
    // parentheses. Records in `faults` what overlaps, a fraction without its
    // bar or a bar without its fraction, and anything reaching the wheels.
    QString reading(QStringList& faults) {
        // The pieces are gathered by object name, and the geometry alone decides the reading
        // order.
        struct Piece {
            QRect rect;
            QString text;
            bool number; // a label rather than a picture
        };
        QList<Piece> pieces;
        // An empty label is skipped, so a cleared slot adds no token.
        for (int n = 9; n <= 24; ++n)
            if (auto* l = w()->findChild<QLabel*>(QStringLiteral("Label%1").arg(n));
                l && l->isVisible() && !l->text().isEmpty())
                pieces.push_back({l->geometry(), l->text(), true});
        // Pictures carry no text, so the bracket comes from the name: Image2 and Image4 read as
        // "(", and Image3 and Image5 as ")".
        for (int n = 2; n <= 5; ++n)
            if (auto* image = w()->findChild<QLabel*>(QStringLiteral("Image%1").arg(n));
                image && image->isVisible())
                pieces.push_back({image->geometry(), n % 2 == 0 ? "(" : ")", false});
        QList<QRect> bars;
        // The bars are kept apart from the pieces. They are matched to fractions below and counted
        // against them.
        for (int n = 1; n <= 4; ++n)
            if (auto* bar = w()->findChild<QFrame*>(QStringLiteral("Shape%1").arg(n));
                bar && bar->isVisible())
                bars << bar->geometry();
        // The sort is by x and then by y. A numerator placed straight above its denominator
        // therefore comes directly before it.
        std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
            return std::pair(a.rect.x(), a.rect.y()) < std::pair(b.rect.x(), b.rect.y());
        });

        QStringList tokens;
        int fractions = 0;
        for (int i = 0; i < pieces.size(); ++i) {
            const Piece& p = pieces[i];
            // Two pieces starting at the same x are read as one fraction. The index is advanced
            // past the denominator so that it is not read again.
            if (p.number && i + 1 < pieces.size() && pieces[i + 1].rect.x() == p.rect.x()) {
                // A numerator above its denominator, with a bar between them.
                const Piece& below = pieces[++i];
                tokens << p.text + QLatin1Char('/') + below.text;
                ++fractions;
                // A matching bar starts at the numerator's x and lies strictly between the
                // numerator's bottom and the denominator's top.
                const bool onBar = std::any_of(bars.begin(), bars.end(), [&](const QRect& b) {
                    return b.x() == p.rect.x() && b.top() > p.rect.bottom() &&
                           b.bottom() < below.rect.top();
                });
                if (!onBar)
                    faults << QStringLiteral("no bar under ") + p.text;
            } else {
                tokens << p.text;
            }
        }
        // This catches a bar left over from an earlier problem, as well as a fraction drawn
        // without one.
        if (fractions != bars.size())
            faults << QStringLiteral("%1 bars for %2 fractions").arg(bars.size()).arg(fractions);

        // Bars and pieces are checked pairwise together, so a bar crossing a digit is reported
        // too.
        QList<QRect> rects = bars;
        for (const Piece& p : pieces)
            rects << p.rect;
        for (int i = 0; i < rects.size(); ++i)
            for (int j = i + 1; j < rects.size(); ++j)
                if (rects[i].intersects(rects[j]))
                    faults << QStringLiteral("overlap at x %1 and %2")
                                  .arg(rects[i].x())
                                  .arg(rects[j].x());
        // The left edge of ComboBox7, the whole-part wheel, is the limit. Any piece or bar whose
        // right edge reaches it is reported.
        const int wheelsLeft = Ui::find(w(), QStringLiteral("ComboBox7"))->x();
        for (const QRect& r : rects)
            if (r.right() >= wheelsLeft)
                faults << QStringLiteral("reaches the wheels at x %1").arg(r.right());
        // A mixed number's whole part is its own label, so 2 1/2 reads as "2 1/2", and the "="
        // label ends the reading.
        return tokens.join(QLatin1Char(' '));
    }

    // The faults are checked after the text, so a wrong reading is reported first.
    void expectReading(const QString& expected) {
        QStringList faults;
        QCOMPARE(reading(faults), expected);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

private Q_SLOTS:
    // Qt runs this before each test and each data row, so every case gets an empty directory and
    // store.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }
    // The drill is released before the directory, so the store's file is closed before the
    // directory is removed.
    void cleanup() {
        d_.reset();
        dir_.reset();
    }

    void documentedProblems_data();
    void documentedProblems();
    void rowAfterAnotherShape_data();
    void rowAfterAnotherShape();
    void missingParenthesisPicture();
    void eachDrillsSetup_data();
    void eachDrillsSetup();
    void nothingPeeksBesideTheGrid_data();
    void nothingPeeksBesideTheGrid();
    void randomClicks_data();
    void randomClicks();
};

void DrillScreensTest::documentedProblems_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("menu");
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<Numbers>("wholes"); // Whole1 … Whole4 as mirrored
    QTest::addColumn<Numbers>("entry");
    QTest::addColumn<QStringList>("row"); // MND, KAI, KOT, HNT
    // In the data, the expected value is whole × 10000 + denominator × 100 + numerator, so 1 7/8
    // gives 10807 and 1/4 gives 401. A whole answer counts as denominator 1 and numerator 0, so 2
    // gives 20100. The second column of the row holds the answer and the third holds the entry.
    QTest::addColumn<int>("correctValue");

    // Multiplying: ProblemVariant draws 0, 3, 6 give variants 1, 2, 3.
    const Draws twoThirdsTimesThree = Draws{0} + Fr(3, 2) + N(3);
    // These three rows share one problem. The first two show that a whole 2 is judged right
    // whether the fraction wheels read 00/00 or 01/00. The third shows that the unreduced 6/3 is
    // judged "×" and is echoed as entered.
    QTest::newRow("2/3 x 3, 2 alone")
        << 11 << 1 << twoThirdsTimesThree << "2/3 x 3 =" << Numbers{0, 3, 0, 0} << Numbers{2, 0, 0}
        << QStringList{" 2/3 x 3", " 2", " 2", " ○"} << 20100;
    QTest::newRow("2/3 x 3, 2 01/00")
        << 11 << 1 << twoThirdsTimesThree << "2/3 x 3 =" << Numbers{0, 3, 0, 0} << Numbers{2, 1, 0}
        << QStringList{" 2/3 x 3", " 2", " 2", " ○"} << 20100;
    QTest::newRow("2/3 x 3, 6/3") << 11 << 1 << twoThirdsTimesThree
                                  << "2/3 x 3 =" << Numbers{0, 3, 0, 0} << Numbers{0, 3, 6}
                                  << QStringList{" 2/3 x 3", " 2", " 6/3", " ×"} << 20100;
    // Draw 3 selects variant 2, which takes two fractions, 3/4 and 5/2, with no whole parts.
    QTest::newRow("3/4 x 5/2") << 11 << 1 << Draws{3} + Fr(4, 3) + Fr(2, 5)
                               << "3/4 x 5/2 =" << Numbers{0, 0, 0, 0} << Numbers{1, 8, 7}
                               << QStringList{" 3/4 x 5/2", " 1・7/8", " 1・7/8", " ○"} << 10807;
    // Draw 6 selects variant 3. The whole parts 1 and 2 are drawn before both fractions.
    QTest::newRow("1・1/2 x 2・2/3") << 11 << 1 << Draws{6, 1, 2} + Fr(2, 1) + Fr(3, 2)
                                     << "1 1/2 x 2 2/3 =" << Numbers{1, 2, 0, 0} << Numbers{4, 0, 0}
                                     << QStringList{" 1・1/2 x 2・2/3", " 4", " 4", " ○"} << 40100;
    // Menu 2 consumes every rejected draw and then poses the set problem 1/2 × 2/3 × 3/4, whose
    // answer 1/4 is entered as {0, 4, 1}.
    QTest::newRow("x three, nothing fits")
        << 11 << 2 << rejectedThreeTerms() << "1/2 x 2/3 x 3/4 =" << Numbers{0, 0, 0, 0}
        << Numbers{0, 4, 1} << QStringList{" 1/2 x 2/3 x 3/4", " 1/4", " 1/4", " ○"} << 401;

    // Dividing.
    QTest::newRow("3/4 ÷ 6") << 13 << 1 << Draws{0} + Fr(4, 3) + N(6)
                             << "3/4 ÷ 6 =" << Numbers{0, 6, 0, 0} << Numbers{0, 8, 1}
                             << QStringList{" 3/4 ÷ 6", " 1/8", " 1/8", " ○"} << 801;
    // 7/2 ÷ 3 = 7/6, an improper result, which must be entered as the mixed number 1 1/6.
    QTest::newRow("7/2 ÷ 3") << 13 << 1 << Draws{0} + Fr(2, 7) + N(3)
                             << "7/2 ÷ 3 =" << Numbers{0, 3, 0, 0} << Numbers{1, 6, 1}
                             << QStringList{" 7/2 ÷ 3", " 1・1/6", " 1・1/6", " ○"} << 10601;
    // 2/3 ÷ 2/3 = 1. The whole is entered with 01/00 on the fraction wheels and is still judged
    // right.
    QTest::newRow("2/3 ÷ 2/3, 1 01/00")
        << 13 << 1 << Draws{3} + Fr(3, 2) + Fr(3, 2) << "2/3 ÷ 2/3 =" << Numbers{0, 0, 0, 0}
        << Numbers{1, 1, 0} << QStringList{" 2/3 ÷ 2/3", " 1", " 1", " ○"} << 10100;
    // The whole part drawn for the second operand is 0, so 3/4 is shown without one, and Whole2
    // stays 0.
    QTest::newRow("1・1/2 ÷ 3/4") << 13 << 1 << Draws{6, 1, 0} + Fr(2, 1) + Fr(4, 3)
                                  << "1 1/2 ÷ 3/4 =" << Numbers{1, 0, 0, 0} << Numbers{2, 0, 0}
                                  << QStringList{" 1・1/2 ÷ 3/4", " 2", " 2", " ○"} << 20100;
    // After the rejects, the set problem is 3/4 ÷ 1/2 ÷ 1/3 = 9/2, entered as 4 1/2.
    QTest::newRow("÷ three, nothing fits")
        << 13 << 2 << rejectedThreeTerms() << "3/4 ÷ 1/2 ÷ 1/3 =" << Numbers{0, 0, 0, 0}
        << Numbers{4, 2, 1} << QStringList{" 3/4 ÷ 1/2 ÷ 1/3", " 4・1/2", " 4・1/2", " ○"} << 40201;

    // Mixed operations: the kind first, then the operands.
    const Draws fallback = F(2, 2, 1) + F(0, 3, 2) + F(1, 4, 1);
    // Draw 0 is the "×、÷" kind. Four operands follow, each a whole part and then a fraction.
    QTest::newRow("1/2 x 2/3 ÷ 1/3")
        << 16 << 1 << Draws{0} + F(0, 2, 1) + F(0, 3, 2) + F(0, 3, 1)
        << "1/2 x 2/3 ÷ 1/3 =" << Numbers{0, 0, 0, 0} << Numbers{1, 0, 0}
        << QStringList{" 1/2 x 2/3 ÷ 1/3", " 1", " 1", " ○"} << 10100;
    // Once the rejects run out, the set problem uses the same operands as the fallback draws: 5/2
    // × 2/3 ÷ 5/4 = 4/3.
    QTest::newRow("×、÷, nothing fits")
        << 16 << 1 << rejectedMulDiv() << "2 1/2 x 2/3 ÷ 1 1/4 =" << Numbers{2, 0, 1, 0}
        << Numbers{1, 3, 1} << QStringList{" 2・1/2 x 2/3 ÷ 1・1/4", " 1・1/3", " 1・1/3", " ○"}
        << 10301;
    // All four operands are drawn even though this shape shows three. The final 1/3 is consumed
    // but not shown. The value is 5/2 × (2/3 + 5/4) = 5/2 × 23/12 = 115/24 = 4 19/24.
    QTest::newRow("a x ( b + c )")
        << 16 << 2 << Draws{1} + fallback + F(0, 3, 1)
        << "2 1/2 x ( 2/3 + 1 1/4 ) =" << Numbers{2, 0, 1, 0} << Numbers{4, 24, 19}
        << QStringList{" 2・1/2 x ( 2/3 + 1・1/4 )", " 4・19/24", " 4・19/24", " ○"} << 42419;
    // Here (5/2 + 2/3) ÷ 5/4 = 19/6 × 4/5 = 38/15, which is 2 8/15.
    QTest::newRow("( a + b ) ÷ c")
        << 16 << 2 << Draws{2} + fallback + F(0, 3, 1)
        << "( 2 1/2 + 2/3 ) ÷ 1 1/4 =" << Numbers{2, 0, 1, 0} << Numbers{2, 15, 8}
        << QStringList{" ( 2・1/2 + 2/3 ) ÷ 1・1/4", " 2・8/15", " 2・8/15", " ○"} << 21508;
    // Here 5/2 × 2/3 + 5/4 ÷ 1/3 = 5/3 + 15/4 = 65/12, which is 5 5/12.
    QTest::newRow("a x b + c ÷ d")
        << 16 << 2 << Draws{8} + fallback + F(0, 3, 1)
        << "2 1/2 x 2/3 + 1 1/4 ÷ 1/3 =" << Numbers{2, 0, 1, 0} << Numbers{5, 12, 5}
        << QStringList{" 2・1/2 x 2/3 + 1・1/4 ÷ 1/3", " 5・5/12", " 5・5/12", " ○"} << 51205;
    // Both products are whole, 1 + 1 = 2, and the answer is entered as 2 01/00.
    QTest::newRow("two whole products")
        << 16 << 2 << Draws{8} + F(1, 2, 1) + F(0, 3, 2) + F(0, 3, 1) + F(0, 3, 1)
        << "1 1/2 x 2/3 + 1/3 ÷ 1/3 =" << Numbers{1, 0, 0, 0} << Numbers{2, 1, 0}
        << QStringList{" 1・1/2 x 2/3 + 1/3 ÷ 1/3", " 2", " 2", " ○"} << 20100;
    // Menu 3 draws four whole numbers, and Whole1 … Whole4 keep all of them. The value is 3/4 +
    // 5/6 = 19/12, which is 1 7/12.
    QTest::newRow("3 ÷ 4 + 5 ÷ 6")
        << 16 << 3 << Draws{1} + N(3) + N(4) + N(5) + N(6)
        << "3 ÷ 4 + 5 ÷ 6 =" << Numbers{3, 4, 5, 6} << Numbers{1, 12, 7}
        << QStringList{" 3 ÷ 4 + 5 ÷ 6", " 1・7/12", " 1・7/12", " ○"} << 11207;
    // Dec(6, 1) and Dec(8, 1) each give {0, 0, 5} and {0, 0, 7}. The state keeps the decimals'
    // digits, 6 and 8, next to the whole part 1. The value is 0.6 × 3/2 ÷ 0.8 = 9/8.
    QTest::newRow("0.6 x 1・1/2 ÷ 0.8")
        << 16 << 4 << Draws{3, 3} + Dec(6, 1) + F(1, 2, 1) + Dec(8, 1)
        << "0.6 x 1 1/2 ÷ 0.8 =" << Numbers{6, 1, 8, 0} << Numbers{1, 8, 1}
        << QStringList{" 0.6 x 1・1/2 ÷ 0.8", " 1・1/8", " 1・1/8", " ○"} << 10801;
    // Dec(25, 2) gives {5, 2, 4}. The value is 1.5 ÷ 0.25 × 2/3 = 6 × 2/3 = 4.
    QTest::newRow("1・1/2 ÷ 0.25 x 2/3")
        << 16 << 4 << Draws{6, 5} + F(1, 2, 1) + Dec(25, 2) + F(0, 3, 2)
        << "1 1/2 ÷ 0.25 x 2/3 =" << Numbers{1, 25, 0, 0} << Numbers{4, 0, 0}
        << QStringList{" 1・1/2 ÷ 0.25 x 2/3", " 4", " 4", " ○"} << 40100;
    // The widest row of four mixed numbers still ends before the wheels.
    QTest::newRow("four wide mixed numbers")
        << 16 << 2 << Draws{8} + F(1, 13, 1) + F(1, 12, 1) + F(1, 12, 1) + F(1, 12, 1)
        << "1 1/13 x 1 1/12 + 1 1/12 ÷ 1 1/12 =" << Numbers{1, 1, 1, 1} << Numbers{2, 6, 1}
        << QStringList{" 1・1/13 x 1・1/12 + 1・1/12 ÷ 1・1/12", " 2・1/6", " 2・1/6", " ○"}
        << 20601;
}

void DrillScreensTest::documentedProblems() {
    QFETCH(int, form);
    QFETCH(int, menu);
    QFETCH(Draws, draws);
    QFETCH(QString, shown);
    QFETCH(Numbers, wholes);
    QFETCH(Numbers, entry);
    QFETCH(QStringList, row);
    QFETCH(int, correctValue);
    open(form);
    start(menu, draws);
    // The first check shows that every scripted draw was consumed and no draw was left over.
    QVERIFY(d_->app.random.script.empty()); // posed by exactly these draws
    // This confirms that none of the screen's draws fell outside the fake's recorded range.
    QVERIFY(d_->app.random.outOfRange.isEmpty());
    expectReading(shown);
    const PracticeState& s = d_->app.state;
    // The wholes are read before the answer, so they reflect the posed problem.
    QCOMPARE(Numbers({s.Whole1, s.Whole2, s.Whole3, s.Whole4}), wholes);

    // One entry gives exactly one result row. The CorrectCount check expects 1 only when the
    // verdict is "○".
    enter(entry);
    const QList<ResultRow>& rows = d_->store.rows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(QStringList({rows[0].MND, rows[0].KAI, rows[0].KOT, rows[0].HNT}), row);
    QCOMPARE(s.CorrectValue, correctValue);
    QCOMPARE(s.CorrectCount, row[3] == QStringLiteral(" ○") ? 1 : 0);
}

void DrillScreensTest::rowAfterAnotherShape_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("firstMenu");
    QTest::addColumn<Draws>("first");
    QTest::addColumn<int>("secondMenu");
    QTest::addColumn<Draws>("second");
    QTest::addColumn<QString>("shown");
    // Together these are 2 1/2, 2/3, 1 1/4 and 1/3, the same four operands as the mixed-drill
    // data.
    const Draws a = F(2, 2, 1), b = F(0, 3, 2), c = F(1, 4, 1), d = F(0, 3, 1);
    // Each row poses one problem and then one of a different shape. A label, bar or picture left
    // over from the first would break the reading of the second.
    QTest::newRow("a whole factor after mixed numbers")
        << 11 << 1 << Draws{6, 1, 2} + Fr(2, 1) + Fr(3, 2) << 1 << Draws{0} + Fr(3, 2) + N(3)
        << "2/3 x 3 =";
    QTest::newRow("a whole divisor after three terms")
        << 13 << 2 << Draws{1, 1, 1} + Fr(2, 1) + Fr(3, 1) + Fr(4, 1) << 1
        << Draws{0} + Fr(4, 3) + N(6) << "3/4 ÷ 6 =";
    QTest::newRow("fractions after whole numbers")
        << 16 << 3 << Draws{1} + N(3) + N(4) + N(5) + N(6) << 1
        << Draws{0} + F(0, 2, 1) + F(0, 3, 2) + F(0, 3, 1) << "1/2 x 2/3 ÷ 1/3 =";
    QTest::newRow("fractions beside a decimal after decimals")
        << 16 << 4 << Draws{3, 3} + Dec(6, 1) + F(1, 2, 1) + Dec(8, 1) << 4
        << Draws{6, 5} + F(1, 2, 1) + Dec(25, 2) + F(0, 3, 2) << "1 1/2 ÷ 0.25 x 2/3 =";
    QTest::newRow("whole numbers after four fractions")
        << 16 << 2 << Draws{8} + a + b + c + d << 3 << Draws{8} + N(12) + N(3) + N(2)
        << "12 ÷ 3 ÷ 2 =";
    QTest::newRow("other parentheses") << 16 << 2 << Draws{2} + a + b + c + d << 2
                                       << Draws{1} + a + b + c + d << "2 1/2 x ( 2/3 + 1 1/4 ) =";
    QTest::newRow("no parentheses after parentheses")
        << 16 << 2 << Draws{1} + a + b + c + d << 2 << Draws{8} + a + b + c + d
        << "2 1/2 x 2/3 + 1 1/4 ÷ 1/3 =";
}

// The first problem is answered {0, 0, 0}, just so it is judged before the second is posed.
void DrillScreensTest::rowAfterAnotherShape() {
    QFETCH(int, form);
    QFETCH(int, firstMenu);
    QFETCH(Draws, first);
    QFETCH(int, secondMenu);
    QFETCH(Draws, second);
    QFETCH(QString, shown);
    open(form);
    start(firstMenu, first);
    enter({0, 0, 0});
    // On the same menu the next problem comes from CuteButton4. A different menu restarts the run
    // through start().
    if (secondMenu == firstMenu)
        next(second);
    else
        start(secondMenu, second);
    QVERIFY(d_->app.random.script.empty());
    expectReading(shown);
}

// With ExeDir pointing at an empty directory, loading the parentheses picture fails.
void DrillScreensTest::missingParenthesisPicture() {
    open(16);
    d_->app.state.ExeDir = dir_->path() + QLatin1Char('/'); // no picture folder here
    const Draws operands = F(2, 2, 1) + F(0, 3, 2) + F(1, 4, 1) + F(0, 3, 1);
    start(2, Draws{2} + operands);
    // Exactly one error dialog is expected, and it names the left-bracket file.
    QCOMPARE(d_->app.dialogs.errors.size(), 1);
    QVERIFY(d_->app.dialogs.errors[0].contains(QStringLiteral("kakko_left.bmp")));
    // The problem stands, its parentheses keep their places.
    expectReading(QStringLiteral("( 2 1/2 + 2/3 ) ÷ 1 1/4 ="));
    // 2 8/15 is the right answer to (2 1/2 + 2/3) ÷ 1 1/4, so the failure does not disturb
    // judging.
    enter({2, 15, 8});
    next(Draws{1} + operands);
    expectReading(QStringLiteral("2 1/2 x ( 2/3 + 1 1/4 ) ="));
    // The second problem with parentheses raises no further dialog.
    QCOMPARE(d_->app.dialogs.errors.size(), 1);
    QCOMPARE(d_->store.rows().value(0).HNT, QStringLiteral(" ○"));
}

void DrillScreensTest::eachDrillsSetup_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("menu");
    QTest::addColumn<QRect>("grid");
    QTest::addColumn<int>("problemColumn");
    // Each row gives the title, the menu items, the results grid's rectangle and the width of its
    // problem column.
    QTest::newRow("TForm11") << 11 << "分数の計算・２" << QStringList{"２つの計算", "３つの計算"}
                             << QRect(142, 112, 619, 401) << 300;
    QTest::newRow("TForm13") << 13 << "分数の計算・３" << QStringList{"２つの計算", "３つの計算"}
                             << QRect(126, 112, 619, 401) << 300;
    QTest::newRow("TForm16") << 16 << "分数の計算・４"
                             << QStringList{"×、÷", "×、÷、＋", "整数→分数", "小数→分数"}
                             << QRect(102, 112, 667, 401) << 350;
}

void DrillScreensTest::eachDrillsSetup() {
    QFETCH(int, form);
    QFETCH(QString, title);
    QFETCH(QStringList, menu);
    QFETCH(QRect, grid);
    QFETCH(int, problemColumn);
    open(form);
    QCOMPARE(w()->objectName(), QStringLiteral("Form%1").arg(form));
    // Label1 carries the drill's title, and Label2 a fixed heading.
    QCOMPARE(Ui::text(w(), QStringLiteral("Label1")), title);
    QCOMPARE(Ui::text(w(), QStringLiteral("Label2")), QStringLiteral("ドリル"));
    auto* box = w()->findChild<SimpleCombo*>(QStringLiteral("ComboBox1"));
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    QCOMPARE(items, menu);

    // A run of the last menu item on seeded draws: both instructions.
    start(menu.size(), {});
    // Problem 1 and problem 2 of the last menu show different instruction texts under the problem
    // number.
    QCOMPARE(
        Ui::text(w(), QStringLiteral("Label4")),
        QStringLiteral("問題番号： 1\n\n答えは、できるだけ小さく約分し、仮分数なら帯分数にする。"));
    enter({0, 0, 0});
    next({});
    QCOMPARE(Ui::text(w(), QStringLiteral("Label4")),
             QStringLiteral(
                 "問題番号： 2\n\n答えは、仮分数なら帯分数にし、できるだけ\n小さく約分する。"));
    enter({0, 0, 0});
    // After CuteButton5, Label5 shows the count of problems judged, here 2. CuteButton6 then
    // brings up the grid with one row for each.
    Ui::click(w(), QStringLiteral("CuteButton5"));
    QCOMPARE(Ui::text(w(), QStringLiteral("Label5")), QStringLiteral("問　題： 2"));
    Ui::click(w(), QStringLiteral("CuteButton6"));
    auto* table = w()->findChild<QTableView*>(QStringLiteral("DBGrid1"));
    QVERIFY(table->isVisible());
    QCOMPARE(table->geometry(), grid);
    QCOMPARE(table->columnWidth(1), problemColumn);
    QCOMPARE(table->model()->rowCount(), 2);

    // A new menu choice clears the row: every problem label blank, no bar.
    Ui::choose(w(), QStringLiteral("ComboBox1"), 0);
    // Form 16 clears labels up to Label24, while the others only go up to Label20.
    for (int n = 4; n <= (form == 16 ? 24 : 20); ++n)
        QVERIFY2(Ui::text(w(), QStringLiteral("Label%1").arg(n)).isEmpty(), QByteArray::number(n));
    for (int n = 1; n <= 4; ++n)
        QVERIFY(!Ui::visible(w(), QStringLiteral("Shape%1").arg(n)));
}

void DrillScreensTest::nothingPeeksBesideTheGrid_data() {
    QTest::addColumn<int>("form");
    // Form 7 is included here, though it has no rows in the problem data.
    for (int form : {7, 11, 13, 16})
        QTest::addRow("TForm%d", form) << form;
}

// The results grid covers the wheels; none of them, nor the "◆" box, shows
// at its edge while it is up, and they are all back when it goes.
void DrillScreensTest::nothingPeeksBesideTheGrid() {
    QFETCH(int, form);
    open(form);
    // A wheel counts as outside when it is visible and its rectangle is not wholly inside the
    // grid's. ComboBox8, the "◆" box, is included.
    auto wheelsOutside = [this](const QRect& grid) {
        QStringList outside;
        for (int n = 3; n <= 8; ++n)
            if (QWidget* wheel = Ui::find(w(), QStringLiteral("ComboBox%1").arg(n));
                wheel->isVisible() && !grid.contains(wheel->geometry()))
                outside << wheel->objectName();
        return outside;
    };
    start(1, {});
    enter({0, 0, 0});
    Ui::click(w(), QStringLiteral("CuteButton5"));
    QWidget* grid = Ui::find(w(), QStringLiteral("DBGrid1"));
    // Each pass first shows the grid with CuteButton6. The first pass hides it with a second
    // click, and the second pass by choosing another menu item.
    for (const char* hidesIt : {"CuteButton6", "ComboBox1"}) {
        Ui::click(w(), QStringLiteral("CuteButton6"));
        QVERIFY(grid->isVisible());
        QCOMPARE(wheelsOutside(grid->geometry()), QStringList());
        if (QLatin1String(hidesIt) == QLatin1String("CuteButton6"))
            Ui::click(w(), QStringLiteral("CuteButton6"));
        else
            Ui::choose(w(), QStringLiteral("ComboBox1"), 1);
        QVERIFY(!grid->isVisible());
        // Once the grid is gone, the "◆" box must be visible again.
        QVERIFY(Ui::visible(w(), QStringLiteral("ComboBox8")));
    }
}

void DrillScreensTest::randomClicks_data() {
    QTest::addColumn<int>("form");
    for (int form : {7, 11, 13, 16})
        QTest::addRow("TForm%d", form) << form;
}

// Clicks at random the way a restless child might: menu and time boxes,
// the run buttons, wheels and "◆", leaving and coming back, and time going
// by. The run's rows must stay its verdicts, the result lines possible, and
// the problem row readable.
void DrillScreensTest::randomClicks() {
    QFETCH(int, form);
    open(form);
    const PracticeState& s = d_->app.state;
    QTimer* limit = w()->findChild<QTimer*>(QStringLiteral("Timer3"));
    // The fixed seed makes every run click the same sequence, so a failure can be repeated.
    std::mt19937 pick(4242);
    // below(n) returns 0 … n - 1 uniformly.
    auto below = [&pick](int n) { return std::uniform_int_distribution<int>(0, n - 1)(pick); };
    int verdicts = 0;
    for (int action = 0; action < 3000; ++action) {
        QList<SimpleCombo*> lists;
        for (auto* list : w()->findChildren<SimpleCombo*>())
            if (list->isVisible() && list->isEnabled())
                lists << list;
        QList<TCuteButton*> buttons;
        for (int n = 3; n <= 6; ++n)
            if (auto* b = w()->findChild<TCuteButton*>(QStringLiteral("CuteButton%1").arg(n));
                b->isVisible() && b->isEnabled())
                buttons << b;
        // Leaving through CuteButton2 happens once in 40, and a run button in 9 of 40. Otherwise,
        // including when no run button is usable, a visible enabled list is chosen.
        const int kind = below(40);
        if (kind == 0) {
            Ui::click(w(), QStringLiteral("CuteButton2"));
            w()->show();
        } else if (kind < 10 && !buttons.isEmpty()) {
            buttons[below(buttons.size())]->click();
        } else if (!lists.isEmpty()) {
            SimpleCombo* list = lists[below(lists.size())];
            if (below(10) == 0)
                list->arm(); // as a second click on the chosen item
            list->choose(below(list->count()));
        }
        // Each action moves the fake clock 7 seconds. If Timer3 is running, its timeout is fired
        // at once, so time limits expire during the run.
        d_->app.clock.advance(7000);
        if (limit->isActive())
            QMetaObject::invokeMethod(limit, "timeout");

        // Every problem of the run judged once, in order, and "○" counted.
        const QList<ResultRow>& rows = d_->store.rows();
        int right = 0;
        for (int i = 0; i < rows.size(); ++i) {
            // The rows must be numbered 1, 2, 3 …, with no gaps or repeats.
            QCOMPARE(rows[i].NB, i + 1);
            QVERIFY(rows[i].HNT == QStringLiteral(" ○") || rows[i].HNT == QStringLiteral(" ×"));
            QVERIFY(rows[i].MND.startsWith(QLatin1Char(' ')) && rows[i].MND.size() > 1);
            right += rows[i].HNT == QStringLiteral(" ○") ? 1 : 0;
        }
        QCOMPARE(right, s.CorrectCount);
        // The count of problems posed may run one ahead of the rows, because the current problem
        // may still be unanswered.
        QVERIFY(rows.size() <= s.ProblemCount && rows.size() >= s.ProblemCount - 1);
        verdicts = std::max<int>(verdicts, rows.size());

        const QString problems = Ui::text(w(), QStringLiteral("Label5"));
        if (!problems.isEmpty()) {
            const int n = problems.section(QLatin1Char(' '), 1, 1).toInt();
            const int ok = Ui::text(w(), QStringLiteral("Label6")).section(' ', 1, 1).toInt();
            const int score = Ui::text(w(), QStringLiteral("Label7")).section(' ', 1, 1).toInt();
            // The score uses integer division, so 2 right out of 3 gives 66.
            QVERIFY(n >= 1 && ok <= n && score <= 100 && score == ok * 100 / n);
        }
        QStringList faults;
        // Only the faults matter here; the reading itself is not compared.
        reading(faults);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }
    QVERIFY(d_->app.random.outOfRange.isEmpty());
    // This guards against a seed that never reaches a verdict, which would leave the row checks
    // above vacuous.
    QVERIFY2(verdicts > 0, "the clicks never reached a verdict");
}

QTEST_MAIN(DrillScreensTest)
#include "test_drill_screens.moc"
