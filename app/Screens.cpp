// Start-up creation of the main menu and the topic screens.
#include "app/Screens.h"

#include "app/Contents.h"
#include "app/Unit1.h"
#include "core/ScaledHost.h"
#include "core/TopicScreen.h"
#include "drills/Unit7.h"
#include "lessons/Unit2.h"
#include "lessons/Unit3.h"
#include "lessons/Unit4.h"
#include "lessons/Unit5.h"
#include "lessons/Unit6.h"

const std::vector<int>& topicCreationOrder() {
    static const std::vector<int> order = {2,  3,  4,  5,  6,  7,  8,  9,  11, 10,
                                           12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
    return order;
}

QWidget* createTopicScreen(AppContext& ctx, int form, QWidget* parent) {
    const ContentsEntry* entry = contentsEntryForForm(form);
    if (!entry)
        return nullptr;
    // Each screen carries the titles of its row in the table of contents.
    const ScreenTitles titles{entry->chapterTitle, entry->topicTitle};
    switch (form) {
    case 2:
        return new TForm2(ctx, titles, parent);
    case 3:
        return new TForm3(ctx, titles, parent);
    case 4:
        return new TForm4(ctx, titles, parent);
    case 5:
        return new TForm5(ctx, titles, parent);
    case 6:
        return new TForm6(ctx, titles, parent);
    case 7:
        return new TForm7(ctx, titles, parent);
    default:
        // Topics not built yet: the common frame with their titles.
        return new TopicScreen(ctx, form, titles.chapter, titles.topic, parent);
    }
}

ScreenSet createScreens(AppContext& ctx, const QString& exeDir) {
    ScreenSet set;
    set.form1 = new TForm1(ctx, exeDir);
    set.creationOrder << set.form1->objectName();
    for (int form : topicCreationOrder()) {
        QWidget* screen = createTopicScreen(ctx, form, set.form1);
        set.topics[form] = screen;
        set.creationOrder << screen->objectName();
    }
    set.form1->setTopicScreens(set.topics);
    return set;
}

QWidget* hostMainMenu(const ScreenSet& screens) {
    ScaledHost* host = ScaledHost::host(screens.form1);
    host->fitToScreen();
    return host;
}
