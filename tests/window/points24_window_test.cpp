/*
 * Tests of Points24Window, a window that deals four cards and checks a typed arithmetic expression
 * against them. The ShownForm fixture opens the window, and BeforeShow replaces its seconds clock
 * with a fixed value so every deal is reproducible. CardsDealtAt replays a deal at a given second
 * on a separate game, which gives each test its expected cards. Tests drive the window with mouse
 * clicks, key events and direct calls to Tick, and read the message boxes it raised through
 * Boxes(). Tests that count seconds first stop real ticks, so that only their own Tick calls
 * change the clock.
 */
#include "LayoutChecks.h"
#include "ReferencePicture.h"
#include "ScratchAssets.h"
#include "ShownForm.h"
#include "WindowTest.h"

#include "points24/CardGame.h"
#include "points24/Points24Window.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

namespace {

// The second the window's clock reports unless a test calls SetSecond, so every deal in such a
// test gets the same cards.
constexpr std::int64_t FixedSecond = 1'000'000'000;
const QColor Lime(0, 255, 0);

// Expected cards for a deal at the given second: a fresh game begins a deal seeded with that
// second, then deals positions 0 to 3 in order. The tests treat equal seconds as giving equal
// cards.
points24::Cards CardsDealtAt(std::int64_t second) {
    points24::TwentyFourGame game;
    game.BeginDeal(second);
    for (int i = 0; i < 4; ++i)
        game.DealCard(i);
    return game.CardValue;
}

// The value a card counts for in an expression: above 10 counts as 1, anything else as itself, so
// 12 gives 1 and 7 gives 7.
int Counted(int card) { return card > 10 ? 1 : card; }

// The generated card picture, from the asset folder beside the test program.
QImage CardPicture(int value) {
    // For value 5 this reads <program folder>/DAT/5.bmp. A missing file fails the test but still
    // returns, as a null image.
    const QImage picture(QCoreApplication::applicationDirPath() +
                         QStringLiteral("/DAT/%1.bmp").arg(value));
    EXPECT_FALSE(picture.isNull()) << "card picture " << value;
    // Converting to RGB32 makes the later comparison depend on pixels only, since the window's
    // picture is converted the same way.
    return picture.convertToFormat(QImage::Format_RGB32);
}

// Fixture for every test below; form is the opened window and Boxes() holds the message boxes it
// raised.
class Points24WindowTest : public ShownForm<Points24Window> {
  protected:
    // Runs before the window is shown, so even the first deal uses FixedSecond.
    void BeforeShow(Points24Window& window) override {
        window.secondsClock = [] { return FixedSecond; };
    }

    // The lambda captures second by value, so each later deal uses this second until the next
    // call.
    void SetSecond(std::int64_t second) {
        form->secondsClock = [second] { return second; };
    }
    // A real click, so the deal goes through the button's signal like a user's would.
    void Deal() { QTest::mouseClick(form->dealButton, Qt::LeftButton); }
    // Real ticks would race the ones a test counts by calling Tick.
    void StopRealTicks() { form->clockTimer->SetInterval(3'600'000); }
    // A reference into the live game; it reflects every later deal.
    const points24::Cards& Cards() const { return form->Game().CardValue; }
};

// Fixed size, caption, system menu, navy background and a bold 12-pixel UMing font.
TEST_F(Points24WindowTest, FormIsAFixedNavyDialogInTheMiddleOfTheScreen) {
    EXPECT_EQ(form->size(), QSize(528, 326));
    ExpectFixedCentredWindow(form.get(), QStringLiteral("快速算"));
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowSystemMenuHint));

    const QImage image = form->grab().toImage();
    EXPECT_EQ(image.pixel(5, 5), qRgb(0, 0, 128));
    // This point lies in a gap between controls, so it only shows navy if the form itself is
    // painted navy.
    EXPECT_EQ(image.pixel(420, 300), qRgb(0, 0, 128)) << "between the clock and the buttons";

    const QFontInfo font(form->font());
    EXPECT_EQ(font.pixelSize(), 12);
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(font.family(), QStringLiteral("AR PL UMing CN"));
}

