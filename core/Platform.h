// The production implementations of the sound, dialog and clock seams:
// the sound module for the cues, QMessageBox for questions, the system clock.
#pragma once

#include "core/Seams.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <memory>

class SoundBackend;
class QTranslator;
class QWidget;

// Plays short wave files: each file is checked once as a whole on its first
// cue; the first cue heard loads the sound module (libsorvelin-sound.so from
// `moduleFolder`, by default the program's folder), which plays them. A
// module that does not match its record is never loaded: no sound then.
class QtSoundOutput final : public SoundOutput {
public:
    explicit QtSoundOutput(const QString& moduleFolder = QString());
    ~QtSoundOutput() override;
    bool play(const QString& path, bool audible, QString* error) override;
    QString playerProblem() const override { return moduleError_; }

private:
    SoundBackend* backend(QString* error);

    QString moduleFolder_;
    std::unique_ptr<SoundBackend> backend_;
    QString moduleError_; // why the module could not be loaded, once tried
    // Every file found good, and every file found broken with the reason.
    QHash<QString, bool> good_;
    QHash<QString, QString> broken_;
};

// Message boxes over the active window, titled with the application name.
// A file name quoted in 「」 is never broken across lines.
class QtDialogs final : public Dialogs {
public:
    bool confirm(const QString& text) override;
    void information(const QString& text) override;
    void error(const QString& text) override;
    QString saveFileName(const QString& caption, const QString& suggested,
                         const QString& filter) override;

    // From now on nothing is shown and no one is waited for (the session is
    // ending): messages go to standard error, questions are answered No and
    // a file to save is not asked for.
    void silence() { silent_ = true; }

private:
    bool silent_ = false;
};

class SystemClock final : public Clock {
public:
    SystemClock() { started_.start(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 monotonicMs() const override { return started_.elapsed(); }

private:
    QElapsedTimer started_;
};

// Checks a wave file as a whole: RIFF/WAVE, every chunk inside the file, a
// format chunk of plain PCM that Qt's own wave reader takes, and a data chunk
// with at least one sample. Returns an empty string when the file is good,
// else the reason in Japanese.
QString checkWaveFile(const QString& path);

// Checks the sound module at `path` against its record beside it (size and
// SHA-256, SoundModuleRecord), so that a module cut short or damaged never
// reaches the system's loader. Empty when it matches, else the reason in
// Japanese.
QString checkSoundModule(const QString& path);

// The text as a message box shows it: what stands in 「」 (a file name) is
// joined so that no line break falls inside it.
QString keepNamesWhole(const QString& text);

// Loads Qt's own Japanese translation (the standard dialogs, the text menus)
// when the system has it. Returns the installed translator, owned by the
// application, or null.
QTranslator* installQtJapanese();
