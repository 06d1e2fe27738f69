// The products of a worked solution entered one after another on the number
// wheels, each factor by factor ("数" → "×" → "数" … "◆"), and where each
// product goes when "◆" closes it. What follows the products (the result)
// is the topic's own entry.
#pragma once

#include "lessons/FactorEntry.h"

#include <optional>
#include <vector>

// One product of the entry and what closing it does.
struct ProductStage {
    int label = 0;     // the closed product is written here
    int bar = 0;       // and this bar shown (0: none)
    WorkUpdate also{}; // what closing it writes besides: an "=", labels hidden or moved
    QString prompt{};  // what the child is asked for next
    int wheelForm = 1; // the wheels armed for the next entry
    // The count of entries after it, when the next entry is not the one
    // after this (entries skipped).
    std::optional<int> stepIndex{};
};

class ProductStages {
public:
    // Entries 1 … n are the products of `stages`, in order, each entered on
    // the wheels of form `numberForm`.
    void start(std::vector<ProductStage> stages, int numberForm);
    // Whether entry `stage` is one of the products.
    bool takes(int stage) const { return stage >= 1 && stage <= static_cast<int>(stages_.size()); }
    // A pick in entry `stage` with `number` on the wheels: "◆" (`closes`)
    // writes the product with the number as its last factor and asks for
    // what comes next; otherwise the number is a factor and the product
    // stays open.
    EntryOutcome enter(int stage, bool closes, int number);
    // The factors of the open product, each followed by " x ".
    const QString& ExprText() const { return factors_.ExprText(); }
    // Forgets the products and the open one.
    void clear();

private:
    std::vector<ProductStage> stages_;
    int numberForm_ = 1;
    FactorEntry factors_;
};
