#include "LayoutChecks.h"
#include "WindowTest.h"

#include "blocks/BlocksWindow.h"
#include "infowin/InfoWindow.h"
#include "launcher/AboutWindow.h"
#include "launcher/LauncherWindow.h"
#include "launcher/Startup.h"
#include "platform/Application.h"
#include "platform/Fonts.h"
#include "platform/Language.h"
#include "platform/SingleInstance.h"
#include "platform/Text.h"
#include "points24/Points24Window.h"
#include "puppy/PuppyWindow.h"
#include "rescue/RescueWindow.h"
#include "slider/SliderWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

struct LanguageCase {
    QStringList uiLanguages;
    QStringList catalogues;
    QString chosen; // empty: the Chinese source texts
};

TEST(Language, ChineseCAndPosixKeepTheSourceTextsAndOtherLanguagesReadTheirsOrEnglish) {
    const QStringList english{QStringLiteral("en")};
    const LanguageCase cases[] = {
        {{"C"}, english, ""},
        {{"POSIX"}, english, ""},
        {{"zh-CN", "zh-Hans-CN", "zh"}, english, ""},
        {{"zh-TW", "zh-Hant-TW"}, english, ""},
        {{"en", "en-Latn-US", "en-US"}, english, "en"},
        {{"en-GB", "en-Latn-GB", "en"}, english, "en"},
        // A German player reads English sooner than Chinese ...
        {{"de-DE", "de-Latn-DE", "de"}, english, "en"},
        // ... and German where there is a catalogue of it.
        {{"de-DE", "de-Latn-DE", "de"}, {"en", "de"}, "de"},
        {{"pt-BR", "pt-Latn-BR", "pt"}, {"en", "pt_BR"}, "pt_BR"},
        // The user's own order: Chinese named before any language with a catalogue wins.
        {{"de", "zh-CN", "en"}, english, ""},
        {{"fr", "en", "zh"}, english, "en"},
        {{}, english, "en"},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.uiLanguages.join(u',').toStdString() + " with catalogues " +
                     c.catalogues.join(u',').toStdString());
        EXPECT_EQ(platform::ChooseLanguage(c.uiLanguages, c.catalogues), c.chosen);
    }
}

TEST(Language, ModelTextsAreLookedUpWithTheirNumbersAsPlaceholders) {
    // No catalogue installed: the text comes back byte for byte.
    for (const char* text : {"使用时间：3600秒", "您输入的表达式的计算结果为-7!", "12行10列",
                             "第七级: 终级快跑", "42 %", ""})
        EXPECT_EQ(platform::TranslateModelText("points24::CardGame", text),
                  QString::fromUtf8(text));
}

// Every text a window shows in its controls, its menus and its title.
struct ShownText {
    QString text;
    std::string where;
};

std::vector<ShownText> TextsOf(const QWidget* window) {
    std::vector<ShownText> texts{{window->windowTitle(), "title"}};
    for (const QLabel* label : window->findChildren<const QLabel*>())
        texts.push_back({label->text(), Describe(label)});
    for (const QAbstractButton* button : window->findChildren<const QAbstractButton*>())
        texts.push_back({button->text(), Describe(button)});
    for (const QAction* action : window->findChildren<const QAction*>())
        texts.push_back({action->text(), "menu item"});
    for (const QMenu* menu : window->findChildren<const QMenu*>())
        for (const QAction* action : menu->actions())
            texts.push_back({action->text(), "menu item"});
    return texts;
}

bool HasChinese(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x3000 && c.unicode() <= 0x9fff)
            return true;
    return false;
}

// Every label and button of the window shows its whole text.
void ExpectEveryTextFits(const QWidget* window) {
    for (const QLabel* label : window->findChildren<const QLabel*>())
        ExpectTextFits(label);
    // Buttons with a text: not the empty ones inside Qt's own controls (the menu bar's).
    for (const QAbstractButton* button : window->findChildren<const QAbstractButton*>())
        if (!button->text().isEmpty())
            ExpectTextFits(button);
}

// Each window of both programs, made with the language installed: the launcher strip, the
// about window, the five games and the studio window.
class WindowInLanguage : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        Boxes().Clear();
        if (English()) {
            ASSERT_TRUE(catalogue.load(QStringLiteral("melvogames_en"),
                                       QStringLiteral(MELVO_TEST_BIN_DIR "/translations")))
                << "the English catalogue is built into the program folder";
            QCoreApplication::installTranslator(&catalogue);
        }
    }
    void TearDown() override {
        QCoreApplication::removeTranslator(&catalogue);
        ProcessEvents();
    }

    bool English() const { return QString::fromLatin1(GetParam()) == QLatin1String("en"); }

    // The window is shown, its texts checked, and it is closed again.
    void Check(QWidget* window, const char* shot, bool settingsTexts = false) {
        window->show();
        ProcessEvents();
        ExpectEveryTextFits(window);
        if (English()) {
            // The studio window's texts from its settings file stay as the file has them.
            for (const ShownText& shown : TextsOf(window)) {
                if (!settingsTexts) {
                    EXPECT_FALSE(HasChinese(shown.text))
                        << shown.where << " shows " << shown.text.toStdString();
                }
            }
            SaveShot(window, shot);
        }
        window->close();
    }

    QTranslator catalogue;
};

TEST_P(WindowInLanguage, LauncherStrip) {
    LauncherWindow launcher;
    Check(&launcher, "english-launcher");
}

TEST_P(WindowInLanguage, AboutWindow) {
    AboutWindow about(nullptr);
    Check(&about, "english-about");
}

