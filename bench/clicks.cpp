// Per-click benchmark: every action of every screen timed in-process, from
// the click to the screen painted again. Each topic is opened from the menu
// and driven through every item of its menu box, in both modes, over
// thousands of seeded problems, and again with sources whose every draw is
// the smallest or the largest (the generators' bounded loops then run out
// and end in their last-resort problems). Prints per action the median, the
// 99th percentile and the maximum, and the most draws one action made.
//   build/sorvelin-click-bench [PROBLEMS]   (PROBLEMS per lesson menu item and mode, 150)
#include "app/Contents.h"
#include "app/Screens.h"
#include "app/Unit1.h"
#include "core/AnswerWheels.h"
#include "core/CuteButton.h"
#include "core/Platform.h"
#include "core/PracticeState.h"
#include "core/RandomSource.h"
#include "core/ScaledHost.h"
#include "core/SimpleCombo.h"
#include "core/SoundCues.h"
#include "drills/DrillScreen.h"
#include "drills/untDTM.h"
#include "lessons/LessonScreen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <random>

namespace {

// The screens timed, by form number, with the problems drawn per menu item
// and mode (a drill: per menu item, in one run). A screen not built yet is
// skipped; it is timed as soon as it lands.
struct Benched {
    int form;
    int problems;
};
constexpr Benched Screens[] = {
    {2, 150},  {3, 150},  {4, 150},  {5, 150},  {6, 150},  {7, 400},  {8, 150},
    {9, 150},  {10, 150}, {11, 400}, {12, 150}, {13, 400}, {14, 150}, {15, 150},
    {16, 400}, {17, 150}, {18, 150}, {19, 150}, {20, 150}, {21, 150},
};
// Problems per menu item and mode with every draw the smallest or the largest.
constexpr int ExtremeProblems = 8;
constexpr double TargetMs = 16.0;

// Draws as seeded, or always the smallest or the largest; counts them.
class BenchRandom final : public RandomSource {
public:
    enum class Mode { Seeded, Smallest, Largest };
    void reseed() override {}
    int below(int n) override {
        ++draws;
        if (n <= 1)
            return 0;
        switch (mode) {
        case Mode::Smallest:
            return 0;
        case Mode::Largest:
            return n - 1;
        case Mode::Seeded:
            break;
        }
        return std::uniform_int_distribution<int>(0, n - 1)(engine);
    }
    Mode mode = Mode::Seeded;
    std::mt19937 engine{20261212};
    long long draws = 0;
};

// The program's own sound output, noting which cue was asked for last.
class NotingSound final : public SoundOutput {
public:
    bool play(const QString& path, bool audible, QString* error) override {
        last = path;
        return inner.play(path, audible, error);
    }
    bool lastWasVerdict() const {
        return last.endsWith(SoundCues::cueFile(13)) || last.endsWith(SoundCues::cueFile(14));
    }
    QtSoundOutput inner;
    QString last;
};

// Message boxes answered at once: the quit question with No.
class AnsweringDialogs final : public Dialogs {
public:
    bool confirm(const QString&) override { return false; }
    void information(const QString&) override {}
    void error(const QString& text) override { QTextStream(stderr) << "message: " << text << "\n"; }
};

struct Samples {
    std::vector<double> ms; // seeded problems
    double extremeMax = 0;  // with every draw the smallest or the largest
    long long maxDraws = 0;
};

// The slowest action of one kind of source.
struct Slowest {
    double ms = 0;
    QString what;
    void take(double t, const QString& screen, const QString& action) {
        if (t > ms) {
            ms = t;
            what = screen + QLatin1Char(' ') + action;
        }
    }
};

class Bench {
public:
    Bench(BenchRandom& random, std::mt19937& picks) : random_(random), picks_(picks) {}

    // Times `action` from the click until the screen has been painted again.
    void time(const QString& screen, const QString& action, const std::function<void()>& run) {
        const long long drawsBefore = random_.draws;
        QElapsedTimer timer;
        timer.start();
        run();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const double ms = timer.nsecsElapsed() / 1e6;
        Samples& s = samples_[{screen, action}];
        if (random_.mode == BenchRandom::Mode::Seeded)
            s.ms.push_back(ms);
        else
            s.extremeMax = std::max(s.extremeMax, ms);
        s.maxDraws = std::max(s.maxDraws, random_.draws - drawsBefore);
    }

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(picks_); }

    // Prints the table and the slowest actions.
    void report(QTextStream& out) const;

private:
    BenchRandom& random_;
    std::mt19937& picks_;
    std::map<std::pair<QString, QString>, Samples> samples_;
};

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    const std::size_t at = std::min(v.size() - 1, std::size_t(p * double(v.size() - 1) + 0.5));
    return v[at];
}

