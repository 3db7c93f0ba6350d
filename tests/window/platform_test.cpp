/*
 * Checks the platform layer's widgets on the offscreen screen: key and mouse routing, handler
 * exceptions shown as boxes, the timer floor, picture loading and asset lookup, real message
 * boxes, screen clamping, cursors, menus, canvas drawing and window buffers. Most tests use
 * ShownForm, a 300 x 200 black form that is shown and active before any input. Boxes are normally
 * answered by the responder from main and logged in Boxes(). RealMessageBox removes that responder
 * so real boxes appear, uses WhenBoxShown polling to press their keys, and puts an equal responder
 * back afterwards.
 */
#include "ScratchAssets.h"
#include "WindowTest.h"

#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "platform/Error.h"
#include "platform/Form.h"
#include "platform/Handler.h"
#include "platform/Menu.h"
#include "platform/MessageBox.h"
#include "platform/Panel.h"
#include "platform/Paths.h"
#include "platform/Picture.h"
#include "platform/Screen.h"
#include "platform/Timer.h"
#include "platform/WindowMotion.h"

#include <QBackingStore>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace {

// A shown form with the keyboard focus, for real input.
class ShownForm : public ::testing::Test {
  protected:
    // Clears the shared box log so that each test counts only its own boxes.
    void SetUp() override {
        Boxes().Clear();
        form.SetClientSize(300, 200);
        form.SetColor(Qt::black);
    }
    // ShowActive waits until the form is the active window, so the keys that follow reach it.
    void Show() { ShowActive(&form); }
    platform::Form form;
};

// --- keys -------------------------------------------------------------------------------

// One call of a key handler: key-down with the Qt key, or key-press with the character.
struct KeySeen {
    char handler; // 'd' key-down, 'p' key-press
    int value;
    bool operator==(const KeySeen&) const = default;
};

// Lets gtest print a mismatch as handler and value in hex, e.g. Qt::Key_A as "d:41".
void PrintTo(const KeySeen& seen, std::ostream* out) {
    *out << seen.handler << ':' << std::hex << seen.value;
}

using Keys = ShownForm;

// Each case sends one press and release. The expected lists show that a modifier such as Shift or
// Control gets its own key-down first. Ctrl+C types the control character 3, and KeypadModifier
// adds no key of its own. Keys that send no text, such as arrows and a lone Alt, get no key-press.
TEST_F(Keys, KeyDownSeesTheQtKeyBeforeKeyPressSeesTheTypedCharacter) {
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text; // what the system sends with the key
        std::vector<KeySeen> seen;
    };
    const Case cases[] = {
        {"a letter", Qt::Key_A, {}, "a", {{'d', Qt::Key_A}, {'p', u'a'}}},
        {"a capital, after its Shift",
         Qt::Key_A,
         Qt::ShiftModifier,
         "A",
         {{'d', Qt::Key_Shift}, {'d', Qt::Key_A}, {'p', u'A'}}},
        {"Ctrl+letter types a control character",
         Qt::Key_C,
         Qt::ControlModifier,
         "c",
         {{'d', Qt::Key_Control}, {'d', Qt::Key_C}, {'p', 3}}},
        {"Enter", Qt::Key_Return, {}, "\r", {{'d', Qt::Key_Return}, {'p', u'\r'}}},
        {"keypad Enter",
         Qt::Key_Enter,
         Qt::KeypadModifier,
         "\r",
         {{'d', Qt::Key_Enter}, {'p', u'\r'}}},
        {"Backspace", Qt::Key_Backspace, {}, "\b", {{'d', Qt::Key_Backspace}, {'p', 8}}},
        {"Escape", Qt::Key_Escape, {}, "\x1b", {{'d', Qt::Key_Escape}, {'p', 27}}},
        {"Space", Qt::Key_Space, {}, " ", {{'d', Qt::Key_Space}, {'p', u' '}}},
        {"keypad 5", Qt::Key_5, Qt::KeypadModifier, "5", {{'d', Qt::Key_5}, {'p', u'5'}}},
        {"an arrow types nothing", Qt::Key_Left, {}, "", {{'d', Qt::Key_Left}}},
        {"a lone Alt types nothing", Qt::Key_Alt, {}, "", {{'d', Qt::Key_Alt}}},
    };
    // Filled by both handlers in call order and cleared for each case, so the order of down and
    // press is checked too.
    std::vector<KeySeen> seen;
    form.OnKeyDown = [&](int key) { seen.push_back({'d', key}); };
    form.OnKeyPress = [&](char16_t ch) { seen.push_back({'p', ch}); };
    Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seen.clear();
        QTest::sendKeyEvent(QTest::Click, &form, c.key, QString::fromLatin1(c.text), c.modifiers);
        EXPECT_EQ(seen, c.seen);
    }
}

// OnKeyDown takes the key by reference, and KeyUsedUp swallows it. So in "axb" only a and b reach
// OnKeyPress and the edit. Left is swallowed too, so the cursor stays at the end and the edit
// reads "abc".
TEST_F(Keys, AKeyUsedUpOnKeyDownReachesNeitherKeyPressNorTheControl) {
    auto* edit = new platform::Edit(&form);
    edit->setGeometry(10, 10, 100, 20);
    std::u16string typed;
    edit->OnKeyDown = [](int& key) {
        if (key == Qt::Key_X || key == Qt::Key_Left)
            key = platform::KeyUsedUp;
    };
    edit->OnKeyPress = [&](char16_t ch) { typed.push_back(ch); };
    Show();
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("axb"));
    QTest::keyClick(edit, Qt::Key_Left); // the cursor stays at the end
    QTest::keyClicks(edit, QStringLiteral("c"));
    EXPECT_EQ(typed, std::u16string(u"abc"));
    EXPECT_EQ(edit->text(), QStringLiteral("abc"));
}

// OnKeyPress takes the character by reference, and setting it to 0 keeps it out of the edit. typed
// still records x, and Return records '\r'. Left types no character, so no press is seen, and the
// edit reads "ab".
TEST_F(Keys, KeyPressSeesTheTypedCharacterAndCanSwallowIt) {
    auto* edit = new platform::Edit(&form);
    edit->setGeometry(10, 10, 100, 20);
    std::u16string typed;
    edit->OnKeyPress = [&](char16_t& ch) {
        typed.push_back(ch);
        if (ch == u'x')
            ch = 0;
    };
    Show();
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("axb"));
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Left); // types nothing
    EXPECT_EQ(typed, std::u16string(u"axb\r"));
    EXPECT_EQ(edit->text(), QStringLiteral("ab"));
}

