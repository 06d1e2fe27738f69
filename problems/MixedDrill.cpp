// The mixed-operations drill's problems, drawn by the lessons' generators
// and written as the results table shows them.
#include "problems/MixedDrill.h"

#include "core/RandomSource.h"
#include "problems/MixedOperations.h"
#include "problems/ToFraction.h"

namespace {

// Any lesson problem type that has row(), answer() and CorrectValue() fits here. MND is the row's
// text behind one leading blank, as the results table writes it.
template <typename Problem> MixedDrillProblem drillProblem(int menu, int kind, const Problem& p) {
    MixedDrillProblem d;
    d.MenuChoice = menu;
    d.ProblemKind = kind;
    d.row = p.row();
    d.expected = p.answer();
    d.CorrectValue = p.CorrectValue();
    d.MND = QLatin1Char(' ') + d.row.text();
    return d;
}

} // namespace

namespace MixedDrill {

MixedDrillProblem MakeMulDivProblem(RandomSource& random) {
    random.reseed();
    const int kind = random.below(8) / 3 + 1;
    // The drawn kind is passed straight to DrawMixedProblem and its result is dereferenced
    // unchecked, so kinds 1…3 must be ones it answers.
    return drillProblem(1, kind, *DrawMixedProblem(kind, random, 3));
}

MixedDrillProblem MakeFourOpProblem(RandomSource& random) {
    random.reseed();
    const int kind = random.below(9) / 2 + 1;
    // Kinds 1…5 of this menu are DrawMixedProblem's kinds 4…8, so the two menus share one
    // numbering of generators.
    return drillProblem(2, kind, *DrawMixedProblem(kind + 3, random, 4));
}

MixedDrillProblem MakeIntegerProblem(RandomSource& random) {
    const IntegerProblem p = ::MakeIntegerProblem(random);
    // ProblemKind comes from the MixKind that the lesson generator drew itself.
    return drillProblem(3, p.MixKind, p);
}

MixedDrillProblem MakeDecimalProblem(RandomSource& random) {
    const DecimalProblem p = ::MakeDecimalProblem(random);
    MixedDrillProblem d = drillProblem(4, p.MixKind, p);
    // Only decimal problems record which operands are decimals.
    d.DecimalSide = p.OperandPattern;
    return d;
}

// Any other choice returns nothing, without reseeding or drawing.
std::optional<MixedDrillProblem> MakeProblem(int menuChoice, RandomSource& random) {
    switch (menuChoice) {
    case 1:
        return MakeMulDivProblem(random);
    case 2:
        return MakeFourOpProblem(random);
    case 3:
        return MixedDrill::MakeIntegerProblem(random);
    case 4:
        return MixedDrill::MakeDecimalProblem(random);
    default:
        return std::nullopt;
    }
}

} // namespace MixedDrill
