// Speed, distance and time: the screen's texts first (for a teacher to read
// through), then the drawing and judging of its word problems.
#include "problems/Speed.h"

#include "core/Arithmetic.h"
#include "core/RandomSource.h"

// ---------------------------------------------------------------------------
// Every text of the screen.
// ---------------------------------------------------------------------------
namespace SpeedText {

QString chapterTitle() {
    return QStringLiteral("平均と速さ");
}
QString topicTitle() {
    return QStringLiteral("速さ、道のり、時間");
}
QString menuText() {
    return QStringLiteral("     メニュー");
}
QStringList menuItems() {
    return {QStringLiteral("速さを求める"), QStringLiteral("道のりを求める"),
            QStringLiteral("時間を求める")};
}

// Gives the rule and a worked example for menu choice 1, 2 or 3; any other choice gives an empty
// text.
QString explanation(int choice) {
    switch (choice) {
    case 1:
        return QStringLiteral("速さは、単位時間（１時間、１分間など）に進む\n"
                              "道のりで表すよ。\n"
                              "１時間に進む道のりで表した速さを「時速」、\n"
                              "１分間に進む道のりで表した速さを「分速」、\n"
                              "１秒間に進む道のりで表した速さを「秒速」という。\n"
                              "速さは次の式で求めることができるよ。\n"
                              "\n"
                              "　　速さ = 道のり ÷ 時間\n"
                              "\n"
                              "（れい）180 ㎞ を 3 時間で走る車の時速は\n"
                              "\n"
                              "　　180 ÷ 3 = 60\n"
                              "\n"
                              "答え： 60㎞。");
    case 2:
        return QStringLiteral("道のりは次の式で求めることができるよ。\n"
                              "\n"
                              "　　道のり = 速さ x 時間\n"
                              "\n"
                              "（れい）時速 80 ㎞ の電車が 3 時間で進む道のりは\n"
                              "\n"
                              "　　80 x 3 = 240\n"
                              "\n"
                              "答え： 240㎞。");
    case 3:
        return QStringLiteral("時間は次の式で求めることができるよ。\n"
                              "\n"
                              "　　時間 = 道のり ÷ 速さ\n"
                              "\n"
                              "（れい）時速 70 ㎞ の電車が 280 ㎞ 進むのにかかる時間は\n"
                              "\n"
                              "　　280 ÷ 70 = 4\n"
                              "\n"
                              "答え： 4時間。");
    default:
        return {};
    }
}

QString answerPrompt() {
    return QStringLiteral("答えを選んで、さいごに◆をクリックしてね！");
}

namespace {

// D(x): one decimal digit, none when it is 0.
QString decimal(double x) {
    return FormatDecimal(x, 1);
}

QString carStatement(int hours, int km) {
    return QString::number(hours) + QStringLiteral(" 時間に ") + QString::number(km) +
           QStringLiteral(" ㎞ を走る車の時速を求める。");
}
QString walkerStatement(int minutes, double km) {
    return QString::number(minutes) + QStringLiteral(" 分間に ") + decimal(km) +
           QStringLiteral(" ㎞ を歩く人の分速を求める。");
}
QString birdSpeedStatement(int minutes, double km) {
    return QString::number(minutes) + QStringLiteral(" 分間に ") + decimal(km) +
           QStringLiteral(" ㎞ を飛ぶ鳥の秒速を求める。");
}
QString trainStatement(int kmPerHour, int hours) {
    return QStringLiteral("時速 ") + QString::number(kmPerHour) + QStringLiteral(" ㎞ の電車が ") +
           QString::number(hours) + QStringLiteral(" 時間で進む道のり（㎞）\nを求める。");
}
QString bicycleDistanceStatement(int metresPerMinute, double hours) {
    return QStringLiteral("分速 ") + QString::number(metresPerMinute) +
           QStringLiteral(" m の自転車が ") + decimal(hours) +
           QStringLiteral(" 時間で進む道のり（㎞）\nを求める。");
}
// The bracket before 分 is half-width here and full-width in the bird's question.
QString bicycleTimeStatement(int metresPerMinute, double km) {
    return QStringLiteral("分速 ") + QString::number(metresPerMinute) +
           QStringLiteral(" m の自転車が ") + decimal(km) +
           QStringLiteral(" ㎞ を進むのにかかる時間(分）\nを求める。");
}
QString birdTimeStatement(int metresPerSecond, double km) {
    return QStringLiteral("秒速 ") + QString::number(metresPerSecond) +
           QStringLiteral(" m の鳥が ") + decimal(km) +
           QStringLiteral(" ㎞ を飛ぶのにかかる時間（分）\nを求める。");
}

// These are the units of the answer line, each with its leading space.
const QString Km = QStringLiteral(" ㎞");
const QString Metres = QStringLiteral(" m");
const QString Minutes = QStringLiteral(" 分");

} // namespace
} // namespace SpeedText

