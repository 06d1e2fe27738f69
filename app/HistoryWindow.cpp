// The "きろく" window over the history of drill runs: the choices, the chart,
// the runs and the problems of one run, export and deleting.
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
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The window's fixed design size; ScaledHost scales the window as a whole to the screen.
const QSize DesignSize(960, 700);

// Background of a problem row not judged "○".
const QColor MissedRow{255, 226, 232};

// The runs of one choice, newest first.
class RunsModel final : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // today_ decides whether RunDayText() puts the year in front; a model reset drops any
    // selection.
    void setRuns(const QList<DrillRun>& runs, const QDate& today) {
        beginResetModel();
        runs_ = runs;
        today_ = today;
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        // A flat table: a valid parent has no rows.
        return parent.isValid() ? 0 : int(runs_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(HistoryText::RunColumns.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= runs_.size())
            return {};
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignVCenter |
                                       (index.column() == 0 ? Qt::AlignLeft : Qt::AlignHCenter));
        if (role != Qt::DisplayRole)
            return {};
        // The row's seven texts are built for each cell and the column picked with value(), which
        // gives an empty string out of range.
        return RunRowTexts(runs_.at(index.row()), today_).value(index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        // Only the column titles are supplied; every other header request gets an empty value.
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return HistoryText::RunColumns.value(section);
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
        return parent.isValid() ? 0 : int(HistoryText::ProblemColumns.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rows_.size())
            return {};
        const ResultRow& row = rows_.at(index.row());
        // Any judgement other than "○" after trimming, an empty one included, counts as missed.
        const bool missed = row.HNT.trimmed() != QStringLiteral("○");
        if (role == Qt::BackgroundRole)
            return missed ? QVariant(MissedRow) : QVariant();
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignVCenter |
                                       (index.column() == 1 ? Qt::AlignLeft : Qt::AlignHCenter));
        if (role != Qt::DisplayRole)
            return {};
        // Columns follow ProblemColumns: number, problem, the child's answer, the judgement, and
        // the right answer, shown only on a missed row.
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
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return HistoryText::ProblemColumns.value(section);
        return {};
    }

    // The texts of every cell, column by column.
    QList<QStringList> columnTexts() const {
        // Goes through data(), so the texts are the trimmed ones, with a blank right answer on
        // correct rows, just as drawn; fitColumns() measures them.
        QList<QStringList> texts(columnCount());
        for (int r = 0; r < rowCount(); ++r)
            for (int c = 0; c < columnCount(); ++c)
                texts[c] << data(index(r, c), Qt::DisplayRole).toString();
        return texts;
    }

private:
    QList<ResultRow> rows_;
};

QTableView* makeTable(QWidget* parent, const QString& name, QAbstractItemModel* model) {
    auto* view = new QTableView(parent);
    view->setObjectName(name);
    view->setModel(model);
    Style::resultsTable(view, 15,
                        QStringLiteral("QTableView { selection-background-color: %1; "
                                       "selection-color: %2; }")
                            .arg(QColor(190, 215, 255).name(), Style::Navy.name()));
    // One whole row at a time, because a current row drives openRun().
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->horizontalHeader()->setHighlightSections(false);
    // A small minimum lets fitColumns() set any width it computes, without the header's default
    // minimum taking over.
    view->horizontalHeader()->setMinimumSectionSize(10);
    view->horizontalHeader()->setStretchLastSection(true);
    return view;
}

// The columns' widths where their texts leave room.
const QList<int> RunColumnWidths = {170, 104, 130, 50, 64, 64, 90};
// Lower bounds in pixels, one per ProblemColumns entry; fitColumns() only ever widens them.
const QList<int> ProblemColumnWidths = {50, 330, 120, 44, 90};

// Makes every column of `view` as wide as `widths` says, or wider where its
// title or one of its `texts` (by column) needs it with the margins the
// style draws around them; the last column also takes what room is left.
void fitColumns(QTableView* view, const QList<int>& widths, const QList<QStringList>& texts) {
    const QFontMetrics cells(view->font());
    const QFontMetrics titles(view->horizontalHeader()->font());
    QStyle* style = view->style();
    const int cellMargin =
        2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    const int titleMargin = 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, view);
    const QAbstractItemModel* model = view->model();
    for (int c = 0; c < model->columnCount(); ++c) {
        // Each column takes the largest of its floor, its title plus the header margins and each
        // text plus the cell margins: with a floor of 50, a 44-pixel title and 8 pixels of margin
        // give 52, and a 30-pixel widest text with 6 give 36, so the column gets 52, plus 2.
        int width = qMax(widths.value(c),
                         titles.horizontalAdvance(model->headerData(c, Qt::Horizontal).toString()) +
                             titleMargin);
        for (const QString& text : texts.value(c))
            width = qMax(width, cells.horizontalAdvance(text) + cellMargin);
        view->setColumnWidth(c, width + 2); // the grid line
    }
}

} // namespace

