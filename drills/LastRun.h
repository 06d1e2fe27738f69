// LastRun: the rows of the latest drill run, the table "dorills" of the
// results file, and ResultsModel, the model every drill grid shows them through.
#pragma once

#include "drills/ResultsFile.h"

#include <QAbstractTableModel>
#include <QList>

// The rows of the latest run as the drill grids show them.
class ResultsModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void setRows(const QList<ResultRow>& rows);

private:
    QList<ResultRow> rows_;
};

// The rows in memory are the run as the child judged it; the file's table
// follows them, and what it does not hold yet waits to be written.
class LastRun {
public:
    // The rows of the run as the child judged them.
    const QList<ResultRow>& rows() const { return rows_; }
    QAbstractItemModel* model() { return &model_; }

    // A run starts: no rows, and the table waits to be emptied.
    void clear();
    // A judged problem: the row waits to be appended.
    void append(const ResultRow& row);
    // The file's table no longer holds the rows (a new file): it waits to be
    // written whole.
    void rewriteWhole() { waiting_ = Waiting::Table; }
    bool waits() const { return waiting_ != Waiting::Nothing; }

    // The rows as the file holds them, in the order they were appended.
    bool read(QSqlDatabase& db, QSqlError* error);
    // Writes what waits, inside the caller's transaction; written() once it
    // is committed. Until then the whole table waits.
    bool write(QSqlDatabase& db, QSqlError* error);
    void written() { waiting_ = Waiting::Nothing; }

private:
    // What of the table the file misses: nothing, the row appended last, or
    // every row (it is emptied and written again).
    enum class Waiting { Nothing, LastRow, Table };

    void publish() { model_.setRows(rows_); }

    QList<ResultRow> rows_;
    Waiting waiting_ = Waiting::Nothing;
    ResultsModel model_;
};
