// Averages and per-unit quantities: the screen's texts first (for a teacher
// to read through), then the drawing and judging of its word problems.
#include "problems/Averages.h"

#include "core/RandomSource.h"

// ---------------------------------------------------------------------------
// Every text of the screen.
// ---------------------------------------------------------------------------
namespace AverageText {

// The chapter title, topic title and menu heading are fixed strings; the menu heading's leading
// spaces are part of the text.
QString chapterTitle() {
    return QStringLiteral("平均と速さ");
}
QString topicTitle() {
    return QStringLiteral("平均と単位量");
}
QString menuText() {
    return QStringLiteral("          メニュー");
}
QStringList menuItems() {
    return {QStringLiteral("平均を求める"), QStringLiteral("単量あたりの大きさ")};
}

// Choice 1 is the explanation of the first menu item (averages) and 2 of the second (per-unit
// quantities), matching the numbering MakeAverageProblem uses.
QString explanation(int choice) {
    switch (choice) {
    case 1:
        return QStringLiteral("いくつかの量の平均を求めるには、量の合計を\n"
                              "量の個数でわればよい。\n"
                              "\n"
                              "　　平均 = 合計 ÷ 個数\n"
                              "\n"
                              "（れい）次の５つの量の平均を求める。\n"
                              "\n"
                              "　　6 個、7 個、4 個、8 個、5 個\n"
                              "\n"
                              "　　(6 + 7 + 4 + 8 + 5) ÷ 5 = 30 ÷ 5 = 6\n"
                              "\n"
                              "平均は 6 個。");
    case 2:
        return QStringLiteral("単位量あたりの大きさとは、１個あたり、１本あたり、\n"
                              "１人あたり、１㎡あたりなどの大きさのことだよ。\n"
                              "全体の量を、個数や人数、面積などでわって求める。\n"
                              "\n"
                              "（れい）りんご５個のねだんが６００円のとき、\n"
                              "１個あたりのねだんは\n"
                              "\n"
                              "　　600 ÷ 5 = 120\n"
                              "\n"
                              "１個あたり１２０円。");
    default:
        return {};
    }
}

QString answerPrompt() {
    return QStringLiteral("答えを選んで、◆をクリックしてね！");
}

namespace {

QString averageStatement(const QStringList& values) {
    return QStringLiteral("次の平均を求める。\n\n") + values.join(QStringLiteral("、"));
}

QString pencilStatement(int dozens, int total) {
    return QString::number(dozens) + QStringLiteral(" ダース（１ダースは１２本）で ") +
           QString::number(total) + QStringLiteral(" 円のえん筆の、\n１本あたりのねだんを求める。");
}

QString densityStatement(int area, int population) {
    return QStringLiteral("面積が ") + QString::number(area) + QStringLiteral(" k㎡で ") +
           QString::number(population) +
           QStringLiteral(" 人の町の\n人口密度（１k㎡あたりの人口）を求める。");
}

QString fuelStatement(int litres, int km) {
    return QString::number(litres) + QStringLiteral(" リットルのガソリンで ") +
           QString::number(km) +
           QStringLiteral(" ㎞ 走る車の、\nガソリン 1 リットルあたりに走る道のりを求める。");
}

// The unit after a value or an answer, by sub-topic and kind.
QString unit(int subTopic, int kind) {
    // Rows are sub-topics and columns are kinds. For example, unit(2, 3) gives " ㎞" and unit(1, 2)
    // gives " 点". Each unit starts with a blank so it can be appended straight after a number.
    static const QString units[2][3] = {
        {QStringLiteral(" 個"), QStringLiteral(" 点"), QStringLiteral(" ㎝")},
        {QStringLiteral(" 円"), QStringLiteral(" 人"), QStringLiteral(" ㎞")},
    };
    // Any pair outside 1…2 by 1…3 gets an empty unit, so the table is never read out of range.
    if (subTopic < 1 || subTopic > 2 || kind < 1 || kind > 3)
        return {};
    return units[subTopic - 1][kind - 1];
}

} // namespace
} // namespace AverageText

// ---------------------------------------------------------------------------
// The problems.
// ---------------------------------------------------------------------------
namespace {

// Kind 1: pieces; kind 2: points; kind 3: tenths of a centimetre.
int drawValue(int kind, RandomSource& random) {
    // Counting below(n) as 0…n−1, kind 1 gives 2…8 pieces and kind 2 gives 60…99 points. Any other
    // kind gives 10…49 tenths, which is 1.0…4.9 cm.
    switch (kind) {
    case 1:
        return random.below(7) + 2;
    case 2:
        return random.below(40) + 60;
    default:
        return random.below(40) + 10;
    }
}

// At most 6 values of at most 99 each, so the int sum stays below 600.
int sum(const std::vector<int>& values) {
    int s = 0;
    for (int v : values)
        s += v;
    return s;
}

// The answer line is built from kind and CorrectValue, so each maker calls this last, after both
// are set.
void finish(AverageProblem& p) {
    p.answerLine = AverageAnswerLine(p.subTopic, p.AverageProblemKind, p.CorrectValue);
}

} // namespace

