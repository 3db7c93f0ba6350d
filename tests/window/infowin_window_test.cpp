/*
 * Drives the information window in-process, and its built program as a child process, checking
 * layout, page order, how settings text is read and how the "don't show again" choice is written
 * back. Each InfoWindowTest puts a settings file into a scratch folder, as GB18030 text through
 * Settings or as raw bytes through folder.Put. Open then builds a fresh window from the
 * parameters, the settings path and a second scratch folder that takes the user's copy. SetUp and
 * TearDown reset the message-box log, the application title and the two platform hooks, so no test
 * carries these into the next. InfoProgram starts the real program and checks only its exit codes.
 */
#include "LayoutChecks.h"
#include "ReferencePicture.h"
#include "ScratchAssets.h"
#include "WindowTest.h"

#include "infowin/InfoWindow.h"
#include "platform/Application.h"
#include "platform/Profile.h"
#include "platform/Shell.h"
#include "platform/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QProcess>
#include <QStringEncoder>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Encodes as GB18030, so settings written through this helper carry the Chinese text in those
// bytes rather than in UTF-8; tests that need other bytes write them directly.
QByteArray Gbk(const QString& text) {
    QStringEncoder encoder("GB18030");
    return encoder.encode(text);
}

// A file that can't be opened reads as an empty array, so a missing file and an empty one compare
// equal here; tests that must tell them apart also check QFileInfo::exists.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The settings file, beside the program.
const QString SettingsName = QStringLiteral("Orvane&Zizor.dll");

class InfoWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Cleared first so that each test's count of message boxes covers only its own boxes.
        Boxes().Clear();
        // Only the path is set here; the file exists only once a test writes it.
        settings = folder.Path(SettingsName);
        // Starts every test from the default title, which MissingFileGivesTheDefaults compares
        // against.
        platform::Application::Instance()->SetTitle(infowin::DefaultTitle());
    }
    void TearDown() override {
        // Puts back the title and removes both test hooks, so a recorder or writable test set by
        // one test never reaches the next.
        platform::Application::Instance()->SetTitle(QString());
        platform::SetWebAddressRecorder(nullptr);
        platform::SetProfileWritableTest(nullptr);
    }
    void Settings(const QString& text) { folder.Put(SettingsName, Gbk(text)); }
    void Open(const QStringList& parameters) {
        // Replaces any earlier window, so a second Open, as in
        // ReadOnlyProgramFolderWritesAUserCopy, reads the settings again from the start.
        window = std::make_unique<InfoWindow>(parameters, settings, userFolder.Path());
        window->show();
        // Lets the show and the layout settle before tests look at geometry or visibility.
        ProcessEvents();
    }
    // Splits on '\n' only, so an empty last value shows as a final empty string.
    QStringList MemoLines() const { return window->featuresMemo->toPlainText().split('\n'); }

    ScratchAssets folder;
    ScratchAssets userFolder;
    QString settings;
    std::unique_ptr<InfoWindow> window;
};

TEST_F(InfoWindowTest, FramelessOnTopInTheMiddleOfTheScreenWithAGreenMargin) {
    Open({});
    // 562 + 2 × 15 = 592 and 386 + 2 × 15 = 416.
    EXPECT_EQ(window->size(), QSize(592, 416)) << "562 x 386 inside a 15-pixel margin";
    // Centred on a 1024 × 768 screen: ((1024 − 592) / 2, (768 − 416) / 2) = (216, 176).
    EXPECT_EQ(window->pos(), QPoint((1024 - 592) / 2, (768 - 416) / 2));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(window->closeButton->text(), QStringLiteral("关闭"));
    EXPECT_EQ(window->dontShowAgainBox->text(), QStringLiteral("下次运行时不要显示。"));

    const QImage shot = window->grab().toImage();
    // (5, 5) and (586, 410) both lie inside the 15-pixel margin, at opposite corners.
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(0, 128, 0)) << "green margin";
    EXPECT_EQ(shot.pixelColor(586, 410), QColor(0, 128, 0));
    // x = 15 + 562 − 6 = 571, six pixels inside the right edge of the inner area.
    EXPECT_EQ(shot.pixelColor(15 + 562 - 6, 200), QColor(Qt::white)) << "right strip";
    SaveShot(window.get(), "infowin");
}

