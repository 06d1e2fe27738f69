// The help window over the program's help pages.
#include "app/HelpWindow.h"

#include "core/CuteButton.h"
#include "core/PracticeState.h"
#include "core/Seams.h"
#include "core/Style.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// The dialog's starting size; open() shrinks it to fit the monitor, but only for a window that is
// not yet shown.
const QSize DesignSize(760, 620);
} // namespace

// Plain concatenation with no separator added, so exeDir must already end in one: "C:/app/" gives
// "C:/app/help/index.html".
QString HelpWindow::contentsPage(const QString& exeDir) {
    return exeDir + QStringLiteral("help/index.html");
}

// browser_ has the dialog as its Qt parent, so it is deleted with the dialog.
HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent), browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Sorvelin の 使い方"));
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    // Links are not passed to the desktop; the browser follows them itself, so its history, and
    // with it the back and home buttons, covers every page visited.
    browser_->setOpenExternalLinks(false);
    browser_->setFont(Style::rounded(17));

    auto* home = new TCuteButton(this, QStringLiteral("HelpHome"), QStringLiteral("もくじ"),
                                 Style::LessonButton, Style::Navy, 15, QRect(0, 0, 90, 30));
    auto* back = new TCuteButton(this, QStringLiteral("HelpBack"), QStringLiteral("もどる"),
                                 Style::LessonButton, Style::Navy, 15, QRect(0, 0, 90, 30));
    auto* close = new TCuteButton(this, QStringLiteral("HelpClose"), QStringLiteral("とじる"),
                                  Style::Olive, Style::Cream, 15, QRect(0, 0, 90, 30));
    // Fixed sizes keep the layout from stretching the buttons away from the geometry they were
    // drawn for.
    for (auto* b : {home, back, close})
        b->setFixedSize(90, 30);
    // QTextBrowser::home() goes to the first page in its history; open() clears the history right
    // after loading the contents page, so that page is home.
    connect(home, &QPushButton::clicked, browser_, &QTextBrowser::home);
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    // The back button follows the browser's history, starting disabled because no page has been
    // left yet.
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    // close() only hides the dialog, so open() can later find it again as a child of the same
    // parent.
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    back->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(home);
    buttons->addWidget(back);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    resize(DesignSize);
}

// Returns nullptr after telling the user when the contents page cannot be read; otherwise reuses
// the dialog already under `parent`, so repeated calls show one window.
HelpWindow* HelpWindow::open(AppContext& ctx, QWidget* parent) {
    const QString page = contentsPage(ctx.state.ExeDir);
    // isReadable() is also false for a file that does not exist.
    if (!QFileInfo(page).isReadable()) {
        // The child reads the page's name; where it was looked for goes to standard error.
        qWarning().noquote() << "sorvelin: the help page is missing:"
                             << QDir::toNativeSeparators(page);
        ctx.dialogs.error(QStringLiteral("使い方のページ「%1」が見つかりませんでした。")
                              .arg(QFileInfo(page).fileName()));
        return nullptr;
    }
    // Without a parent nothing is searched for, and every call makes a new dialog.
    auto* window = parent ? parent->findChild<HelpWindow*>(QStringLiteral("HelpWindow")) : nullptr;
    if (!window)
        window = new HelpWindow(parent);
    window->browser_->setSource(QUrl::fromLocalFile(page));
    // Cleared after setSource() so that the contents page is the only entry: back starts disabled
    // and home leads here; the other order would keep the previous page in the history.
    window->browser_->clearHistory();
    // A window already on screen keeps the size the user left it at.
    if (!window->isVisible()) {
        // Never taller or wider than the monitor leaves room for, title bar included.
        const QScreen* monitor = parent ? parent->screen() : window->screen();
        if (monitor)
            window->resize(
                DesignSize.boundedTo(monitor->availableGeometry().size() - QSize(8, 36)));
    }
    window->show();
    window->raise();
    // raise() and activateWindow() bring back a dialog that was hidden behind other windows.
    window->activateWindow();
    return window;
}
