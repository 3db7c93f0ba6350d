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
    void ShowIt() {
        about->show();
        ProcessEvents();
    }

    std::unique_ptr<Tgywm> about;
};

TEST_F(AboutWindow, LayoutMatchesTheFormTable) {
    ShowIt();
    EXPECT_EQ(about->size(), QSize(257, 377)) << "253 x 373 inside a two-pixel frame";
    EXPECT_EQ(about->pos(), QPoint((1024 - 257) / 2, (768 - 377) / 2));
    EXPECT_TRUE(about->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(about->windowTitle(), QStringLiteral("关于Zirel"));
    EXPECT_EQ(about->Panel1->geometry(), QRect(2, 2, 253, 46));
    EXPECT_EQ(about->Panel3->geometry(), QRect(2, 48, 253, 302));
    EXPECT_EQ(about->Panel4->geometry(), QRect(2, 350, 253, 25));
    EXPECT_EQ(about->Panel1->Caption(), QStringLiteral("Orvane软件实验室"));
    EXPECT_EQ(about->Panel4->Caption(), QStringLiteral("关闭"));
    EXPECT_EQ(about->Panel4->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(about->Image1->cursor().shape(), Qt::WhatsThisCursor);

    struct Row {
        QLabel* label;
        QRect bounds;
        const char* text;
    };
    const Row rows[] = {
        {about->Label2, {110, 26, 120, 16}, "Melvo游戏集V1.21"},
        {about->Label4, {139, 55, 48, 12}, "简体中文"},
        {about->Label5, {139, 71, 48, 12}, "自由绿色"},
        {about->Label3, {123, 106, 84, 12}, "Orvane软件·Melvo"},
        {about->Label6, {32, 229, 84, 12}, "本机物理内存："},
        {about->Label7, {33, 250, 60, 12}, "已经使用："},
        {about->Label1,
         {15, 150, 220, 62},
         "    尽管有一种境界永远不能达到，因为这个世界有太多的偶然，太多的无奈，太多的不理解......"
         "但我相信有了真诚，梦想将不再遥远！"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(row.label->parentWidget(), about->Panel3);
        EXPECT_EQ(row.label->pos(), row.bounds.topLeft());
        EXPECT_EQ(row.label->height(), row.bounds.height());
        EXPECT_GE(row.label->width(), row.bounds.width());
        if (!row.label->wordWrap()) {
            EXPECT_GE(row.label->width(), row.label->sizeHint().width()) << "text is not cut off";
        }
        EXPECT_EQ(row.label->text(), QString::fromUtf8(row.text));
        EXPECT_EQ(row.label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    }
    EXPECT_TRUE(about->Label1->wordWrap());
    EXPECT_EQ(about->Label1->size(), QSize(220, 62));
    EXPECT_LE(about->Label1->heightForWidth(220), 62) << "the motto wraps inside its area";
    EXPECT_TRUE(about->MarkLabel->text().endsWith(QStringLiteral(" 2001")));
    EXPECT_EQ(QFontInfo(about->Label2->font()).family(), QStringLiteral("AR PL UKai CN"));
    EXPECT_EQ(QFontInfo(about->Label4->font()).family(), QStringLiteral("AR PL UMing CN"));
    EXPECT_TRUE(QFontInfo(about->Panel1->font()).bold());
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
