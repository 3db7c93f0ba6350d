/*
 * Drives a real AboutWindow through the shared window-test helpers. SetUp gives each test a fresh
 * window, and ShowIt shows it active on the test screen. The tests then check its layout, frame
 * and panel colours, the picture and memory figures loaded on show, the message boxes recorded in
 * Boxes(), and the mouse handling of the close bar and title panel. The box log is cleared before
 * each window is made, so every count of recorded boxes covers only that test. The last test
 * compares a render with a stored reference picture while masking the figures that differ from
 * machine to machine.
 */
#include "ReferencePicture.h"
#include "ScratchAssets.h"
#include "WindowTest.h"

#include "launcher/AboutWindow.h"
#include "platform/MemoryStatus.h"

#include <QFontInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class AboutWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The log is shared by the whole process. Clearing it first keeps boxes from an earlier
        // test out of this test's counts and resets the answer and the onBox hook.
        Boxes().Clear();
        // A null parent makes the window top-level. The unique_ptr owns it, so assigning a new one
        // destroys the previous window, which the close-bar test relies on when it calls SetUp
        // again.
        about = std::make_unique<AboutWindow>(nullptr);
    }
    void ShowIt() { ShowActive(about.get()); }

    std::unique_ptr<AboutWindow> about;
};

// Whatever face the machine gives the texts, none is cut off: one-line labels are as wide
// as their text and the motto wraps inside its area.
TEST_F(AboutWindowTest, FramelessCentredWindowShowsEveryTextWhole) {
    ShowIt();
    // The window is centred on the 1024 x 768 test screen using integer division: a window 400
    // pixels wide would sit at x = (1024 - 400) / 2 = 312.
    EXPECT_EQ(about->pos(), QPoint((1024 - about->width()) / 2, (768 - about->height()) / 2));
    EXPECT_TRUE(about->windowFlags().testFlag(Qt::FramelessWindowHint));
    for (QLabel* label :
         {about->mottoLabel, about->nameLabel, about->studioLabel, about->languageLabel,
          about->portableLabel, about->memoryCaption, about->loadCaption}) {
        SCOPED_TRACE(label->text().toStdString());
        ASSERT_EQ(label->parentWidget(), about->bodyPanel);
        EXPECT_TRUE(about->bodyPanel->rect().contains(label->geometry())) << "inside the body";
        // A wrapped label is checked by the height it needs at its current width, and a one-line
        // label by its width against its size hint, so a clipped text fails either way.
        if (label->wordWrap()) {
            EXPECT_LE(label->heightForWidth(label->width()), label->height());
        } else {
            EXPECT_GE(label->width(), label->sizeHint().width());
        }
    }
    EXPECT_TRUE(about->mottoLabel->wordWrap()) << "the motto is longer than one line";
    // The faces the Chinese texts are set in are on the machine, not stand-ins.
    EXPECT_EQ(QFontInfo(about->nameLabel->font()).family(), QStringLiteral("AR PL UKai CN"));
    EXPECT_EQ(QFontInfo(about->languageLabel->font()).family(), QStringLiteral("AR PL UMing CN"));
}

TEST_F(AboutWindowTest, BlueFrameAroundGreenPanels) {
    ShowIt();
    SaveShot(about.get(), "about");
    // grab() gives the window's rendered pixels. Pixels at the corner and along the edges must be
    // pure blue, and those just inside the frame must be the panels' green.
    const QImage image = about->grab().toImage();
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(1, 200), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(256, 376), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(2 + 8, 48 + 290), qRgb(85, 162, 15)) << "body panel";
    EXPECT_EQ(image.pixel(2 + 4, 2 + 20), qRgb(85, 162, 15)) << "title panel";
}

TEST_F(AboutWindowTest, ShowLoadsThePictureAndTheMemoryFigures) {
    ShowIt();
    EXPECT_TRUE(about->picture->HasPicture());
    EXPECT_EQ(about->picture->size(), QSize(76, 106));
    // The expected figure is the total physical bytes shifted right by 20, that is whole mebibytes
    // rounded down: 8,589,934,592 bytes gives "8192 MB".
    const platform::MemoryStatus status = platform::QueryMemoryStatus();
    EXPECT_EQ(about->memoryFigure->text(),
              QString::number(status.totalPhysicalBytes >> 20) + QStringLiteral(" MB"));
    // The load changes from run to run, so only its shape is checked: one to three digits, a space
    // and a percent sign.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{1,3} %$"))
                    .match(about->loadFigure->text())
                    .hasMatch())
        << about->loadFigure->text().toStdString();
    EXPECT_EQ(about->memoryFigure->pos(), QPoint(160, 229));
    EXPECT_GT(about->memoryFigure->width(), 20) << "sizes itself to its text";
    // A successful show raises no message box.
    EXPECT_TRUE(Boxes().boxes.empty());
}

