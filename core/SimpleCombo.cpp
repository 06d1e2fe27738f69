// The always-open list with an edit line: wheels, menu boxes, submit boxes.
#include "core/SimpleCombo.h"

#include "core/Style.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {
// Every row is as tall as the list box reserves for it: a little taller than
// the text, so the items of neighbouring rows never touch (kanji fill the
// whole height of the font).
class SpacedRows final : public QStyledItemDelegate {
public:
    // Each row keeps the width the default delegate asks for but takes a fixed height, the font
    // height plus RowLeading as set up in the constructor, so every row matches the height
    // fitHeight() reserves per row.
    SpacedRows(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

private:
    int height_;
};
} // namespace

SimpleCombo::SimpleCombo(QWidget* parent, const QString& name, const QStringList& items,
                         const QString& placeholder, const QColor& background, const QFont& font,
                         const QPoint& topLeft, int width, int visibleRows)
    : QWidget(parent), edit_(new QLineEdit(this)), list_(new QListWidget(this)),
      placeholder_(placeholder) {
    setObjectName(name);
    // A blank placeholder falls back to the object name; a placeholder of " 分 " gives the
    // accessible name "分".
    setAccessibleName(placeholder.trimmed().isEmpty() ? name : placeholder.trimmed());
    // The font must be set before the delegate and fitHeight() below, because both measure rows
    // with fontMetrics().
    setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(edit_);
    layout->addWidget(list_);

    // Both edit_ and list_ are built in the initializer list, so setBackground() can colour them
    // here.
    setBackground(background);

    // The edit line only displays: read-only and never focused, so keys go to the list and nothing
    // can be typed.
    edit_->setReadOnly(true);
    edit_->setFocusPolicy(Qt::NoFocus);
    edit_->setAlignment(Qt::AlignCenter);
    edit_->setTextMargins(0, 0, 0, 0);
    edit_->setContentsMargins(0, 0, 0, 0);
    edit_->setText(placeholder);

    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setUniformItemSizes(true);
    list_->setTextElideMode(Qt::ElideNone);
    // The delegate is parented to the list, so it is deleted with it.
    list_->setItemDelegate(new SpacedRows(fontMetrics().height() + RowLeading, list_));
    connect(list_, &QListWidget::itemSelectionChanged, this, &SimpleCombo::onSelectionChanged);

    setItems(items);
    move(topLeft);
    setFixedWidth(width);
    // This comes after setItems() because, with visibleRows ≤ 0, the height follows the item
    // count.
    fitHeight(visibleRows);
}

QColor SimpleCombo::background() const {
    // setBackground() sets Base for every colour group before lightening only the Disabled one, so
    // this gives the unlightened colour even while the list is disabled.
    return list_->palette().color(QPalette::Active, QPalette::Base);
}

void SimpleCombo::setBackground(const QColor& background) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, Style::Navy);
    palette.setColor(QPalette::Highlight, Style::Navy);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    // A list that takes no choices now reads greyed out.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(160, 160, 170));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(170, 170, 190));
    palette.setColor(QPalette::Disabled, QPalette::Base, background.lighter(103));
    edit_->setPalette(palette);
    list_->setPalette(palette);
}

QStringList SimpleCombo::digitItems() {
    return {QStringLiteral("０"), QStringLiteral("１"), QStringLiteral("２"), QStringLiteral("３"),
            QStringLiteral("４"), QStringLiteral("５"), QStringLiteral("６"), QStringLiteral("７"),
            QStringLiteral("８"), QStringLiteral("９")};
}

int SimpleCombo::count() const {
    return list_->count();
}

QString SimpleCombo::itemText(int index) const {
    auto* item = list_->item(index);
    return item ? item->text() : QString();
}

void SimpleCombo::setItems(const QStringList& items) {
    // silent_ keeps the selection change caused by clear() from reaching onSelectionChanged(), so
    // refilling never emits changed(); the edit line keeps its current text.
    silent_ = true;
    list_->clear();
    for (const QString& text : items)
        new QListWidgetItem(text, list_);
    silent_ = false;
    index_ = -1;
}

void SimpleCombo::centreItems() {
    for (int i = 0; i < list_->count(); ++i)
        list_->item(i)->setTextAlignment(Qt::AlignCenter);
}

void SimpleCombo::setItemIndex(int index) {
    // In single-selection mode setCurrentRow() also selects the row; silent_ swallows the
    // resulting signal. An out-of-range index clears the choice but leaves the edit line's text as
    // it was.
    silent_ = true;
    if (index >= 0 && index < list_->count()) {
        list_->setCurrentRow(index);
        index_ = index;
        edit_->setText(itemText(index));
    } else {
        list_->clearSelection();
        list_->setCurrentRow(-1);
        index_ = -1;
    }
    silent_ = false;
}

void SimpleCombo::choose(int index) {
    if (index < 0 || index >= list_->count() || !isEnabled())
        return;
    // Choosing the item already chosen changes no selection, so with repeats on the signal is
    // emitted directly; with repeats off nothing happens.
    if (repeat_ && index == index_) {
        Q_EMIT changed(index);
        return;
    }
    // The selection change runs onSelectionChanged(), which records the index, shows the text and
    // emits changed().
    list_->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

void SimpleCombo::setRepeatChoices(bool on) {
    if (on == repeat_)
        return;
    repeat_ = on;
    // The viewport filter is installed exactly while repeat_ is on.
    if (on)
        list_->viewport()->installEventFilter(this);
    else
        list_->viewport()->removeEventFilter(this);
}

bool SimpleCombo::eventFilter(QObject* watched, QEvent* event) {
    // A click on the chosen item changes no selection; report it ourselves.
    if (repeat_ && watched == list_->viewport() && event->type() == QEvent::MouseButtonPress &&
        isEnabled()) {
        const auto* press = static_cast<QMouseEvent*>(event);
        const int row = list_->indexAt(press->position().toPoint()).row();
        // A press on any other row is left to the list's own selection handling; the base result
        // is returned, so the list still sees this press.
        if (press->button() == Qt::LeftButton && row >= 0 && row == index_)
            Q_EMIT changed(row);
    }
    return QWidget::eventFilter(watched, event);
}

QString SimpleCombo::text() const {
    return edit_->text();
}

void SimpleCombo::setText(const QString& text) {
    edit_->setText(text);
}

void SimpleCombo::arm() {
    setItemIndex(-1);
    // Showing placeholder_ here is where a text given through setPlaceholder() takes effect.
    edit_->setText(placeholder_);
}

void SimpleCombo::onSelectionChanged() {
    if (silent_)
        return;
    const auto selected = list_->selectedItems();
    const int index = selected.isEmpty() ? -1 : list_->row(selected.first());
    // An emptied selection (index −1) or a re-selection of the current row emits nothing.
    if (index < 0 || index == index_)
        return;
    index_ = index;
    edit_->setText(itemText(index));
    Q_EMIT changed(index);
}

void SimpleCombo::fitHeight(int visibleRows) {
    // With a font 20 px high, ten digits and visibleRows −1 give 10 × 22 = 220 px plus twice the
    // frame width for the list, and 28 px for the edit line above it.
    const int rows = visibleRows > 0 ? visibleRows : qMax(1, list_->count());
    const int rowHeight = fontMetrics().height() + RowLeading;
    const int editHeight = fontMetrics().height() + 8;
    edit_->setFixedHeight(editHeight);
    const int listHeight = rows * rowHeight + 2 * list_->frameWidth();
    list_->setFixedHeight(listHeight);
    setFixedHeight(editHeight + listHeight);
}
