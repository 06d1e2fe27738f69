// Loading the pictures of the lesson screens from the folder picture/ beside
// the program. A picture that cannot be loaded is reported once per run in a
// message naming the file and the folder (later ones on standard error); the
// screen goes on without it.
#pragma once

#include <QPixmap>
#include <QString>

struct AppContext;

// The picture `file` (e.g. "tyu4.bmp") of the program folder's picture/;
// a null pixmap when it cannot be loaded.
QPixmap LoadPicture(AppContext& ctx, const QString& file);
