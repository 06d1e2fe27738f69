// Start-up creation of the main menu and the topic screens.
#include "app/Screens.h"

#include "app/Contents.h"
#include "app/Unit1.h"
#include "core/ScaledHost.h"
#include "core/TopicScreen.h"
#include "drills/Unit11.h"
#include "drills/Unit13.h"
#include "drills/Unit16.h"
#include "drills/Unit7.h"
#include "lessons/Unit10.h"
#include "lessons/Unit12.h"
#include "lessons/Unit14.h"
#include "lessons/Unit15.h"
#include "lessons/Unit17.h"
#include "lessons/Unit18.h"
#include "lessons/Unit19.h"
#include "lessons/Unit2.h"
#include "lessons/Unit20.h"
#include "lessons/Unit21.h"
#include "lessons/Unit3.h"
#include "lessons/Unit4.h"
#include "lessons/Unit5.h"
#include "lessons/Unit6.h"
#include "lessons/Unit8.h"
#include "lessons/Unit9.h"

// The order the topic screens are made in; createScreens follows it and records each screen's name
// as it goes, so creationOrder repeats this list with Form1's name in front.
const std::vector<int>& topicCreationOrder() {
    // Twenty form numbers, 2 to 21 once each, with 11 placed before 10.
    static const std::vector<int> order = {2,  3,  4,  5,  6,  7,  8,  9,  11, 10,
                                           12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
    return order;
}

// Looks the form up in the table of contents first and returns null when it has no row there,
// before any screen is made.
QWidget* createTopicScreen(AppContext& ctx, int form, QWidget* parent) {
    const ContentsEntry* entry = contentsEntryForForm(form);
    if (!entry)
        return nullptr;
    // Each screen carries the titles of its row in the table of contents.
    const ScreenTitles titles{entry->chapterTitle, entry->topicTitle};
    // The order of the cases does not matter; each form number maps to its own class, and a form
    // with a contents row but no case here gets the common frame.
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
    case 8:
        return new TForm8(ctx, titles, parent);
    case 9:
        return new TForm9(ctx, titles, parent);
    case 10:
        return new TForm10(ctx, titles, parent);
    case 11:
        return new TForm11(ctx, titles, parent);
    case 12:
        return new TForm12(ctx, titles, parent);
    case 13:
        return new TForm13(ctx, titles, parent);
    case 14:
        return new TForm14(ctx, titles, parent);
    case 15:
        return new TForm15(ctx, titles, parent);
    case 16:
        return new TForm16(ctx, titles, parent);
    case 19:
        return new TForm19(ctx, titles, parent);
    case 20:
        return new TForm20(ctx, titles, parent);
    case 21:
        return new TForm21(ctx, titles, parent);
    case 17:
        return new TForm17(ctx, titles, parent);
    case 18:
        return new TForm18(ctx, titles, parent);
    default:
        // Topics not built yet: the common frame with their titles.
        return new TopicScreen(ctx, form, titles.chapter, titles.topic, parent);
    }
}

ScreenSet createScreens(AppContext& ctx, const QString& exeDir) {
    ScreenSet set;
    // Form1 is made before any topic screen, since every topic screen is created as its child and
    // Form1's deletion takes them with it.
    set.form1 = new TForm1(ctx, exeDir);
    set.creationOrder << set.form1->objectName();
    for (int form : topicCreationOrder()) {
        QWidget* screen = createTopicScreen(ctx, form, set.form1);
        set.topics[form] = screen;
        set.creationOrder << screen->objectName();
    }
    // Handed over only after the loop, so the menu receives the whole map of topic screens at
    // once.
    set.form1->setTopicScreens(set.topics);
    return set;
}

QWidget* hostMainMenu(const ScreenSet& screens) {
    // The host wraps Form1 and is fitted to the monitor here; the returned host, not Form1, is the
    // program's main window.
    ScaledHost* host = ScaledHost::host(screens.form1);
    host->fitToScreen();
    return host;
}
