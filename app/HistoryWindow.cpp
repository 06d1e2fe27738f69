// The "きろく" window over the history of drill runs, and its chart.
#include "app/HistoryWindow.h"

#include "core/CuteButton.h"
#include "core/ScaledHost.h"
#include "core/Seams.h"
#include "core/Style.h"

#include <QAbstractTableModel>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QSaveFile>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QSize DesignSize(960, 700);

const QColor ScoreColour{30, 90, 200};
const QColor TimeColour{230, 120, 20};
const QColor GridColour{200, 200, 225};
const QColor MissedRow{255, 226, 232};

// The texts of the window, where a teacher can read them together.
const QString WindowTitle = QStringLiteral("ドリルの きろく");
const QString NothingYet =
    QStringLiteral("まだ きろくが ないよ。\nドリルを して「ストップ」を おすと、ここに のこるよ！");
const QString NothingForChoice = QStringLiteral("この メニューの きろくは まだ ないよ。");
const QString PickARun =
    QStringLiteral("上の ひょうで ドリルを えらぶと、その ときの 問題が 見られるよ。");
const QString ReadOnlyNotice =
    QStringLiteral("この きろくは 新しい Sorvelin で 作られたので、見るだけ です。"
                   "ここで した ドリルは のこりません。");
const QString DeleteQuestion = QStringLiteral(
    "ドリルの きろくを ぜんぶ 消しても いいの？\n消した きろくは もとに もどせないよ。");
const QString ExportCaption = QStringLiteral("きろくを CSV ファイルに 書き出す");

// The runs of one choice, newest first.
class RunsModel final : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRuns(const QList<DrillRun>& runs, const QDate& today) {
        beginResetModel();
        runs_ = runs;
        today_ = today;
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(runs_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : 7;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= runs_.size())
            return {};
        const DrillRun& run = runs_.at(index.row());
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignVCenter |
                                       (index.column() == 0 ? Qt::AlignLeft : Qt::AlignHCenter));
        if (role != Qt::DisplayRole)
            return {};
        switch (index.column()) {
        case 0:
            return RunDayText(run.started, today_);
        case 1:
            return RunLimitText(run.timeLimit);
        case 2:
            return RunEndingText(run.ending);
        case 3:
            return run.problems;
        case 4:
            return run.correct;
        case 5:
            return QStringLiteral("%1点").arg(run.score);
        case 6:
            return RunDurationText(run.seconds);
        default:
            return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        static const char* const titles[] = {"日にち", "せいげん時間", "おわり方",    "問題",
                                             "○の数",  "点数",         "かかった時間"};
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 7)
            return QString::fromUtf8(titles[section]);
        return {};
    }

private:
    QList<DrillRun> runs_;
    QDate today_;
};

// The problems of one run: the child's answer, and the right one beside each "×".
class ProblemsModel final : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(const QList<ResultRow>& rows) {
        beginResetModel();
        rows_ = rows;
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(rows_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : 5;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rows_.size())
            return {};
        const ResultRow& row = rows_.at(index.row());
        const bool missed = row.HNT.trimmed() != QStringLiteral("○");
        if (role == Qt::BackgroundRole)
            return missed ? QVariant(MissedRow) : QVariant();
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignVCenter |
                                       (index.column() == 1 ? Qt::AlignLeft : Qt::AlignHCenter));
        if (role != Qt::DisplayRole)
            return {};
        switch (index.column()) {
        case 0:
            return row.NB;
        case 1:
            return row.MND.trimmed();
        case 2:
            return row.KOT.trimmed();
        case 3:
            return row.HNT.trimmed();
        case 4:
            return missed ? row.KAI.trimmed() : QString();
        default:
            return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        static const char* const titles[] = {"番号", "問題", "入れた答え", "○×", "正しい答え"};
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 5)
            return QString::fromUtf8(titles[section]);
        return {};
    }

private:
    QList<ResultRow> rows_;
};

