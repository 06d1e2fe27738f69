// Texts, chart data and CSV export of the history of drill runs.
#include "app/History.h"

#include "app/Contents.h"
#include "drills/DrillLogic.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

// At most this many dates under the chart's axis.
constexpr int MostDayLabels = 8;
// At most this many grid lines above 0 in the time panel.
constexpr int MostTimeLines = 4;

const QString Weekdays = QStringLiteral("月火水木金土日");

// A field of a CSV line, in quotes when it holds a separator or a quote.
QString csvField(const QString& text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A text of the results table without the blank it starts with.
QString tableText(const QString& text) {
    return text.startsWith(QLatin1Char(' ')) ? text.mid(1) : text;
}

QString csvTime(const QDateTime& time) {
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

const QList<DrillChoice>& DrillChoices() {
    static const QList<DrillChoice> choices = [] {
        QList<DrillChoice> list;
        for (const ContentsEntry& entry : contents()) {
            if (!entry.drill)
                continue;
            const QStringList items = DrillMenuItems(entry.form);
            for (int i = 0; i < items.size(); ++i)
                list.append({entry.form, i + 1, entry.chapterTitle, items.at(i)});
        }
        return list;
    }();
    return choices;
}

DrillChoice DrillChoiceOf(int drill, int menu) {
    for (const DrillChoice& c : DrillChoices())
        if (c.drill == drill && c.menu == menu)
            return c;
    return {drill, menu, QStringLiteral("ドリル %1").arg(drill),
            QStringLiteral("メニュー %1").arg(menu)};
}

QString DrillChoiceText(int drill, int menu) {
    const DrillChoice c = DrillChoiceOf(drill, menu);
    return c.title + QStringLiteral("　") + c.item;
}

QString RunDayText(const QDateTime& when, const QDate& today) {
    const QDate day = when.date();
    QString text;
    if (day.year() != today.year())
        text = QString::number(day.year()) + QStringLiteral("年");
    text += QStringLiteral("%1月%2日（%3） ")
                .arg(day.month())
                .arg(day.day())
                .arg(Weekdays.at(day.dayOfWeek() - 1));
    return text + when.time().toString(QStringLiteral("H:mm"));
}

QString RunLimitText(int seconds) {
    return seconds > 0 ? QString::number(seconds / 60) + QStringLiteral("分")
                       : QStringLiteral("なし");
}

QString RunEndingText(RunEnding ending) {
    switch (ending) {
    case RunEnding::Stopped:
        return QStringLiteral("ストップ");
    case RunEnding::TimeUp:
        return QStringLiteral("時間切れ");
    case RunEnding::Left:
        break;
    }
    return QStringLiteral("とちゅうで やめた");
}

QString RunDurationText(int seconds) {
    const int s = qMax(0, seconds);
    return QStringLiteral("%1分%2秒").arg(s / 60).arg(s % 60);
}

RunChart MakeRunChart(const QList<DrillRun>& runs) {
    RunChart chart;
    if (runs.isEmpty())
        return chart;
    QList<DrillRun> ordered = runs;
    std::stable_sort(ordered.begin(), ordered.end(), [](const DrillRun& a, const DrillRun& b) {
        return a.started != b.started ? a.started < b.started : a.id < b.id;
    });
    chart.firstDay = ordered.first().started.date();
    chart.days = int(chart.firstDay.daysTo(ordered.last().started.date())) + 1;

    int longest = 0;
    for (const DrillRun& run : ordered) {
        const double day = double(chart.firstDay.daysTo(run.started.date())) +
                           run.started.time().msecsSinceStartOfDay() / 86400000.0;
        chart.points.append({day, qBound(0, run.score, 100), qMax(0, run.seconds), run.id});
        longest = qMax(longest, run.seconds);
    }

    // Grid lines of the time panel at whole minutes, a few of them.
    static const int steps[] = {60, 120, 300, 600, 900, 1800, 3600};
    chart.timeStep = 0;
    for (int step : steps)
        if (step * MostTimeLines >= longest) {
            chart.timeStep = step;
            break;
        }
    if (chart.timeStep == 0)
        chart.timeStep = 3600 * int(std::ceil(longest / (3600.0 * MostTimeLines)));
    chart.timeTop = chart.timeStep * qMax(1, int(std::ceil(double(longest) / chart.timeStep)));

    // Dates under the axis: every day, or every few days, weeks, months.
    int step = 1;
    static const int daySteps[] = {1, 2, 3, 7, 14, 28, 56, 91, 182, 364};
    for (int s : daySteps) {
        step = s;
        if ((chart.days + s - 1) / s <= MostDayLabels)
            break;
    }
    while ((chart.days + step - 1) / step > MostDayLabels)
        step *= 2;
    for (int day = 0; day < chart.days; day += step)
        chart.labelDays.append(day);
    return chart;
}

QString ChartDayText(const QDate& day) {
    return QStringLiteral("%1/%2").arg(day.month()).arg(day.day());
}

QByteArray HistoryCsv(const QList<DrillRun>& runs,
                      const QHash<qint64, QList<ResultRow>>& problems) {
    static const char* const header[] = {
        "ドリル",   "メニュー", "はじめた時刻", "おわった時刻", "せいげん時間（分、0はなし）",
        "おわり方", "問題の数", "○の数",        "点数",         "かかった時間（秒）",
        "番号",     "問題",     "正しい答え",   "入力した答え", "○×"};
    QStringList lines;
    QStringList titles;
    for (const char* title : header)
        titles << QString::fromUtf8(title);
    lines << titles.join(QLatin1Char(','));

    QList<DrillRun> ordered = runs;
    std::stable_sort(ordered.begin(), ordered.end(), [](const DrillRun& a, const DrillRun& b) {
        return a.started != b.started ? a.started < b.started : a.id < b.id;
    });
    for (const DrillRun& run : ordered) {
        const DrillChoice choice = DrillChoiceOf(run.drill, run.menu);
        const QStringList fields = {choice.title,
                                    choice.item,
                                    csvTime(run.started),
                                    csvTime(run.ended),
                                    QString::number(run.timeLimit / 60),
                                    RunEndingText(run.ending),
                                    QString::number(run.problems),
                                    QString::number(run.correct),
                                    QString::number(run.score),
                                    QString::number(run.seconds)};
        QStringList runPart;
        for (const QString& f : fields)
            runPart << csvField(f);
        const QList<ResultRow> rows = problems.value(run.id);
        if (rows.isEmpty()) {
            lines << (runPart + QStringList(5, QString())).join(QLatin1Char(','));
            continue;
        }
        for (const ResultRow& row : rows) {
            QStringList line = runPart;
            line << QString::number(row.NB) << csvField(tableText(row.MND))
                 << csvField(tableText(row.KAI)) << csvField(tableText(row.KOT))
                 << csvField(tableText(row.HNT));
            lines << line.join(QLatin1Char(','));
        }
    }
    return QByteArray("\xEF\xBB\xBF") +
           (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

QString HistoryCsvFileName(const QDate& day) {
    return QStringLiteral("sorvelin-kiroku-") + day.toString(QStringLiteral("yyyy-MM-dd")) +
           QStringLiteral(".csv");
}