// ---------------------------------------------------------------------------
// The problems.
// ---------------------------------------------------------------------------
namespace {

// A drawn candidate holds a speed and a time in the units of its problem kind; in the distance
// question's bicycle kind, the time is in tenths of an hour.
struct Draw {
    int speed;
    int time;
};

// The answer line is written from the finished fields, so every maker calls this last, after
// CorrectValue, SpeedDecimal and Whole1 are set.
SpeedProblem finished(SpeedProblem p) {
    p.answerLine = SpeedAnswerLine(p);
    return p;
}

} // namespace

SpeedProblem MakeSpeedQuestion(RandomSource& random) {
    using namespace SpeedText;
    random.reseed();
    SpeedProblem p;
    p.subTopic = 1;
    // Kind 1 is a car answered in km per hour; kinds 2 and 3 are a walker and a bird, answered in
    // metres per minute and per second.
    p.SpeedProblemKind = DrawKindOfThree(random);
    Draw d{};
    switch (p.SpeedProblemKind) {
    case 1:
        // The car runs 50 … 79 km/h for 3 … 8 hours: 60 and 3 pose 180 km, with Num1 holding the
        // distance.
        d.speed = random.below(30) + 50; // km per hour
        d.time = random.below(6) + 3;    // hours
        p.Num1 = d.speed * d.time;       // km
        p.statement = carStatement(d.time, p.Num1);
        break;
    case 2:
        // The walker goes 60 … 89 m a minute for 20 … 39 minutes, kept only when the metres are
        // whole hundreds so the stated km have one decimal: 75 and 24 give 1800 m, "1.8".
        d = DrawUntil(
            [&] {
                const int speed = random.below(30) + 60; // m per minute
                return Draw{speed, random.below(20) + 20};
            },
            [](const Draw& x) { return x.speed * x.time % 100 == 0; });
        p.Num1 = d.speed * d.time; // m
        p.SpeedDecimal = p.Num1 / 1000.0;
        p.statement = walkerStatement(d.time, p.SpeedDecimal);
        break;
    default:
        // The bird flies 60 … 89 m a second for 5 … 9 minutes, so its metres are speed x minutes x
        // 60: 70 and 5 give 21000 m, stated as 21 km.
        d = DrawUntil(
            [&] {
                const int speed = random.below(30) + 60; // m per second
                return Draw{speed, random.below(5) + 5};
            },
            [](const Draw& x) { return x.speed * x.time * 60 % 100 == 0; });
        p.Num1 = d.speed * d.time * 60; // m
        p.SpeedDecimal = p.Num1 / 1000.0;
        p.statement = birdSpeedStatement(d.time, p.SpeedDecimal);
        break;
    }
    p.Whole1 = d.speed;
    p.Den1 = d.time;
    // This is ten times the speed in the unit asked for: 60 km/h is held as 600.
    p.CorrectValue = d.speed * 10;
    return finished(p);
}

SpeedProblem MakeDistanceQuestion(RandomSource& random) {
    using namespace SpeedText;
    random.reseed();
    SpeedProblem p;
    p.subTopic = 2;
    p.SpeedProblemKind = DrawKindOfTwo(random);
    if (p.SpeedProblemKind == 1) {
        // The train runs 70 … 89 km/h for 3 … 8 hours; the answer is in tenths, so 80 and 3 give
        // 2400 for 240 km.
        p.Whole1 = random.below(20) + 70; // km per hour
        p.Den1 = random.below(6) + 3;     // hours
        p.CorrectValue = p.Whole1 * p.Den1 * 10;
        p.statement = trainStatement(p.Whole1, p.Den1);
    } else {
        // The time T in tenths of an hour; accepted when the s·T·6 metres ridden
        // are whole tenths of a km.
        const Draw d = DrawUntil(
            [&] {
                const int speed = random.below(20) + 70; // m per minute
                // The time is 20 … 49 tenths, that is 2.0 … 4.9 hours.
                return Draw{speed, random.below(30) + 20};
            },
            [](const Draw& x) { return x.speed * x.time * 60 % 1000 == 0; });
        p.Whole1 = d.speed;
        p.Den1 = d.time;
        // SpeedDecimal first holds the hours for the statement and is then overwritten with the km
        // for the answer line, so the statement must be built between the two: 75 m a minute for
        // 2.4 hours gives 75 x 24 x 60 / 1000 = 108, or 10.8 km.
        p.SpeedDecimal = d.time / 10.0;
        p.statement = bicycleDistanceStatement(d.speed, p.SpeedDecimal);
        p.CorrectValue = d.speed * d.time * 60 / 1000;
        p.SpeedDecimal = p.CorrectValue / 10.0;
    }
    return finished(p);
}

