// A product entered factor by factor on the number wheels: each number is
// picked with "×" to go on to the next factor or with "◆" to close the
// product, which is then written out as "3 x 4 x 5".
#pragma once

#include "lessons/LessonOutcome.h"

#include <QString>
#include <QStringList>
#include <optional>

class FactorEntry {
public:
    // The submit box's items, in this order.
    enum Item { Times = 0, Close = 1 };
    static QStringList submitItems();

    // The factors picked so far, each followed by " x " (ExprText).
    const QString& ExprText() const { return text_; }

    // Takes `number`, picked with `item`: "×" adds it to the product and
    // returns nothing; "◆" returns the product with it as the last factor
    // and starts a new one.
    std::optional<QString> take(int item, int number);
    void clear() { text_.clear(); }

    // What a "×" pick tells the screen: nothing is written, the entry goes
    // on (the pick is not counted), the wheels of form `wheelForm` are armed
    // again and the prompt stays.
    static EntryOutcome goOn(int wheelForm);

private:
    QString text_;
};