// Before any deal: no cards or pictures, a stopped one-second timer, an empty box, focus on the
// deal button and no message box.
TEST_F(Points24WindowTest, StartsWithNoCardsAndTheClockStopped) {
    EXPECT_EQ(Cards(), (points24::Cards{0, 0, 0, 0}));
    EXPECT_EQ(form->Game().UsedSeconds, 0);
    EXPECT_FALSE(form->clockTimer->Enabled());
    EXPECT_EQ(form->clockTimer->Interval(), 1000);
    EXPECT_EQ(form->dealButton->text(), QStringLiteral("开始"));
    EXPECT_TRUE(form->expressionBox->text().isEmpty());
    EXPECT_EQ(form->clockLabel->text(), QStringLiteral("使用时间："));
    for (platform::Image* image : form->cardPictures)
        EXPECT_FALSE(image->HasPicture());
    EXPECT_TRUE(form->dealButton->hasFocus());
    EXPECT_TRUE(Boxes().boxes.empty());
}

// The cards in a row along the top, the steps and the prompt down the left, the expression
// box beside the clock at the bottom, the buttons in a column on the right: each control
// inside the window, none on another, every text in its box.
TEST_F(Points24WindowTest, ControlsEachHaveTheirOwnPlace) {
    // Every laid-out control is collected so that containment and overlap are checked across all
    // of them at once.
    const std::vector<QPushButton*> buttons{form->dealButton, form->checkButton, form->helpButton,
                                            form->quitButton};
    std::vector<QWidget*> all(form->cardPictures.begin(), form->cardPictures.end());
    all.insert(all.end(), form->stepLabels.begin(), form->stepLabels.end());
    all.insert(all.end(), {form->entryPrompt, form->expressionBox, form->clockLabel});
    all.insert(all.end(), buttons.begin(), buttons.end());
    for (const QWidget* control : all)
        EXPECT_EQ(control->parentWidget(), form.get()) << Describe(control);
    ExpectInsideParent(all);
    ExpectNoOverlap(all);

    // Cards share size and top edge, and each one starts right of the previous card's right edge.
    for (int i = 1; i < Points24Window::CardCount; ++i) {
        const QRect card = form->cardPictures[i]->geometry();
        const QRect before = form->cardPictures[i - 1]->geometry();
        EXPECT_EQ(card.size(), before.size());
        EXPECT_EQ(card.top(), before.top());
        EXPECT_GT(card.left(), before.right());
    }
    // Step labels, prompt and expression box must go strictly downward in this order.
    std::vector<QWidget*> down(form->stepLabels.begin(), form->stepLabels.end());
    down.insert(down.end(), {form->entryPrompt, form->expressionBox});
    for (std::size_t i = 1; i < down.size(); ++i)
        EXPECT_GT(down[i]->y(), down[i - 1]->y()) << Describe(down[i]);
    EXPECT_EQ(form->clockLabel->y(), form->expressionBox->y());
    EXPECT_GT(form->clockLabel->x(), form->expressionBox->geometry().right());
    // Buttons share left edge and size; each top lies below the previous bottom, so they neither
    // touch nor overlap.
    for (std::size_t i = 1; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->geometry().left(), buttons[0]->geometry().left());
        EXPECT_EQ(buttons[i]->size(), buttons[0]->size());
        EXPECT_GT(buttons[i]->y(), buttons[i - 1]->geometry().bottom());
    }

    const char* const captions[] = {"开始", "计算", "提示", "退出"};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(captions[i]);
        EXPECT_EQ(buttons[i]->text(), QString::fromUtf8(captions[i]));
        ExpectTextFits(buttons[i]);
    }
    const char* const texts[] = {
        "1.点击\"开始\"按钮，游戏开始，系统将发出4张扑克牌。",
        "2. 要求用户利用扑克牌显示的数字，通过加减乘除运算，以最快的速度得出24（可以使用括号），"
        "JQKA和\"王\"算做1。然后在文本框中写好表达式，接着点击\"计算\"按钮。",
        "3."
        "这时系统会计算输入表达式的结果，告诉用户是对还是错了。在弹出的对话框中点击\"确定\"按钮，"
        "如果错了可以再次输入新的表达式，重复上一步。直到您的表达式正确，这时系统会恭喜算对了！",
    };
    for (int i = 0; i < Points24Window::StepCount; ++i) {
        EXPECT_EQ(form->stepLabels[i]->text(), QString::fromUtf8(texts[i]));
        // Only steps 2 and 3 wrap; the first step must fit on one line.
        EXPECT_EQ(form->stepLabels[i]->wordWrap(), i > 0) << "step " << i + 1;
        ExpectTextFits(form->stepLabels[i]);
    }
    EXPECT_EQ(form->entryPrompt->text(), QStringLiteral("在下面输入数学表达式:"));
    ExpectTextFits(form->entryPrompt);
    // An hour of thinking still fits the clock.
    StopRealTicks();
    Deal();
    for (int i = 0; i < 3600; ++i)
        form->Tick();
    EXPECT_EQ(form->clockLabel->text(), QStringLiteral("使用时间：3600秒"));
    ExpectTextFits(form->clockLabel);
}

