// Units of area, volume and weight and of water: the screen's texts, the pairs
// of units each menu item converts between, and drawing and judging a problem.
#include "problems/Units.h"

#include "core/Arithmetic.h"
#include "core/RandomSource.h"

#include <span>

// ---------------------------------------------------------------------------
// Every text of the screen.
// ---------------------------------------------------------------------------
namespace UnitsText {

QString chapterTitle() {
    return QStringLiteral("単位");
}
QString topicTitle() {
    return QStringLiteral("面積、体積、重さ");
}
QString menuText() {
    return QStringLiteral("     メニュー");
}
QStringList menuItems() {
    return {QStringLiteral("面積"), QStringLiteral("体積"), QStringLiteral("重さ"),
            QStringLiteral("水の重さと体積")};
}

// Any value outside UnitsMenu returns an empty string, just as pairsOf gives no pairs for it.
QString relations(int item) {
    switch (item) {
    case UnitsMenu::Area:
        return QStringLiteral("面積の単位の関係は次の通りだよ。\n"
                              "\n"
                              "　1 ㎡ = 1 m x 1 m = 100 cm x 100 cm = 10000 c㎡\n"
                              "\n"
                              "　1 k㎡ = 1 km x 1 km = 1000 m x 1000 m = 1000000 ㎡\n"
                              "\n"
                              "　1 a = 100 ㎡　　（a：アール）\n"
                              "\n"
                              "　1 ha = 100 a = 10000 ㎡　　（ha：ヘクタール）\n"
                              "\n"
                              "　1 k㎡ = 100 ha");
    case UnitsMenu::Volume:
        return QStringLiteral("体積の単位の関係は次の通りだよ。\n"
                              "\n"
                              "　1 m3 = 1 m x 1 m x 1 m\n"
                              "　　　= 100 cm x 100 cm x 100 cm = 1000000 cm3\n"
                              "\n"
                              "　1 ml = 1 cm3\n"
                              "\n"
                              "　1 l = 1000 ml\n"
                              "\n"
                              "　1 kl = 1000 l\n"
                              "\n"
                              "　1 m3 = 1000 l = 1 kl");
    case UnitsMenu::Weight:
        return QStringLiteral("重さの単位の関係は次の通りだよ。\n"
                              "\n"
                              "　1 g = 1000 mg\n"
                              "\n"
                              "　1 kg = 1000 g\n"
                              "\n"
                              "　1 t = 1000 kg　　（t：トン）");
    case UnitsMenu::Water:
        return QStringLiteral("水の重さと体積の関係は次の通りだよ。\n"
                              "\n"
                              "　1 cm3 = 1 ml　⇒　水 1 g\n"
                              "\n"
                              "　1000 cm3 = 1 l　⇒　水 1 kg\n"
                              "\n"
                              "　1 m3 = 1 kl　⇒　水 1 t");
    default:
        return {};
    }
}

QString answerPrompt() {
    return QStringLiteral("答えを選び、◆をクリックしてね！");
}
QString decimalPointMark() {
    return QStringLiteral("・\n小\n数\n点");
}
// Nine captions, one per wheel of UnitWheels in the same left-to-right order; the last one belongs
// to the tenths wheel.
QStringList wheelCaptions() {
    return {QStringLiteral("千"), QStringLiteral("百"), QStringLiteral("十"),
            QStringLiteral("万"), QStringLiteral("千"), QStringLiteral("百"),
            QStringLiteral("十"), QStringLiteral("一"), QStringLiteral("一")};
}

} // namespace UnitsText