QTableView* makeTable(QWidget* parent, const QString& name, QAbstractItemModel* model,
                      const QList<int>& widths) {
    auto* view = new QTableView(parent);
    view->setObjectName(name);
    view->setModel(model);
    view->setFont(Style::rounded(15));
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setAlternatingRowColors(false);
    view->verticalHeader()->hide();
    // Rows of one height: ten thousand runs need no measuring.
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(24);
    view->horizontalHeader()->setFont(Style::rounded(13, true));
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    view->horizontalHeader()->setHighlightSections(false);
    for (int c = 0; c < widths.size(); ++c)
        view->setColumnWidth(c, widths.at(c));
    view->horizontalHeader()->setStretchLastSection(true);
    view->setStyleSheet(
        QStringLiteral("QTableView { background-color: %1; color: %2; gridline-color: %3; "
                       "selection-background-color: %4; selection-color: %2; }")
            .arg(Style::Cream.name(), Style::Navy.name(), QColor(180, 180, 200).name(),
                 QColor(190, 215, 255).name()));
    return view;
}

} // namespace

// ---------------------------------------------------------------- the chart

RunChartView::RunChartView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("HistoryChart"));
    setMinimumHeight(180);
    setFont(Style::rounded(12));
}

void RunChartView::setChart(const RunChart& chart) {
    chart_ = chart;
    update();
}

void RunChartView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Style::White);
    if (chart_.points.isEmpty() || chart_.days <= 0)
        return;

    const QFontMetrics fm(font());
    const int left = fm.horizontalAdvance(QStringLiteral("100点")) + 10;
    const int right = 14;
    const int top = fm.height() + 10;   // the legend
    const int bottom = fm.height() + 8; // the dates
    const int gap = fm.height() + 6;    // between the two panels
    const int plotWidth = width() - left - right;
    const int panels = height() - top - bottom - gap;
    if (plotWidth < 40 || panels < 40)
        return;
    const QRect scorePanel(left, top, plotWidth, panels * 55 / 100);
    const QRect timePanel(left, scorePanel.bottom() + gap, plotWidth, panels - scorePanel.height());

    auto xOf = [&](double day) { return left + day / chart_.days * plotWidth; };
    auto scoreY = [&](int score) {
        return scorePanel.bottom() - score / 100.0 * scorePanel.height();
    };
    auto timeY = [&](int seconds) {
        return timePanel.bottom() - double(seconds) / chart_.timeTop * timePanel.height();
    };

    // The legend.
    p.setPen(ScoreColour);
    p.setBrush(ScoreColour);
    p.drawEllipse(QPointF(left + 6, top / 2.0), 4, 4);
    p.drawText(QPointF(left + 14, top / 2.0 + fm.ascent() / 2.0 - 1), QStringLiteral("点数"));
    const int second = left + 30 + fm.horizontalAdvance(QStringLiteral("点数"));
    p.setPen(TimeColour);
    p.setBrush(TimeColour);
    p.drawRect(QRectF(second, top / 2.0 - 4, 8, 8));
    p.drawText(QPointF(second + 14, top / 2.0 + fm.ascent() / 2.0 - 1),
               QStringLiteral("かかった時間"));

    // Grid lines and their values.
    p.setBrush(Qt::NoBrush);
    auto gridLine = [&](double y, const QString& text) {
        p.setPen(GridColour);
        p.drawLine(QPointF(left, y), QPointF(left + plotWidth, y));
        p.setPen(Style::Navy);
        p.drawText(QRectF(0, y - fm.height() / 2.0, left - 6, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, text);
    };
    for (int score = 0; score <= 100; score += 50)
        gridLine(scoreY(score), QStringLiteral("%1点").arg(score));
    for (int seconds = 0; seconds <= chart_.timeTop; seconds += chart_.timeStep)
        gridLine(timeY(seconds), QStringLiteral("%1分").arg(seconds / 60));

    // The days, with their dates under the axis.
    for (int day : chart_.labelDays) {
        const double x = xOf(day);
        p.setPen(GridColour);
        p.drawLine(QPointF(x, scorePanel.top()), QPointF(x, timePanel.bottom()));
        p.setPen(Style::Navy);
        p.drawText(QPointF(x + 2, height() - bottom + fm.ascent() + 3),
                   ChartDayText(chart_.firstDay.addDays(day)));
    }
    p.setPen(Style::Navy);
    p.drawRect(scorePanel);
    p.drawRect(timePanel);

    // The runs: a line through them, and a mark on each when they are few
    // enough to tell apart.
    const bool marks = chart_.points.size() <= 200;
    QPolygonF scores;
    QPolygonF times;
    for (const RunChart::Point& point : chart_.points) {
        scores << QPointF(xOf(point.day), scoreY(point.score));
        times << QPointF(xOf(point.day), timeY(point.seconds));
    }
    p.setPen(QPen(ScoreColour, 2));
    p.drawPolyline(scores);
    p.setPen(QPen(TimeColour, 2));
    p.drawPolyline(times);
    if (marks) {
        p.setPen(Qt::NoPen);
        p.setBrush(ScoreColour);
        for (const QPointF& point : scores)
            p.drawEllipse(point, 4, 4);
        p.setBrush(TimeColour);
        for (const QPointF& point : times)
            p.drawRect(QRectF(point.x() - 4, point.y() - 4, 8, 8));
    }
}

