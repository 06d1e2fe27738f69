// Answer wheels from a table: the wheel row, its forms, the decimal mark, the
// submit box, the registers and the composed entry; and fraction bars.
#include "core/AnswerWheels.h"

#include "core/PracticeState.h"
#include "core/SimpleCombo.h"
#include "core/SoundCues.h"
#include "core/Style.h"
#include "core/TopicScreen.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <algorithm>

// Registers 0 … 4 are DigitInput entries and 5 … 8 the Entered fields; any other value, such as
// −1, gives null, and reg() then falls back to the row's own register.
int* WheelRegister(PracticeState& s, int reg) {
    switch (reg) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
        return &s.DigitInput[reg];
    case 5:
        return &s.EnteredWhole;
    case 6:
        return &s.EnteredDen;
    case 7:
        return &s.EnteredNum;
    case 8:
        return &s.EnteredExtra;
    default:
        return nullptr;
    }
}

WheelRow WheelRow::wholeNumber(int submitCombo, const QStringList& submitItems,
                               const QPoint& topLeft) {
    WheelRow row;
    // These wheels leave weight at −1, so the constructor gives each one the PlaceWeight of its
    // DigitInput slot.
    row.wheels = {{4, 2, QStringLiteral("百"), Style::White},
                  {3, 3, QStringLiteral("十"), Style::White},
                  {2, 4, QStringLiteral("一"), Style::White}};
    row.submitCombo = submitCombo;
    row.submitItems = submitItems;
    row.topLeft = topLeft;
    return row;
}

WheelRow WheelRow::tenths(int submitCombo, const QStringList& submitItems, const QPoint& topLeft) {
    WheelRow row;
    row.wheels = {{6, 1, QStringLiteral("百"), Style::White},
                  {5, 2, QStringLiteral("十"), Style::White},
                  {4, 3, QStringLiteral("一"), Style::White},
                  {3, 4, QStringLiteral("一"), Style::White}};
    // beforeCombo 3 places Label7 left of ComboBox3, between the ones wheel and the tenths wheel.
    row.mark = WheelMark{7, QStringLiteral("小\n数\n点"), 3};
    row.submitCombo = submitCombo;
    row.submitItems = submitItems;
    row.topLeft = topLeft;
    return row;
}

std::vector<WheelSpec> WheelRow::fraction(bool withWhole, int numeratorOnes) {
    // Combo numbers count up from the numerator's ones: with 2, the numerator is ComboBox2 and 3
    // and the denominator ComboBox4 and 5, while the whole part is always ComboBox7.
    const int n = numeratorOnes;
    std::vector<WheelSpec> wheels;
    if (withWhole)
        wheels.push_back({7, 0, QStringLiteral("整"), Style::WholeWheel});
    // The 8-pixel gap appears only when a whole wheel stands to its left; the numerator's first
    // wheel always gets 8 to set it apart from the denominator.
    wheels.push_back({n + 3, 1, QStringLiteral("分"), Style::DenWheel, withWhole ? 8 : 0});
    wheels.push_back({n + 2, 2, QStringLiteral("母"), Style::DenWheel});
    wheels.push_back({n + 1, 3, QStringLiteral("分"), Style::WholeWheel, 8});
    wheels.push_back({n, 4, QStringLiteral("子"), Style::WholeWheel});
    return wheels;
}

AnswerWheels::AnswerWheels(TopicScreen* screen, const WheelRow& row)
    : QObject(screen), screen_(screen), row_(row), own_(row.wheels.size(), 0) {
    const QFont font = Style::rounded(19);
    int x = row_.topLeft.x();
    for (std::size_t i = 0; i < row_.wheels.size(); ++i) {
        WheelSpec& spec = row_.wheels[i];
        // A −1 weight is settled once, here: registers 0 … 4 take PlaceWeight[reg] and any other
        // register gets 0, so such a wheel adds nothing to compose unless its spec gives a weight.
        if (spec.weight < 0)
            spec.weight = spec.reg >= 0 && spec.reg < 5 ? PracticeState::PlaceWeight[spec.reg] : 0;
        // x moves left to right: a group gap first, then the mark's width + 2 when it stands
        // before this wheel, then the wheel's width + 2.
        x += spec.gapBefore;
        if (row_.mark && row_.mark->beforeCombo == spec.combo) {
            mark_ = Style::label(screen, QStringLiteral("Label%1").arg(row_.mark->label), QString(),
                                 Style::rounded(17, true), Style::Navy,
                                 QRect(x, row_.topLeft.y() + 30, row_.mark->width, 90));
            mark_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            mark_->hide();
            x += row_.mark->width + 2;
        }
        const int width = spec.width > 0 ? spec.width : row_.wheelWidth;
        auto* wheel = new SimpleCombo(screen, QStringLiteral("ComboBox%1").arg(spec.combo),
                                      spec.items.isEmpty() ? SimpleCombo::digitItems() : spec.items,
                                      spec.placeholder, spec.colour, font,
                                      QPoint(x, row_.topLeft.y()), width);
        // Places such as "  一" and "十万" are equally wide: centred, they line up.
        wheel->centreItems();
        wheel->hide();
        // The chosen index becomes the register at once, so compose and digit see it without
        // waiting for the submit box.
        connect(wheel, &SimpleCombo::changed, this, [this, i](int index) {
            reg(i) = index;
            screen_->context().PlaySoundCue(Cue::Pick);
        });
        wheels_.push_back(wheel);
        x += width + 2;
    }
    // The default row gives a submit box 34 pixels wide (30 + 4), set 6 pixels further right than
    // the wheels' spacing.
    const int submitWidth = row_.submitWidth > 0 ? row_.submitWidth : row_.wheelWidth + 4;
    submit_ = new SimpleCombo(screen, QStringLiteral("ComboBox%1").arg(row_.submitCombo),
                              row_.submitItems, QString(), Style::White, font,
                              QPoint(x + 6, row_.topLeft.y()), submitWidth);
    submit_->centreItems();
    submit_->hide();
    submit_->setRepeatChoices(row_.repeatSubmit);
    // Signal to signal: the submit box's chosen index is passed on unchanged as submitted.
    connect(submit_, &SimpleCombo::changed, this, &AnswerWheels::submitted);
}