TEST_F(Points24WindowTest, TextsAndButtonsHaveTheirLook) {
    // A 2x2 red picture. A red pixel far outside 2x2, at (88, 120), shows the image is scaled to
    // its box rather than drawn at its natural size.
    QPixmap dot(2, 2);
    dot.fill(Qt::red);
    for (platform::Image* image : form->cardPictures) {
        image->SetPicture(dot);
        EXPECT_EQ(PixelAt(image, 88, 120), qRgb(255, 0, 0))
            << "the picture is stretched to the box";
    }
    // All four buttons use the bold 12-pixel font.
    for (const QPushButton* button :
         {form->dealButton, form->checkButton, form->helpButton, form->quitButton}) {
        SCOPED_TRACE(Describe(button));
        EXPECT_EQ(QFontInfo(button->font()).pixelSize(), 12);
        EXPECT_TRUE(QFontInfo(button->font()).bold());
    }
    // Steps and prompt are drawn in lime, bold, at 12 pixels.
    std::vector<QLabel*> texts(form->stepLabels.begin(), form->stepLabels.end());
    texts.push_back(form->entryPrompt);
    for (const QLabel* label : texts) {
        SCOPED_TRACE(Describe(label));
        EXPECT_EQ(label->palette().color(QPalette::WindowText), Lime);
        const QFontInfo font(label->font());
        EXPECT_EQ(font.pixelSize(), 12);
        EXPECT_TRUE(font.bold());
    }
}

// The clock differs from the other labels: yellow, centred, sunken frame, 14 pixels.
TEST_F(Points24WindowTest, ClockAndExpressionBoxHaveTheirOwnLook) {
    QLabel* clock = form->clockLabel;
    EXPECT_EQ(clock->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    EXPECT_EQ(clock->alignment(), Qt::AlignCenter);
    EXPECT_EQ(clock->frameShadow(), QFrame::Sunken);
    EXPECT_GT(clock->frameWidth(), 0);
    EXPECT_EQ(QFontInfo(clock->font()).pixelSize(), 14);
    EXPECT_TRUE(QFontInfo(clock->font()).bold());
    EXPECT_EQ(QFontInfo(clock->font()).family(), QStringLiteral("AR PL UMing CN"));

    // The expression box keeps the application's text colour on a light yellow base and uses a
    // plain 16-pixel font of another family.
    platform::Edit* edit = form->expressionBox;
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(255, 255, 225));
    EXPECT_EQ(edit->palette().color(QPalette::Text), QApplication::palette().color(QPalette::Text));
    EXPECT_EQ(QFontInfo(edit->font()).pixelSize(), 16);
    EXPECT_FALSE(QFontInfo(edit->font()).bold());
    EXPECT_NE(QFontInfo(edit->font()).family(), QStringLiteral("AR PL UMing CN"));
    // With no text, a point inside the box shows the base colour, so the base is really painted.
    EXPECT_EQ(PixelAt(edit, 300, 11), qRgb(255, 255, 225)) << "an empty box shows its base";
}

// Tab goes deal, check, box, quit, help, and then back to deal.
TEST_F(Points24WindowTest, TabWalksButtonsAndBoxInTheirOrder) {
    // The box holds text, so any selection made when it takes the focus would show up.
    form->expressionBox->setText(QStringLiteral("12+3"));
    form->dealButton->setFocus();
    ProcessEvents();
    const QWidget* expected[] = {form->checkButton, form->expressionBox, form->quitButton,
                                 form->helpButton, form->dealButton};
    for (const QWidget* next : expected) {
        // Each Tab goes to whichever widget has the focus now; ASSERT stops at the first wrong
        // step, because every later step starts from it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), next);
        if (next == form->expressionBox) {
            EXPECT_TRUE(form->expressionBox->selectedText().isEmpty())
                << "taking the focus selects nothing";
        }
    }
}