// ---------------------------------------------------------------- the window

HistoryWindow::HistoryWindow(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("HistoryWindow"));
    setWindowTitle(QStringLiteral("Sorvelin の ") + WindowTitle);
    setWindowModality(Qt::ApplicationModal);
    setFont(Style::rounded(15));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Style::Background);
    palette.setColor(QPalette::WindowText, Style::Navy);
    setPalette(palette);
    setAutoFillBackground(true);

    auto* heading = new QLabel(WindowTitle, this);
    heading->setObjectName(QStringLiteral("HistoryHeading"));
    heading->setFont(Style::rounded(22, true));
    Style::setTextColor(heading, Style::TopicTitle);

    choices_ = new QListWidget(this);
    choices_->setObjectName(QStringLiteral("HistoryChoices"));
    choices_->setFont(Style::rounded(15));
    choices_->setFixedWidth(220);
    choices_->setSpacing(1);
    fillChoices();
    connect(choices_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item && (item->flags() & Qt::ItemIsSelectable)) {
            const int key = item->data(Qt::UserRole).toInt();
            showChoice(key / 100, key % 100);
        }
    });

    chartTitle_ = new QLabel(this);
    chartTitle_->setObjectName(QStringLiteral("HistoryChartTitle"));
    chartTitle_->setFont(Style::rounded(18, true));
    Style::setTextColor(chartTitle_, Style::Navy);

    chart_ = new RunChartView(this);
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("HistoryMessage"));
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);
    message_->setFont(Style::rounded(18, true));
    message_->setAutoFillBackground(true);
    QPalette white = message_->palette();
    white.setColor(QPalette::Window, Style::White);
    white.setColor(QPalette::WindowText, Style::Navy);
    message_->setPalette(white);
    chartArea_ = new QStackedWidget(this);
    chartArea_->addWidget(chart_);
    chartArea_->addWidget(message_);

    auto* runs = new RunsModel(this);
    runsView_ = makeTable(this, QStringLiteral("HistoryRuns"), runs, {170, 104, 130, 50, 64, 64});
    connect(
        runsView_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& current) { openRun(current.isValid() ? current.row() : -1); });

    runTitle_ = new QLabel(this);
    runTitle_->setObjectName(QStringLiteral("HistoryRunTitle"));
    runTitle_->setFont(Style::rounded(15, true));
    runTitle_->setWordWrap(true);
    Style::setTextColor(runTitle_, Style::Navy);

    auto* problems = new ProblemsModel(this);
    problemsView_ =
        makeTable(this, QStringLiteral("HistoryProblems"), problems, {50, 330, 120, 44});
    problemsView_->setSelectionMode(QAbstractItemView::NoSelection);

    notice_ = new QLabel(ReadOnlyNotice, this);
    notice_->setObjectName(QStringLiteral("HistoryNotice"));
    notice_->setWordWrap(true);
    notice_->setFont(Style::rounded(14, true));
    Style::setTextColor(notice_, Style::Red);
    notice_->hide();

    export_ =
        new TCuteButton(this, QStringLiteral("HistoryExport"), QStringLiteral("CSVで 書き出す"),
                        Style::LessonButton, Style::Navy, 15, QRect(0, 0, 150, 32));
    delete_ = new TCuteButton(this, QStringLiteral("HistoryDelete"), QStringLiteral("消す"),
                              QColor(255, 190, 120), Style::Navy, 15, QRect(0, 0, 90, 32));
    auto* close = new TCuteButton(this, QStringLiteral("HistoryClose"), QStringLiteral("とじる"),
                                  Style::Olive, Style::Cream, 15, QRect(0, 0, 90, 32));
    export_->setFixedSize(150, 32);
    delete_->setFixedSize(90, 32);
    close->setFixedSize(90, 32);
    connect(export_, &QPushButton::clicked, this, &HistoryWindow::exportCsv);
    connect(delete_, &QPushButton::clicked, this, &HistoryWindow::deleteHistory);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* right = new QVBoxLayout;
    right->addWidget(chartTitle_);
    right->addWidget(chartArea_, 5);
    right->addWidget(runsView_, 4);
    right->addWidget(runTitle_);
    right->addWidget(problemsView_, 5);
    auto* middle = new QHBoxLayout;
    middle->addWidget(choices_);
    middle->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(notice_, 1);
    buttons->addStretch();
    buttons->addWidget(export_);
    buttons->addWidget(delete_);
    buttons->addSpacing(24);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);
    setFixedSize(DesignSize);
    // Placed by the window that scales it: a dialog would centre itself
    // over its parent when shown, away from the top left of that window.
    move(0, 0);
}