int& AnswerWheels::reg(std::size_t i) {
    // The shared register takes precedence, and a reference is returned so that callers can write
    // through it.
    if (int* shared = WheelRegister(screen_->state(), row_.wheels[i].reg))
        return *shared;
    return own_[i];
}

int AnswerWheels::regValue(std::size_t i) const {
    return const_cast<AnswerWheels*>(this)->reg(i);
}

void AnswerWheels::arm(int form) {
    // A form number out of range, including any number when forms is empty, leaves f null, and
    // then every wheel is armed.
    const WheelForm* f =
        form >= 1 && form <= int(row_.forms.size()) ? &row_.forms[form - 1] : nullptr;
    for (std::size_t i = 0; i < wheels_.size(); ++i) {
        const WheelSpec& spec = row_.wheels[i];
        SimpleCombo* wheel = wheels_[i];
        const bool armed =
            !f || f->wheels.empty() ||
            std::find(f->wheels.begin(), f->wheels.end(), spec.combo) != f->wheels.end();
        if (!armed) {
            if (f->hideOthers)
                wheel->hide();
            // Hidden wheels are always reset to 0; a wheel left shown keeps its count only when
            // othersKeepDigits is true.
            if (f->hideOthers || !f->othersKeepDigits)
                reg(i) = 0;
            continue;
        }
        QString placeholder = spec.placeholder;
        QColor colour = spec.colour;
        if (f)
            for (const WheelLook& look : f->looks)
                if (look.combo == spec.combo) {
                    placeholder = look.placeholder;
                    colour = look.colour;
                }
        wheel->setPlaceholder(placeholder);
        if (wheel->background() != colour)
            wheel->setBackground(colour);
        wheel->show();
        wheel->arm();
        reg(i) = 0;
    }
    if (mark_) {
        mark_->setText(row_.mark->text);
        mark_->show();
    }
    submit_->show();
    submit_->arm();
}

void AnswerWheels::hide() {
    for (std::size_t i = 0; i < wheels_.size(); ++i) {
        wheels_[i]->hide();
        reg(i) = 0;
    }
    if (mark_) {
        mark_->clear();
        mark_->hide();
    }
    submit_->hide();
}

void AnswerWheels::setEnabled(bool enabled) {
    for (SimpleCombo* wheel : wheels_)
        wheel->setEnabled(enabled);
    submit_->setEnabled(enabled);
}

bool AnswerWheels::isArmed() const {
    // Armed means the submit box is visible: arm() shows it and hide() hides it.
    return submit_->isVisibleTo(screen_);
}

long long AnswerWheels::compose() const {
    long long value = 0;
    for (std::size_t i = 0; i < wheels_.size(); ++i)
        value += static_cast<long long>(std::max(0, regValue(i))) * row_.wheels[i].weight;
    return value;
}

int AnswerWheels::digit(int combo) const {
    for (std::size_t i = 0; i < wheels_.size(); ++i)
        if (row_.wheels[i].combo == combo)
            return std::max(0, regValue(i));
    return 0;
}

SimpleCombo* AnswerWheels::wheel(int combo) const {
    for (std::size_t i = 0; i < wheels_.size(); ++i)
        if (row_.wheels[i].combo == combo)
            return wheels_[i];
    return nullptr;
}

QFrame* makeBar(QWidget* parent, int number, const QRect& geometry, const QColor& colour) {
    auto* bar = new QFrame(parent);
    bar->setObjectName(QStringLiteral("Shape%1").arg(number));
    bar->setFrameShape(QFrame::NoFrame);
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, colour);
    bar->setPalette(palette);
    bar->setGeometry(geometry);
    bar->hide();
    return bar;
}
