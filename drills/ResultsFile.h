// ResultsFile: the SQLite file kyozai.sqlite that holds the drill results. It
// opens the file, brings an older layout up to date, sets a damaged file aside
// and knows when a newer program's history must be left as it is.
#pragma once

#include <QSqlDatabase>
#include <QString>

#include <functional>

class QSqlError;
class QSqlQuery;

// One judged problem: its number in the run, the problem, the correct answer,
// the entered answer and the mark, each text with its leading blank. The
// tables that hold problems store these five fields in this order.
struct ResultRow {
    int NB = 0;
    QString MND;
    QString KAI;
    QString KOT;
    QString HNT;

    bool operator==(const ResultRow&) const = default;
};

class ResultsFile {
public:
    // The file at `path` (tests use a temporary file), on a connection of its own.
    explicit ResultsFile(const QString& path);
    ~ResultsFile();
    ResultsFile(const ResultsFile&) = delete;
    ResultsFile& operator=(const ResultsFile&) = delete;

    // kyozai.sqlite under the application's data folder.
    static QString defaultPath();
    QString path() const { return path_; }

    // The version of the file's layout this program writes (user_version).
    static int schemaVersion();
    // SQLite's answer for a file that is not a database or whose pages are damaged.
    static bool isCorrupt(const QSqlError& error);

    // Opens the file unless it is open: makes its folder, creates the file
    // when it is missing and brings an older layout up to date.
    bool open(QSqlError* error);
    void close();
    // The open file's connection.
    QSqlDatabase database() const;

    // The file was written by a newer version of the program: its history
    // can be read but is neither changed nor added to. Known once it is open.
    bool historyReadOnly() const { return historyReadOnly_; }
    // True when the history may be changed; otherwise `error` says why not.
    bool historyWritable(QSqlError* error) const;

    // Closes the damaged file, keeps it (and SQLite's side files) under a new
    // name, `keptAs`, and opens a new file in its place.
    bool setAside(QString* keptAs, QSqlError* error);

    // Reads the damaged file `from` (opened read-only) and writes what it
    // still gives up into `to`; returns how many runs it carried over, or -1
    // when they could not be written.
    using Carry = std::function<qsizetype(QSqlDatabase& from, QSqlDatabase& to, QSqlError* error)>;
    // Carries what `carry` reads from the damaged file `damaged` into this
    // one, in one transaction; the damaged file stays as it is.
    void salvage(const QString& damaged, const Carry& carry);

private:
    bool migrate(QSqlError* error);

    QString path_;
    QString connection_;
    bool open_ = false;
    bool historyReadOnly_ = false;
};

// Small helpers for the queries on the file, each leaving SQLite's error in
// `error` when it fails.
namespace ResultsSql {
// Leaves the query's error in `error`; always false.
bool failedWith(const QSqlQuery& query, QSqlError* error);
// Runs one statement.
bool exec(QSqlDatabase& db, const QString& sql, QSqlError* error);
// Runs `work` in one transaction: committed when it succeeds, rolled back when not.
bool inTransaction(QSqlDatabase& db, const std::function<bool(QSqlError*)>& work, QSqlError* error);
// Binds the five fields of `row` from placeholder `first` on and runs the query.
bool insertRow(QSqlQuery& insert, const ResultRow& row, QSqlError* error, int first = 0);
// The row in the five columns from `first` on of the selected record.
ResultRow rowAt(const QSqlQuery& select, int first);
} // namespace ResultsSql