// --- mouse ------------------------------------------------------------------------------

struct MouseRecord {
    QString control;
    Qt::MouseButton button;
    int x, y;
};

using MouseCapture = ShownForm;

// Panel a spans (10,10) to (60,60), so the window point (15,16) is (5,6) in a. The release at
// (107,18) still goes to a, which took the press: 107 - 10 = 97 and 18 - 10 = 8.
TEST_F(MouseCapture, AReleaseGoesToTheControlThatTookThePressInItsCoordinates) {
    auto* a = new platform::Panel(&form);
    a->setGeometry(10, 10, 50, 50);
    auto* b = new platform::Panel(&form);
    b->setGeometry(100, 10, 50, 50);
    std::vector<MouseRecord> downs, ups;
    int clicksA = 0, formDowns = 0;
    for (auto [panel, name] : {std::pair{a, "a"}, std::pair{b, "b"}}) {
        panel->OnMouseDown = [&downs, name = name](Qt::MouseButton button, Qt::MouseButtons, int x,
                                                   int y) {
            downs.push_back({name, button, x, y});
        };
        panel->OnMouseUp = [&ups, name = name](Qt::MouseButton button, int x, int y) {
            ups.push_back({name, button, x, y});
        };
    }
    a->OnClick = [&] { ++clicksA; };
    form.OnMouseDown = [&](Qt::MouseButton, Qt::MouseButtons, int, int) { ++formDowns; };
    Show();

    QWindow* window = form.windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(15, 16));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(107, 18)); // over b
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].control, "a");
    EXPECT_EQ(downs[0].x, 5);
    EXPECT_EQ(downs[0].y, 6);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].control, "a");
    EXPECT_EQ(ups[0].x, 90 + 7); // b's point, in a's coordinates
    EXPECT_EQ(ups[0].y, 8);
    EXPECT_EQ(clicksA, 0);   // released off the control: no click
    EXPECT_EQ(formDowns, 0); // controls keep their presses

    // These clicks go straight to the widget, with no press before them that would leave a
    // capture.
    QTest::mouseClick(a, Qt::RightButton, {}, QPoint(1, 1));
    EXPECT_EQ(ups.back().button, Qt::RightButton);
    EXPECT_EQ(clicksA, 0); // a click is the left button's
    QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(clicksA, 1);
    // (250,150) is over no panel, so the form gets this press itself.
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(250, 150));
    EXPECT_EQ(formDowns, 1);
}

// This BitBtn does not capture the right button, so the right release goes to the control under
// the pointer. It reaches b at b's own (7,8). A release over no control reaches no OnMouseUp
// handler, so the count stays at 1. The left button is captured, so its release over b still goes
// to a.
TEST_F(MouseCapture, AButtonThatDoesNotCaptureTheRightButtonLetsItsReleaseGoWhereThePointerIs) {
    auto* a = new platform::BitBtn(&form);
    a->setGeometry(10, 10, 50, 50);
    auto* b = new platform::BitBtn(&form);
    b->setGeometry(100, 10, 50, 50);
    std::vector<MouseRecord> ups;
    for (auto [button, name] : {std::pair{a, "a"}, std::pair{b, "b"}})
        button->OnMouseUp = [&ups, name = name](Qt::MouseButton pressed, int x, int y) {
            ups.push_back({name, pressed, x, y});
        };
    Show();

    QWindow* window = form.windowHandle();
    QTest::mousePress(window, Qt::RightButton, {}, QPoint(15, 15));
    QTest::mouseRelease(window, Qt::RightButton, {}, QPoint(107, 18)); // over b
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].control, "b");
    EXPECT_EQ(ups[0].x, 7);
    EXPECT_EQ(ups[0].y, 8);

    QTest::mousePress(window, Qt::RightButton, {}, QPoint(15, 15));
    QTest::mouseRelease(window, Qt::RightButton, {}, QPoint(250, 150)); // over no control
    EXPECT_EQ(ups.size(), 1u);

    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(15, 15));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(107, 18));
    ASSERT_EQ(ups.size(), 2u);
    EXPECT_EQ(ups[1].control, "a"); // the left button is captured
}

// Moving into the label and then out over the form gives one enter and one leave. The form's move
// handler gets form coordinates, so the last move is (200,100).
TEST_F(MouseCapture, EnterLeaveAndMovesReachTheirHandlers) {
    auto* label = platform::MakeLabel(&form, {10, 10, 80, 20}, QStringLiteral("标签"),
                                      platform::LabelStyle(QFont(), Qt::white));
    int enters = 0, leaves = 0;
    label->OnMouseEnter = [&] { ++enters; };
    label->OnMouseLeave = [&] { ++leaves; };
    std::vector<QPoint> moves;
    form.OnMouseMove = [&](int x, int y) { moves.emplace_back(x, y); };
    Show();
    QTest::mouseMove(label, QPoint(5, 5));
    QTest::mouseMove(&form, QPoint(200, 100));
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(leaves, 1);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.back(), QPoint(200, 100));
}

