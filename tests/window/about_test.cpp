#include "WindowTest.h"

#include "launcher/Another.h"
#include "platform/MemoryStatus.h"

#include <QFile>
#include <QFontInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class AboutWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        Boxes().Clear();
        about = std::make_unique<Tgywm>(nullptr);
    }
    void ShowIt() { ShowActive(about.get()); }

    std::unique_ptr<Tgywm> about;
};

// Whatever face the machine gives the texts, none is cut off: one-line labels are as wide
// as their text and the motto wraps inside its area.
TEST_F(AboutWindow, FramelessCentredWindowShowsEveryTextWhole) {
    ShowIt();
    EXPECT_EQ(about->pos(), QPoint((1024 - about->width()) / 2, (768 - about->height()) / 2));
    EXPECT_TRUE(about->windowFlags().testFlag(Qt::FramelessWindowHint));
    for (QLabel* label : {about->Label1, about->Label2, about->Label3, about->Label4, about->Label5,
                          about->Label6, about->Label7}) {
        SCOPED_TRACE(label->text().toStdString());
        ASSERT_EQ(label->parentWidget(), about->Panel3);
        EXPECT_TRUE(about->Panel3->rect().contains(label->geometry())) << "inside the body";
        if (label->wordWrap()) {
            EXPECT_LE(label->heightForWidth(label->width()), label->height());
        } else {
            EXPECT_GE(label->width(), label->sizeHint().width());
        }
    }
    EXPECT_TRUE(about->Label1->wordWrap()) << "the motto is longer than one line";
    // The faces the Chinese texts are set in are on the machine, not stand-ins.
    EXPECT_EQ(QFontInfo(about->Label2->font()).family(), QStringLiteral("AR PL UKai CN"));
    EXPECT_EQ(QFontInfo(about->Label4->font()).family(), QStringLiteral("AR PL UMing CN"));
}

TEST_F(AboutWindow, BlueFrameAroundGreenPanels) {
    ShowIt();
    SaveShot(about.get(), "about");
    const QImage image = about->grab().toImage();
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(1, 200), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(256, 376), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(2 + 8, 48 + 290), qRgb(85, 162, 15)) << "body panel";
    EXPECT_EQ(image.pixel(2 + 4, 2 + 20), qRgb(85, 162, 15)) << "title panel";
}

TEST_F(AboutWindow, ShowLoadsThePictureAndTheMemoryFigures) {
    ShowIt();
    EXPECT_TRUE(about->Image1->HasPicture());
    EXPECT_EQ(about->Image1->size(), QSize(76, 106));
    const platform::MemoryStatus status = platform::QueryMemoryStatus();
    EXPECT_EQ(about->PhysMem->text(),
              QString::number(status.totalPhysicalBytes >> 20) + QStringLiteral(" MB"));
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\d{1,3} %$")).match(about->mm->text()).hasMatch())
        << about->mm->text().toStdString();
    EXPECT_EQ(about->PhysMem->pos(), QPoint(160, 229));
    EXPECT_GT(about->PhysMem->width(), 20) << "sizes itself to its text";
    EXPECT_TRUE(Boxes().boxes.empty());
}

TEST_F(AboutWindow, MissingPictureLeavesItEmptyWithoutAMessage) {
    about->PictureFile = QStringLiteral("/nonexistent/DAT/20.bmp");
    ShowIt();
    EXPECT_FALSE(about->Image1->HasPicture());
    EXPECT_TRUE(Boxes().boxes.empty());
    EXPECT_FALSE(about->PhysMem->text().isEmpty());
}

TEST_F(AboutWindow, UnreadablePictureIsReportedAndSkipsTheMemoryFigures) {
    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("20.bmp"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    about->PictureFile = bad;
    ShowIt();
    ASSERT_EQ(Boxes().boxes.size(), 1u);
    EXPECT_EQ(Boxes().boxes[0].text, QStringLiteral("Bitmap image is not valid"));
    EXPECT_EQ(Boxes().boxes[0].style, platform::MB_ICONERROR);
    EXPECT_TRUE(about->isVisible());
    EXPECT_FALSE(about->Image1->HasPicture());
    EXPECT_TRUE(about->PhysMem->text().isEmpty());
    EXPECT_TRUE(about->mm->text().isEmpty());
}

TEST_F(AboutWindow, PictureClickShowsTheSeriesMessage) {
    ShowIt();
    QTest::mouseClick(about->Image1, Qt::LeftButton);
    ASSERT_EQ(Boxes().boxes.size(), 1u);
    EXPECT_EQ(Boxes().boxes[0].owner, about.get());
    EXPECT_EQ(Boxes().boxes[0].text,
              QStringLiteral("敬请关注更为华丽的Orvane软件[Sarro]系列极品游戏！"));
    EXPECT_EQ(Boxes().boxes[0].title, QStringLiteral("Melvo游戏集V1.21"));
    EXPECT_EQ(Boxes().boxes[0].style, platform::MB_ICONINFORMATION);
}

// The bar looks pressed while held and closes on the release of the button that pressed
// it, also when the pointer has left the bar in between.
TEST_F(AboutWindow, CloseBarClosesOnReleaseOfAnyButton) {
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        SetUp();
        ShowIt();
        QTest::mousePress(about->Panel4, button, {}, QPoint(100, 10));
        EXPECT_EQ(about->Panel4->BevelOuter(), platform::BevelStyle::Lowered);
        EXPECT_EQ(about->Panel4->BevelInner(), platform::BevelStyle::Lowered);
        EXPECT_TRUE(about->isVisible());
        QTest::mouseRelease(about->Panel4, button, {}, QPoint(100, -150));
        EXPECT_EQ(about->Panel4->BevelOuter(), platform::BevelStyle::Raised);
        EXPECT_FALSE(about->isVisible());
        EXPECT_TRUE(about->FreeRequested());
    }
}

TEST_F(AboutWindow, TitlePanelDragsTheWindowWithTheLeftButtonOnly) {
    ShowIt();
    const QPoint start = about->pos();
    const QPoint grab(50, 20);
    auto moveTo = [&](QPoint offset) {
        const QPoint local = grab + offset;
        QMouseEvent move(QEvent::MouseMove, local, about->Panel1->mapToGlobal(local), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(about->Panel1, &move);
    };
    QTest::mousePress(about->Panel1, Qt::RightButton, {}, grab);
    moveTo({30, 20});
    QTest::mouseRelease(about->Panel1, Qt::RightButton, {}, grab);
    EXPECT_EQ(about->pos(), start);

    QTest::mousePress(about->Panel1, Qt::LeftButton, {}, grab);
    moveTo({30, 20});
    QTest::mouseRelease(about->Panel1, Qt::LeftButton, {}, grab);
    EXPECT_EQ(about->pos(), start + QPoint(30, 20));
}

} // namespace