void Bench::report(QTextStream& out) const {
    Slowest seeded;
    Slowest extreme;
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8\n")
               .arg(QStringLiteral("screen"), -8)
               .arg(QStringLiteral("action"), -10)
               .arg(QStringLiteral("count"), 7)
               .arg(QStringLiteral("median ms"), 10)
               .arg(QStringLiteral("p99 ms"), 8)
               .arg(QStringLiteral("max ms"), 8)
               .arg(QStringLiteral("extremes max"), 13)
               .arg(QStringLiteral("max draws"), 10);
    for (const auto& [key, s] : samples_) {
        if (s.ms.empty())
            continue;
        const double max = *std::max_element(s.ms.begin(), s.ms.end());
        seeded.take(max, key.first, key.second);
        extreme.take(s.extremeMax, key.first, key.second);
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8\n")
                   .arg(key.first, -8)
                   .arg(key.second, -10)
                   .arg(qulonglong(s.ms.size()), 7)
                   .arg(percentile(s.ms, 0.5), 10, 'f', 3)
                   .arg(percentile(s.ms, 0.99), 8, 'f', 3)
                   .arg(max, 8, 'f', 3)
                   .arg(s.extremeMax, 13, 'f', 3)
                   .arg(s.maxDraws, 10);
    }
    auto verdict = [](double ms) {
        return ms < TargetMs ? QStringLiteral("below") : QStringLiteral("NOT below");
    };
    out << QStringLiteral("\nslowest action, seeded problems: %1 ms (%2), %3 the target of %4 ms\n")
               .arg(seeded.ms, 0, 'f', 3)
               .arg(seeded.what, verdict(seeded.ms))
               .arg(TargetMs);
    out << QStringLiteral("slowest action, every draw the smallest or the largest: %1 ms (%2), "
                          "%3 the target of %4 ms\n")
               .arg(extreme.ms, 0, 'f', 3)
               .arg(extreme.what, verdict(extreme.ms))
               .arg(TargetMs);
}

bool usable(const QWidget* w) {
    return w && w->isVisible() && w->isEnabled();
}

// A lesson: every menu item, both modes, "次へ", every step, picks on the
// armed wheels and "◆" until the verdict, and any other button it offers.
void driveLesson(Bench& bench, LessonScreen* screen, PracticeState& state, NotingSound& sound,
                 int problems) {
    const QString name = screen->objectName();
    SimpleCombo* menu = screen->menuBox();
    for (int item = 0; item < menu->count(); ++item) {
        bench.time(name, QStringLiteral("menu"), [&] { menu->choose(item); });
        for (int mode : {1, 2}) {
            if (state.LessonMode != mode)
                bench.time(name, QStringLiteral("mode"), [&] { screen->modeButton()->click(); });
            if (state.LessonMode != mode)
                continue; // a sub-topic without a test
            for (int p = 0; p < problems; ++p) {
                if (!usable(screen->nextButton()))
                    break;
                bench.time(name, QStringLiteral("次へ"), [&] { screen->nextButton()->click(); });
                for (int step = 0; step < 40 && usable(screen->stepButton()); ++step)
                    bench.time(name, QStringLiteral("step"),
                               [&] { screen->stepButton()->click(); });
                for (auto* button : screen->findChildren<TCuteButton*>()) {
                    const int n = button->objectName().mid(10).toInt();
                    if (n > 2 && usable(button) && button != screen->modeButton() &&
                        button != screen->nextButton() && button != screen->stepButton())
                        bench.time(name, QStringLiteral("button %1").arg(n),
                                   [&] { button->click(); });
                }
                AnswerWheels* wheels = screen->wheels();
                for (int entry = 0; wheels && entry < 12; ++entry) {
                    for (const WheelSpec& spec : wheels->row().wheels) {
                        SimpleCombo* wheel = wheels->wheel(spec.combo);
                        if (usable(wheel))
                            bench.time(name, QStringLiteral("pick"),
                                       [&] { wheel->choose(bench.below(wheel->count())); });
                    }
                    SimpleCombo* submit = wheels->submitBox();
                    if (!usable(submit))
                        break;
                    const int item = bench.below(submit->count());
                    if (submit->itemIndex() == item)
                        break; // the same item again counts for nothing
                    sound.last.clear();
                    bench.time(name, QStringLiteral("◆"), [&] { submit->choose(item); });
                    if (sound.lastWasVerdict())
                        break;
                }
            }
        }
    }
}