// As in Qt's widgets: a quick second press is still a press where no one asks for doubles.
TEST_F(MouseCapture, TheSecondPressOfADoubleClickIsAPressUnlessTheControlTakesDoubleClicks) {
    auto* pressOnly = new platform::Panel(&form);
    pressOnly->setGeometry(10, 10, 50, 50);
    auto* takesDoubles = new platform::Panel(&form);
    takesDoubles->setGeometry(100, 10, 50, 50);
    std::vector<MouseRecord> downs, doubles;
    for (auto [panel, name] :
         {std::pair{pressOnly, "press only"}, std::pair{takesDoubles, "takes doubles"}})
        panel->OnMouseDown = [&downs, name = name](Qt::MouseButton button, Qt::MouseButtons buttons,
                                                   int x, int y) {
            // Only the pressed button is down during a single press or double click.
            EXPECT_EQ(buttons, button);
            downs.push_back({name, button, x, y});
        };
    takesDoubles->OnMouseDoubleClick = [&doubles](Qt::MouseButton button, Qt::MouseButtons buttons,
                                                  int x, int y) {
        EXPECT_EQ(buttons, button);
        doubles.push_back({"takes doubles", button, x, y});
    };
    Show();
    // QTest sends the double click's second press alone.
    QTest::mouseDClick(pressOnly, Qt::LeftButton, {}, QPoint(3, 4));
    QTest::mouseRelease(pressOnly, Qt::LeftButton, {}, QPoint(3, 4));
    // One entry only: the second press of the double click, delivered as an ordinary press because
    // pressOnly has no double-click handler.
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].control, "press only");
    EXPECT_EQ(downs[0].x, 3);
    EXPECT_EQ(downs[0].y, 4);
    EXPECT_TRUE(doubles.empty());

    downs.clear();
    // takesDoubles has OnMouseDoubleClick, so that press goes there and not to OnMouseDown.
    QTest::mouseDClick(takesDoubles, Qt::RightButton, {}, QPoint(5, 6));
    QTest::mouseRelease(takesDoubles, Qt::RightButton, {}, QPoint(5, 6));
    EXPECT_TRUE(downs.empty());
    ASSERT_EQ(doubles.size(), 1u);
    EXPECT_EQ(doubles[0].button, Qt::RightButton);
    EXPECT_EQ(doubles[0].x, 5);
    EXPECT_EQ(doubles[0].y, 6);
}

// --- handlers and exceptions ------------------------------------------------------------

using Handlers = ShownForm;

// A thrown platform::Error or std::exception becomes a Critical box with the application title and
// the exception text, and later clicks are still handled. The timer handler turns itself off
// before throwing, so each enabling gives at most one box from it.
TEST_F(Handlers, AnExceptionFromAHandlerIsShownAndTheProgramGoesOn) {
    platform::Application::Instance()->SetTitle(QStringLiteral("标题"));
    auto* button = new platform::Button(QStringLiteral("按钮"), &form);
    button->setGeometry(10, 10, 80, 25);
    int clicks = 0;
    // clicks is counted before the test, so only the first click throws and the second one shows
    // that handling goes on.
    button->OnClick = [&] {
        if (++clicks == 1)
            throw platform::Error("Cannot open file DAT/1.bmp");
    };
    platform::Timer timer(&form, 15);
    timer.OnTimer = [&] {
        timer.SetEnabled(false);
        throw std::runtime_error("tick failed");
    };
    Show();
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(Boxes().boxes.size(), 1u);
    EXPECT_EQ(Boxes().boxes[0].text, QStringLiteral("Cannot open file DAT/1.bmp"));
    EXPECT_EQ(Boxes().boxes[0].title, QStringLiteral("标题"));
    EXPECT_EQ(Boxes().boxes[0].icon, QMessageBox::Critical);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);

    timer.SetEnabled(true);
    // qWaitFor runs the event loop for up to 2 s, which lets the 15 ms timer tick and its box be
    // logged.
    EXPECT_TRUE(QTest::qWaitFor([] { return Boxes().boxes.size() == 2; }, 2000));
    EXPECT_EQ(Boxes().boxes[1].text, QStringLiteral("tick failed"));
}

// A window whose building and show handler count their runs and fail on their first one.
class CountingForm : public platform::Form {
  public:
    // The test expects created to be 1 right after construction and this error to be the first
    // box, so the work given to Invoke runs at once and what it throws is reported.
    CountingForm() {
        platform::Invoke([this] {
            ++created;
            throw platform::Error("Bitmap image is not valid");
        });
        OnShow = [this] {
            if (++shown == 1)
                throw std::runtime_error("show failed");
        };
    }
    int created = 0;
    int shown = 0;
};

// Minimize and Restore of the whole program hide and show the form again without a new OnShow. An
// explicit hide and show does run OnShow again. The second run does not throw, so there are still
// 2 boxes.
TEST(FormLife, CreateAndShowHandlersReportTheirErrorsAndShowRunsOncePerShowing) {
    Boxes().Clear();
    CountingForm form;
    EXPECT_EQ(form.created, 1);
    ShowActive(&form);
    EXPECT_TRUE(form.isVisible()) << "a failing show handler leaves the window shown";
    ASSERT_EQ(Boxes().boxes.size(), 2u);
    EXPECT_EQ(Boxes().boxes[0].text, QStringLiteral("Bitmap image is not valid"));
    EXPECT_EQ(Boxes().boxes[1].text, QStringLiteral("show failed"));
    EXPECT_EQ(form.shown, 1);

    // Coming back with the whole program is no new showing.
    auto* app = platform::Application::Instance();
    app->Minimize();
    ProcessEvents();
    EXPECT_FALSE(form.isVisible());
    app->Restore();
    ProcessEvents();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.shown, 1);

    // Hidden and shown again by the program: a new showing.
    form.hide();
    form.show();
    ProcessEvents();
    EXPECT_EQ(form.shown, 2);
    EXPECT_EQ(Boxes().boxes.size(), 2u);
}

// Return and Space on the focused button each count as a click; the wait lets clicks that come
// through the event loop arrive. The two buttons have the same caption and size, so the only
// difference between their images is the focus mark.
TEST_F(Handlers, TheFocusedButtonShowsItAndEnterOrSpacePressesIt) {
    auto* first = new platform::Button(QStringLiteral("开始"), &form);
    first->setGeometry(10, 10, 80, 25);
    auto* second = new platform::Button(QStringLiteral("开始"), &form);
    second->setGeometry(10, 50, 80, 25);
    int clicks = 0;
    first->OnClick = [&] { ++clicks; };
    first->setFocus();
    Show();
    QTest::keyClick(first, Qt::Key_Return);
    QTest::keyClick(first, Qt::Key_Space);
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicks == 2; }, 1000));
    // The same button, focused and not, looks different: the focus mark.
    EXPECT_NE(first->grab().toImage(), second->grab().toImage());
}

// Passes only when the application has loaded Qt's Chinese translations for the QLineEdit context.
TEST(Texts, QtsOwnTextsAreInChinese) {
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("撤消(&U)"));
}

// --- timer ------------------------------------------------------------------------------

