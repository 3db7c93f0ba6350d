/*
 * Runs the window tests on Qt's offscreen platform with a 1024 x 768 screen and a private XDG
 * runtime folder. It builds the platform::Application, then answers every message box through a
 * responder that logs the box in the shared Boxes() log, calls its onBox hook and returns its
 * preset answer, so no box blocks a test. It then runs all gtest tests and deletes the runtime
 * folder. The helpers drive modal windows, show and activate windows, check fixed centred windows
 * and save screenshots.
 */
#include "WindowTest.h"

#include "platform/Application.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

// A function-local static, so every test shares one log, built on the first call; tests clear it
// themselves.
MessageBoxLog& Boxes() {
    static MessageBoxLog log;
    return log;
}

// A modal window that a test leaves open holds the test's event loop for good: one that
// comes after the test gave up on it, or is still open this long after its action, is
// closed, and the test fails.
constexpr int LeftOpenMs = 20000;

void CloseLeftOpen(QWidget* modal, const char* why) {
    ADD_FAILURE() << why << ": " << modal->windowTitle().toStdString();
    modal->close();
}

// Polls every 10 ms; waited sits behind a shared_ptr so each copy of the lambda counts the same
// milliseconds. With timeoutMs 1000, tick 101 gives waited 1010 and reports "no modal window"
// once. Polling goes on until 21000 ms, so a late modal is still caught and closed.
void WhenModalShown(std::function<void(QWidget*)> action, int timeoutMs) {
    auto* poll = new QTimer;
    auto waited = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, action, waited, timeoutMs] {
        QWidget* modal = QApplication::activeModalWidget();
        *waited += 10;
        if (modal && modal->isVisible()) {
            poll->stop();
            poll->deleteLater();
            if (*waited > timeoutMs) {
                CloseLeftOpen(modal, "a modal window came after the test gave up on it");
                return;
            }
            // A QPointer, because the action may close and delete the modal.
            const QPointer<QWidget> shown = modal;
            action(modal);
            if (shown && shown->isVisible()) {
                QTimer::singleShot(LeftOpenMs, [shown] {
                    if (shown && shown->isVisible())
                        CloseLeftOpen(shown, "a modal window was left open");
                });
            }
        } else if (*waited > timeoutMs && *waited - 10 <= timeoutMs) {
            ADD_FAILURE() << "no modal window appeared";
        } else if (*waited > timeoutMs + LeftOpenMs) {
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start(10);
}

// Sending DeferredDelete runs pending deleteLater calls, which processEvents alone may leave
// undone; three rounds handle events that one round posts for the next.
void ProcessEvents() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void ShowActive(QWidget* window) {
    window->show();
    window->activateWindow();
    // An ASSERT in a void helper returns only from the helper, so callers check HasFatalFailure
    // where it matters.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << "the window never became active";
    ProcessEvents();
}

QRgb PixelAt(QWidget* widget, int x, int y) { return widget->grab().toImage().pixel(x, y); }

void ExpectFixedCentredWindow(const QWidget* window, const QString& title) {
    EXPECT_EQ(window->windowTitle(), title);
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "single fixed border";
    // The window is centred on the 1024 x 768 test screen: a 300 x 200 window sits at (362, 284).
    EXPECT_EQ(window->pos(), QPoint((1024 - window->width()) / 2, (768 - window->height()) / 2));
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
}

void SaveShot(QWidget* widget, const char* name) {
    const QString folder = qEnvironmentVariable("MELVO_SCREENSHOT_DIR");
    // With MELVO_SCREENSHOT_DIR unset, no screenshot is saved.
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    widget->grab().save(folder + QLatin1Char('/') + QString::fromUtf8(name) + ".png");
}

int main(int argc, char** argv) {
    // A 1024 x 768 offscreen screen, and a private runtime folder even when run as root.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" MELVO_TEST_SCREEN_CONFIG);
    QByteArray runtime = QDir::tempPath().toUtf8() + "/melvo-window-tests-XXXXXX";
    // mkdtemp fills in XXXXXX in place, so runtime holds the real folder name used below.
    if (!mkdtemp(runtime.data()))
        throw std::runtime_error("cannot make a runtime folder");
    qputenv("XDG_RUNTIME_DIR", runtime);

    platform::Application app(argc, argv);
    platform::SetMessageBoxResponder([](const platform::MessageBoxRecord& box) {
        Boxes().boxes.push_back(box);
        if (Boxes().onBox)
            Boxes().onBox(box);
        return Boxes().answer;
    });
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    QDir(QString::fromUtf8(runtime)).removeRecursively();
    return result;
}