HistoryWindow::HistoryWindow(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("HistoryWindow"));
    setWindowTitle(HistoryText::WindowCaption);
    // Application-modal: the other windows take no input while the history is open.
    setWindowModality(Qt::ApplicationModal);
    setFont(Style::rounded(15));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Style::Background);
    palette.setColor(QPalette::WindowText, Style::Navy);
    setPalette(palette);
    setAutoFillBackground(true);

    auto* heading = new QLabel(HistoryText::WindowTitle, this);
    heading->setObjectName(QStringLiteral("HistoryHeading"));
    heading->setFont(Style::rounded(22, true));
    Style::setTextColor(heading, Style::TopicTitle);

    choices_ = new QListWidget(this);
    choices_->setObjectName(QStringLiteral("HistoryChoices"));
    choices_->setFont(Style::rounded(15));
    choices_->setFixedWidth(200);
    choices_->setSpacing(1);
    // Filled before the signal is connected, so building the list cannot trigger showChoice().
    fillChoices();
    connect(choices_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        // Headings have no flags and are skipped; item is null when the list loses its current
        // item.
        if (item && (item->flags() & Qt::ItemIsSelectable)) {
            const DrillChoice c = DrillChoiceOfKey(item->data(Qt::UserRole).toInt());
            showChoice(c.drill, c.menu);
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

    runsView_ = makeTable(this, QStringLiteral("HistoryRuns"), new RunsModel(this));
    // Connected only after makeTable() has set the model, since setModel() replaces the view's
    // selection model.
    connect(
        runsView_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& current) { openRun(current.isValid() ? current.row() : -1); });

    runTitle_ = new QLabel(this);
    runTitle_->setObjectName(QStringLiteral("HistoryRunTitle"));
    runTitle_->setFont(Style::rounded(15, true));
    runTitle_->setWordWrap(true);
    Style::setTextColor(runTitle_, Style::Navy);

    problemsView_ = makeTable(this, QStringLiteral("HistoryProblems"), new ProblemsModel(this));
    // The problems are only read, so no row can be selected there.
    problemsView_->setSelectionMode(QAbstractItemView::NoSelection);

    notice_ = new QLabel(HistoryText::ReadOnlyNotice, this);
    notice_->setObjectName(QStringLiteral("HistoryNotice"));
    notice_->setWordWrap(true);
    notice_->setFont(Style::rounded(14, true));
    Style::setTextColor(notice_, Style::Red);
    // Shown by reload() only when the store reports the history as read-only.
    notice_->hide();

    auto button = [this](const QString& name, const QString& text, const QColor& colour,
                         const QColor& textColour, int width) {
        // The geometry given to the button and its fixed size agree, so the layout cannot stretch
        // it.
        auto* b = new TCuteButton(this, name, text, colour, textColour, 15, QRect(0, 0, width, 32));
        b->setFixedSize(width, 32);
        return b;
    };
    export_ = button(QStringLiteral("HistoryExport"), HistoryText::ExportButton,
                     Style::LessonButton, Style::Navy, 150);
    deleteRun_ = button(QStringLiteral("HistoryDeleteRun"), HistoryText::DeleteRunButton,
                        QColor(255, 190, 120), Style::Navy, 180);
    delete_ = button(QStringLiteral("HistoryDelete"), HistoryText::DeleteAllButton,
                     QColor(255, 190, 120), Style::Navy, 120);
    auto* close = button(QStringLiteral("HistoryClose"), HistoryText::CloseButton, Style::Olive,
                         Style::Cream, 90);
    connect(export_, &QPushButton::clicked, this, &HistoryWindow::exportCsv);
    connect(deleteRun_, &QPushButton::clicked, this, &HistoryWindow::deleteRun);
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
    buttons->addWidget(deleteRun_);
    buttons->addWidget(delete_);
    buttons->addSpacing(24);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);
    // Fixed, so the layout inside always has the design size and only the scaling changes.
    setFixedSize(DesignSize);
    // Placed by the window that scales it: a dialog would centre itself
    // over its parent when shown, away from the top left of that window.
    move(0, 0);
}

