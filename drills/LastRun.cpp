// The latest run's rows: the grids' model and the table "dorills", emptied
// when a drill run starts and appended to at every verdict.
#include "drills/LastRun.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// The grid columns: NB, MND, KAI, KOT, HNT.
const char* const ColumnTitles[] = {"番号", "問題", "答え（正）", "答え（入力）", "○×"};
// Must match the five entries of ColumnTitles and the cases 0 to 4 in data(), since headerData()
// indexes ColumnTitles by any section below this count.
constexpr int ColumnCount = 5;

// Succeeds when the statement prepares; otherwise failedWith() stores the query's error and yields
// false. insertRow() binds the five placeholders from 0 on.
bool prepareInsert(QSqlQuery& insert, QSqlError* error) {
    return insert.prepare(QStringLiteral(
               "INSERT INTO dorills (NB, MND, KAI, KOT, HNT) VALUES (?, ?, ?, ?, ?)")) ||
           ResultsSql::failedWith(insert, error);
}

} // namespace

// ---------------------------------------------------------------- the model

int ResultsModel::rowCount(const QModelIndex& parent) const {
    // A flat table: any valid parent is an item, and items have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ResultsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ResultsModel::data(const QModelIndex& index, int role) const {
    // Rejects indexes that point past the rows, such as one kept by a view across a reset.
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const ResultRow& row = rows_.at(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case 0:
            return row.NB;
        case 1:
            return row.MND;
        case 2:
            return row.KAI;
        case 3:
            return row.KOT;
        case 4:
            return row.HNT;
        default:
            return {};
        }
    }
    if (role == Qt::TextAlignmentRole) {
        // The number (column 0) and the mark (column 4) are centred; the three text columns are
        // left-aligned.
        const bool centred = index.column() == 0 || index.column() == 4;
        return QVariant::fromValue(Qt::AlignVCenter | (centred ? Qt::AlignHCenter : Qt::AlignLeft));
    }
    return {};
}

QVariant ResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromUtf8(ColumnTitles[section]);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignCenter);
    return {};
}

void ResultsModel::setRows(const QList<ResultRow>& rows) {
    // The reset tells attached views to drop everything and read the rows again; publish() goes
    // through here after each change to the rows.
    beginResetModel();
    rows_ = rows;
    endResetModel();
}

// ---------------------------------------------------------------- the rows

void LastRun::clear() {
    rows_.clear();
    // Table, not LastRow: the next write() deletes the old run's rows, and with no rows left it
    // inserts nothing.
    publish();
    waiting_ = Waiting::Table;
}

void LastRun::append(const ResultRow& row) {
    rows_.append(row);
    publish();
    // A table already behind is written whole; else the new row is enough.
    waiting_ = waiting_ == Waiting::Nothing ? Waiting::LastRow : Waiting::Table;
}

bool LastRun::read(QSqlDatabase& db, QSqlError* error) {
    QSqlQuery select(db);
    select.setForwardOnly(true);
    if (!select.exec(QStringLiteral("SELECT NB, MND, KAI, KOT, HNT FROM dorills ORDER BY rowid")))
        return ResultsSql::failedWith(select, error);
    QList<ResultRow> rows;
    while (select.next())
        rows.append(ResultsSql::rowAt(select, 0));
    // A false next() can mean an error as well as the end of the rows. The rows in memory are
    // replaced only after a full read, and waiting_ is left as it was.
    if (select.lastError().isValid())
        return ResultsSql::failedWith(select, error);
    rows_ = rows;
    publish();
    return true;
}

bool LastRun::write(QSqlDatabase& db, QSqlError* error) {
    // Nothing is missing from the file, so the database is not touched.
    if (waiting_ == Waiting::Nothing)
        return true;
    QSqlQuery insert(db);
    if (waiting_ == Waiting::LastRow) {
        waiting_ = Waiting::Table; // until the row is in the file
        return prepareInsert(insert, error) && ResultsSql::insertRow(insert, rows_.last(), error);
    }
    // The whole run: the table is emptied and refilled in order, inside the caller's transaction,
    // so a failure here is undone by the caller's rollback.
    if (!ResultsSql::exec(db, QStringLiteral("DELETE FROM dorills"), error))
        return false;
    // After clear() there are no rows, and emptying the table is all that was needed.
    if (rows_.isEmpty())
        return true;
    if (!prepareInsert(insert, error))
        return false;
    // One prepared statement serves every row; the first failing row stops the loop.
    for (const ResultRow& row : rows_)
        if (!ResultsSql::insertRow(insert, row, error))
            return false;
    return true;
}