HistoryWindow* HistoryWindow::open(AppContext& ctx, QWidget* parent) {
    auto* window =
        parent ? parent->findChild<HistoryWindow*>(QStringLiteral("HistoryWindow")) : nullptr;
    if (!window)
        window = new HistoryWindow(ctx, parent);
    window->drill_ = 0; // the choice of the newest run
    window->reload();
    if (!window->isVisible()) {
        // Scaled as a whole like the screens: at most its design size where
        // the monitor has room, smaller where it has not, larger maximised.
        ScaledHost::host(window)->fitToScreen();
        window->show();
    }
    ScaledHost::windowOf(window)->raise();
    ScaledHost::windowOf(window)->activateWindow();
    return window;
}

void HistoryWindow::fillChoices() {
    int drill = 0;
    for (const DrillChoice& c : DrillChoices()) {
        if (c.drill != drill) {
            drill = c.drill;
            auto* title = new QListWidgetItem(c.title, choices_);
            title->setFlags(Qt::NoItemFlags); // a heading, never chosen
            title->setFont(Style::rounded(15, true));
            title->setForeground(Style::TopicTitle);
        }
        auto* item = new QListWidgetItem(choices_);
        item->setData(Qt::UserRole, c.drill * 100 + c.menu);
    }
}

void HistoryWindow::reload() {
    runs_.clear();
    readOnly_ = false;
    if (TDataModule1* store = ctx_.results) {
        store->readHistory(&runs_);
        readOnly_ = store->historyReadOnly();
        // A file that cannot be read or was set aside: the drills' own message.
        if (!store->notice().isEmpty())
            ctx_.dialogs.error(store->notice());
    }
    notice_->setVisible(readOnly_);
    delete_->setEnabled(!readOnly_ && !runs_.isEmpty());
    export_->setEnabled(!runs_.isEmpty());

    // How many runs each choice has.
    QHash<int, int> counts;
    for (const DrillRun& run : runs_)
        ++counts[run.drill * 100 + run.menu];
    for (int i = 0; i < choices_->count(); ++i) {
        QListWidgetItem* item = choices_->item(i);
        if (!(item->flags() & Qt::ItemIsSelectable))
            continue;
        const int key = item->data(Qt::UserRole).toInt();
        const DrillChoice c = DrillChoiceOf(key / 100, key % 100);
        item->setText(QStringLiteral("　") + c.item +
                      QStringLiteral("（%1回）").arg(counts.value(key)));
        item->setForeground(counts.value(key) > 0 ? Style::Navy : QColor(130, 130, 160));
    }

    int drill = drill_;
    int menu = menu_;
    if (drill == 0) {
        const DrillChoice first = DrillChoices().first();
        drill = runs_.isEmpty() ? first.drill : runs_.first().drill;
        menu = runs_.isEmpty() ? first.menu : runs_.first().menu;
    }
    for (int i = 0; i < choices_->count(); ++i)
        if (choices_->item(i)->data(Qt::UserRole).toInt() == drill * 100 + menu) {
            const QSignalBlocker quiet(choices_);
            choices_->setCurrentRow(i);
        }
    showChoice(drill, menu);
}

