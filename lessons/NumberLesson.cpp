// The four text lines and the wheel row shared by the screens for
// multiples, divisors and estimates.
#include "lessons/NumberLesson.h"

#include "core/PracticeState.h"
#include "core/Style.h"

#include <QLabel>

namespace {
// The work lines run from WorkLeft to 16 pixels short of the client width.
constexpr int Left = LessonScreen::WorkLeft;
constexpr int Width = TopicScreen::ClientWidth - LessonScreen::WorkLeft - 16;
constexpr int WheelsTop = 196;

// Each label is named "Label" plus its number and passes mouse events through to the widgets
// underneath.
QLabel* workLabel(QWidget* screen, int number, const QColor& colour, const QRect& geometry) {
    QLabel* label = Style::label(screen, QStringLiteral("Label%1").arg(number), QString(),
                                 Style::rounded(21), colour, geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}
} // namespace

NumberLesson::NumberLesson(AppContext& ctx, int number, const QString& chapterTitle,
                           const QString& topicTitle, const Setup& setup, WheelRow wheelRow,
                           QWidget* parent)
    : LessonScreen(ctx, number, chapterTitle, topicTitle, setup, parent) {
    // Label4's box runs from 92 to 612, covering the wheel row at 196 as well as Label5 and
    // Label6.
    problem_ = workLabel(this, 4, Style::Navy, QRect(Left, 92, Width, 520));
    entries_ = workLabel(this, 5, Style::Navy, QRect(Left, 500, Width, 32));
    answer_ = workLabel(this, 6, Style::Teal, QRect(Left, 540, Width, 32));
    // Any position the caller set for the wheel row is replaced here.
    wheelRow.topLeft = QPoint(Left + 50, WheelsTop);
    useWheels(new AnswerWheels(this, wheelRow));
    // The mark stands 260 pixels to the right of the work lines and 100 pixels below the wheels'
    // top.
    addVerdictLabel(7, QPoint(Left + 260, WheelsTop + 100));
}

void NumberLesson::reset() {
    PracticeState& s = state();
    s.ResultsShown = 0;
    s.StepIndex = 0;
    // This clears Label3 through Label7, five labels.
    for (int n = 3; n <= 7; ++n)
        label(n)->clear();
    wheels()->hide();
    // The screen forgets its problem only after the shared frame has been reset.
    clearProblem();
}

void NumberLesson::showExplanation(int choice) {
    problem_->setText(explanation(choice));
}