// Reuses the window under `parent`, rereads the history and always starts at the choice of the
// first run in the freshly read list.
HistoryWindow* HistoryWindow::open(AppContext& ctx, QWidget* parent) {
    auto* window =
        parent ? parent->findChild<HistoryWindow*>(QStringLiteral("HistoryWindow")) : nullptr;
    if (!window)
        window = new HistoryWindow(ctx, parent);
    window->drill_ = 0; // the choice of the newest run
    window->reload();
    if (!window->isVisible()) {
        // Scaled as a whole like the screens: over a maximised menu
        // maximised as the topic screens are, else at most its design size
        // where the monitor has room and smaller where it has not.
        ScaledHost* host = ScaledHost::host(window);
        if (parent && parent->window()->isMaximized())
            host->setWindowState(Qt::WindowMaximized);
        else
            host->fitToScreen();
        // Shown only when hidden; raising and activating go to the ScaledHost window that holds
        // this one, not to the dialog itself.
        window->show();
    }
    ScaledHost::windowOf(window)->raise();
    ScaledHost::windowOf(window)->activateWindow();
    return window;
}

void HistoryWindow::fillChoices() {
    int drill = 0;
    for (const DrillChoice& c : DrillChoices()) {
        // A heading is inserted whenever the drill changes, so each drill's items sit under its
        // title in DrillChoices() order; item texts are set later by reload().
        if (c.drill != drill) {
            drill = c.drill;
            auto* title = new QListWidgetItem(c.title, choices_);
            title->setFlags(Qt::NoItemFlags); // a heading, never chosen
            title->setFont(Style::rounded(15, true));
            title->setForeground(Style::TopicTitle);
        }
        auto* item = new QListWidgetItem(choices_);
        // The key is what the list hands back to showChoice() and reload().
        item->setData(Qt::UserRole, DrillChoiceKey(c.drill, c.menu));
    }
}

void HistoryWindow::reload() {
    runs_.clear();
    readOnly_ = false;
    // Without a store the history stays empty and no error is shown.
    if (TDataModule1* store = ctx_.results) {
        store->readHistory(&runs_);
        readOnly_ = store->historyReadOnly();
        // A file that cannot be read or was set aside: the drills' own message.
        if (!store->notice().isEmpty())
            ctx_.dialogs.error(store->notice());
    }
    notice_->setVisible(readOnly_);
    // Deleting everything needs a writable, non-empty history; exporting needs only runs, so a
    // read-only history can still be exported.
    delete_->setEnabled(!readOnly_ && !runs_.isEmpty());
    export_->setEnabled(!runs_.isEmpty());

    // How many runs each choice has.
    QHash<int, int> counts;
    for (const DrillRun& run : runs_)
        ++counts[DrillChoiceKey(run.drill, run.menu)];
    for (int i = 0; i < choices_->count(); ++i) {
        QListWidgetItem* item = choices_->item(i);
        if (!(item->flags() & Qt::ItemIsSelectable))
            continue;
        const int key = item->data(Qt::UserRole).toInt();
        item->setText(HistoryText::ChoiceItem(DrillChoiceOfKey(key).item, counts.value(key)));
        // Choices with no runs are greyed but can still be picked.
        item->setForeground(counts.value(key) > 0 ? Style::Navy : QColor(130, 130, 160));
    }

    int drill = drill_;
    int menu = menu_;
    // drill_ 0 means no choice yet: the first run's choice, or the first menu item when there are
    // no runs; DrillChoices() must not be empty for first().
    if (drill == 0) {
        const DrillChoice first = DrillChoices().first();
        drill = runs_.isEmpty() ? first.drill : runs_.first().drill;
        menu = runs_.isEmpty() ? first.menu : runs_.first().menu;
    }
    for (int i = 0; i < choices_->count(); ++i)
        if (choices_->item(i)->data(Qt::UserRole).toInt() == DrillChoiceKey(drill, menu)) {
            // The blocker stops this selection from triggering showChoice(), which is called once
            // below; a key not in the list leaves no row current but is still shown.
            const QSignalBlocker quiet(choices_);
            choices_->setCurrentRow(i);
        }
    showChoice(drill, menu);
}

void HistoryWindow::showChoice(int drill, int menu) {
    drill_ = drill;
    menu_ = menu;
    // shown_ holds the runs of this choice in the order they were read, and the runs table shows
    // exactly these rows.
    shown_.clear();
    for (const DrillRun& run : runs_)
        if (run.drill == drill && run.menu == menu)
            shown_.append(run);
    chartTitle_->setText(DrillChoiceText(drill, menu));
    chart_->setChart(MakeRunChart(shown_));
    // Without runs the message stands alone, with no empty tables under it.
    chartArea_->setCurrentWidget(shown_.isEmpty() ? static_cast<QWidget*>(message_) : chart_);
    // "Nothing yet" when the history is empty at all, otherwise "nothing for this choice"; it is
    // only visible while shown_ is empty.
    message_->setText(runs_.isEmpty() ? HistoryText::NothingYet : HistoryText::NothingForChoice);
    for (QWidget* w : {static_cast<QWidget*>(runsView_), static_cast<QWidget*>(runTitle_),
                       static_cast<QWidget*>(problemsView_)})
        w->setVisible(!shown_.isEmpty());
    const QDate today = ctx_.clock.now().date();
    static_cast<RunsModel*>(runsView_->model())->setRuns(shown_, today);
    // Widths come from a few sample texts, not from every run.
    fitColumns(runsView_, RunColumnWidths, RunColumnSamples(shown_, today));
    // The model was just reset, so there is no current run; the problems table is cleared to
    // match.
    openRun(-1);
}