// A request below the floor ticks at the floor, never faster. A tick never comes before
// its time, so the time measured up to the last tick over the ticks counted is a figure a
// busy machine can only raise: the lower limit holds under any load.
TEST(Timer, ARequestBelowTheFloorNeverTicksFasterThanTheFloor) {
    // Asks for 3 ms, below Timer::MinimumInterval.
    platform::Timer timer(nullptr, 3);
    // A running event loop takes each tick when it is due (a wait that sleeps between
    // looks would hide ticks that come too fast).
    QEventLoop loop;
    // Ends the loop after 10 s even if fewer than 20 ticks come.
    QTimer::singleShot(10'000, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    std::vector<qint64> ticks; // nanoseconds since the timer started
    timer.OnTimer = [&] {
        ticks.push_back(clock.nsecsElapsed());
        if (ticks.size() == 20)
            loop.quit();
    };
    clock.start();
    timer.SetEnabled(true);
    loop.exec();
    timer.SetEnabled(false);
    ASSERT_GE(ticks.size(), 2u) << "the timer hardly ticked in 10 s";
    // The time to the last tick over the number of ticks: 20 ticks with the last at 200 ms give 10
    // ms per tick. Each tick comes at least one interval after the one before, so dividing by the
    // count and not count - 1 can only understate the real interval.
    const double msPerTick = static_cast<double>(ticks.back()) / 1e6 / ticks.size();
    // Less one millisecond for the timers' whole-millisecond rounding.
    EXPECT_GE(msPerTick, platform::Timer::MinimumInterval - 1) << ticks.size() << " ticks";
    // After SetEnabled(false), 40 ms of event processing must add no tick.
    const std::size_t stopped = ticks.size();
    QTest::qWait(40);
    EXPECT_EQ(ticks.size(), stopped) << "a stopped timer ticks no more";
}

// --- pictures and paths -----------------------------------------------------------------

QByteArray Encoded(const QImage& image, const char* format) {
    // Encodes into memory; the EXPECT flags a format the Qt build cannot write.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format));
    return bytes;
}

// Each channel stays inside 0..255 (x * 6 up to 234, y * 8 up to 232), and red and green change
// with every x and y, so no two pixels are the same.
QImage TestPicture() {
    QImage image(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 6, y * 8, (x + y) * 3));
    return image;
}

class Pictures : public ::testing::Test {
  protected:
    // Returns "" when loading succeeds. Only platform::Error is caught, so any other exception
    // escapes and fails the test.
    std::string ErrorOf(const QString& path) {
        try {
            platform::LoadPicture(path);
        } catch (const platform::Error& error) {
            return error.what();
        }
        return "";
    }
    ScratchAssets folder;
};

// A missing file names its full path. Unreadable or empty content gives the fixed invalid-bitmap
// text, and a whole BMP loads without error.
TEST_F(Pictures, ErrorsCarryThePlatformTexts) {
    const QString missing = folder.Path(QStringLiteral("none.bmp"));
    EXPECT_EQ(ErrorOf(missing), "Cannot open file " + missing.toStdString());
    EXPECT_EQ(ErrorOf(folder.Put("junk.bmp", "not a picture at all")), "Bitmap image is not valid");
    EXPECT_EQ(ErrorOf(folder.Put("empty.bmp", "")), "Bitmap image is not valid");
    EXPECT_EQ(ErrorOf(folder.Put("good.bmp", Encoded(TestPicture(), "BMP"))), "");
}

// Each format is cut to half and to all but its last byte. Each cut either fails with the
// invalid-bitmap text or loads to the same image twice, so no part of the result depends on memory
// the file never filled.
TEST_F(Pictures, APictureCutShortIsInvalidOrTheSameOnEveryLoad) {
    struct Case {
        const char* format;
        const char* name;
    };
    for (const Case c : {Case{"BMP", "cut.bmp"}, Case{"ICO", "cut.ico"}, Case{"JPG", "cut.jpg"}}) {
        const QByteArray whole = Encoded(TestPicture(), c.format);
        for (const qsizetype keep : {whole.size() / 2, whole.size() - 1}) {
            const QString path = folder.Put(QString::fromUtf8(c.name), whole.left(keep));
            const std::string error = ErrorOf(path);
            if (!error.empty()) {
                EXPECT_EQ(error, "Bitmap image is not valid") << c.format;
                continue;
            }
            EXPECT_EQ(platform::LoadImage(path), platform::LoadImage(path)) << c.format;
        }
    }
    // Headers of a bitmap and an icon promise more than the file holds: invalid.
    EXPECT_EQ(ErrorOf(folder.Put("short.bmp", Encoded(TestPicture(), "BMP").left(200))),
              "Bitmap image is not valid");
    // 200 bytes is well short of what a 40 x 30 bitmap or icon header promises.
    EXPECT_EQ(ErrorOf(folder.Put("short.ico", Encoded(TestPicture(), "ICO").left(200))),
              "Bitmap image is not valid");
}

// Headers whose sizes multiply past 64 bits must not wrap round to a small promise.
TEST(PictureHeaders, HugeDimensionsNeverPassForAWholeBitmap) {
    struct Case {
        std::uint32_t width, height;
        std::uint16_t bitCount;
    };
    const Case cases[] = {
        {0x80000000u, 0x80000000u, 32}, // stride 2^33 x 2^31 rows = 2^64
        {0x80000000u, 0x40000000u, 64},
        {0x7FFFFFFFu, 0x7FFFFFFFu, 32},
        {0xFFFFFFFFu, 0x80000000u, 32}, // width -1, height -2^31 (top-down)
    };
    for (const Case& c : cases) {
        // A 14-byte file header and a 40-byte info header, then 16 pixel bytes. Width and height
        // go at offsets 18 and 22, planes at 26 and bit count at 28, little-endian as BMP stores
        // them.
        QByteArray bytes(54 + 16, '\0');
        auto put32 = [&](int at, std::uint32_t value) {
            for (int i = 0; i < 4; ++i)
                bytes[at + i] = static_cast<char>(value >> (8 * i));
        };
        bytes[0] = 'B';
        bytes[1] = 'M';
        put32(2, static_cast<std::uint32_t>(bytes.size()));
        put32(10, 54);
        put32(14, 40);
        put32(18, c.width);
        put32(22, c.height);
        bytes[26] = 1;
        bytes[28] = static_cast<char>(c.bitCount);
        bytes[29] = static_cast<char>(c.bitCount >> 8);
        EXPECT_FALSE(platform::PictureIsWhole(bytes)) << std::hex << c.width << " x " << c.height;
    }
    // The same header with a picture that fits: 2 x 2 at 32 bits is 16 bytes.
    QByteArray small(54 + 16, '\0');
    small[0] = 'B';
    small[1] = 'M';
    small[10] = 54;
    small[14] = 40;
    small[18] = 2;
    small[22] = 2;
    small[26] = 1;
    small[28] = 32;
    EXPECT_TRUE(platform::PictureIsWhole(small));
    EXPECT_FALSE(platform::PictureIsWhole(small.left(small.size() - 1)));
}