// With the settings file as shipped: on every page each control lies inside its parent and
// clear of the others, every picture is there and every text shows whole.
TEST_F(InfoWindowTest, EveryPageIsTidyAndEveryTextFits) {
    // Copies the settings file from the build's binary folder, so the layout is checked with the
    // real texts; the next assertion shows it was actually read.
    folder.Copy(QStringLiteral(MELVO_TEST_BIN_DIR "/Orvane&Zizor.dll"), SettingsName);
    Open({"1"});
    ASSERT_GT(window->honourRoll->topLevelItemCount(), 0) << "the shipped file was read";
    for (int page = 0; page < window->pages->PageCount(); ++page) {
        SCOPED_TRACE(window->pages->PageCaption(page).toStdString());
        // Each page is made active before its check, so every page is checked in turn.
        window->pages->SetActivePageIndex(page);
        ExpectTidyLayout(window.get(), window.get());
    }
    // Runs once over every label, whichever page holds it.
    for (const QLabel* label : window->findChildren<const QLabel*>())
        ExpectTextFits(label);
    {
        QCheckBox* box = window->dontShowAgainBox;
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        // The style's SE_CheckBoxContents rectangle leaves out the tick indicator, so the text
        // must fit that narrower width rather than the whole box.
        const QRect text = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), text.width())
            << "the check box's text";
    }
    for (const platform::Image* picture :
         {window->stripPicture, window->bannerPicture, window->mottoPicture,
          window->portraitPicture, window->publicServicePicture}) {
        SCOPED_TRACE(Describe(picture));
        EXPECT_TRUE(picture->HasPicture());
    }
}

