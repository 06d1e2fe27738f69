// Products entered factor by factor: "数" → "×" → "数" … closed by "◆".
#include "lessons/FactorEntry.h"

QStringList FactorEntry::submitItems() {
    return {QStringLiteral("×"), QStringLiteral("◆")};
}

// Any item other than Times closes the product: the last factor goes on without " x ", the text is
// cleared for the next product, and the joined string is returned.
std::optional<QString> FactorEntry::take(int item, int number) {
    const QString factor = QString::number(number);
    if (item == Times) {
        text_ += factor + QStringLiteral(" x ");
        return std::nullopt;
    }
    const QString product = text_ + factor;
    text_.clear();
    return product;
}

EntryOutcome FactorEntry::goOn(int wheelForm) {
    EntryOutcome o = EntryOutcome::more(QString());
    // Not counted, so StepIndexAfter leaves StepIndex where it was.
    o.counts = false;
    o.wheelForm = wheelForm;
    return o;
}
