// Shared colours and fonts, and the check for a Japanese-capable font.
#include "core/Style.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>

namespace Style {

namespace {
// The first family of `wanted` that is installed; all of them when none is.
// A character the font lacks is still found in another font (Qt merges
// fonts), so asking for one font that exists spares every text the search
// through the others, and a screen's start the loading of them.
// The names are looked up in the list of installed families as they stand:
// hasFamily() would first resolve each name as an alias through fontconfig,
// which for a family that is not installed costs more than the whole first
// frame of the menu.
QStringList installed(const QStringList& wanted) {
    static const QStringList families = QFontDatabase::families();
    for (const QString& family : wanted)
        if (families.contains(family, Qt::CaseInsensitive))
            return {family};
    return wanted;
}
} // namespace

QFont rounded(int pixelSize, bool bold) {
    static const QStringList families =
        installed({QStringLiteral("HG丸ｺﾞｼｯｸM-PRO"), QStringLiteral("MotoyaLMaru"),
                   QStringLiteral("Noto Sans CJK JP")});
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont status(int pixelSize, bool bold) {
    QFont font;
    // Without the status bar's own font, the rounded font the screens have
    // already loaded: a second Japanese font file would only add to the
    // memory and the time of the start for a clock of digits.
    static const QStringList families =
        installed({QStringLiteral("MS UI Gothic"), QStringLiteral("MotoyaLMaru"),
                   QStringLiteral("Noto Sans CJK JP")});
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void resultsTable(QTableView* view, int fontPx, const QString& moreRules) {
    view->setFont(rounded(fontPx));
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->hide();
    // Rows of one height: ten thousand rows need no measuring.
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(24);
    view->horizontalHeader()->setFont(rounded(13, true));
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    view->setStyleSheet(
        QStringLiteral("QTableView { background-color: %1; color: %2; gridline-color: %3; }")
            .arg(Cream.name(), Navy.name(), GridLine.name()) +
        moreRules);
}

void setTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QFont& font,
              const QColor& color, const QRect& geometry) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(font);
    setTextColor(l, color);
    if (geometry.width() > 0) {
        l->setGeometry(geometry);
    } else {
        l->move(geometry.topLeft());
        l->adjustSize();
    }
    return l;
}

bool japaneseFontAvailable() {
    // One of the families of the screens' fonts must be installed and able
    // to write Japanese.
    const QStringList families = rounded(19).families() + status(12).families();
    for (const QString& family : families)
        if (QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese))
            return true;
    return false;
}

} // namespace Style
