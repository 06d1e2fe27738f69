// Menus, time limits, score and result lines of the drills.
#include "drills/DrillLogic.h"

QStringList DrillMenuItems(int form) {
    // Only forms 7, 11, 13 and 16 have items; any other form gets an empty list.
    switch (form) {
    case 7:
        return {QStringLiteral("たし算"), QStringLiteral("ひき算"), QStringLiteral("３つの計算")};
    case 11:
    case 13:
        return {QStringLiteral("２つの計算"), QStringLiteral("３つの計算")};
    case 16:
        return {QStringLiteral("×、÷"), QStringLiteral("×、÷、＋"), QStringLiteral("整数→分数"),
                QStringLiteral("小数→分数")};
    default:
        return {};
    }
}

QStringList DrillTimeItems() {
    return {QStringLiteral("　　なし"), QStringLiteral("　５ふん"), QStringLiteral("１０ぷん"),
            QStringLiteral("１５ふん")};
}

int DrillTimeLimit(int timeItem) {
    // Items 1, 2 and 3 give 300, 600 and 900 seconds; item 0 or any out-of-range index gives 0, no
    // limit.
    return timeItem >= 1 && timeItem <= 3 ? timeItem * 300 : 0;
}

int DrillScore(int correct, int problems) {
    // Integer division truncates: 7 correct of 9 gives 700 / 9 = 77.
    return problems > 0 ? correct * 100 / problems : 0;
}

QStringList DrillResultLines(int problems, int correct, qint64 elapsedSeconds) {
    // Negative elapsed times count as 0; 125 seconds reads "2 分 5 秒".
    const qint64 seconds = qMax<qint64>(0, elapsedSeconds);
    return {QStringLiteral("問　題： ") + QString::number(problems),
            QStringLiteral("○の数： ") + QString::number(correct),
            QStringLiteral("点　数： ") + QString::number(DrillScore(correct, problems)) +
                QStringLiteral(" 点"),
            QStringLiteral("時　間： ") + QString::number(seconds / 60) + QStringLiteral(" 分 ") +
                QString::number(seconds % 60) + QStringLiteral(" 秒")};
}