namespace {

// A pair of forms: 1 large = factor small.
struct UnitPair {
    // `small` and `large` point at the static UTF-16 literals of the tables below; `unit()` turns
    // them into QStrings when a problem is built.
    const char16_t* small;
    const char16_t* large;
    int factor;
};

// Forms 2k − 1 and 2k of each item use pair k.
constexpr UnitPair AreaPairs[] = {
    {u"c㎡", u"㎡", 10000}, {u"㎡", u"k㎡", 1000000}, {u"㎡", u"a", 100},
    {u"a", u"ha", 100},     {u"㎡", u"ha", 10000},    {u"ha", u"k㎡", 100},
};
// Factor 1 pairs (cm3 and ml, kl and m3) are the same amount under two names, so for them the size
// is used directly rather than as tenths.
constexpr UnitPair VolumePairs[] = {
    {u"cm3", u"ml", 1},  {u"cm3", u"l", 1000}, {u"ml", u"l", 1000},
    {u"l", u"kl", 1000}, {u"l", u"m3", 1000},  {u"kl", u"m3", 1},
};
// Three pairs, so weight has six forms.
constexpr UnitPair WeightPairs[] = {
    {u"mg", u"g", 1000},
    {u"g", u"kg", 1000},
    {u"kg", u"t", 1000},
};
// Water: the weight unit, the volume unit of the same water, the factor.
constexpr UnitPair WaterPairs[] = {
    {u"g", u"cm3", 1},    {u"g", u"ml", 1}, {u"kg", u"l", 1}, {u"kg", u"kl", 1000},
    {u"kg", u"m3", 1000}, {u"t", u"kl", 1}, {u"t", u"m3", 1},
};

// An unknown item gives an empty span, so UnitFormCount reports 0 and UnitProblemOf refuses every
// form.
std::span<const UnitPair> pairsOf(int item) {
    switch (item) {
    case UnitsMenu::Area:
        return AreaPairs;
    case UnitsMenu::Volume:
        return VolumePairs;
    case UnitsMenu::Weight:
        return WeightPairs;
    case UnitsMenu::Water:
        return WaterPairs;
    default:
        return {};
    }
}

QString unit(const char16_t* text) {
    return QString::fromUtf16(text);
}

int drawSize(int group, RandomSource& random) {
    switch (group) {
    case 1:
        return 10 * random.below(8) + 10;
    case 2:
        return 10 * random.below(9) + 100;
    case 3:
        return random.below(89) + 10;
    default:
        return random.below(99) + 100;
    }
}

UnitProblem drawUnitProblem(int item, RandomSource& random) {
    // Draws form, group and size in that order after reseeding. The dereference needs the form in
    // range, which holds for the four items because the form is drawn below `UnitFormCount(item)`.
    random.reseed();
    const int form = random.below(UnitFormCount(item)) + 1;
    // Dividing a draw of 0 … 6 by 2 maps 0 and 1 to group 1, 2 and 3 to group 2, 4 and 5 to group
    // 3, and only 6 to group 4.
    const int group = random.below(7) / 2 + 1;
    const int size = drawSize(group, random);
    return *UnitProblemOf(item, form, group, size);
}

} // namespace

QString UnitProblem::valueText() const {
    return FormatDecimal(ValueTenths / 10.0, 1);
}

int UnitFormCount(int item) {
    return static_cast<int>(pairsOf(item).size()) * 2;
}