TEST_F(AboutWindowTest, MissingPictureLeavesItEmptyWithoutAMessage) {
    // The path is changed after construction but before showing, and the test expects the change
    // to take effect, so the picture is read when the window is shown.
    about->PictureFile = QStringLiteral("/nonexistent/DAT/20.bmp");
    ShowIt();
    EXPECT_FALSE(about->picture->HasPicture());
    EXPECT_TRUE(Boxes().boxes.empty());
    EXPECT_FALSE(about->memoryFigure->text().isEmpty());
}

TEST_F(AboutWindowTest, UnreadablePictureIsReportedAndSkipsTheMemoryFigures) {
    ScratchAssets folder;
    // Put writes a file of non-image bytes and returns its path. The folder object lives to the
    // end of the test, so the file still exists while the window shows.
    about->PictureFile = folder.Put(QStringLiteral("DAT/20.bmp"), "not a picture");
    ShowIt();
    ASSERT_EQ(Boxes().boxes.size(), 1u);
    EXPECT_EQ(Boxes().boxes[0].text, QStringLiteral("Bitmap image is not valid"));
    EXPECT_EQ(Boxes().boxes[0].icon, QMessageBox::Critical);
    // The window stays up after the error box. The figures are left empty, which sets this case
    // apart from a missing file, where they are filled.
    EXPECT_TRUE(about->isVisible());
    EXPECT_FALSE(about->picture->HasPicture());
    EXPECT_TRUE(about->memoryFigure->text().isEmpty());
    EXPECT_TRUE(about->loadFigure->text().isEmpty());
}

TEST_F(AboutWindowTest, PictureClickShowsTheSeriesMessage) {
    ShowIt();
    QTest::mouseClick(about->picture, Qt::LeftButton);
    ASSERT_EQ(Boxes().boxes.size(), 1u);
    EXPECT_EQ(Boxes().boxes[0].owner, about.get());
    EXPECT_EQ(Boxes().boxes[0].text,
              QStringLiteral("敬请关注更为华丽的Orvane软件[Sarro]系列极品游戏！"));
    EXPECT_EQ(Boxes().boxes[0].title, QStringLiteral("Melvo游戏集V1.21"));
    EXPECT_EQ(Boxes().boxes[0].icon, QMessageBox::Information);
}

// The bar looks pressed while held and closes on the release of the button that pressed
// it, also when the pointer has left the bar in between.
TEST_F(AboutWindowTest, CloseBarClosesOnReleaseOfAnyButton) {
    // The first pass closes the window, so each button gets a fresh one by calling SetUp again by
    // hand.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        SetUp();
        ShowIt();
        QTest::mousePress(about->closeBar, button, {}, QPoint(100, 10));
        EXPECT_EQ(about->closeBar->BevelOuter(), platform::BevelStyle::Lowered);
        EXPECT_EQ(about->closeBar->BevelInner(), platform::BevelStyle::Lowered);
        EXPECT_TRUE(about->isVisible());
        // The release point lies above the bar (negative y), so closing must not depend on the
        // pointer still being over the bar.
        QTest::mouseRelease(about->closeBar, button, {}, QPoint(100, -150));
        EXPECT_EQ(about->closeBar->BevelOuter(), platform::BevelStyle::Raised);
        EXPECT_FALSE(about->isVisible());
    }
}

TEST_F(AboutWindowTest, TitlePanelDragsTheWindowWithTheLeftButtonOnly) {
    ShowIt();
    const QPoint start = about->pos();
    const QPoint grab(50, 20);
    // Sends a move event to the title panel at the grab point plus an offset, with the left button
    // held as a drag would have it. sendEvent delivers the event at once, with no event loop.
    auto moveTo = [&](QPoint offset) {
        const QPoint local = grab + offset;
        QMouseEvent move(QEvent::MouseMove, local, about->titlePanel->mapToGlobal(local),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(about->titlePanel, &move);
    };
    // A right-button press followed by the same move must leave the window where it was.
    QTest::mousePress(about->titlePanel, Qt::RightButton, {}, grab);
    moveTo({30, 20});
    QTest::mouseRelease(about->titlePanel, Qt::RightButton, {}, grab);
    EXPECT_EQ(about->pos(), start);

    QTest::mousePress(about->titlePanel, Qt::LeftButton, {}, grab);
    moveTo({30, 20});
    QTest::mouseRelease(about->titlePanel, Qt::LeftButton, {}, grab);
    // After a left-button drag the window has moved by exactly the pointer's offset, here (30,
    // 20).
    EXPECT_EQ(about->pos(), start + QPoint(30, 20));
}

// The memory figures are the machine's own.
TEST_F(AboutWindowTest, LooksAsItsReferencePicture) {
    ShowIt();
    // The figures' top-left corner in window coordinates starts the masked rectangle. The
    // rectangle runs to 8 pixels short of the right edge and down to the bottom of the load
    // figure, so numbers that vary between machines cannot break the comparison.
    const QPoint figures = about->memoryFigure->mapTo(about.get(), QPoint(0, 0));
    const QPoint below = about->loadFigure->mapTo(about.get(), QPoint(0, 0));
    ExpectLooksLikeReference(about.get(), "about",
                             {QRect(figures.x(), figures.y(), about->width() - figures.x() - 8,
                                    below.y() + about->loadFigure->height() - figures.y())});
}

} // namespace