void HistoryWindow::openRun(int row) {
    QList<ResultRow> rows;
    // Rows index shown_, which the runs model holds in the same order.
    if (row < 0 || row >= shown_.size()) {
        runTitle_->setText(shown_.isEmpty() ? QString() : HistoryText::PickARun);
    } else {
        const DrillRun& run = shown_.at(row);
        runTitle_->setText(HistoryText::RunHeading(run, ctx_.clock.now().date()));
        // A failed read shows the store's message and leaves the problems table empty; without a
        // store it is just empty.
        if (ctx_.results && !ctx_.results->readRunProblems(run.id, &rows))
            ctx_.dialogs.error(ctx_.results->notice());
    }
    auto* problems = static_cast<ProblemsModel*>(problemsView_->model());
    problems->setRows(rows);
    fitColumns(problemsView_, ProblemColumnWidths, problems->columnTexts());
    // chosenRun() reads the view's current index, so the button follows the row actually current.
    deleteRun_->setEnabled(!readOnly_ && chosenRun());
}

// The pointer is into shown_ and stays valid only until the next showChoice() or reload().
const DrillRun* HistoryWindow::chosenRun() const {
    const QModelIndex current = runsView_->selectionModel()->currentIndex();
    if (!current.isValid() || current.row() >= shown_.size())
        return nullptr;
    return &shown_.at(current.row());
}

// The export is read afresh from the store and covers every choice, not only the runs on screen.
void HistoryWindow::exportCsv() {
    if (!ctx_.results)
        return;
    const QDate today = ctx_.clock.now().date();
    // The suggested file goes into the user's documents folder, named after today.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path = ctx_.dialogs.saveFileName(HistoryText::ExportCaption,
                                             QDir(folder).filePath(HistoryCsvFileName(today)),
                                             QStringLiteral("CSV (*.csv)"));
    // An empty path means the save dialog was cancelled.
    if (path.isEmpty())
        return;
    // Only a name without any suffix gets ".csv": "kiroku" becomes "kiroku.csv", while
    // "kiroku.txt" is kept.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");

    QList<DrillRun> runs;
    QHash<qint64, QList<ResultRow>> problems;
    // The problems are read only when the runs were read.
    if (!ctx_.results->readHistory(&runs) || !ctx_.results->readAllRunProblems(&problems)) {
        ctx_.dialogs.error(ctx_.results->notice());
        return;
    }
    QString why;
    // The system's reason goes to standard error; the child is shown just the file and its folder.
    if (!WriteWholeFile(path, HistoryCsv(runs, problems), &why)) {
        qWarning().noquote() << "sorvelin: the history could not be written to"
                             << QDir::toNativeSeparators(path) << "-" << why;
        ctx_.dialogs.error(HistoryText::ExportFailed(path));
        return;
    }
    ctx_.dialogs.information(HistoryText::Exported(path));
}

void HistoryWindow::deleteRun() {
    const DrillRun* run = chosenRun();
    if (!ctx_.results || readOnly_ || !run)
        return;
    // The id is copied while the pointer into shown_ is still valid, because reload() replaces
    // shown_.
    const qint64 id = run->id;
    if (!ctx_.dialogs.confirm(HistoryText::DeleteRunQuestion(*run, ctx_.clock.now().date())))
        return;
    if (!ctx_.results->DeleteRun(id)) {
        ctx_.dialogs.error(ctx_.results->notice());
        return;
    }
    // reload() keeps drill_ and menu_, so the same choice reappears with updated counts.
    reload();
}

void HistoryWindow::deleteHistory() {
    // The confirmation is asked only when a writable store is there to delete from.
    if (!ctx_.results || readOnly_ || !ctx_.dialogs.confirm(HistoryText::DeleteAllQuestion))
        return;
    if (!ctx_.results->DeleteHistory()) {
        ctx_.dialogs.error(ctx_.results->notice());
        return;
    }
    reload();
}
