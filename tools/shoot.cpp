// Draws one screen into a PNG file after a list of clicks and choices, with
// draws from a fixed seed, for looking at a screen's layout in review:
//   shoot out.png FORM [click NAME | choose NAME INDEX | seed N]...
#include "app/Screens.h"
#include "drills/untDTM.h"
#include "support/Fakes.h"

#include <QApplication>
#include <QPixmap>
#include <QTextStream>
#include <QWidget>
#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        QTextStream(stderr)
            << "usage: shoot OUT.png FORM [click NAME | choose NAME INDEX | seed N]...\n";
        return 2;
    }
    TestApp test;
    TDataModule1 store;
    test.ctx.results = &store;
    std::unique_ptr<QWidget> screen(createTopicScreen(test.ctx, args.at(2).toInt(), nullptr));
    if (!screen)
        return 1;
    screen->show();
    for (int i = 3; i < args.size(); ++i) {
        const QString verb = args.at(i);
        if (verb == QLatin1String("click") && i + 1 < args.size()) {
            Ui::click(screen.get(), args.at(++i));
        } else if (verb == QLatin1String("choose") && i + 2 < args.size()) {
            const QString name = args.at(++i);
            Ui::choose(screen.get(), name, args.at(++i).toInt());
        } else if (verb == QLatin1String("seed") && i + 1 < args.size()) {
            test.random.fallback.seed(args.at(++i).toUInt());
        } else {
            QTextStream(stderr) << "shoot: cannot read " << verb << "\n";
            return 2;
        }
    }
    app.processEvents();
    return screen->grab().save(args.at(1)) ? 0 : 1;
}
