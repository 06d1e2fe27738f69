// Texts, choices, CSV export and the safe writing of it for the history of
// drill runs.
#include "app/History.h"

#include "app/Contents.h"
#include "drills/DrillLogic.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

namespace HistoryText {

const QString WindowTitle = QStringLiteral("ドリルの きろく");
const QString WindowCaption = QStringLiteral("Sorvelin の ドリルの きろく");
const QString NothingYet =
    QStringLiteral("まだ きろくが ないよ。\nドリルを して「ストップ」を おすと、ここに のこるよ！");
const QString NothingForChoice = QStringLiteral("この メニューの きろくは まだ ないよ。");
const QString PickARun =
    QStringLiteral("上の ひょうで ドリルを えらぶと、その ときの 問題が 見られるよ。");
// What the store does with a newer program's file: the history is only read,
// the last run's rows are written as ever.
const QString ReadOnlyNotice =
    QStringLiteral("この きろくは 新しい Sorvelin で 作られたので、見るだけです。"
                   "ここで した ドリルは きろくに くわわりませんが、"
                   "さいごの 1回の「けっか」は のこります。");
const QString ExportCaption = QStringLiteral("きろくを CSV ファイルに 書き出す");
const QString ExportButton = QStringLiteral("CSVで 書き出す");
const QString DeleteRunButton = QStringLiteral("えらんだ 1回を 消す");
const QString DeleteAllButton = QStringLiteral("ぜんぶ 消す");
const QString CloseButton = QStringLiteral("とじる");
const QString DeleteAllQuestion = QStringLiteral(
    "ドリルの きろくを ぜんぶ 消しても いいの？\n消した きろくは もとに もどせないよ。");
// Seven titles in the order RunRowTexts() returns its texts; RunColumnSamples() and the runs table
// rely on the same indices.
const QStringList RunColumns = {QStringLiteral("日にち"),      QStringLiteral("せいげん時間"),
                                QStringLiteral("おわり方"),    QStringLiteral("問題"),
                                QStringLiteral("○の数"),       QStringLiteral("点数"),
                                QStringLiteral("かかった時間")};
// Five titles matching the columns of the problems table, where column 4 is left blank for a right
// answer.
const QStringList ProblemColumns = {QStringLiteral("番号"), QStringLiteral("問題"),
                                    QStringLiteral("入れた答え"), QStringLiteral("○×"),
                                    QStringLiteral("正しい答え")};

const QString ScoreLegend = QStringLiteral("点数");
const QString TimeLegend = QStringLiteral("かかった時間");

QString ScoreMark(int score) {
    return QStringLiteral("%1点").arg(score);
}

QString MinutesMark(int minutes) {
    return QStringLiteral("%1分").arg(minutes);
}

QString ChoiceItem(const QString& item, int runs) {
    return QStringLiteral("　") + item + QStringLiteral("（%1回）").arg(runs);
}

// Shows the run's start, the number right out of all problems and the score.
QString RunHeading(const DrillRun& run, const QDate& today) {
    return RunDayText(run.started, today) + QStringLiteral(" の 問題　（○ %1 / %2 問、%3点）")
                                                .arg(run.correct)
                                                .arg(run.problems)
                                                .arg(run.score);
}

QString DeleteRunQuestion(const DrillRun& run, const QDate& today) {
    return RunDayText(run.started, today) +
           QStringLiteral(" の きろくを 消しても いいの？\n消した きろくは もとに もどせないよ。");
}

namespace {
// "ファイル：「kiroku.csv」" and the folder under it.
QString fileAndFolder(const QString& path) {
    // absolutePath() is the folder holding the file, shown with the platform's separators.
    const QFileInfo file(path);
    return QStringLiteral("ファイル：「") + file.fileName() + QStringLiteral("」\nフォルダ：「") +
           QDir::toNativeSeparators(file.absolutePath()) + QStringLiteral("」");
}
} // namespace

QString Exported(const QString& path) {
    return QStringLiteral("きろくを 書き出したよ。\n\n") + fileAndFolder(path);
}

QString ExportFailed(const QString& path) {
    return QStringLiteral("ファイルに 書き出せなかったよ。おうちの人に 見せてね。\n\n") +
           fileAndFolder(path);
}

} // namespace HistoryText

