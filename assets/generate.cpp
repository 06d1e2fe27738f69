// The asset generator run by the build: sound cues, pictures and icon.
#include "Generators.h"
#include "core/Mascot.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

// The icon in the layout of the hicolor theme: icons/hicolor/NxN/apps/sorvelin.png
// at the sizes desktops ask for, and scalable/apps/sorvelin.svg from the same drawing.
bool writeIcon(const QString& outDir) {
    const QString theme = outDir + QStringLiteral("/icons/hicolor/");
    auto fail = [](const QString& path) {
        std::fprintf(stderr, "sorvelin-assets: cannot write %s\n", qPrintable(path));
        return false;
    };
    for (const int size : {48, 64, 128, 256}) {
        const QString dir = theme + QStringLiteral("%1x%1/apps").arg(size);
        const QString path = dir + QStringLiteral("/sorvelin.png");
        if (!QDir().mkpath(dir) || !Mascot::image(size).save(path))
            return fail(path);
    }
    const QString dir = theme + QStringLiteral("scalable/apps");
    const QString path = dir + QStringLiteral("/sorvelin.svg");
    if (!QDir().mkpath(dir))
        return fail(path);
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(64, 64));
    svg.setViewBox(QRect(0, 0, 64, 64));
    svg.setTitle(QStringLiteral("Sorvelin"));
    QPainter p;
    if (!p.begin(&svg))
        return fail(path);
    p.setRenderHint(QPainter::Antialiasing);
    Mascot::draw(p);
    return p.end() || fail(path);
}

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: sorvelin-assets OUTPUT-FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const bool ok = writeSounds(out) && writePictures(out) && writeIcon(out);
    return ok ? 0 : 1;
}
