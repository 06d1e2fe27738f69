// The numbered sound cues and their wave files.
#include "core/SoundCues.h"

#include "core/PracticeState.h"
#include "core/Seams.h"

#include <QDebug>
#include <QDir>

QString SoundCues::cueFile(int n) {
    static const char* const named[] = {"pipo",       "poon", "bubuu", "pinpon",  "sharan",
                                        "charararan", "bun",  "pipon", "chararan"};
    if (n >= 1 && n <= 10)
        return QStringLiteral("oto/%1.wav").arg(n);
    if (n >= 11 && n <= 19)
        return QStringLiteral("oto/%1.wav").arg(QLatin1String(named[n - 11]));
    if (n == 20)
        return QStringLiteral("oto/20.wav");
    return {};
}

SoundCues::SoundCues(PracticeState& state, SoundOutput& output, Dialogs& dialogs)
    : state_(state), output_(output), dialogs_(dialogs) {}

void SoundCues::PlaySoundCue(int n) {
    const QString file = cueFile(n);
    if (!file.isEmpty()) {
        current_ = state_.ExeDir + file;
        currentName_ = file;
    }
    if (current_.isEmpty())
        return;
    QString error;
    if (output_.play(current_, state_.SoundOn == 1, &error))
        return;
    if (!error.isEmpty() && error == output_.playerProblem()) {
        // The file is not to blame; the player told standard error why.
        if (!playerFailureShown_) {
            playerFailureShown_ = true;
            dialogs_.error(error + QStringLiteral("\n音なしで つづけます。"));
        }
        return;
    }
    // The child reads the file's name in the program folder; where that
    // folder is goes to standard error, with every later failure.
    const QString message =
        QStringLiteral("音のファイル「%1」を 鳴らせませんでした。\n%2").arg(currentName_, error);
    qWarning().noquote() << "sorvelin:" << message.simplified() << "-"
                         << QDir::toNativeSeparators(current_);
    if (!failureShown_) {
        failureShown_ = true;
        dialogs_.error(message);
    }
}