TEST_F(InfoWindowTest, PagesInIndexOrderWithTheirCaptions) {
    Open({});
    const char* captions[] = {"软件特色",   "联系方式", "荣誉榜",  "Orvane简介",
                              "Orvane软件", "公益广告", "战略合作"};
    ASSERT_EQ(window->pages->PageCount(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(window->pages->PageCaption(i), QString::fromUtf8(captions[i]));
    const QWidget* sheets[] = {window->featuresPage,   window->contactPage,
                               window->honourPage,     window->profilePage,
                               window->softwarePage,   window->publicServicePage,
                               window->cooperationPage};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(window->pages->Page(i), sheets[i]);
    EXPECT_EQ(window->pages->ActivePageIndex(), 0);
    // The seventh tab ending above y = 30 shows that all seven tabs fit on a single row.
    EXPECT_LT(window->pages->Tab(6)->geometry().bottom(), 30) << "one row of tabs";
    EXPECT_GE(window->pages->PageArea().height(), 227) << "room for the signature line";

    // Page 5 holds the signature line checked just below.
    QTest::mouseClick(window->pages->Tab(5), Qt::LeftButton);
    EXPECT_EQ(window->pages->ActivePageIndex(), 5);
    EXPECT_TRUE(window->appealSignature->isVisible());

    for (QPlainTextEdit* memo : {window->featuresMemo, window->softwareMemo, window->profileMemo,
                                 window->cooperationMemo}) {
        EXPECT_TRUE(memo->isReadOnly());
        EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_EQ(memo->frameShape(), QFrame::NoFrame);
    }
    // The software memo's text is expected to start with a literal '^'.
    EXPECT_TRUE(window->softwareMemo->toPlainText().startsWith(QLatin1Char('^')));
}

TEST_F(InfoWindowTest, HonourRollIsAReportWithThreeColumns) {
    // c=2 but only key 1 is given: both rows are still made, and the second stays empty.
    Settings(QStringLiteral("[ry]\r\nc=2\r\n1=张三\r\n"));
    Open({});
    QTreeWidget* list = window->honourRoll;
    ASSERT_EQ(list->columnCount(), 3);
    EXPECT_EQ(list->headerItem()->text(0), QStringLiteral("姓名："));
    EXPECT_EQ(list->headerItem()->text(1), QStringLiteral("工作地址："));
    EXPECT_EQ(list->headerItem()->text(2), QStringLiteral("荣耀等级："));
    EXPECT_EQ(list->columnWidth(0), 80);
    EXPECT_EQ(list->columnWidth(1), 310);
    EXPECT_EQ(list->columnWidth(2), 90);
    EXPECT_EQ(list->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(list->editTriggers(), QAbstractItemView::NoEditTriggers);
    // Row count follows c, not the number of keys present.
    ASSERT_EQ(list->topLevelItemCount(), 2) << "a row also for the missing values";
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("张三"));
    EXPECT_EQ(list->topLevelItem(0)->text(1), QString());
    EXPECT_EQ(list->topLevelItem(1)->text(0), QString());
}

// One creation scenario: the box fields give the expected state of the don't-show-again box, and
// page the expected active page index, with -1 for none.
struct CreationCase {
    const char* name;
    const char* file; // empty: no settings file
    QStringList parameters;
    bool boxVisible;
    bool boxTicked;
    int page;
};

TEST_F(InfoWindowTest, CreationFollowsModeAndSettings) {
    // Mode "1" shows the box unticked; mode "2" shows it ticked from the stored value; section and
    // key names match in any case, and "$10" reads as a nonzero hexadecimal number. The second
    // parameter selects the page: "9" and "-1" leave no page active, and "$3" selects page 3.
    const CreationCase cases[] = {
        {"mode 1, stored choice absent", "[SET]\r\nTit=t\r\n", {"1"}, true, false, 0},
        {"mode 1, stored choice 0", "[SET]\r\nShowGG=0\r\n", {"1"}, true, false, 0},
        {"no parameters", "[SET]\r\nShowGG=1\r\n", {}, false, false, 0},
        {"mode 2 shows the stored choice", "[SET]\r\nShowGG=1\r\n", {"2", "2"}, true, true, 2},
        {"mode 2 in another case", "[set]\r\nshowgg=$10\r\n", {"2"}, true, true, 0},
        {"unknown mode, page out of range", "[SET]\r\nShowGG=1\r\n", {"x", "9"}, false, false, -1},
        {"negative page", "", {"X", "-1"}, false, false, -1},
        {"hexadecimal page", "", {"", "$3"}, false, false, 3},
    };
    for (const CreationCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed before each case, so a case with an empty file string really runs with no
        // settings file.
        QFile::remove(settings);
        if (*c.file)
            Settings(QString::fromUtf8(c.file));
        Open(c.parameters);
        EXPECT_EQ(window->dontShowAgainBox->isVisible(), c.boxVisible);
        EXPECT_EQ(window->dontShowAgainBox->isChecked(), c.boxTicked);
        EXPECT_EQ(window->pages->ActivePageIndex(), c.page);
        // No case, not even a bad mode or page, may raise a message box.
        EXPECT_TRUE(Boxes().boxes.empty());
    }
}

TEST_F(InfoWindowTest, TextsComeFromTheSettingsFileAsPlainText) {
    // The ';' line is a comment; markup in the values must come through as literal text.
    Settings(
        QStringLiteral("; 注释\r\n[SET]\r\nTit=标题<b>x</b>\r\nTit2=第二行\r\nTit3=<i>三</i>\r\n"
                       "Tab1=特色\r\n[Txt1]\r\ncon=3\r\n0=a\r\n1=k\r\n2=\r\n"));
    Open({});
    EXPECT_EQ(window->windowTitle(), QStringLiteral("标题<b>x</b>"));
    EXPECT_EQ(platform::Application::Instance()->Title(), QStringLiteral("标题<b>x</b>"));
    // The banner joins Tit1, Tit2 and Tit3 with line breaks, so the missing Tit1 leaves an empty
    // first line.
    EXPECT_EQ(window->bannerLabel->text(), QStringLiteral("\n第二行\n<i>三</i>"))
        << "a missing Tit1 leaves a leading line break";
    EXPECT_EQ(window->bannerLabel->textFormat(), Qt::PlainText);
    // Tab1 renames only the first tab; the second keeps its default caption.
    EXPECT_EQ(window->pages->PageCaption(0), QStringLiteral("特色"));
    EXPECT_EQ(window->pages->PageCaption(1), QStringLiteral("联系方式"));
    EXPECT_EQ(MemoLines(), (QStringList{"a", ""})) << "con 3 with a, k and an empty value";
    EXPECT_EQ(window->webLink->textFormat(), Qt::PlainText);
}

TEST_F(InfoWindowTest, UtfEightFileReadsToo) {
    // The UTF-8 byte order mark, together with bare LF line ends, must still read; key 1a fills
    // the address column of the first row.
    folder.Put(SettingsName, QByteArray("\xEF\xBB\xBF[SET]\nTit1=") +
                                 QStringLiteral("你好").toUtf8() +
                                 "\n[ry]\nc=1\n1a=" + QStringLiteral("北京").toUtf8() + "\n");
    Open({});
    EXPECT_EQ(window->bannerLabel->text(), QStringLiteral("你好"));
    EXPECT_EQ(window->honourRoll->topLevelItem(0)->text(1), QStringLiteral("北京"));
}

TEST_F(InfoWindowTest, CodePage936TextThatIsValidUtf8ReadsAsCodePage936) {
    // "小写" and "系统" in code page 936 are also valid UTF-8: "Сд" and "ϵͳ".
    folder.Put(SettingsName,
               QByteArray("[SET]\r\nTit1=\xD0\xA1\xD0\xB4\r\nTab1=\xCF\xB5\xCD\xB3\r\n"));
    Open({});
    // With no byte order mark the bytes are read as GB18030 text, not as the UTF-8 they also form.
    EXPECT_EQ(window->bannerLabel->text(), QStringLiteral("小写"));
    EXPECT_EQ(window->pages->PageCaption(0), QStringLiteral("系统"));
}

TEST_F(InfoWindowTest, EmptyTitleGivesEmptyCaptionAndApplicationTitle) {
    // A Tit key that is present but empty replaces the default title with an empty one.
    Settings(QStringLiteral("[SET]\r\nTit=\r\n"));
    Open({});
    EXPECT_EQ(window->windowTitle(), QString());
    EXPECT_EQ(platform::Application::Instance()->Title(), QString());
}

TEST_F(InfoWindowTest, MissingFileGivesTheDefaults) {
    Open({"1"});
    EXPECT_EQ(window->windowTitle(), infowin::DefaultTitle());
    EXPECT_EQ(window->bannerLabel->text(), QString());
    EXPECT_EQ(window->featuresMemo->toPlainText(), QString());
    EXPECT_EQ(window->honourRoll->topLevelItemCount(), 0);
    // Reading must not create the settings file.
    EXPECT_FALSE(QFileInfo::exists(settings)) << "reading creates nothing";
}

TEST_F(InfoWindowTest, NonNumericPageShowsTheErrorAndSkipsTheRest) {
    Settings(QStringLiteral("[SET]\r\nTit1=横幅\r\n[ry]\r\nc=1\r\n"));
    // Mode 2 with a page that is not a number.
    Open({"2", "abc"});
    ASSERT_EQ(Boxes().boxes.size(), 1u);
    EXPECT_EQ(Boxes().boxes[0].text, QStringLiteral("'abc' is not a valid integer value"));
    EXPECT_EQ(Boxes().boxes[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(window->isVisible());
    // The box still shows, so mode handling ran before the page value failed.
    EXPECT_TRUE(window->dontShowAgainBox->isVisible()) << "the steps before the page still ran";
    // Tit1 and c=1 in the file go unused, so reading the settings comes after the page step and is
    // skipped when it fails.
    EXPECT_EQ(window->bannerLabel->text(), QString());
    EXPECT_EQ(window->honourRoll->topLevelItemCount(), 0);
}

TEST_F(InfoWindowTest, CheckBoxStoresTheChoiceKeepingEveryOtherByte) {
    const QByteArray before =
        Gbk(QStringLiteral("; 中文注释\r\n[SET]\r\nTit=标题\r\n\r\n[ry]\nc=0\n"));
    folder.Put(SettingsName, before);
    Open({"1"});
    QTest::mouseClick(window->dontShowAgainBox, Qt::LeftButton);
    EXPECT_TRUE(window->dontShowAgainBox->isChecked());
    // Ticking inserts ShowGG=1 after the last key line of [SET], before its blank line, keeping
    // CRLF, the comment and the LF-ended section untouched.
    EXPECT_EQ(
        ReadAll(settings),
        Gbk(QStringLiteral("; 中文注释\r\n[SET]\r\nTit=标题\r\nShowGG=1\r\n\r\n[ry]\nc=0\n")));
    QTest::mouseClick(window->dontShowAgainBox, Qt::LeftButton);
    // Unticking must give back exactly the original bytes.
    EXPECT_EQ(ReadAll(settings), before);
    EXPECT_TRUE(Boxes().boxes.empty());
}

TEST_F(InfoWindowTest, ModeTwoStoresAnyTrueValueAsOne) {
    // 7 counts as true; opening in mode 2 rewrites it as 1 without any click.
    Settings(QStringLiteral("[SET]\r\nShowGG=7\r\n"));
    Open({"2"});
    EXPECT_TRUE(window->dontShowAgainBox->isChecked());
    EXPECT_EQ(ReadAll(settings), QByteArray("[SET]\r\nShowGG=1\r\n"));
}

TEST_F(InfoWindowTest, TickThenUntickGivesTheFileBackByteForByte) {
    const struct {
        const char* name;
        QByteArray file; // empty: no settings file
    } cases[] = {
        {"no file", {}},
        {"empty", QByteArray("")},
        {"no final line break", Gbk(QStringLiteral("[SET]\r\nTit=标题"))},
        {"garbage", QByteArray("\xFF\xFE\x00\x81junk", 8)},
        {"CRLF", Gbk(QStringLiteral("; 注释\r\n[SET]\r\nTit=t\r\n\r\n[ry]\r\nc=0\r\n"))},
        {"LF, section in the middle", QByteArray("[Txt1]\ncon=0\n[SET]\nTit=t\n;x\n[ry]\nc=0\n")},
        {"duplicate sections", QByteArray("[SET]\r\nTit=1\r\n[set]\r\nTit=2\r\n")},
        {"bare section header at the end", QByteArray("[ry]\r\nc=0\r\n[SET]\r\n")},
        {"bare section header without a line break", QByteArray("[SET]")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(settings);
        // isNull separates "no file" ({}) from "empty" (QByteArray("")), which is empty but not
        // null.
        if (!c.file.isNull())
            folder.Put(SettingsName, c.file);
        Open({"1"});
        QTest::mouseClick(window->dontShowAgainBox, Qt::LeftButton);
        ASSERT_TRUE(ReadAll(settings).contains("ShowGG=1"));
        QTest::mouseClick(window->dontShowAgainBox, Qt::LeftButton);
        EXPECT_EQ(ReadAll(settings), c.file);
        // A file that didn't exist before the tick must be gone again after the untick.
        EXPECT_EQ(QFileInfo::exists(settings), !c.file.isNull());
    }
    EXPECT_TRUE(Boxes().boxes.empty());
}

TEST_F(InfoWindowTest, UntickAfterAnEditOfTheFileDeletesOnlyTheKey) {
    Settings(QStringLiteral("[SET]\r\nTit=t\r\n"));
    Open({"1"});
    QTest::mouseClick(window->dontShowAgainBox, Qt::LeftButton);
    // The file is edited while ShowGG=1 is stored; the untick must remove only that key and keep
    // Tit1=new.
    folder.Put(SettingsName, ReadAll(settings) + "Tit1=new\r\n");
    QTest::mouseClick(window->dontShowAgainBox, Qt::LeftButton);
    EXPECT_EQ(ReadAll(settings), QByteArray("[SET]\r\nTit=t\r\nTit1=new\r\n"));
}

TEST_F(InfoWindowTest, ReadOnlyProgramFolderWritesAUserCopy) {
    Settings(QStringLiteral("[SET]\r\nTit=t\r\n"));
    // The permission bits are what counts here, also for root, whom the file system lets
    // write anywhere.
    const QString programFolder = QFileInfo(settings).absolutePath();
    // Reports the program folder as unwritable whatever the real permissions, so the write must go
    // to the user folder.
    platform::SetProfileWritableTest(
        [&](const QString& path) { return QFileInfo(path).absolutePath() != programFolder; });
    Open({"1"});
    QTest::mouseClick(window->dontShowAgainBox, Qt::LeftButton);
    EXPECT_TRUE(Boxes().boxes.empty());
    EXPECT_EQ(ReadAll(userFolder.Path(SettingsName)), QByteArray("[SET]\r\nTit=t\r\nShowGG=1\r\n"));
    EXPECT_EQ(ReadAll(settings), QByteArray("[SET]\r\nTit=t\r\n"));
    // The program folder must still hold only the settings file.
    EXPECT_EQ(QDir(programFolder).entryList(QDir::Files), QStringList{"Orvane&Zizor.dll"})
        << "nothing written beside the program";
    // A new window in mode 2 must read the user's copy, which holds ShowGG=1.
    Open({"2"});
    EXPECT_TRUE(window->dontShowAgainBox->isChecked()) << "reads prefer the user's copy";
    QTest::mouseClick(window->dontShowAgainBox, Qt::LeftButton);
    // Unticking removes the key from the user's copy, which then matches the original bytes again.
    EXPECT_EQ(ReadAll(userFolder.Path(SettingsName)), QByteArray("[SET]\r\nTit=t\r\n"));
    EXPECT_EQ(ReadAll(settings), QByteArray("[SET]\r\nTit=t\r\n"));
}

TEST_F(InfoWindowTest, UnwritableSettingsReportTheFailure) {
    // A folder in the file's place: neither the file nor its user copy can be written.
    QDir().mkpath(userFolder.Path(SettingsName));
    QDir().mkpath(settings);
    Open({"1"});
    QTest::mouseClick(window->dontShowAgainBox, Qt::LeftButton);
    ASSERT_EQ(Boxes().boxes.size(), 1u);
    // Exactly one box reports the failed write.
    EXPECT_TRUE(Boxes().boxes[0].text.startsWith(QStringLiteral("Unable to write to ")));
    EXPECT_TRUE(window->dontShowAgainBox->isChecked()) << "the box stays ticked";
}

TEST_F(InfoWindowTest, ContactNumbersAndAddressesShowWhole) {
    Open({});
    window->pages->SetActivePageIndex(1);
    ProcessEvents();
    for (platform::Edit* edit : {window->chatNumbers[0], window->chatNumbers[1],
                                 window->mailAddresses[0], window->mailAddresses[1]}) {
        SCOPED_TRACE(edit->text().toStdString());
        EXPECT_FALSE(edit->text().isEmpty());
        // A line edit keeps 2 pixels free at each side of its text.
        EXPECT_LE(QFontMetrics(edit->font()).horizontalAdvance(edit->text()) + 4, edit->width());
    }
    EXPECT_TRUE(window->mailAddresses[0]->text().contains(QLatin1Char('@')));
    EXPECT_TRUE(window->mailAddresses[1]->text().contains(QLatin1Char('@')));
    SaveShot(window.get(), "infowin-contact");
}

TEST_F(InfoWindowTest, LinkLabelHighlightsAndOpensTheWebAddress) {
    Open({});
    QStringList opened;
    // Records addresses instead of opening them, so the test opens nothing for real.
    platform::SetWebAddressRecorder([&](const QString& address) { opened.append(address); });
    window->pages->SetActivePageIndex(1);
    EXPECT_TRUE(window->webLink->text().startsWith(QStringLiteral("网址：")));
    // Lighting the link turns on bold, italic and underline, and dimming turns all three off.
    window->LightUpWebLink();
    EXPECT_TRUE(window->webLink->font().bold());
    EXPECT_TRUE(window->webLink->font().italic());
    EXPECT_TRUE(window->webLink->font().underline());
    window->DimWebLink();
    EXPECT_FALSE(window->webLink->font().bold() || window->webLink->font().italic() ||
                 window->webLink->font().underline());
    QTest::mouseClick(window->webLink, Qt::LeftButton);
    EXPECT_EQ(opened, QStringList{infowin::StudioWebAddress()});
    // Addresses with file: and javascript: schemes are refused and not recorded, so the count
    // stays at the one click.
    EXPECT_FALSE(platform::OpenWebAddress(QStringLiteral("file:///etc/passwd")));
    EXPECT_FALSE(platform::OpenWebAddress(QStringLiteral("javascript:alert(1)")));
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(InfoWindowTest, CloseButtonAndDoubleClickClose) {
    Open({});
    QTest::mouseClick(window->closeButton, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    // Shown again so that the double click is tested on a visible window.
    window->show();
    QTest::mouseDClick(window->bannerLabel, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(InfoWindowTest, HostileSettingsFileDoesNotHurt) {
    QByteArray hostile(
        "[SET]\r\nTit1=\x81\xFF\x80\r\n[Txt1]\r\ncon=2147483647\r\n[ry]\r\nc=$7FFFFFFF\r\n");
    // Adds 10 MiB of filler bytes after the sections.
    hostile += QByteArray(10 * 1024 * 1024, '\xB0');
    folder.Put(SettingsName, hostile);
    Open({"2", "1"});
    // The honour roll must stay at 10000 rows or fewer despite the huge c.
    EXPECT_LE(window->honourRoll->topLevelItemCount(), 10000);
    EXPECT_FALSE(window->bannerLabel->text().isEmpty());
}

// The real program: the exit codes of the starts that end at once.
class InfoProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        // Copies the program into the scratch folder so that it runs beside the settings file
        // written there.
        program = folder.Copy(QStringLiteral(MELVO_TEST_BIN_DIR "/Orvane&Zizor"),
                              QStringLiteral("Orvane&Zizor"));
    }
    int Run(const QStringList& arguments) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the child run with no display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Points the child's configuration folder into the scratch folder, so no real user
        // settings are read or written.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.Path("config"));
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        // Waits up to 30 seconds; the exit code is returned even if the wait failed.
        EXPECT_TRUE(process.waitForFinished(30000));
        return process.exitCode();
    }

    ScratchAssets folder;
    QString program;
};

TEST_F(InfoProgram, StoredChoiceOrRunningInstanceEndsTheStart) {
    // A stored choice written in lowercase still ends the start with exit code 1.
    folder.Put(SettingsName, "[set]\r\nshowgg=1\r\n");
    EXPECT_EQ(Run({QStringLiteral("1")}), 1);

    // Another instance holds the lock (the tests share the runtime folder with the child).
    folder.Put(SettingsName, "[SET]\r\nShowGG=0\r\n");
    // This process takes the single-instance lock; AlreadyExists returning false shows it got the
    // lock first.
    platform::SingleInstanceLock running(QStringLiteral("Orvanea2003.6.6"));
    ASSERT_FALSE(running.AlreadyExists());
    // With the choice off, the held lock alone makes both modes exit with 1.
    EXPECT_EQ(Run({QStringLiteral("1")}), 1);
    EXPECT_EQ(Run({QStringLiteral("2"), QStringLiteral("2")}), 1);
}

TEST_F(InfoWindowTest, LooksAsItsReferencePictureWithTheShippedSettings) {
    folder.Copy(QStringLiteral(MELVO_TEST_BIN_DIR "/Orvane&Zizor.dll"), SettingsName);
    Open({"1"});
    // Compares the rendered window with the reference picture named "companion", using the shipped
    // settings.
    ExpectLooksLikeReference(window.get(), "companion");
}

} // namespace
