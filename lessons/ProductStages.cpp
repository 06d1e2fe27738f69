// Products entered one after another, each closed by "◆" into its label.
#include "lessons/ProductStages.h"

void ProductStages::start(std::vector<ProductStage> stages, int numberForm) {
    stages_ = std::move(stages);
    numberForm_ = numberForm;
    // Starting a new problem drops any half-entered product.
    factors_.clear();
}

EntryOutcome ProductStages::enter(int stage, bool closes, int number) {
    if (!takes(stage))
        return EntryOutcome::ignore();
    const std::optional<QString> product =
        factors_.take(closes ? FactorEntry::Close : FactorEntry::Times, number);
    // While no product has been closed, the number wheels stay armed through goOn.
    if (!product)
        return FactorEntry::goOn(numberForm_);
    // Stages are numbered from 1, and takes() has already checked that stage - 1 is a valid index.
    const ProductStage& s = stages_[static_cast<std::size_t>(stage - 1)];
    EntryOutcome o = EntryOutcome::more(s.prompt);
    o.work.write(s.label, *product);
    if (s.bar > 0)
        o.work.showBar(s.bar);
    o.work.append(s.also);
    o.wheelForm = s.wheelForm;
    o.stepIndex = s.stepIndex;
    return o;
}

void ProductStages::clear() {
    stages_.clear();
    factors_.clear();
}
