// Helpers for the tests of the results store: a new folder for every test,
// a connection of the test's own to the file, the file's bytes, problem rows,
// and runs played into a store.
#pragma once

#include "drills/untDTM.h"

#include <QByteArray>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A test whose every function starts with a new empty folder.
class StoreTest : public QObject {
    Q_OBJECT

protected:
    // The results file in the folder.
    QString path() const { return dir_->filePath(QStringLiteral("kyozai.sqlite")); }

    std::unique_ptr<QTemporaryDir> dir_;

private Q_SLOTS:
    void init();
};

// Reads and changes the file with a connection of its own, as the sqlite3 tool would.
struct FileReader {
    explicit FileReader(const QString& path);
    ~FileReader();
    // The values of one column of what `sql` selects; an error as one value.
    QStringList column(const QString& sql, int column = 0) const;
    bool exec(const QString& sql) const;
    QSqlDatabase db() const;

    QString name = QStringLiteral("reader");
};

// The file's bytes; empty when it cannot be read.
QByteArray bytesOf(const QString& path);

// A judged problem of a fraction sum.
ResultRow row(int nb, const QString& problem = QStringLiteral(" 3/4 + 5/6"),
              const QString& mark = QStringLiteral(" ○"));

// Plays run `n` into the store: its rows (every second one wrong), then the
// run itself, started on the n-th day after 1 December 2026.
DrillRun playRun(TDataModule1& store, int n, const QStringList& problems);

// Every run a new store on `path` reads, newest first.
QList<DrillRun> historyOf(const QString& path);
