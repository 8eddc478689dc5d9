/*
 * Checks the small Qt parts of the user interface: the edit box and its up-down limits, the ways
 * an exception reaches the user, the window height, the form font and the test for a display.
 * Errors are collected by TFakeDialogs or a callback, so no real box opens. Deferred errors appear
 * only once the event loop runs, which is why those tests call processEvents, and the application
 * object must exist before any test starts.
 */
#include "DesktopFit.h"
#include "DisplayCheck.h"
#include "ErrorGuard.h"
#include "FakeDialogs.h"
#include "TApplication.h"
#include "TDeferredErrors.h"
#include "TEdit.h"
#include "TUpDown.h"
#include "engine/Error.h"
#include "engine/TextConvert.h"
#include "render/FormFont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace tarnwick::testing {
namespace {

TEST(TEdit, ChangeFiresOnlyWhenTheTextReallyChanges) {
    TEdit edit;
    QSignalSpy changes(&edit, &TEdit::Change);
    edit.setText("8867");
    edit.setText("8867");
    EXPECT_EQ(changes.count(), 1);
    edit.selectAll();
    // The first key replaces the selection, so all four keys give a new text and the count goes
    // from 1 to 1 + 4 = 5, although the final text is the one it began with.
    QTest::keyClicks(&edit, "8867"); // "8", "88", "886", "8867"
    EXPECT_EQ(changes.count(), 5);
    edit.end(false);
    edit.cursorBackward(true);
    QTest::keyClick(&edit, Qt::Key_7); // the selected 7 typed over with 7
    EXPECT_EQ(changes.count(), 5);
}

struct PositionCase {
    const char* name;
    const char* text;
    int position;
};

void PrintTo(const PositionCase& c, std::ostream* os) {
    *os << c.name;
}

class UpDownPosition : public ::testing::TestWithParam<PositionCase> {};

TEST_P(UpDownPosition, ReadsTheBoxWithinTheLimits) {
    QLineEdit box;
    TUpDown upDown(&box, 2, 50);
    // Gives the box a last good number, 15, for the cases whose text is no number. Numbers outside
    // 2..50 are moved to the nearer limit instead, so 60 reads as 50 and 0 as 2.
    upDown.SetPosition(15);
    box.setText(GetParam().text);
    EXPECT_EQ(upDown.Position(), GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(Cases, UpDownPosition,
                         ::testing::Values(PositionCase{"InRange", "20", 20},
                                           PositionCase{"Blanks", " 9 ", 9},
                                           PositionCase{"AboveTheLimit", "60", 50},
                                           PositionCase{"BelowTheLimit", "0", 2},
                                           PositionCase{"NotANumberKeepsTheLast", "1x", 15},
                                           PositionCase{"EmptyKeepsTheLast", "", 15}),
                         [](const ::testing::TestParamInfo<PositionCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(TUpDown, SetPositionClampsAndShowsItInTheBox) {
    QLineEdit box;
    TUpDown upDown(&box, 2, 50);
    upDown.SetPosition(60);
    EXPECT_EQ(box.text(), "50");
    upDown.SetPosition(-3);
    EXPECT_EQ(box.text(), "2");
}

TEST(TUpDown, NoNumberKeepsTheLastNumberTheBoxHeldWhetherReadOrNot) {
    QLineEdit box;
    TUpDown upDown(&box, 2, 50);
    upDown.SetPosition(15);
    box.setText("20");
    // Position is not called while the box holds 20, so the control must note the number when the
    // text changes. If it did so only on reading, the answer here would be 15.
    box.setText("2x");
    EXPECT_EQ(upDown.Position(), 20);
    EXPECT_EQ(upDown.Position(), 20);
}

TEST(TDeferredErrors, FailuresInsideAPaintAreShownOnceAfterIt) {
    TFakeDialogs dialogs;
    QWidget window;
    TDeferredErrors errors(dialogs, &window);
    for (int row = 0; row < 3; ++row)
        errors.Run([] { throw TError("Range check error"); });
    // Run catches each error but shows nothing yet, because a box opened during a paint would
    // start an event loop inside it. The three equal failures then give one box.
    EXPECT_TRUE(dialogs.Errors.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.Errors, QStringList{"Range check error"});

    // The next paint fails the same way: no box again until there is new content.
    errors.Run([] { throw TError("Range check error"); });
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.Errors.size(), 1);
    // Reset stands for new content: after it the same message may be shown once more.
    errors.Reset();
    errors.Run([] { throw TError("Range check error"); });
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.Errors.size(), 2);
}

TEST(RunGuarded, FailureGoesToTheErrorBox) {
    TFakeDialogs dialogs;
    bool after = false;
    RunGuarded(dialogs, nullptr, [] { throw TError("Band name is empty"); });
    // A call that does not throw must run normally and add no error to the list, even straight
    // after one that failed.
    RunGuarded(dialogs, nullptr, [&] { after = true; });
    EXPECT_EQ(dialogs.Errors, QStringList{"Band name is empty"});
    EXPECT_TRUE(after);
}

// An object whose event handling fails, as a handler without a guard would.
class TFailingObject : public QObject {
  public:
    bool event(QEvent*) override { throw TError("Range check error"); }
};

TEST(TApplication, ExceptionLeavingAnEventIsReportedNotPassedOn) {
    auto* application = qobject_cast<TApplication*>(QCoreApplication::instance());
    // The test program has to create a TApplication, not a plain QApplication; otherwise the cast
    // gives null and the test stops here.
    ASSERT_NE(application, nullptr);
    QStringList reported;
    application->OnException = [&](const QString& message) { reported << message; };
    TFailingObject failing;
    QEvent event(QEvent::User);
    // sendEvent goes through the application's notify, where the exception has to be caught. The
    // event then counts as not handled, hence false.
    EXPECT_FALSE(QCoreApplication::sendEvent(&failing, &event));
    // The callback holds a reference to the local list and the application outlives this test, so
    // it must be cleared before the list goes.
    application->OnException = nullptr;
    EXPECT_EQ(reported, QStringList{"Range check error"});
}

struct HeightCase {
    const char* name;
    int outer, desktop, fitted;
};

void PrintTo(const HeightCase& c, std::ostream* os) {
    *os << c.name;
}

class DesktopFit : public ::testing::TestWithParam<HeightCase> {};

TEST_P(DesktopFit, TallWindowIsCutBelowTheDesktop) {
    EXPECT_EQ(FittedOuterHeight(GetParam().outer, GetParam().desktop), GetParam().fitted);
}

// The height changes only when it exceeds the desktop's, so 700 on 700 stays. On a desktop of 600
// the result is 568, which is 32 below the desktop and not equal to it.
INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopFit,
    ::testing::Values(HeightCase{"TallerDesktopKeepsTheHeight", 700, 1024, 700},
                      HeightCase{"EqualDesktopKeepsTheHeight", 700, 700, 700},
                      HeightCase{"ShorterDesktopCuts", 700, 600, 568}),
    [](const ::testing::TestParamInfo<HeightCase>& info) { return std::string(info.param.name); });

TEST(FormFont, TahomaOrTheSystemSansAtThePixelSize) {
    const QFont font = FormFont(19);
    EXPECT_EQ(font.pixelSize(), 19);
    // Which branch runs depends on the fonts installed, so a single machine checks only one of
    // them. The substitute font must also be set narrower.
    if (QFontDatabase::hasFamily("Tahoma")) {
        EXPECT_EQ(font.family(), "Tahoma");
    } else {
        EXPECT_EQ(font.family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
        EXPECT_EQ(font.stretch(), QFont::SemiCondensed);
    }
}

// Sets an environment variable for one test and restores it afterwards.
class TEnvironment {
  public:
    // Had is kept apart because qgetenv gives an empty array both for an unset variable and for
    // one set to nothing. Name is stored as a bare pointer, so the string must outlive the object;
    // the test passes literals.
    explicit TEnvironment(const char* name)
        : Name(name), Saved(qgetenv(name)), Had(qEnvironmentVariableIsSet(name)) {}
    ~TEnvironment() {
        if (Had)
            qputenv(Name, Saved);
        else
            qunsetenv(Name);
    }
    void Set(const char* value) { qputenv(Name, value); }
    void Unset() { qunsetenv(Name); }

  private:
    const char* Name;
    QByteArray Saved;
    bool Had;
};

TEST(DisplayConfigured, NeedsADisplayOrAPlatform) {
    // All three are cleared first, since the machine running the test may have set some of them.
    // Each is then set with the other two unset, which shows that one alone is enough. The
    // destructors restore the old values even when a check fails.
    TEnvironment display("DISPLAY"), wayland("WAYLAND_DISPLAY"), platform("QT_QPA_PLATFORM");
    display.Unset();
    wayland.Unset();
    platform.Unset();
    EXPECT_FALSE(DisplayConfigured());
    display.Set(":0");
    EXPECT_TRUE(DisplayConfigured());
    display.Unset();
    wayland.Set("wayland-0");
    EXPECT_TRUE(DisplayConfigured());
    wayland.Unset();
    platform.Set("offscreen");
    EXPECT_TRUE(DisplayConfigured());
}

} // namespace
} // namespace tarnwick::testing