// Each pass deals at another second, including the fixed one, a small one and a large one.
TEST_F(Points24WindowTest, DealShowsTheCardsOfTheSecondAndStartsTheClock) {
    for (std::int64_t second : {FixedSecond, std::int64_t{7}, std::int64_t{1'700'000'123}}) {
        SCOPED_TRACE(second);
        SetSecond(second);
        // Text in the box and one counted tick are set up so the test can see the deal clear both.
        form->expressionBox->setText(QStringLiteral("1+2"));
        // The timer is switched off first so that only this Tick counts.
        form->clockTimer->SetEnabled(false);
        form->Tick(); // a count the deal must reset
        Deal();
        const points24::Cards expected = CardsDealtAt(second);
        EXPECT_EQ(Cards(), expected);
        const auto& images = form->cardPictures;
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(images[i]->HasPicture());
            // Each shown picture must equal DAT/<card>.bmp pixel for pixel.
            EXPECT_EQ(images[i]->Picture().toImage().convertToFormat(QImage::Format_RGB32),
                      CardPicture(expected[i]))
                << "image " << i + 1 << " shows card " << expected[i];
        }
        // After the first deal the deal button's caption changes.
        EXPECT_EQ(form->dealButton->text(), QStringLiteral("重新开始"));
        EXPECT_TRUE(form->expressionBox->text().isEmpty());
        // The deal moves the focus into the expression box, ready for typing.
        EXPECT_TRUE(form->expressionBox->hasFocus());
        EXPECT_TRUE(form->clockTimer->Enabled());
        EXPECT_EQ(form->Game().UsedSeconds, 0);
        EXPECT_TRUE(Boxes().boxes.empty());
    }
}

// With the clock stuck on one second, two deals give the same cards, since a deal is seeded by the
// second.
TEST_F(Points24WindowTest, DealsInOneSecondRepeatTheCards) {
    Deal();
    SaveShot(form.get(), "points24_dealt");
    const points24::Cards first = Cards();
    Deal();
    EXPECT_EQ(Cards(), first);
}

// Key events typed into the box, and the text they leave.
struct KeyCase {
    // Label for the trace output.
    const char* what;
    // Keys sent to the box.
    std::function<void(platform::Edit*)> keys;
    // Text expected in the box afterwards.
    const char* text;
};

TEST_F(Points24WindowTest, KeyFilterLetsOnlyDigitsOperatorsAndParenthesesThrough) {
    // Types the characters of keys one key click at a time.
    auto typed = [](const char* keys) {
        return [keys](platform::Edit* edit) { QTest::keyClicks(edit, QString::fromLatin1(keys)); };
    };
    // Covers both routes for non-ASCII text: a key event carrying "中" and an input method commit
    // of "算2". Only the 1 and the 2 may stay.
    auto chinese = [](platform::Edit* edit) {
        QTest::keyClicks(edit, QStringLiteral("1"));
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QStringLiteral("中"),
                            Qt::NoModifier);
        QInputMethodEvent composed;
        composed.setCommitString(QStringLiteral("算2"));
        QCoreApplication::sendEvent(edit, &composed);
    };
    // Editing keys must still work through the filter; the comments trace the text after each
    // step.
    auto editing = [](platform::Edit* edit) {
        QTest::keyClicks(edit, QStringLiteral("1234"));
        QTest::keyClick(edit, Qt::Key_Backspace); // 123
        QTest::keyClick(edit, Qt::Key_Left);
        QTest::keyClick(edit, Qt::Key_Left);
        QTest::keyClick(edit, Qt::Key_Delete); // 13
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClicks(edit, QStringLiteral("(")); // (13
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, QStringLiteral(")")); // (13)
    };
    const KeyCase cases[] = {
        {"digits", typed("0123456789"), "0123456789"},
        {"operators and parentheses", typed("+-*/^()"), "+-*/^()"},
        {"letters, blanks, points and equals", typed("a1 b2.3=4xX,%"), "1234"},
        {"Chinese, typed or composed", chinese, "12"},
        {"backspace, arrows and delete edit", editing, "(13)"},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty, focused box, so no case sees text from an earlier one.
        form->expressionBox->clear();
        form->expressionBox->setFocus();
        c.keys(form->expressionBox);
        EXPECT_EQ(form->expressionBox->text(), QString::fromUtf8(c.text));
    }
    // Dropping a key raises no message box.
    EXPECT_TRUE(Boxes().boxes.empty());
}