SpeedProblem MakeTimeQuestion(RandomSource& random) {
    using namespace SpeedText;
    random.reseed();
    SpeedProblem p;
    p.subTopic = 3;
    p.SpeedProblemKind = DrawKindOfTwo(random);
    Draw d{};
    if (p.SpeedProblemKind == 1) {
        d = DrawUntil(
            [&] {
                // The minutes are drawn into a local before the speed, so the source gives the
                // minutes first even though the speed is Draw's first member; reordering would
                // change every drawn problem.
                const int minutes = random.below(20) + 10;
                return Draw{random.below(20) + 70, minutes}; // m per minute
            },
            [](const Draw& x) { return x.time * x.speed % 100 == 0; });
        // The bicycle rides 70 … 89 m a minute for 10 … 29 minutes, kept when the metres are whole
        // hundreds: 80 for 15 is 1200 m, stated as 1.2 km, with the answer 15 minutes.
        p.Num1 = d.time * d.speed; // m
        p.SpeedDecimal = p.Num1 / 1000.0;
        p.statement = bicycleTimeStatement(d.speed, p.SpeedDecimal);
    } else {
        d = DrawUntil(
            [&] {
                const int minutes = random.below(5) + 5;
                return Draw{random.below(20) + 70, minutes}; // m per second
            },
            [](const Draw& x) { return x.time * x.speed * 60 % 100 == 0; });
        // The bird flies for 5 … 9 minutes at 70 … 89 m a second, covering speed x minutes x 60
        // metres; only the km are kept for the statement.
        p.SpeedDecimal = d.time * d.speed * 60 / 1000.0;
        p.statement = birdTimeStatement(d.speed, p.SpeedDecimal);
    }
    // Whole1 is the minutes asked for and Den1 the speed, the reverse of the speed question's
    // order.
    p.Whole1 = d.time;
    p.Den1 = d.speed;
    p.CorrectValue = d.time * 10;
    return finished(p);
}

std::optional<SpeedProblem> MakeSpeedProblem(int choice, RandomSource& random) {
    // choice is the menu item: 1 speed, 2 distance, 3 time.
    switch (choice) {
    case 1:
        return MakeSpeedQuestion(random);
    case 2:
        return MakeDistanceQuestion(random);
    case 3:
        return MakeTimeQuestion(random);
    default:
        return std::nullopt;
    }
}

QString SpeedAnswerLine(const SpeedProblem& p) {
    using namespace SpeedText;
    // Integer division gives the whole part of the tenths; the bicycle distance writes its km with
    // one decimal from SpeedDecimal, and the bird's time writes the minutes from Whole1.
    const QString whole = QString::number(p.CorrectValue / 10);
    switch (p.subTopic) {
    case 1:
        // A car's speed is given in km, while the walker's and the bird's are in metres.
        return AnswerLine(whole, p.SpeedProblemKind == 1 ? Km : Metres);
    case 2:
        return p.SpeedProblemKind == 1 ? AnswerLine(whole, Km)
                                       : AnswerLine(decimal(p.SpeedDecimal), Km);
    case 3:
        return p.SpeedProblemKind == 1 ? AnswerLine(whole, Minutes)
                                       : AnswerLine(QString::number(p.Whole1), Minutes);
    default:
        return {};
    }
}

bool JudgeSpeedAnswer(const SpeedProblem& problem, int enteredValue) {
    // The whole judgement is IsRightTenths, and every maker stores CorrectValue as ten times the
    // answer.
    return IsRightTenths(problem, enteredValue);
}