std::optional<UnitProblem> UnitProblemOf(int item, int form, int sizeGroup, int size) {
    const std::span<const UnitPair> pairs = pairsOf(item);
    if (form < 1 || form > static_cast<int>(pairs.size()) * 2)
        return std::nullopt;
    // Consecutive forms share a pair: forms 5 and 6 both give index 2, the third pair, and the odd
    // one of them asks for the large unit.
    const UnitPair& pair = pairs[(form - 1) / 2];

    UnitProblem p;
    p.MenuItem = item;
    p.UnitForm = form;
    p.SizeGroup = sizeGroup;
    p.Size = size;
    p.SmallUnit = unit(pair.small);
    p.LargeUnit = unit(pair.large);
    p.Factor = pair.factor;
    // With a factor above 1 the size is read as tenths of the large unit;
    // with factor 1 both units carry the size itself.
    const long long smallWhole =
        pair.factor > 1 ? static_cast<long long>(size) * pair.factor / 10 : size;
    // Worked: area form 1 (c㎡ to ㎡, factor 10000) with size 25 gives ValueTenths 25, so 2.5 ㎡, and
    // Whole1 = 25 × 10000 / 10 = 25000 c㎡. Every factor above 1 is a multiple of 10, so that
    // division is exact. With factor 1, size 25 gives 250 tenths and Whole1 25.
    p.ValueTenths = pair.factor > 1 ? size : size * 10;
    p.Whole1 = static_cast<int>(smallWhole);
    // Both branches are in tenths: form 2 of that example expects 25000 × 10 = 250000. The largest
    // case, size 198 with factor 1000000, gives 198000000, which still fits the nine wheels.
    p.CorrectValue = p.asksLargeUnit() ? p.ValueTenths : smallWhole * 10;

    const QString whole = QString::number(p.Whole1);
    const QString value = p.valueText();
    // For water, an odd form gives the weight and asks for the volume, while an even form gives
    // the volume as v and asks for the weight.
    if (item == UnitsMenu::Water) {
        p.question =
            p.asksLargeUnit()
                ? QStringLiteral("水 ") + whole + u' ' + p.SmallUnit +
                      QStringLiteral(" の体積は何") + p.LargeUnit + QStringLiteral(" ですか？")
                : QStringLiteral("水 ") + value + u' ' + p.LargeUnit +
                      QStringLiteral(" の重さは何") + p.SmallUnit + QStringLiteral(" ですか？");
    } else {
        const QString& asked = p.asksLargeUnit() ? p.LargeUnit : p.SmallUnit;
        const QString given =
            p.asksLargeUnit() ? whole + u' ' + p.SmallUnit : value + u' ' + p.LargeUnit;
        p.question = QStringLiteral("次の量を ") + asked +
                     QStringLiteral(" の単位で表しなさい。\n\n　　") + given;
    }
    // The answer line always shows the asked unit: v with the large unit for odd forms, and Whole1
    // with the small unit for even ones.
    p.answerText = QStringLiteral("　答え： ") +
                   (p.asksLargeUnit() ? value + u' ' + p.LargeUnit : whole + u' ' + p.SmallUnit);
    p.cue = item == UnitsMenu::Area ? 17 : 11;
    return p;
}

UnitProblem MakeAreaProblem(RandomSource& random) {
    return drawUnitProblem(UnitsMenu::Area, random);
}
UnitProblem MakeVolumeUnitProblem(RandomSource& random) {
    return drawUnitProblem(UnitsMenu::Volume, random);
}
UnitProblem MakeWeightProblem(RandomSource& random) {
    return drawUnitProblem(UnitsMenu::Weight, random);
}
UnitProblem MakeWaterProblem(RandomSource& random) {
    return drawUnitProblem(UnitsMenu::Water, random);
}

std::optional<UnitProblem> MakeUnitProblem(int choice, RandomSource& random) {
    // The check comes before drawUnitProblem, so an unknown choice neither reseeds nor draws.
    if (UnitFormCount(choice) == 0)
        return std::nullopt;
    return drawUnitProblem(choice, random);
}

long long EnteredTenths(const UnitWheels& wheels) {
    long long tenths = 0;
    // Reads the wheels left to right as decimal digits, the last one being tenths; zeros followed
    // by 2, 5, 0 give 250, that is 25.0.
    for (int digit : wheels)
        tenths = tenths * 10 + digit;
    return tenths;
}

bool JudgeUnitAnswer(const UnitProblem& problem, const UnitWheels& wheels) {
    // The comparison is exact in tenths, so an odd-form answer of 2.5 must be entered as 2 on the
    // ones wheel and 5 on the tenths wheel.
    return EnteredTenths(wheels) == problem.CorrectValue;
}