// Ctrl+V types a control character, which the key filter discards: a paste by key lets
// nothing in, forbidden characters least of all. Only the context menu's paste, which types
// nothing, brings text in unfiltered; it shows that the clipboard held the text.
TEST_F(Points24WindowTest, PasteByKeyLetsNothingPastTheFilter) {
    // The clipboard text holds a letter and a blank, which the filter would reject.
    QApplication::clipboard()->setText(QStringLiteral("8*3x "));
    form->expressionBox->setText(QStringLiteral("1"));
    // Moves the cursor to the end without selecting, so a paste would land after the 1.
    form->expressionBox->end(false);
    QTest::keyClick(form->expressionBox, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->expressionBox->text(), QStringLiteral("1"));

    // The context menu's paste action is found by its translated caption. startsWith allows for
    // text after the caption, such as a shortcut.
    const std::unique_ptr<QMenu> menu(form->expressionBox->createStandardContextMenu());
    const QString pasteText = QCoreApplication::translate("QLineEdit", "&Paste");
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith(pasteText))
            paste = action;
    }
    ASSERT_TRUE(paste) << "the menu offers " << pasteText.toStdString();
    ASSERT_TRUE(paste->isEnabled()) << "the clipboard holds text";
    paste->trigger();
    // Letter and blank included: this paste skipped the filter, which proves the clipboard held
    // the text Ctrl+V left out.
    EXPECT_EQ(form->expressionBox->text(), QStringLiteral("18*3x "));
}

