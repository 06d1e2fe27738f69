// Fakes of the outside world for tests.
#include "support/Fakes.h"

#include "app/Contents.h"
#include "core/SimpleCombo.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

// Takes the front of the script while one is left. With an empty script it draws evenly from 0 …
// n−1 on the fixed-seed generator, and gives 0 when n is 1 or less so the distribution is never
// built on an empty range. A scripted value below 0, or not below a positive n, is noted in
// outOfRange and 0 is returned in its place, so a test can fail on it afterwards. Example: script
// {5} and below(3) note "5 of 3" and return 0.
int ScriptedRandom::below(int n) {
    if (script.empty())
        return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(fallback);
    const int value = script.front();
    script.pop_front();
    if (value < 0 || (n > 0 && value >= n)) {
        outOfRange << QStringLiteral("%1 of %2").arg(value).arg(n);
        return 0;
    }
    return value;
}

// Appends at the back, so values queued by several calls, and by pushBetween, come out in the
// order they were queued.
void ScriptedRandom::push(std::initializer_list<int> values) {
    script.insert(script.end(), values.begin(), values.end());
}

bool FakeSound::play(const QString& path, bool audible, QString* error) {
    // Only the file name is matched, not the folder, so "poon.wav" fails wherever ExeDir points. A
    // failed play is not added to plays, so it never shows in cueLog.
    if (missing.contains(QFileInfo(path).fileName())) {
        if (error)
            *error = QStringLiteral("ファイルが見つかりません。");
        return false;
    }
    plays.append({path, audible});
    return true;
}

bool FakeDialogs::confirm(const QString& text) {
    // Each question is recorded even when no answer is queued; an empty queue answers No.
    questions << text;
    if (answers.empty())
        return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

QString FakeDialogs::saveFileName(const QString&, const QString& suggested, const QString&) {
    // The suggestion is recorded before the queue is looked at, so a cancelled dialog still leaves
    // its suggestion in saveSuggestions.
    saveSuggestions << suggested;
    if (savePaths.empty())
        return {};
    const QString path = savePaths.front();
    savePaths.pop_front();
    return path;
}

// cues and ctx are built from members declared above them in the header (state, sound, dialogs,
// random, clock), and members are initialized in declaration order. The quit callback only counts,
// so a test can check quitRequests without the application ending.
TestApp::TestApp()
    : cues(state, sound, dialogs),
      ctx{state, random, cues, dialogs, clock, nullptr, [this] { ++quitRequests; }} {
    state.ExeDir = QStringLiteral(SORVELIN_BUILD_DIR) + QLatin1Char('/');
    state.SoundOn = 1;
}

namespace {
int cueNumberOf(const QString& path) {
    // The '/' before the cue's file name keeps a longer name that merely ends the same way from
    // matching. A path that is none of cues 1 … 20 gives 0, so it still takes its place in the
    // log.
    for (int n = 1; n <= 20; ++n)
        if (path.endsWith(QLatin1Char('/') + SoundCues::cueFile(n)))
            return n;
    return 0;
}
} // namespace

QList<int> TestApp::cueLog() const {
    QList<int> log;
    for (const auto& p : sound.plays)
        log << cueNumberOf(p.path);
    return log;
}

QList<int> TestApp::audibleCues() const {
    QList<int> log;
    for (const auto& p : sound.plays)
        if (p.audible)
            log << cueNumberOf(p.path);
    return log;
}

ScreenTitles titlesOf(int form) {
    const ContentsEntry* entry = contentsEntryForForm(form);
    return entry ? ScreenTitles{entry->chapterTitle, entry->topicTitle} : ScreenTitles{};
}

namespace Ui {

QWidget* find(QWidget* root, const QString& name) {
    // Building first makes a lazily built screen's controls exist before findChild looks for them;
    // the root is matched by its own name because findChild searches only children.
    if (auto* screen = qobject_cast<TopicScreen*>(root))
        screen->ensureBuilt(); // a child asks for a control before the screen was shown
    if (root->objectName() == name)
        return root;
    return root->findChild<QWidget*>(name);
}

void click(QWidget* root, const QString& name) {
    auto* button = qobject_cast<QAbstractButton*>(find(root, name));
    QVERIFY2(button, qPrintable(QStringLiteral("no button ") + name));
    QVERIFY2(button->isVisible(), qPrintable(name + QStringLiteral(" is hidden")));
    QVERIFY2(button->isEnabled(), qPrintable(name + QStringLiteral(" is disabled")));
    // QTest::mouseClick sends a real press and release, so the button reacts as it would to the
    // child's click.
    QTest::mouseClick(button, Qt::LeftButton);
}

void choose(QWidget* root, const QString& name, int index) {
    auto* combo = qobject_cast<SimpleCombo*>(find(root, name));
    QVERIFY2(combo, qPrintable(QStringLiteral("no list box ") + name));
    QVERIFY2(combo->isVisible(), qPrintable(name + QStringLiteral(" is hidden")));
    combo->choose(index);
}

QString text(QWidget* root, const QString& name) {
    // Tried as label, then button, then list box. Anything else, a missing control included, gives
    // a text that names the control, so a comparison fails showing which name was asked for.
    QWidget* w = find(root, name);
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* combo = qobject_cast<SimpleCombo*>(w))
        return combo->text();
    return QStringLiteral("<no text control %1>").arg(name);
}

bool visible(QWidget* root, const QString& name) {
    QWidget* w = find(root, name);
    // A missing control counts as hidden here, and as disabled in enabled().
    return w && w->isVisible();
}

bool enabled(QWidget* root, const QString& name) {
    QWidget* w = find(root, name);
    return w && w->isEnabled();
}

bool japaneseOnly(const QString& text) {
    QString rest = text;
    // Quoted parts are dropped first; [^」]* stops at the first closing bracket, so two quotes on
    // one line are removed separately. Example: "「poon.wav」が見つかりません。" passes, while "C:/x" fails
    // on its letter and its slash.
    rest.remove(QRegularExpression(QStringLiteral("「[^」]*」")));
    return !rest.contains(QRegularExpression(QStringLiteral("[A-Za-z/\\\\]")));
}

} // namespace Ui