// A drill: for every menu item one run without a time limit: "スタート",
// picks and "◆" on every problem, "次へ", "ストップ", "けっか" shown and hidden.
void driveDrill(Bench& bench, QWidget* screen, int problems) {
    const QString name = screen->objectName();
    auto list = [screen](int n) {
        return screen->findChild<SimpleCombo*>(QStringLiteral("ComboBox%1").arg(n));
    };
    auto button = [screen](int n) {
        return screen->findChild<TCuteButton*>(QStringLiteral("CuteButton%1").arg(n));
    };
    for (int item = 0; item < list(1)->count(); ++item) {
        bench.time(name, QStringLiteral("menu"), [&] { list(1)->choose(item); });
        bench.time(name, QStringLiteral("time"), [&] { list(2)->choose(0); });
        bench.time(name, QStringLiteral("スタート"), [&] { button(3)->click(); });
        for (int p = 0; p < problems; ++p) {
            for (int wheel : {7, 6, 5, 4, 3})
                bench.time(name, QStringLiteral("pick"),
                           [&] { list(wheel)->choose(bench.below(10)); });
            bench.time(name, QStringLiteral("◆"), [&] { list(8)->choose(0); });
            if (p + 1 < problems)
                bench.time(name, QStringLiteral("次へ"), [&] { button(4)->click(); });
        }
        bench.time(name, QStringLiteral("ストップ"), [&] { button(5)->click(); });
        bench.time(name, QStringLiteral("けっか"), [&] { button(6)->click(); });
        bench.time(name, QStringLiteral("けっか"), [&] { button(6)->click(); });
    }
}

} // namespace

int main(int argc, char* argv[]) {
    // Drawn off the screen unless asked otherwise: the timings include painting.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const double scaleProblems = argc > 1 ? std::max(1, std::atoi(argv[1])) / 150.0 : 1.0;
    QTemporaryDir data;

    PracticeState state;
    BenchRandom random;
    NotingSound sound;
    AnsweringDialogs dialogs;
    SystemClock clock;
    SoundCues cues(state, sound, dialogs);
    AppContext ctx{state, random, cues, dialogs, clock, nullptr, [] {}};
    TDataModule1 store(data.filePath(QStringLiteral("kyozai.sqlite")));
    ctx.results = &store;

    // The program as it runs: every screen, the menu scaled in its window.
    ScreenSet screens = createScreens(ctx, QCoreApplication::applicationDirPath() + u'/');
    std::unique_ptr<TForm1> owner(screens.form1);
    auto* host = qobject_cast<ScaledHost*>(hostMainMenu(screens));
    screens.form1->show();
    QCoreApplication::processEvents();
    state.SoundOn = 1; // as from one second after start-up

    std::mt19937 picks(4242);
    Bench bench(random, picks);
    QTextStream out(stdout);
    int timed = 0;
    for (const Benched& b : Screens) {
        const ContentsEntry* entry = contentsEntryForForm(b.form);
        QWidget* screen = screens.topics.at(b.form);
        auto* lesson = qobject_cast<LessonScreen*>(screen);
        auto* drill = qobject_cast<DrillScreen*>(screen);
        if (!lesson && !drill) {
            out << "Form" << b.form << " (" << entry->caption << "): not built yet\n";
            continue;
        }
        ++timed;
        const int problems = std::max(1, int(b.problems * scaleProblems));
        const struct {
            BenchRandom::Mode mode;
            int problems;
        } passes[] = {{BenchRandom::Mode::Seeded, problems},
                      {BenchRandom::Mode::Smallest, ExtremeProblems},
                      {BenchRandom::Mode::Largest, ExtremeProblems}};
        for (const auto& pass : passes) {
            random.mode = pass.mode;
            auto* open = screens.form1->findChild<TCuteButton*>(
                QStringLiteral("CuteButton%1").arg(entry->button));
            bench.time(QStringLiteral("Form1"), QStringLiteral("open"), [&] { open->click(); });
            if (lesson)
                driveLesson(bench, lesson, state, sound, pass.problems);
            else
                driveDrill(bench, drill, pass.problems);
            auto* back = screen->findChild<TCuteButton*>(QStringLiteral("CuteButton2"));
            bench.time(QStringLiteral("Form1"), QStringLiteral("leave"), [&] { back->click(); });
        }
    }

    out << QStringLiteral("\n%1 of 20 topic screens timed, the menu window scaled %2 on a %3 × %4 "
                          "screen. Seeded problems: %5 per menu item and mode of a lesson, %6 per "
                          "drill run; then %7 per menu item and mode with every draw the smallest "
                          "and %7 with every draw the largest.\n\n")
               .arg(timed)
               .arg(host ? host->scale() : 1.0, 0, 'f', 3)
               .arg(host ? host->screen()->size().width() : 0)
               .arg(host ? host->screen()->size().height() : 0)
               .arg(std::max(1, int(150 * scaleProblems)))
               .arg(std::max(1, int(400 * scaleProblems)))
               .arg(ExtremeProblems);
    bench.report(out);
    return 0;
}
