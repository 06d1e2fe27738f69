// Production sound output (Qt Multimedia), message boxes and system clock.
#include "core/Platform.h"

#include "core/SoundBackend.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibrary>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <QtEndian>

namespace {

// Both helpers read a little-endian value at byte offset `at`, so the array must hold at least 4
// or 2 bytes from that offset.
quint32 le32(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
quint16 le16(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

const QString CutShort = QStringLiteral("ファイルがとちゅうで切れています。");
const QString NotWave = QStringLiteral("音のファイルの形になっていません。");
const QString NoSound = QStringLiteral("音のデータが入っていません。");
const QString Unplayable = QStringLiteral("この音の形式は鳴らせません。");
const QString Missing = QStringLiteral("ファイルが見つかりません。");
const QString Damaged = QStringLiteral("ファイルがこわれています。");
const QString NoRecord = QStringLiteral("ファイルを たしかめる 記録が 見つかりません。");

} // namespace

QString checkWaveFile(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return Missing;
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("ファイルを開けません。");
    const qint64 size = file.size();
    const QByteArray riff = file.read(12);
    // A wave file begins with a 12-byte header: "RIFF", the size of everything after the first 8
    // bytes, then "WAVE".
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return NotWave;
    // The declared size counts from byte 8, so a declared size of 36 needs a file of at least 44
    // bytes. Bytes past `end` are tolerated.
    const qint64 end = 8 + qint64(le32(riff, 4));
    if (end > size)
        return CutShort;

    // Every chunk must lie inside the file: the format first, then the samples.
    QByteArray format;
    qint64 dataSize = -1;
    bool oddBeforeSamples = false;
    qint64 at = 12;
    // Each chunk header is a 4-byte id and a 4-byte size. The walk stops once fewer than 8 bytes
    // remain before `end`.
    while (at + 8 <= end) {
        file.seek(at);
        const QByteArray head = file.read(8);
        const qint64 bodySize = le32(head, 4);
        if (at + 8 + bodySize > end)
            return CutShort;
        // Only the first "fmt " chunk of at least 16 bytes is kept. Only the first "data" chunk
        // that comes after a format counts as the samples.
        if (head.startsWith("fmt ") && format.isEmpty() && bodySize >= 16)
            format = file.read(16);
        else if (head.startsWith("data") && dataSize < 0 && !format.isEmpty())
            dataSize = bodySize;
        // An odd-sized chunk before the samples, the format chunk included, marks the file. An odd
        // data chunk itself does not, because dataSize is already set by then.
        if (dataSize < 0 && (bodySize & 1))
            oddBeforeSamples = true;
        // For example, a 3-byte chunk at offset 12 moves `at` to 12 + 8 + 3 + 1 = 24.
        at += 8 + bodySize + (bodySize & 1); // chunks start on even offsets
    }
    if (at < end)
        return CutShort; // stray bytes too short to be a chunk
    if (format.isEmpty())
        return NotWave;

    // Plain PCM of whole bytes per sample: what the player decodes faithfully.
    const int tag = le16(format, 0);
    const int channels = le16(format, 2);
    const quint32 rate = le32(format, 4);
    const int blockAlign = le16(format, 12);
    const int bits = le16(format, 14);
    // Tag 1 is plain PCM. Stereo at 16 bits must have a block align of 2 × 16 / 8 = 4.
    if (tag != 1 || channels < 1 || rate == 0 || (bits != 8 && bits != 16 && bits != 32) ||
        blockAlign != channels * bits / 8)
        return Unplayable;
    // With no data chunk, dataSize is still -1, which is below any block align of 1 or more, so
    // that file also gets NoSound.
    if (dataSize < blockAlign)
        return NoSound;
    if (oddBeforeSamples)
        return Unplayable; // Qt's reader trips over the pad byte
    return {};
}

QString checkSoundModule(const QString& path) {
    QFile module(path);
    if (!module.exists())
        return Missing;
    QFile record(QFileInfo(path).dir().filePath(QLatin1String(SoundModuleRecord)));
    if (!record.open(QIODevice::ReadOnly))
        return NoRecord;
    // At most 200 bytes of the record are read. After the whitespace is collapsed, exactly two
    // fields must remain: the size in decimal and the SHA-256 in hex.
    const QList<QByteArray> fields = record.read(200).simplified().split(' ');
    bool sized = false;
    const qint64 size = fields.value(0).toLongLong(&sized);
    if (fields.size() != 2 || !sized)
        return NoRecord;
    // A module shorter than its record is reported as cut short; any other size mismatch is
    // reported as damaged.
    if (module.size() < size)
        return CutShort;
    if (module.size() != size)
        return Damaged;
    if (!module.open(QIODevice::ReadOnly))
        return QStringLiteral("ファイルを開けません。");
    QCryptographicHash sum(QCryptographicHash::Sha256);
    // The whole module is streamed into the hash. The record's hex is lowered so that its letter
    // case does not matter.
    if (!sum.addData(&module) || sum.result().toHex() != fields.at(1).toLower())
        return Damaged;
    return {};
}

QtSoundOutput::QtSoundOutput(const QString& moduleFolder) : moduleFolder_(moduleFolder) {}

QtSoundOutput::~QtSoundOutput() = default;

SoundBackend* QtSoundOutput::backend(QString* error) {
    // Loading is tried once. After a failure moduleError_ holds a message, so later calls skip the
    // attempt and return null with the stored reason.
    if (!backend_ && moduleError_.isEmpty()) {
        const QString folder =
            moduleFolder_.isEmpty() ? QCoreApplication::applicationDirPath() : moduleFolder_;
        const QString path = QDir(folder).filePath(QLatin1String(SoundModuleFile));
        // Only a module that matches its record reaches the loader.
        const QString problem = checkSoundModule(path);
        if (problem.isEmpty()) {
            QLibrary module(path);
            // A failed resolve or a null from the entry leaves backend_ empty, and
            // module.errorString() gives the loader's reason for the warning.
            auto make = reinterpret_cast<MakeSoundBackend>(module.resolve(SoundModuleEntry));
            if (make)
                backend_.reset(make());
            if (!backend_)
                qWarning().noquote() << "sorvelin: the sound module" << path
                                     << "cannot be loaded:" << module.errorString();
        } else {
            qWarning().noquote() << "sorvelin: the sound module" << path
                                 << "is not loaded:" << problem;
        }
        // The message always names the module file. The check's reason follows on a new line only
        // when the check failed, not when loading itself failed.
        if (!backend_)
            moduleError_ = QStringLiteral("音を鳴らす部品「%1」を 読みこめませんでした。")
                               .arg(QLatin1String(SoundModuleFile)) +
                           (problem.isEmpty() ? QString() : QLatin1Char('\n') + problem);
    }
    if (!backend_ && error)
        *error = moduleError_;
    return backend_.get();
}

bool QtSoundOutput::play(const QString& path, bool audible, QString* error) {
    // Each file is checked once, on its first cue, whether it turns out good
    // or broken; wheel clicks then cost no file access. A broken file never
    // reaches the player.
    if (!good_.contains(path)) {
        // A path found in neither table is checked once and stored in one of them. Assigning the
        // insert result to `broken` lets the test below report that fresh reason at once.
        auto broken = broken_.constFind(path);
        if (broken == broken_.constEnd()) {
            const QString problem = checkWaveFile(path);
            if (problem.isEmpty())
                good_.insert(path, true);
            else
                broken = broken_.insert(path, problem);
        }
        if (broken != broken_.constEnd()) {
            if (error)
                *error = *broken;
            return false;
        }
    }
    // The file check runs even with sound off, so a broken cue is reported all the same. A good
    // silent cue returns true without loading the module.
    if (!audible)
        return true;
    SoundBackend* player = backend(error);
    if (!player)
        return false;
    QString problem;
    if (player->play(path, &problem))
        return true;
    // Qt's own reader refused it: broken from now on.
    good_.remove(path);
    broken_.insert(path, problem);
    if (error)
        *error = problem;
    return false;
}

namespace {
QWidget* dialogParent() {
    // A modal dialog is preferred as the parent so that a box opened while it is up sits over it.
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                             : QApplication::activeWindow();
}

// A message box; only standard error hears it while `silent`.
void showMessage(QMessageBox::Icon icon, const QString& text, bool silent) {
    if (silent) {
        qWarning().noquote() << "sorvelin:" << text.simplified();
        return;
    }
    QMessageBox box(icon, QApplication::applicationName(), keepNamesWhole(text), QMessageBox::Ok,
                    dialogParent());
    box.exec();
}
} // namespace

QString keepNamesWhole(const QString& text) {
    // A word joiner between every two characters inside 「」: no line break
    // can fall there, not even at the "-" or "/" of a file name.
    const QChar open(0x300C), close(0x300D), joiner(0x2060);
    QString out;
    // At most one joiner is added per character, so twice the length is always enough.
    out.reserve(text.size() * 2);
    bool inside = false;
    bool first = false;
    for (const QChar c : text) {
        if (c == close)
            inside = false;
        else if (inside && !first && !c.isLowSurrogate())
            out += joiner;
        first = false;
        out += c;
        if (c == open) {
            inside = true;
            first = true;
        }
    }
    return out;
}

QTranslator* installQtJapanese() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    // Qt's own catalogue, "qtbase" with the Japanese locale, is looked up in Qt's translations
    // folder. If it cannot be loaded or installed, the translator is deleted and null is returned.
    if (translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

bool QtDialogs::confirm(const QString& text) {
    if (silent_) {
        qWarning().noquote() << "sorvelin: not asked, the session ends:" << text.simplified();
        return false;
    }
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), keepNamesWhole(text),
                    QMessageBox::Yes | QMessageBox::No, dialogParent());
    // The answers read in Japanese whatever the system's language.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("はい"));
    box.button(QMessageBox::No)->setText(QStringLiteral("いいえ"));
    // No is both the default and the escape button, so Enter, Esc or closing the box all answer
    // No. Only Yes confirms.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void QtDialogs::information(const QString& text) {
    showMessage(QMessageBox::Information, text, silent_);
}

void QtDialogs::error(const QString& text) {
    showMessage(QMessageBox::Warning, text, silent_);
}

QString QtDialogs::saveFileName(const QString& caption, const QString& suggested,
                                const QString& filter) {
    if (silent_)
        return {};
    // The dialog returns an empty name when the user cancels, the same as the silent case, so
    // callers can treat both as no file.
    return QFileDialog::getSaveFileName(dialogParent(), caption, suggested, filter);
}
