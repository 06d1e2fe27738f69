// The picture loader of the lesson screens.
#include "core/PictureLoader.h"

#include "core/AppContext.h"
#include "core/LessonPictures.h"
#include "core/PracticeState.h"
#include "core/Seams.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

QPixmap LoadPicture(AppContext& ctx, const QString& file) {
    // ExeDir already ends in a separator, so the path is built by plain concatenation: ExeDir,
    // then the folder, '/', and the file.
    const QString path =
        ctx.state.ExeDir + QLatin1String(LessonPictures::Folder) + QLatin1Char('/') + file;
    QPixmap picture;
    if (picture.load(path))
        return picture;
    const QFileInfo info(path);
    // A file that exists but cannot be loaded is reported as damaged; a file that does not exist
    // is reported as missing.
    const QString reason = info.exists() ? QStringLiteral("ファイルがこわれています。")
                                         : QStringLiteral("ファイルが見つかりません。");
    const QString message =
        QStringLiteral("絵のファイル「%1」を 読みこめませんでした。\n%2\n\n"
                       "さがした場所：%3")
            .arg(info.fileName(), reason, QDir::toNativeSeparators(info.absolutePath()));
    // The flag lives in the context, so only the first failure of the run opens a dialog. Each
    // later failure becomes a single line on standard error, since simplified() folds the line
    // breaks.
    if (!ctx.pictureFailureShown) {
        ctx.pictureFailureShown = true;
        ctx.dialogs.error(message);
    } else {
        std::fprintf(stderr, "sorvelin: %s\n", qPrintable(message.simplified()));
    }
    return {};
}