namespace {

// QDate::dayOfWeek() counts 1 for Monday to 7 for Sunday, hence the index dayOfWeek() − 1 into
// this string.
const QString Weekdays = QStringLiteral("月火水木金土日");

// A field of a CSV line, in quotes when it holds a separator or a quote.
QString csvField(const QString& text) {
    // Text with a comma, quote, CR or LF is quoted with its quotes doubled, so a"b becomes "a""b";
    // other text is returned as it is.
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A text of the results table without the blank it starts with.
QString tableText(const QString& text) {
    // Only one leading blank is removed; other spaces stay.
    return text.startsWith(QLatin1Char(' ')) ? text.mid(1) : text;
}

QString csvTime(const QDateTime& time) {
    // A 24-hour time with seconds, so every CSV row has the same shape.
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// `text` once with each digit 0 … 9 in the place of every digit it has.
QStringList withEveryDigit(const QString& text) {
    // Ten variants, one per digit: "12:05" gives "00:00", "11:11" … "99:99". Digits can differ in
    // width in a proportional font, so measuring all ten finds the widest text of that shape.
    QStringList texts;
    for (char digit = '0'; digit <= '9'; ++digit) {
        QString t = text;
        for (QChar& c : t)
            if (c.isDigit())
                c = QLatin1Char(digit);
        texts << t;
    }
    return texts;
}

// A choice's key holds its menu item in the last two digits.
constexpr int MenusPerDrill = 100;

} // namespace

const QList<DrillChoice>& DrillChoices() {
    // Built once on the first call from the table of contents; entries that are not drills are
    // skipped, and each drill's menu items are numbered from 1 in list order.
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
    // A linear search over every known choice; a pair that is not found still gets a title and an
    // item built from its numbers, so callers never receive an empty name.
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

int DrillChoiceKey(int drill, int menu) {
    return drill * MenusPerDrill + menu;
}

// The reverse of DrillChoiceKey(), resolved through DrillChoiceOf() so that unknown keys are named
// by their numbers.
DrillChoice DrillChoiceOfKey(int key) {
    return DrillChoiceOf(key / MenusPerDrill, key % MenusPerDrill);
}

QString RunDayText(const QDateTime& when, const QDate& today) {
    const QDate day = when.date();
    QString text;
    // The year appears only when it differs from today's: 9 December 2025 at 15:07, seen in 2026,
    // gives "2025年12月9日（火） 15:07"; in 2025 it gives "12月9日（火） 15:07".
    if (day.year() != today.year())
        text = QString::number(day.year()) + QStringLiteral("年");
    text += QStringLiteral("%1月%2日（%3） ")
                .arg(day.month())
                .arg(day.day())
                .arg(Weekdays.at(day.dayOfWeek() - 1));
    return text + when.time().toString(QStringLiteral("H:mm"));
}

QString RunLimitText(int seconds) {
    // Minutes are truncated, so 90 seconds shows "1分"; zero or a negative limit shows "なし".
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
        // Left and any value not listed fall through to the last text.
        break;
    }
    return QStringLiteral("とちゅうで やめた");
}

QString RunDurationText(int seconds) {
    // Negative durations are shown as 0; 125 seconds gives "2分5秒".
    const int s = qMax(0, seconds);
    return QStringLiteral("%1分%2秒").arg(s / 60).arg(s % 60);
}

QString ChartDayText(const QDate& day) {
    return QStringLiteral("%1/%2").arg(day.month()).arg(day.day());
}

QStringList RunRowTexts(const DrillRun& run, const QDate& today) {
    // One text per RunColumns entry, in the same order.
    return {RunDayText(run.started, today), RunLimitText(run.timeLimit),
            RunEndingText(run.ending),      QString::number(run.problems),
            QString::number(run.correct),   QStringLiteral("%1点").arg(run.score),
            RunDurationText(run.seconds)};
}

QList<QStringList> RunColumnSamples(const QList<DrillRun>& runs, const QDate& today) {
    // The widest of each kind of text has the most digits; the digits
    // themselves are tried one by one.
    DrillRun most;
    // 21 December at 23:59 gives two-digit month, day and hour; the seven days from it, up to the
    // 27th, keep two digits while covering every weekday name.
    most.started = QDateTime(QDate(today.year(), 12, 21), QTime(23, 59));
    QDateTime oldest;
    QDateTime newest;
    for (const DrillRun& run : runs) {
        // A null QDateTime marks "not set yet", so the first run sets both ends.
        if (oldest.isNull() || run.started < oldest)
            oldest = run.started;
        if (newest.isNull() || newest < run.started)
            newest = run.started;
        // Each number is the largest any run has, starting from DrillRun's own defaults.
        most.timeLimit = qMax(most.timeLimit, run.timeLimit);
        most.problems = qMax(most.problems, run.problems);
        most.correct = qMax(most.correct, run.correct);
        most.score = qMax(most.score, run.score);
        most.seconds = qMax(most.seconds, run.seconds);
    }
    // A run of another year shows its year: of all runs, the oldest and the
    // newest tell whether one does.
    for (const QDateTime& end : {oldest, newest})
        if (!end.isNull() && end.date().year() != today.year())
            most.started.setDate(QDate(end.date().year(), 12, 21));
    // The minutes stay and the seconds become 59: 125 becomes 179, shown "2分59秒".
    most.seconds = most.seconds / 60 * 60 + 59; // seconds of two digits
    const QStringList texts = RunRowTexts(most, today);

    // One list per column of RunColumns, in its order.
    QList<QStringList> samples(texts.size());
    for (int day = 0; day < 7; ++day) // every day of the week
        samples[0] << withEveryDigit(RunDayText(most.started.addDays(day), today));
    // The limit column also needs "なし", which has no digits to vary.
    samples[1] << RunLimitText(0) << withEveryDigit(texts.at(1));
    // The ending column has only three possible texts, so all of them are taken.
    for (RunEnding ending : {RunEnding::Stopped, RunEnding::TimeUp, RunEnding::Left})
        samples[2] << RunEndingText(ending);
    for (int column = 3; column < texts.size(); ++column)
        samples[column] << withEveryDigit(texts.at(column));
    return samples;
}

// Fifteen columns: ten describe the run and five describe one problem, so every line has the same
// count.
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
    // Oldest start first; runs that started at the same moment are ordered by id, so the output
    // does not depend on the input order.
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
        // value() gives an empty list for a run with no stored problems.
        const QList<ResultRow> rows = problems.value(run.id);
        if (rows.isEmpty()) {
            // Five empty fields keep the line at fifteen columns.
            lines << (runPart + QStringList(5, QString())).join(QLatin1Char(','));
            continue;
        }
        for (const ResultRow& row : rows) {
            QStringList line = runPart;
            // The problem fields follow the header's order; the number needs no quoting, and each
            // text loses the leading blank of the results table.
            line << QString::number(row.NB) << csvField(tableText(row.MND))
                 << csvField(tableText(row.KAI)) << csvField(tableText(row.KOT))
                 << csvField(tableText(row.HNT));
            lines << line.join(QLatin1Char(','));
        }
    }
    // The UTF-8 byte-order mark lets spreadsheet programs recognise the encoding; every line, the
    // last included, ends in CR LF.
    return QByteArray("\xEF\xBB\xBF") +
           (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

QString HistoryCsvFileName(const QDate& day) {
    // A date with leading zeros, so the suggested names sort by day.
    return QStringLiteral("sorvelin-kiroku-") + day.toString(QStringLiteral("yyyy-MM-dd")) +
           QStringLiteral(".csv");
}

// `why` is only written on failure, and then it must not be null.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* why) {
    // Unbuffered, so that a disk that refuses the bytes says so at write();
    // the new file takes the old one's place only once it holds them all.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *why = file.errorString();
        return false;
    }
    const qint64 written = file.write(bytes);
    // A short write counts as a failure: cancelWriting() drops the temporary file, so the old file
    // is untouched.
    if (written != bytes.size()) {
        *why =
            written < 0
                ? file.errorString()
                : QStringLiteral("only %1 of %2 bytes were written").arg(written).arg(bytes.size());
        file.cancelWriting();
        return false;
    }
    // commit() is the step that moves the new file into place; if it fails, the old file remains.
    if (!file.commit()) {
        *why = file.errorString();
        return false;
    }
    return true;
}