// A path is looked up in the current folder first. A folder of that name does not count, so the
// lookup falls back to beside the executable. A real file in the current folder wins. When the
// path is in neither place, the current-folder path comes back.
TEST_F(Pictures, AssetsComeFromTheCurrentFolderThenFromBesideTheProgram) {
    folder.UseAsAssets();
    QDir().mkpath(QStringLiteral("DAT/20.bmp")); // a folder is no picture
    EXPECT_FALSE(platform::FileExists(QStringLiteral("DAT/20.bmp")));
    EXPECT_EQ(platform::AssetPath(QStringLiteral("DAT/20.bmp")),
              platform::BesideExecutable(QStringLiteral("DAT/20.bmp")));
    folder.Put(QStringLiteral("DAT/1.bmp"), Encoded(TestPicture(), "BMP"));
    EXPECT_EQ(platform::AssetPath(QStringLiteral("DAT/1.bmp")), QStringLiteral("DAT/1.bmp"));
    // Missing in both places: the current-folder path, so the error names it.
    EXPECT_EQ(platform::AssetPath(QStringLiteral("DAT/none.bmp")), QStringLiteral("DAT/none.bmp"));
}

// --- message box ------------------------------------------------------------------------

// Runs the action on the first shown message box.
void WhenBoxShown(std::function<void(QWidget*)> action) {
    // Polls every 10 ms for a visible QMessageBox, with no time limit. The timer stops and is
    // deleted before the action runs, so the action runs once, even if it opens more boxes.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, action] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMessageBox*>(window) && window->isVisible()) {
                poll->deleteLater();
                poll->stop();
                action(window);
                return;
            }
        }
    });
    poll->start(10);
}

// The real box, not the responder the other tests answer through.
class RealMessageBox : public ::testing::Test {
  protected:
    // With no responder, MessageBox shows a real box and waits for the user.
    void SetUp() override { platform::SetMessageBoxResponder(nullptr); }
    void TearDown() override {
        // Puts back the same logging responder that main installs, for the tests that follow.
        platform::SetMessageBoxResponder([](const platform::MessageBoxRecord& box) {
            Boxes().boxes.push_back(box);
            if (Boxes().onBox)
                Boxes().onBox(box);
            return Boxes().answer;
        });
    }
};

// Minimizing the program hides the open box, and restoring brings it back. A second poll then
// presses Return, which picks Retry, the default button. Escape picks Cancel.
TEST_F(RealMessageBox, RetryAndCancelAreTheUsersAnswersEvenAcrossAMinimize) {
    auto* app = platform::Application::Instance();
    bool hiddenWhileMinimized = false;
    WhenBoxShown([&](QWidget* box) {
        app->Minimize();
        hiddenWhileMinimized = !box->isVisible();
        app->Restore();
        // Armed only after Restore, so it finds the box shown again.
        WhenBoxShown([](QWidget* shown) { QTest::keyClick(shown, Qt::Key_Return); });
    });
    EXPECT_EQ(platform::MessageBox(nullptr, QStringLiteral("再来？"), QStringLiteral("问"),
                                   QMessageBox::Question, QMessageBox::Retry | QMessageBox::Cancel),
              QMessageBox::Retry);
    EXPECT_TRUE(hiddenWhileMinimized);

    WhenBoxShown([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(platform::MessageBox(nullptr, QStringLiteral("再来？"), QStringLiteral("问"),
                                   QMessageBox::Question, QMessageBox::Retry | QMessageBox::Cancel),
              QMessageBox::Cancel);
}

TEST_F(RealMessageBox, ABoxAskedForWhileMinimizedComesBackWithItsOwnerAndTakesTheAnswer) {
    auto* app = platform::Application::Instance();
    platform::Form owner;
    owner.show();
    app->Minimize();
    ASSERT_FALSE(owner.isVisible());
    bool shownWhileAway = false, ownerBack = false, boxActive = false;
    // Runs inside MessageBox's own wait. The box must not yet be visible while the program is
    // minimized, and after Restore both owner and box come back, with the box modal and active.
    QTimer::singleShot(50, [&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            shownWhileAway |= qobject_cast<QMessageBox*>(window) && window->isVisible();
        app->Restore();
        WhenBoxShown([&](QWidget* box) {
            ownerBack = owner.isVisible();
            boxActive = QApplication::activeModalWidget() == box && box->isActiveWindow();
            QTest::keyClick(box, Qt::Key_Escape);
        });
    });
    EXPECT_EQ(platform::MessageBox(&owner, QStringLiteral("再来？"), QStringLiteral("问"),
                                   QMessageBox::Question, QMessageBox::Retry | QMessageBox::Cancel),
              QMessageBox::Cancel);
    EXPECT_FALSE(shownWhileAway);
    EXPECT_TRUE(ownerBack);
    EXPECT_TRUE(boxActive);
}

// A click on the owner of an open box (or on the strip) may hand the owner the keyboard;
// the box takes it back, and Enter answers it.
TEST_F(RealMessageBox, AfterAClickHandsTheOwnerTheKeyboardEnterStillAnswersTheBox) {
    platform::Form owner;
    owner.resize(400, 300);
    ShowActive(&owner);
    bool ownerTookFocus = false, boxTookItBack = false;
    // 100 ms after the box opens, the owner is activated as a click would do. The box must take
    // the focus back within 100 ms, and a Return sent to the window that then has focus must
    // answer it.
    QTimer::singleShot(100, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // The box is the connection's context, so the connection ends when the box is destroyed.
        QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, box, [&](QWindow* focused) {
            ownerTookFocus |= focused == owner.windowHandle();
        });
        owner.activateWindow(); // as a click on the owner does
        QTest::qWait(100);
        boxTookItBack = QGuiApplication::focusWindow() == box->windowHandle();
        // Through the window system, as a user's key comes: keys for a blocked window are
        // dropped there.
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
    });
    // Rejects a box still open after 3 s, which answers Cancel and fails the Retry check instead
    // of hanging.
    QTimer::singleShot(3000, [&] { // never wait for ever: a box still open fails the test
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->reject();
    });
    const auto answer =
        platform::MessageBox(&owner, QStringLiteral("再来？"), QStringLiteral("问"),
                             QMessageBox::Question, QMessageBox::Retry | QMessageBox::Cancel);
    EXPECT_TRUE(ownerTookFocus) << "the test did not hand the owner the keyboard";
    EXPECT_TRUE(boxTookItBack);
    EXPECT_EQ(answer, QMessageBox::Retry) << "Enter answers with the default button";
}