TEST_F(Points24WindowTest, EnterChecksWhateverTheModifiers) {
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // Enter must check the expression whatever modifier it carries, with or without the keypad
    // flag.
    const Case cases[] = {
        {"Enter", Qt::Key_Return, Qt::NoModifier},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
        {"Enter of a keypad the system does not flag", Qt::Key_Enter, Qt::NoModifier},
        {"Shift+Enter", Qt::Key_Return, Qt::ShiftModifier},
        {"Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier},
        {"Alt+Enter", Qt::Key_Return, Qt::AltModifier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared each pass, so the single box checked below comes from this key.
        Boxes().Clear();
        form->expressionBox->setText(QStringLiteral("0+0+0+0")); // no deal yet: four cards of 0
        QTest::keyClick(form->expressionBox, c.key, c.modifiers);
        // One box per Enter; a second box would mean the key was handled twice.
        ASSERT_EQ(Boxes().boxes.size(), 1u);
        const platform::MessageBoxRecord& box = Boxes().boxes[0];
        EXPECT_EQ(box.text, QStringLiteral("您输入的表达式的计算结果为0!"));
        EXPECT_EQ(box.title, QStringLiteral("错了:"));
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        EXPECT_EQ(box.owner, form.get());
        // A wrong result leaves the text in place, so the user can edit it.
        EXPECT_EQ(form->expressionBox->text(), QStringLiteral("0+0+0+0"));
    }
}

// The empty-text message comes even when no cards have been dealt.
TEST_F(Points24WindowTest, EmptyTextIsReportedEvenBeforeADeal) {
    QTest::mouseClick(form->checkButton, Qt::LeftButton);
    ASSERT_EQ(Boxes().boxes.size(), 1u);
    EXPECT_EQ(Boxes().boxes[0].text, QStringLiteral("您没有输入任何数！"));
    EXPECT_EQ(Boxes().boxes[0].title, QStringLiteral("错误："));
    EXPECT_EQ(Boxes().boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(Boxes().boxes[0].owner, form.get());
}

TEST_F(Points24WindowTest, HelpNamesWhatMayBeTyped) {
    QTest::mouseClick(form->helpButton, Qt::LeftButton);
    ASSERT_EQ(Boxes().boxes.size(), 1u);
    EXPECT_EQ(Boxes().boxes[0].text,
              QStringLiteral("Orvane软件.Melvo\r\r可以输入:\r数字( 0~9 );\r运算符 乘 * ,除  ,加 + ,"
                             "减 - ;\r小括号 ();"));
    EXPECT_EQ(Boxes().boxes[0].title, QStringLiteral("帮助："));
    EXPECT_EQ(Boxes().boxes[0].icon, QMessageBox::Information);
    EXPECT_EQ(Boxes().boxes[0].owner, form.get());
}

// Every check after a deal with 3 and 8 among the cards, through a click on 计算.
TEST_F(Points24WindowTest, CheckTellsTheOutcomeAndStopsTheClock) {
    // Searches seconds from 1 upward for a deal holding both a 3 and an 8, so that 3*8 makes 24
    // and the other two numbers can cancel out as y/y.
    std::int64_t second = 1;
    auto holds = [](const points24::Cards& cards, int value) {
        return std::find(cards.begin(), cards.end(), value) != cards.end();
    };
    while (!(holds(CardsDealtAt(second), 3) && holds(CardsDealtAt(second), 8)))
        ++second;
    const points24::Cards cards = CardsDealtAt(second);
    // Some card other than the 3 and the 8, as it counts.
    int other = 0;
    for (int card : cards) {
        if (card != 3 && card != 8)
            other = Counted(card);
    }
    if (other == 0)
        other = 3;    // the 3 or the 8 is dealt twice
    // The smallest value from 2 up that is no card's value and differs from other. For {3, 8, 12,
    // 5} with other 5 this is 2.
    int stranger = 2; // a value of no card
    while (holds(cards, stranger) || stranger == other)
        ++stranger;

    const QString y = QString::number(other);
    struct Case {
        QString text;
        const char* message;
        const char* title;
        QMessageBox::Icon icon;
    };
    // Message for "3+8+y+y", whose result is 11 + 2*other; with other 5 it reads 21.
    const QString wrong = QStringLiteral("您输入的表达式的计算结果为%1!").arg(11 + 2 * other);
    const Case cases[] = {
        {QString(), "您没有输入任何数！", "错误：", QMessageBox::Critical},
        {"3*8*" + y + "/" + y, "您真行！！！继续努力！", "对了：", QMessageBox::Information},
        {"(3*8)*(" + y + "/" + y + ")", "您真行！！！继续努力！", "对了：",
         QMessageBox::Information},
        {"3*8", "您输入的数至少有一个不是系统所发4张扑克中的一个", "输入错误：",
         QMessageBox::Critical},
        {"3*8*" + y + "/" + QString::number(stranger),
         "您输入的数至少有一个不是系统所发4张扑克中的一个", "输入错误：", QMessageBox::Critical},
        {"3-8+" + y + "+" + y, "您的输入有误", "输入错误:", QMessageBox::Critical},
        {"3+8+" + y + "+" + y, nullptr, "错了:", QMessageBox::Critical},
    };
    // Set once, so each Deal in the loop deals the same cards again, clears the box and restarts
    // the clock.
    SetSecond(second);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        Deal();
        ASSERT_EQ(Cards(), cards);
        ASSERT_TRUE(form->clockTimer->Enabled());
        Boxes().Clear();
        // Typed through the key filter; the ASSERT confirms the filter let every character in.
        QTest::keyClicks(form->expressionBox, c.text);
        ASSERT_EQ(form->expressionBox->text(), c.text);
        QTest::mouseClick(form->checkButton, Qt::LeftButton);
        ASSERT_EQ(Boxes().boxes.size(), 1u);
        const platform::MessageBoxRecord& box = Boxes().boxes[0];
        // A null message stands for the computed wrong-result text.
        EXPECT_EQ(box.text, c.message ? QString::fromUtf8(c.message) : wrong);
        EXPECT_EQ(box.title, QString::fromUtf8(c.title));
        EXPECT_EQ(box.icon, c.icon);
        EXPECT_EQ(box.owner, form.get());
        // A check stops the clock whatever its outcome, including empty input.
        EXPECT_FALSE(form->clockTimer->Enabled()) << "every check stops the clock";
        EXPECT_EQ(Cards(), cards) << "the cards stay";
    }
}

// Ticks are called by hand, so the counts are exact.
TEST_F(Points24WindowTest, ClockCountsFromTheDealToTheFirstCheck) {
    StopRealTicks();
    Deal();
    form->Tick();
    form->Tick();
    EXPECT_EQ(form->clockLabel->text(), QStringLiteral("使用时间：2秒"));
    EXPECT_EQ(form->Game().UsedSeconds, 2);

    form->expressionBox->setText(QStringLiteral("1"));
    // The first check, by Enter, stops the clock.
    QTest::keyClick(form->expressionBox, Qt::Key_Return);
    EXPECT_FALSE(form->clockTimer->Enabled());
    // A second check, by click, leaves the clock stopped and the shown count unchanged.
    QTest::mouseClick(form->checkButton, Qt::LeftButton);
    EXPECT_FALSE(form->clockTimer->Enabled()) << "a second check leaves the clock stopped";
    EXPECT_EQ(form->clockLabel->text(), QStringLiteral("使用时间：2秒"));

    // A new deal restarts the clock and resets the count to 0, but the label keeps the old text
    // until the next tick.
    Deal();
    EXPECT_TRUE(form->clockTimer->Enabled());
    EXPECT_EQ(form->Game().UsedSeconds, 0);
    EXPECT_EQ(form->clockLabel->text(), QStringLiteral("使用时间：2秒")) << "until the next tick";
    form->Tick();
    EXPECT_EQ(form->clockLabel->text(), QStringLiteral("使用时间：1秒"));
}

TEST_F(Points24WindowTest, RunningTimerAdvancesTheClock) {
    Deal();
    // The shortest interval makes real ticks come quickly; the loop polls every 20 ms and gives up
    // after 5 seconds.
    form->clockTimer->SetInterval(platform::Timer::MinimumInterval);
    QElapsedTimer waited;
    waited.start();
    while (form->Game().UsedSeconds < 2 && waited.elapsed() < 5000)
        QTest::qWait(20);
    EXPECT_GE(form->Game().UsedSeconds, 2);
    // The label must match the count at the moment it is read.
    EXPECT_EQ(form->clockLabel->text(),
              QStringLiteral("使用时间：%1秒").arg(form->Game().UsedSeconds));
}

TEST_F(Points24WindowTest, UnreadablePictureStopsTheDealAtTheFirstCard) {
    // Runs once on a fresh window and once after a good deal, so it sees both the zero state and
    // an earlier deal left in place.
    for (const bool dealtBefore : {false, true}) {
        SCOPED_TRACE(dealtBefore ? "after a deal" : "first deal");
        Open();
        StopRealTicks();
        points24::Cards before{0, 0, 0, 0};
        if (dealtBefore) {
            // The good deal uses the second before FixedSecond, so the failing deal at FixedSecond
            // is a deal at another second.
            SetSecond(FixedSecond - 1);
            Deal();
            before = Cards();
            // One tick makes the count 1, which the failed deal must keep.
            form->Tick();
        }
        form->expressionBox->setText(QStringLiteral("1+2"));
        const bool clockRan = form->clockTimer->Enabled();
        std::array<QImage, 4> pictures;
        for (int i = 0; i < 4; ++i)
            pictures[i] = form->cardPictures[i]->Picture().toImage();

        SetSecond(FixedSecond);
        {
            // The files begin with the BMP signature "BM" but are not valid bitmaps. They serve as
            // assets only inside this block.
            ScratchAssets broken; // every card picture unreadable
            for (int n = 1; n <= 13; ++n)
                broken.Put(QStringLiteral("DAT/%1.bmp").arg(n), "BM this is no picture");
            broken.UseAsAssets();
            Deal();
        }
        ASSERT_EQ(Boxes().boxes.size(), 1u);
        // A single error box names the bad bitmap.
        EXPECT_EQ(Boxes().boxes[0].text, QStringLiteral("Bitmap image is not valid"));
        EXPECT_EQ(Boxes().boxes[0].icon, QMessageBox::Critical);
        // The deal fails on the first picture: card 1 already holds the new value, while cards 2
        // to 4 keep the earlier deal's values, or 0 on a fresh window.
        EXPECT_EQ(Cards()[0], CardsDealtAt(FixedSecond)[0]);
        for (int i = 1; i < 4; ++i)
            EXPECT_EQ(Cards()[i], before[i]) << "card " << i + 1 << " keeps its old value";
        // No picture changes, the text stays, the clock keeps its state and count, and the window
        // stays open.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(form->cardPictures[i]->Picture().toImage(), pictures[i]) << "card " << i + 1;
        EXPECT_EQ(form->expressionBox->text(), QStringLiteral("1+2"));
        EXPECT_EQ(form->clockTimer->Enabled(), clockRan);
        EXPECT_EQ(form->Game().UsedSeconds, dealtBefore ? 1 : 0);
        EXPECT_TRUE(form->isVisible());
        Boxes().Clear();
    }
}

// Quit hides the window at once, without asking for confirmation.
TEST_F(Points24WindowTest, QuitButtonClosesTheWindow) {
    QTest::mouseClick(form->quitButton, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(Boxes().boxes.empty());
}

// Compares the whole window with its stored reference picture.
TEST_F(Points24WindowTest, LooksAsItsReferencePicture) {
    ExpectLooksLikeReference(form.get(), "points24");
}

} // namespace