AverageProblem MakeAverageOfValues(RandomSource& random) {
    // The draws then come in a fixed order: the kind, then the count, then whole sets of values.
    random.reseed();
    AverageProblem p;
    p.subTopic = 1;
    p.AverageProblemKind = DrawKindOfThree(random);
    // ValueCount is 4, 5 or 6.
    p.ValueCount = random.below(3) + 4;
    const int n = p.ValueCount;
    // Every attempt redraws all n values and keeps them only when their sum divides by n, so the
    // average is whole. For example, 6, 7, 4, 8, 5 sums to 30, which divides by 5 and gives 6.
    p.values = DrawUntil(
        [&] {
            std::vector<int> values(n);
            for (int& v : values)
                v = drawValue(p.AverageProblemKind, random);
            return values;
        },
        [n](const std::vector<int>& values) { return sum(values) % n == 0; });

    const int average = sum(p.values) / n; // truncated only when every draw was rejected
    // CorrectValue is always in tenths. Kind 3 values already are, so 12, 23, 31, 14 gives 80 / 4
    // = 20, shown as 2.0 cm. Kinds 1 and 2 are scaled, so an average of 6 pieces is stored as 60.
    p.CorrectValue = p.AverageProblemKind == 3 ? average : average * 10;

    const QString unit = AverageText::unit(1, p.AverageProblemKind);
    QStringList texts;
    // Kind 3 values are written through TenthsText and the others as plain integers, each followed
    // by the sub-topic 1 unit.
    for (int v : p.values)
        texts << (p.AverageProblemKind == 3 ? TenthsText(v) : QString::number(v)) + unit;
    p.statement = AverageText::averageStatement(texts);
    finish(p);
    return p;
}

// Each kind draws the per-unit answer Whole1 first and builds the total Den1 from it, so the
// division in the statement is always exact.
AverageProblem MakeQuantityPerUnit(RandomSource& random) {
    random.reseed();
    AverageProblem p;
    p.subTopic = 2;
    p.AverageProblemKind = DrawKindOfThree(random);
    switch (p.AverageProblemKind) {
    case 1: {
        // For 2…4 dozen at 50…59 yen a pencil, 3 dozen at 55 yen gives 55 × 36 = 1980 yen.
        const int dozens = random.below(3) + 2;
        p.Whole1 = random.below(10) + 50; // yen per pencil
        p.Den1 = p.Whole1 * dozens * 12;
        p.CorrectValue = p.Whole1 * 10;
        p.statement = AverageText::pencilStatement(dozens, p.Den1);
        break;
    }
    case 2: {
        // Area is 30…89 k㎡ and the density is 300…490 in steps of 10. For example, 400 people × 50
        // k㎡ gives a population of 20000.
        const int area = random.below(60) + 30;
        p.Whole1 = (random.below(20) + 30) * 10; // people per k㎡
        p.Den1 = p.Whole1 * area;
        p.CorrectValue = p.Whole1 * 10;
        p.statement = AverageText::densityStatement(area, p.Den1);
        break;
    }
    default: {
        struct Fuel {
            int litres;
            int tenthsPerLitre;
        };
        // Litres is 30…44 and tenthsPerLitre is 80…139, that is 8.0…13.9 km a litre. The pair is
        // redrawn until the distance is whole km: 35 × 124 = 4340 passes, giving 434 km.
        const Fuel fuel = DrawUntil(
            [&] {
                const int litres = random.below(15) + 30;
                return Fuel{litres, random.below(60) + 80};
            },
            [](const Fuel& f) { return f.litres * f.tenthsPerLitre % 10 == 0; });
        p.Whole1 = fuel.tenthsPerLitre;
        p.Den1 = fuel.litres * fuel.tenthsPerLitre / 10; // km
        // The per-litre distance is already in tenths, so it is the answer without scaling.
        p.CorrectValue = fuel.tenthsPerLitre;
        p.statement = AverageText::fuelStatement(fuel.litres, p.Den1);
        break;
    }
    }
    finish(p);
    return p;
}

// Any other choice returns nothing before reseeding or drawing.
std::optional<AverageProblem> MakeAverageProblem(int choice, RandomSource& random) {
    switch (choice) {
    case 1:
        return MakeAverageOfValues(random);
    case 2:
        return MakeQuantityPerUnit(random);
    default:
        return std::nullopt;
    }
}

// Kind 3 answers are shown as tenths through TenthsText. The others are divided back to whole
// units, so 60 is shown as "6".
QString AverageAnswerLine(int subTopic, int kind, int correctValue) {
    const QString answer =
        kind == 3 ? TenthsText(correctValue) : QString::number(correctValue / 10);
    return AnswerLine(answer, AverageText::unit(subTopic, kind));
}

// Both sub-topics keep CorrectValue in tenths, so the entered wheel number is judged on that same
// scale.
bool JudgeAverageAnswer(const AverageProblem& problem, int enteredValue) {
    return IsRightTenths(problem, enteredValue);
}