// The box must be wider than the title's text in the box's font, even though its message is one
// short character.
TEST_F(RealMessageBox, TheBoxIsWideEnoughForItsTitle) {
    const QString title = QStringLiteral("=Zirel=询问:你还有信心拯救[仲裁者],拯救神族吗?");
    int width = 0, titleWidth = 0;
    WhenBoxShown([&](QWidget* box) {
        width = box->width();
        titleWidth = box->fontMetrics().horizontalAdvance(title);
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(platform::MessageBox(nullptr, QStringLiteral("短"), title, QMessageBox::NoIcon),
              QMessageBox::Ok);
    EXPECT_GT(width, titleWidth);
}

// The work given to MessageBox must run once, while the box is visible, and before the answer,
// which comes 200 ms after the box is first seen.
TEST_F(RealMessageBox, WorkWhileOpenRunsOnceTheBoxIsOnScreenAndBeforeTheAnswer) {
    bool answered = false;
    int runs = 0;
    bool shownWhenRun = false, answeredWhenRun = true;
    WhenBoxShown([&](QWidget* box) {
        // Answered only once the work has run, as a reader's Return comes after the paint.
        QTimer::singleShot(200, box, [&answered, box] {
            answered = true;
            QTest::keyClick(box, Qt::Key_Return);
        });
    });
    EXPECT_EQ(platform::MessageBox(nullptr, QStringLiteral("读"), QStringLiteral("问"),
                                   QMessageBox::NoIcon, QMessageBox::Ok,
                                   [&] {
                                       ++runs;
                                       answeredWhenRun = answered;
                                       for (QWidget* window : QApplication::topLevelWidgets())
                                           shownWhenRun |= qobject_cast<QMessageBox*>(window) &&
                                                           window->isVisible();
                                   }),
              QMessageBox::Ok);
    EXPECT_EQ(runs, 1) << "once, however often the box repaints";
    EXPECT_TRUE(shownWhenRun);
    EXPECT_FALSE(answeredWhenRun);
}

// --- screen and cursors -----------------------------------------------------------------

TEST(Screen, WindowsAreKeptWhollyOnTheScreen) {
    struct Case {
        QPoint wanted;
        QSize size;
        QPoint expected;
    };
    const QRect area = platform::Screen::Area(); // 1024 x 768 in these tests
    ASSERT_EQ(area, QRect(0, 0, 1024, 768));
    // Clamped to the 1024 x 768 area: y 700 with height 419 becomes 768 - 419 = 349. x 900 with
    // width 200 becomes 1024 - 200 = 824. A window larger than the screen goes to the origin.
    for (const Case& c : {
             Case{{100, 100}, {200, 200}, {100, 100}},
             Case{{909, 321}, {115, 419}, {909, 321}}, // the strip in its corner
             Case{{909, 700}, {115, 419}, {909, 349}}, // too low
             Case{{-20, -30}, {200, 200}, {0, 0}},     // off the top-left
             Case{{900, 100}, {200, 100}, {824, 100}}, // off the right
             Case{{50, -126}, {1200, 900}, {0, 0}},    // larger than the screen
         }) {
        EXPECT_EQ(platform::Screen::KeepOnScreen(c.wanted, c.size), c.expected);
    }
}

TEST(Screen, WindowsAreKeptWhollyOnAMonitorAwayFromTheOrigin) {
    struct Case {
        QRect monitor;
        QPoint wanted;
        QPoint expected;
    };
    // This monitor spans x 1280 to 2304, so the rightmost x for a 115-wide window is 2304 - 115 =
    // 2189. 1165 is moved right to the monitor's left edge at 1280. On the monitor that ends at
    // the origin, (0,0) becomes (-115, -419).
    for (const Case& c : {
             // Right of a 1280-wide monitor: the strip's corner, and a window left over the
             // other monitor.
             Case{{1280, 0, 1024, 768}, {2189, 321}, {2189, 321}},
             Case{{1280, 0, 1024, 768}, {1165, 321}, {1280, 321}},
             Case{{1280, 0, 1024, 768}, {2300, 700}, {2189, 349}},
             // Left of and above the origin.
             Case{{-1024, -768, 1024, 768}, {0, 0}, {-115, -419}},
         }) {
        EXPECT_EQ(platform::Screen::KeepOnMonitor(c.wanted, {115, 419}, c.monitor, 1.0), c.expected)
            << c.monitor.x() << "," << c.monitor.y();
    }
}

// Loads .cur files from resources with their hot spots. A named cursor becomes the application's
// override cursor. ShowCursor keeps a count like a stack: two hides give -1 and -2, and the cursor
// stays blank until the count is back at 0.
TEST(Cursors, ApplicationCursorComesFromTheTableAndEachHideNeedsItsShow) {
    namespace screen = platform::Screen;
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    const QCursor mallet = screen::LoadCursorFile(QStringLiteral(":/Malet.cur"));
    EXPECT_EQ(mallet.shape(), Qt::BitmapCursor);
    EXPECT_EQ(mallet.hotSpot(), QPoint(9, 22));
    EXPECT_EQ(screen::LoadCursorFile(QStringLiteral(":/MaletDown.cur")).hotSpot(), QPoint(14, 14));

    screen::AddCursor(QStringLiteral("mallet"), mallet);
    screen::SetCursor(QStringLiteral("mallet"));
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(9, 22));

    // Each hide needs its show.
    EXPECT_EQ(screen::ShowCursor(false), -1);
    EXPECT_EQ(screen::ShowCursor(false), -2);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
    EXPECT_EQ(screen::ShowCursor(true), -1);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
    EXPECT_EQ(screen::ShowCursor(true), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BitmapCursor);

    // Removing the cursor that is in use leaves an arrow; setting an empty name removes the
    // override altogether.
    screen::RemoveCursor(QStringLiteral("mallet")); // a name not added shows an arrow
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    screen::SetCursor({});
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// --- menus ------------------------------------------------------------------------------

TEST(Menus, ChecksRadioGroupsEnabledStateAndShortcuts) {
    platform::Form form;
    platform::MainMenu menu(&form);
    std::vector<QString> clicked;
    // One top menu holds a checkable item, a "-" separator, a quit item with Ctrl+Q, and three
    // radio items.
    platform::MenuItem* options = menu.Add(QStringLiteral("游戏选项"));
    platform::MenuItem* sound =
        options->Add(QStringLiteral("背景音乐"), [&] { clicked.push_back("sound"); });
    options->Add(QStringLiteral("-"));
    platform::MenuItem* quit =
        options->Add(QStringLiteral("退出"), [&] { clicked.push_back("quit"); });
    quit->SetShortCut(QKeySequence(QStringLiteral("Ctrl+Q")));
    std::vector<platform::MenuItem*> levels;
    for (const char* caption : {"走狗级", "奔狗级", "飞狗级"}) {
        levels.push_back(options->Add(QString::fromUtf8(caption)));
        levels.back()->SetRadioItem(true);
    }
    form.SetMenu(&menu);
    form.SetClientSize(200, 100);

    // The "-" caption became the separator at index 1.
    EXPECT_TRUE(options->Items()[1]->IsSeparator());
    // Choosing an item leaves its mark to the handler.
    sound->SetChecked(true);
    sound->Click();
    EXPECT_TRUE(sound->Checked());
    EXPECT_TRUE(sound->Action()->isChecked());
    sound->SetChecked(false);
    sound->Click();
    EXPECT_FALSE(sound->Action()->isChecked());
    EXPECT_EQ(clicked, (std::vector<QString>{"sound", "sound"}));

    // Radio items form one group, so checking the third unchecks the first.
    levels[0]->SetChecked(true);
    levels[2]->SetChecked(true);
    EXPECT_FALSE(levels[0]->Checked());
    EXPECT_FALSE(levels[0]->Action()->isChecked());
    EXPECT_TRUE(levels[2]->Checked());

    // A disabled item's Click runs no handler.
    sound->SetEnabled(false);
    sound->Click();
    EXPECT_EQ(clicked.size(), 2u);

    ShowActive(&form);
    // ShowActive's ASSERT returns only from the helper, so the test stops here if the window never
    // became active.
    ASSERT_FALSE(HasFatalFailure());
    QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(clicked.back(), "quit");
    // The client area lies below the menu bar and keeps the size asked for.
    EXPECT_EQ(form.Client()->size(), QSize(200, 100));
    // The client widget starts right below the menu bar and keeps the 200 x 100 client size asked
    // for.
    EXPECT_EQ(form.Client()->y(), menu.Bar()->height());
}

TEST(Menus, APopupMenuOpensAtAPointOfAControl) {
    platform::Form form;
    form.SetClientSize(245, 352);
    form.move(100, 50);
    platform::PopupMenu popup(&form);
    popup.Add(QStringLiteral("走狗级"));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The point is in the form's coordinates; the menu's top-left opens at its global position.
    popup.Popup(&form, QPoint(84, 349));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup.Menu()));
    EXPECT_EQ(popup.Menu()->pos(), form.mapToGlobal(QPoint(84, 349)));
    popup.Menu()->close();
}