void HistoryWindow::showChoice(int drill, int menu) {
    drill_ = drill;
    menu_ = menu;
    shown_.clear();
    for (const DrillRun& run : runs_)
        if (run.drill == drill && run.menu == menu)
            shown_.append(run);
    chartTitle_->setText(DrillChoiceText(drill, menu));
    chart_->setChart(MakeRunChart(shown_));
    // Without runs the message stands alone, with no empty tables under it.
    chartArea_->setCurrentWidget(shown_.isEmpty() ? static_cast<QWidget*>(message_) : chart_);
    message_->setText(runs_.isEmpty() ? NothingYet : NothingForChoice);
    for (QWidget* w : {static_cast<QWidget*>(runsView_), static_cast<QWidget*>(runTitle_),
                       static_cast<QWidget*>(problemsView_)})
        w->setVisible(!shown_.isEmpty());
    static_cast<RunsModel*>(runsView_->model())->setRuns(shown_, ctx_.clock.now().date());
    openRun(-1);
}

void HistoryWindow::openRun(int row) {
    QList<ResultRow> rows;
    if (row < 0 || row >= shown_.size()) {
        runTitle_->setText(shown_.isEmpty() ? QString() : PickARun);
    } else {
        const DrillRun& run = shown_.at(row);
        runTitle_->setText(RunDayText(run.started, ctx_.clock.now().date()) +
                           QStringLiteral(" の 問題　（○ %1 / %2 問、%3点）")
                               .arg(run.correct)
                               .arg(run.problems)
                               .arg(run.score));
        if (ctx_.results && !ctx_.results->readRunProblems(run.id, &rows))
            ctx_.dialogs.error(ctx_.results->notice());
    }
    static_cast<ProblemsModel*>(problemsView_->model())->setRows(rows);
}

void HistoryWindow::exportCsv() {
    if (!ctx_.results)
        return;
    const QDate today = ctx_.clock.now().date();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path =
        ctx_.dialogs.saveFileName(ExportCaption, QDir(folder).filePath(HistoryCsvFileName(today)),
                                  QStringLiteral("CSV (*.csv)"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");

    QList<DrillRun> runs;
    QHash<qint64, QList<ResultRow>> problems;
    if (!ctx_.results->readHistory(&runs) || !ctx_.results->readAllRunProblems(&problems)) {
        ctx_.dialogs.error(ctx_.results->notice());
        return;
    }
    QSaveFile file(path);
    const QByteArray csv = HistoryCsv(runs, problems);
    const QString name = QFileInfo(path).fileName();
    if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size() || !file.commit()) {
        qWarning().noquote() << "sorvelin: the history could not be written to"
                             << QDir::toNativeSeparators(path) << "-" << file.errorString();
        ctx_.dialogs.error(QStringLiteral("ファイルに 書き出せなかったよ。おうちの人に 見せてね。"
                                          "\n\nファイル：「") +
                           name + QStringLiteral("」"));
        return;
    }
    ctx_.dialogs.information(QStringLiteral("きろくを 書き出したよ。\n\nファイル：「") + name +
                             QStringLiteral("」"));
}

void HistoryWindow::deleteHistory() {
    if (!ctx_.results || readOnly_ || !ctx_.dialogs.confirm(DeleteQuestion))
        return;
    if (!ctx_.results->DeleteHistory()) {
        ctx_.dialogs.error(ctx_.results->notice());
        return;
    }
    reload();
}