TEST_P(WindowInLanguage, FallingBlocks) {
    BlocksWindow blocks(nullptr, {}, [] { return 0u; });
    Check(&blocks, "english-rez");
}

TEST_P(WindowInLanguage, FallingBlocksPanelTextsStayLeftOfTheDivider) {
    BlocksWindow blocks(nullptr, {}, [] { return 0u; });
    QFont panelFont = platform::PixelFont(QStringLiteral("宋体"), 12);
    panelFont.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(panelFont);
    // The panel's texts start at x 330; the divider stands at 436.
    const int room = blocks.divider->x() - 330;
    const char* const captions[] = {"游戏区域大小：", "游戏级别：", "总分为：%1 分",
                                    "下一个砖头："};
    for (const char* caption : captions) {
        QString shown = QCoreApplication::translate("BlocksWindow", caption);
        if (shown.contains(QLatin1String("%1")))
            shown = shown.arg(QStringLiteral("99999"));
        EXPECT_LE(metrics.horizontalAdvance(shown), room) << shown.toStdString();
    }
    const char* const boardTexts[] = {"30行25列", "第一级: A级", "第六级: AAAAAA级",
                                      "第七级: 终级快跑", "第八级: 神影重现"};
    for (const char* text : boardTexts) {
        const QString shown = platform::TranslateModelText("blocks::BrickBoard", text);
        EXPECT_LE(metrics.horizontalAdvance(shown), room) << shown.toStdString();
    }
}

TEST_P(WindowInLanguage, SlidingPuzzle) {
    SliderWindow slider(nullptr);
    Check(&slider, "english-slider");
}

TEST_P(WindowInLanguage, CatchThePuppy) {
    PuppyWindow puppy(nullptr);
    // The game-over text and the other caption of the pause button must fit as well.
    puppy.gameOverText->show();
    Check(&puppy, "english-zuz");
    puppy.pauseButton->setText(platform::TranslateModelText("puppy::PuppyGame", "继续"));
    ExpectTextFits(puppy.pauseButton);
}

TEST_P(WindowInLanguage, RescueStory) {
    RescueWindow rescue(nullptr);
    rescue.show();
    ASSERT_TRUE(QTest::qWaitFor([] { return !Boxes().boxes.empty(); }, 3000))
        << "the story is told";
    if (English()) {
        EXPECT_EQ(rescue.windowTitle(), QStringLiteral("Save the Gods"));
        EXPECT_FALSE(HasChinese(Boxes().boxes[0].title));
        EXPECT_FALSE(HasChinese(Boxes().boxes[0].text)) << Boxes().boxes[0].text.toStdString();
    } else {
        EXPECT_EQ(rescue.windowTitle(), QStringLiteral("救神族"));
    }
}

TEST_P(WindowInLanguage, TwentyFourPoints) {
    Points24Window points24(nullptr);
    // The longest clock and the start button's caption after the first deal.
    platform::SetLabelText(points24.clockLabel,
                           platform::TranslateModelText("points24::CardGame", "使用时间：3600秒"),
                           false);
    points24.dealButton->setText(platform::TranslateModelText("points24::CardGame", "重新开始"));
    Check(&points24, "english-points24");
}

TEST_P(WindowInLanguage, SecondStartMessage) {
    platform::SingleInstanceLock first(QStringLiteral("melvoyoxi"));
    ASSERT_FALSE(first.AlreadyExists());
    EXPECT_EQ(launcher::RunMelvogames(*platform::Application::Instance()), 0);
    ASSERT_EQ(Boxes().boxes.size(), 1u);
    const platform::MessageBoxRecord& box = Boxes().boxes[0];
    if (English()) {
        EXPECT_EQ(box.title, QStringLiteral("Melvo Games V1.21 Notice"));
        EXPECT_TRUE(box.text.startsWith(QStringLiteral("=Melvo= Notice!\r\r")))
            << box.text.toStdString();
        EXPECT_FALSE(HasChinese(box.text));
    } else {
        EXPECT_EQ(box.title, QStringLiteral("Melvo游戏集V1.21提示！"));
    }
}

TEST_P(WindowInLanguage, StudioWindow) {
    QTemporaryDir userFolder;
    const QString settings = userFolder.filePath(QStringLiteral("Orvane&Zizor.dll"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(MELVO_TEST_BIN_DIR "/Orvane&Zizor.dll"), settings));
    InfoWindow window({QStringLiteral("1")}, settings, userFolder.path());
    for (int page = 0; page < window.pages->PageCount(); ++page) {
        window.pages->SetActivePageIndex(page);
        Check(&window, "english-studio", true);
    }
    // The tabs in one row, as the pages were laid out under them.
    for (int page = 1; page < window.pages->PageCount(); ++page)
        EXPECT_EQ(window.pages->Tab(page)->y(), window.pages->Tab(0)->y())
            << window.pages->PageCaption(page).toStdString();
    if (English()) {
        // Its own texts are translated; the title, banner and first tabs come from the file.
        EXPECT_EQ(window.dontShowAgainBox->text(), QStringLiteral("Don't show again."));
        EXPECT_EQ(window.honourRoll->headerItem()->text(0), QStringLiteral("Name:"));
        EXPECT_EQ(window.pages->PageCaption(2), QStringLiteral("Honours"));
        EXPECT_EQ(window.pages->PageCaption(0), QStringLiteral("软件特色")) << "from the file";
    }
}

INSTANTIATE_TEST_SUITE_P(ChineseAndEnglish, WindowInLanguage, ::testing::Values("zh", "en"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(QString::fromLatin1(info.param) ==
                                                        QLatin1String("en")
                                                    ? "English"
                                                    : "Chinese");
                         });

} // namespace