// --- painting ---------------------------------------------------------------------------

TEST(Canvas, RectanglesAndLinesLeaveOutTheirRightBottomAndEndPoints) {
    // Outlines and fills follow exclusive ends: Rectangle(2, 2, 8, 8) covers pixels 2 to 7. The
    // line from x 10 to 15 draws 10 to 14, and the pen ends at (15,12).
    platform::Bitmap bitmap;
    bitmap.SetSize(20, 20);
    platform::Canvas& canvas = bitmap.Canvas;
    canvas.Brush.Color = Qt::black;
    canvas.FillRect(QRect(0, 0, 20, 20));
    canvas.Pen.Color = QColor(0, 255, 0);
    canvas.Brush.Color = Qt::red;
    canvas.Rectangle(2, 2, 8, 8);
    const QImage& image = bitmap.Image();
    EXPECT_EQ(image.pixel(2, 2), qRgb(0, 255, 0)); // outline on the left and top edges
    EXPECT_EQ(image.pixel(7, 7), qRgb(0, 255, 0)); // and on the last pixel inside
    EXPECT_EQ(image.pixel(4, 4), qRgb(255, 0, 0)); // filled with the brush
    EXPECT_EQ(image.pixel(8, 8), qRgb(0, 0, 0));   // right and bottom left out

    canvas.MoveTo(10, 12);
    canvas.LineTo(15, 12);
    EXPECT_EQ(image.pixel(10, 12), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(14, 12), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(15, 12), qRgb(0, 0, 0));
    EXPECT_EQ(canvas.PenPos(), QPoint(15, 12));
}

