// The sound module: plays the cues' wave files through Qt Multimedia. Built
// as libsorvelin-sound.so and loaded by the program on the first cue heard.
#include "core/SoundBackend.h"

#include <QFile>
#include <QHash>
#include <QSoundEffect>
#include <QUrl>
#include <QWaveDecoder>

namespace {

const QString Unplayable = QStringLiteral("この音の形式は鳴らせません。");

// Whether Qt's own wave reader, which the player uses, knows the file's
// format at once; a file it cannot read would leave the player loading.
bool qtReadsWave(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QWaveDecoder decoder(&file);
    bool known = false;
    bool failed = false;
    QObject::connect(&decoder, &QWaveDecoder::formatKnown, [&known] { known = true; });
    QObject::connect(&decoder, &QWaveDecoder::parsingError, [&failed] { failed = true; });
    decoder.open(QIODevice::ReadOnly);
    return known && !failed && decoder.audioFormat().isValid();
}

// One QSoundEffect per file, made on its first cue; a new cue stops the last.
class QtSoundBackend final : public SoundBackend {
public:
    ~QtSoundBackend() override { qDeleteAll(effects_); }

    bool play(const QString& path, QString* error) override {
        QSoundEffect*& effect = effects_[path];
        if (!effect) {
            if (!qtReadsWave(path)) {
                effects_.remove(path);
                if (error)
                    *error = Unplayable;
                return false;
            }
            effect = new QSoundEffect;
            effect->setSource(QUrl::fromLocalFile(path));
        }
        if (current_ && current_ != effect)
            current_->stop();
        current_ = effect;
        effect->stop();
        effect->play();
        return true;
    }

private:
    QHash<QString, QSoundEffect*> effects_;
    QSoundEffect* current_ = nullptr;
};

} // namespace

extern "C" Q_DECL_EXPORT SoundBackend* sorvelinMakeSoundBackend() {
    return new QtSoundBackend;
}
