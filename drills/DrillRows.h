// What the drills of products, quotients and mixed operations show: their
// instruction at "スタート", their problem rows, and how a drawn problem is
// written into a row with the answer and text the run judges and stores.
#pragma once

#include "drills/DrillScreen.h"

struct DrillProduct;
struct MixedDrillProblem;

namespace DrillRows {

// Under the first problem number of a run on the drills of products,
// quotients and mixed operations.
QString startInstruction();

// Operands a, b, c with an operator after each, Label18 … Label20.
// The setup of the multiplying and dividing drills, which differ only in
// their form number and where their results grid stands.
DrillSetup productSetup(int form, const ScreenTitles& titles, int gridLeft);
std::vector<RowItem> productRow();
// A product or quotient of two or three operands: a whole-number operand is
// its digits alone, a fraction shows with its bar; "x" or "÷" between them
// and "=" last.
DrillProblem showProduct(const DrillProduct& product);

// Operands a, b, c, d with an operator after each, Label21 … Label24, and
// the parentheses: Image2 before a, Image3 after b, Image4 before b and
// Image5 after c.
std::vector<RowItem> mixedRow();
// A problem of mixed operations: fractions with their bars, whole numbers
// and decimals in the whole-part labels with the fraction labels hidden, the
// parentheses around a + b or b + c.
DrillProblem showMixed(const MixedDrillProblem& problem);
// The labels a mixed-operations problem may hide: the numerators and
// denominators of the four operands.
std::vector<int> mixedFractionLabels();

} // namespace DrillRows