// TextOut fills behind the text with the brush colour, black at (2,2). CopyRect copies the
// source's (40,20,20,10) to the target's (10,10,20,10). Outside that rectangle the new target
// stays white.
TEST(Canvas, TextHasAnOpaqueBackgroundAndCopyRectCopiesBetweenBitmaps) {
    platform::Bitmap source, target;
    source.SetSize(60, 30);
    target.SetSize(60, 30);
    source.Canvas.Brush.Color = QColor(0, 0, 128);
    source.Canvas.FillRect(QRect(0, 0, 60, 30));
    source.Canvas.Brush.Color = Qt::black;
    source.Canvas.FontColor = Qt::white;
    source.Canvas.TextOut(2, 2, QStringLiteral("分"));
    EXPECT_EQ(source.Image().pixel(2, 2), qRgb(0, 0, 0)); // the text's background
    EXPECT_EQ(source.Image().pixel(50, 25), qRgb(0, 0, 128));

    target.Canvas.CopyRect(QRect(10, 10, 20, 10), source.Canvas, QRect(40, 20, 20, 10));
    EXPECT_EQ(target.Image().pixel(10, 10), qRgb(0, 0, 128));
    EXPECT_EQ(target.Image().pixel(9, 9), qRgb(255, 255, 255));
}

using Painting = ShownForm;

// Only the invalidated rectangle is repainted; both LastPaintRegion and the handler's argument are
// exactly (10,20,30,40).
TEST_F(Painting, ARefreshedRectangleIsAllThatRepaintsAndTheHandlerIsToldIt) {
    int paints = 0;
    QRegion told;
    form.OnPaint = [&](const QRegion& repainted) {
        ++paints;
        told = repainted;
        form.Canvas.Brush.Color = QColor(0, 0, 128);
        form.Canvas.FillRect(QRect(0, 0, 300, 200));
    };
    Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return paints > 0; }, 2000));
    const int before = paints;
    form.InvalidateRect(QRect(10, 20, 30, 40));
    ASSERT_TRUE(QTest::qWaitFor([&] { return paints > before; }, 2000));
    EXPECT_EQ(form.LastPaintRegion(), QRegion(10, 20, 30, 40));
    EXPECT_EQ(told, QRegion(10, 20, 30, 40));
    EXPECT_EQ(PixelAt(&form, 15, 25), qRgb(0, 0, 128));
}

// Drawing outside OnPaint shows at once as its own paint region and survives a full repaint. The
// neighbouring pixel keeps the form's black.
TEST_F(Painting, DrawingOutsideAPaintShowsAtOnceAndStays) {
    Show();
    form.Canvas.Brush.Color = Qt::red;
    form.Canvas.FillRect(QRect(50, 60, 10, 10));
    QTest::qWait(20);
    EXPECT_EQ(form.LastPaintRegion(), QRegion(50, 60, 10, 10));
    form.update(); // a repaint of the whole window keeps it
    QTest::qWait(20);
    EXPECT_EQ(PixelAt(&form, 55, 65), qRgb(255, 0, 0));
    EXPECT_EQ(PixelAt(&form, 45, 65), qRgb(0, 0, 0));
}

// The paint handler draws straight onto the window until the canvas first draws outside a
// paint; from then on the canvas's bitmap must start as what the window showed of the client
// area, below the menu bar.
TEST_F(Painting, AFirstDrawingOutsideAPaintKeepsWhatThePaintHandlerShowed) {
    // With a menu bar, the canvas's bitmap must match the client area, not the whole window. The
    // corners (0,0) and (299,199) would show a shift by the bar's height.
    platform::MainMenu menu(&form);
    menu.Add(QStringLiteral("游戏选项"));
    form.SetMenu(&menu);
    form.SetClientSize(300, 200);
    int paints = 0;
    form.OnPaint = [&](const QRegion&) {
        ++paints;
        form.Canvas.Brush.Color = QColor(0, 0, 128);
        form.Canvas.FillRect(QRect(0, 0, 300, 200));
    };
    Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return paints > 0; }, 2000));
    form.Canvas.Brush.Color = Qt::red;
    form.Canvas.FillRect(QRect(50, 60, 10, 10));
    ASSERT_TRUE(form.Canvas.Image());
    EXPECT_EQ(form.Canvas.Image()->pixel(55, 65), qRgb(255, 0, 0));
    for (const QPoint at : {QPoint(150, 100), QPoint(0, 0), QPoint(299, 199)})
        EXPECT_EQ(form.Canvas.Image()->pixel(at), qRgb(0, 0, 128)) << at.x() << "," << at.y();
}

// --- windows ----------------------------------------------------------------------------

// A window prepared while hidden is shown from that buffer, not from a fresh one, and its
// first paint still shows what it paints.
TEST(Windows, APreparedBufferIsTheOneTheFirstPaintUses) {
    // PrepareBackingStore builds the buffer while the form is hidden and fills it once with the
    // form's colour. After the form is shown, the same pixel memory is in use, and the first
    // paint's green shows. The buffer size is scaled by devicePixelRatio.
    platform::Form form;
    form.SetClientSize(300, 200);
    form.SetColor(Qt::black);
    form.OnPaint = [&](const QRegion&) {
        form.Canvas.Brush.Color = QColor(0, 128, 0);
        form.Canvas.FillRect(QRect(0, 0, 300, 200));
    };
    form.PrepareBackingStore();
    ASSERT_TRUE(form.backingStore());
    auto* buffer = dynamic_cast<QImage*>(form.backingStore()->paintDevice());
    ASSERT_TRUE(buffer);
    const uchar* prepared = buffer->constBits();
    EXPECT_EQ(buffer->size(), QSize(300, 200) * form.devicePixelRatio());
    EXPECT_EQ(buffer->pixel(150, 100), qRgb(0, 0, 0)) << "written once in the window's colour";

    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ProcessEvents();
    auto* shown = dynamic_cast<QImage*>(form.backingStore()->paintDevice());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->constBits(), prepared);
    EXPECT_EQ(PixelAt(&form, 150, 100), qRgb(0, 128, 0));
}

TEST(Windows, ASlideHideEndsWithTheWindowHidden) {
    platform::Form form;
    form.SetClientSize(100, 80);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Slides the window out through its top-right edges for 60 and returns only when the slide
    // ends.
    platform::SlideAwayAndWait(&form, 60, Qt::TopEdge | Qt::RightEdge);
    EXPECT_FALSE(form.isVisible());
}

TEST(Windows, AFixedWindowOffersNeitherMinimiseNorMaximise) {
    platform::Form form;
    form.SetBorderStyle(platform::BorderStyle::Single);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowCloseButtonHint);
    // Stay-on-top with no border must set both flags together.
    form.SetStayOnTop(true);
    form.SetBorderStyle(platform::BorderStyle::None);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
}

} // namespace
