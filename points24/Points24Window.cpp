/*
 * Builds the 24-point window and turns its controls' events into calls on the game model, then
 * applies whatever effects the model returns. BuildControls lays out the four card pictures, the
 * instruction labels, the expression box, the clock and the four buttons at fixed positions.
 * Button clicks, Enter in the expression box and the clock timer all go through game_, and Carry
 * is where the returned effects change widgets. Texts the model produces in Chinese are translated
 * on display under the points24::CardGame context that GameTexts registers.
 */
#include "points24/Points24Window.h"

#include "platform/Accessible.h"
#include "platform/Fonts.h"
#include "platform/FormTables.h"
#include "platform/MessageBox.h"
#include "platform/Palette.h"
#include "platform/Picture.h"
#include "platform/Text.h"
#include "points24/KeyFilter.h"

#include <QApplication>

namespace {

using namespace platform::palette;

// Only marked for extraction here; ShowHelp passes it through tr under the same Points24Window
// context.
const char* const HelpText = QT_TRANSLATE_NOOP(
    "Points24Window",
    "Orvane软件.Melvo\r\r可以输入:\r数字( 0~9 );\r运算符 乘 * ,除  ,加 + ,减 - ;\r小括号 ();");

struct Step {
    QRect bounds;
    const char* text; // UTF-8
};

// Each instruction step's fixed label bounds and source text, which BuildControls translates with
// tr.
const Step Steps[Points24Window::StepCount] = {
    {{16, 144, 329, 13},
     QT_TRANSLATE_NOOP("Points24Window", "1.点击\"开始\"按钮，游戏开始，系统将发出4张扑克牌。")},
    {{16, 168, 401, 50},
     QT_TRANSLATE_NOOP(
         "Points24Window",
         "2. 要求用户利用扑克牌显示的数字，通过加减乘除运算，以最快的速度得出24（可以使用括号），"
         "JQKA和\"王\"算做1。然后在文本框中写好表达式，接着点击\"计算\"按钮。")},
    {{16, 218, 399, 49},
     QT_TRANSLATE_NOOP(
         "Points24Window",
         "3."
         "这时系统会计算输入表达式的结果，告诉用户是对还是错了。在弹出的对话框中点击\"确定\"按钮，"
         "如果错了可以再次输入新的表达式，重复上一步。直到您的表达式正确，这时系统会恭喜算对了！")},
};

using ButtonRow = platform::ControlRow<Points24Window, platform::Button>;

// The game's texts as the catalogue holds them, numbers standing as %1.
[[maybe_unused]] const char* const GameTexts[] = {
    QT_TRANSLATE_NOOP("points24::CardGame", "您没有输入任何数！"),
    QT_TRANSLATE_NOOP("points24::CardGame", "错误："),
    QT_TRANSLATE_NOOP("points24::CardGame", "您输入的数至少有一个不是系统所发%1张扑克中的一个"),
    QT_TRANSLATE_NOOP("points24::CardGame", "输入错误："),
    QT_TRANSLATE_NOOP("points24::CardGame", "您的输入有误"),
    QT_TRANSLATE_NOOP("points24::CardGame", "输入错误:"),
    QT_TRANSLATE_NOOP("points24::CardGame", "您真行！！！继续努力！"),
    QT_TRANSLATE_NOOP("points24::CardGame", "对了："),
    QT_TRANSLATE_NOOP("points24::CardGame", "您输入的表达式的计算结果为%1!"),
    QT_TRANSLATE_NOOP("points24::CardGame", "错了:"),
    QT_TRANSLATE_NOOP("points24::CardGame", "使用时间：%1秒"),
    QT_TRANSLATE_NOOP("points24::CardGame", "重新开始"),
};

// The catalogue holds these texts with %1 in place of numbers, while the model returns them with
// the numbers already written in; TranslateModelText is handed the model's UTF-8 text under the
// context GameTexts uses.
QString GameText(const std::string& text) {
    return platform::TranslateModelText("points24::CardGame", text);
}

} // namespace

Points24Window::Points24Window(QWidget* owner)
    : platform::Form(owner), secondsClock(core::SecondsSinceEpoch) {
    SetBorderStyle(platform::BorderStyle::Single);
    setWindowTitle(tr("快速算"));
    SetClientSize(528, 326);
    setFont(platform::PixelFont(QStringLiteral("宋体"), 12, true));
    SetColor(Navy, Lime);
    BuildControls();
    CenterOnScreen();
}

void Points24Window::BuildControls() {
    // Left edges of the four card pictures, each 89 by 121 at the top of the window and stretched
    // to fit.
    const int pictureLefts[CardCount] = {17, 152, 288, 424};
    for (int i = 0; i < CardCount; ++i) {
        auto* picture = new platform::Image(this);
        picture->setGeometry(pictureLefts[i], 9, 89, 121);
        picture->SetStretch(true);
        platform::DescribeAccessible(picture, QAccessible::Graphic, tr("第%1张牌").arg(i + 1));
        cardPictures[i] = picture;
    }

    // The first step fits on its line; the other two wrap.
    platform::LabelStyle line(font(), Lime);
    platform::LabelStyle paragraph = line;
    paragraph.wordWrap = true;
    stepLabels[0] = platform::MakeLabel(this, Steps[0].bounds, tr(Steps[0].text), line);
    entryPrompt = platform::MakeLabel(this, {16, 270, 162, 18}, tr("在下面输入数学表达式:"), line);
    for (int i = 1; i < StepCount; ++i)
        stepLabels[i] = platform::MakeLabel(this, Steps[i].bounds, tr(Steps[i].text), paragraph);

    expressionBox = new platform::Edit(this);
    expressionBox->setGeometry(16, 294, 319, 22);
    expressionBox->setFont(platform::PixelFont(QStringLiteral("MS Sans Serif"), 16));
    QPalette editPalette = QApplication::palette();
    editPalette.setColor(QPalette::Base, InfoBackground);
    expressionBox->setPalette(editPalette);
    // Key-down catches Return and Enter to check the expression, while the typed-character hook
    // drops whatever KeyPassesFilter rejects, Enter's own character included, so nothing stray
    // enters the box.
    expressionBox->OnKeyDown = [this](int key) { CheckOnEnter(key); };
    expressionBox->OnKeyPress = [this](char16_t& key) { FilterTypedKey(key); };
    expressionBox->setAccessibleName(tr("数学表达式"));

    platform::LabelStyle clock(platform::PixelFont(QStringLiteral("宋体"), 14, true), Yellow);
    clock.alignment = Qt::AlignCenter;
    clockLabel = platform::MakeLabel(this, {348, 294, 160, 22}, tr("使用时间："), clock);
    clockLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Its name is what it shows.
    clockLabel->setAccessibleDescription(tr("时钟"));

    // Rows of button member, bounds, caption and handler; the captions are marked with QT_TR_NOOP
    // so translation tools find them where they stand.
    const ButtonRow buttons[] = {
        {&Points24Window::dealButton,
         {436, 138, 75, 25},
         QT_TR_NOOP("开始"),
         &Points24Window::Deal},
        {&Points24Window::checkButton,
         {436, 172, 75, 25},
         QT_TR_NOOP("计算"),
         &Points24Window::Check},
        {&Points24Window::helpButton,
         {436, 206, 75, 25},
         QT_TR_NOOP("提示"),
         &Points24Window::ShowHelp},
        {&Points24Window::quitButton,
         {436, 241, 75, 25},
         QT_TR_NOOP("退出"),
         &Points24Window::CloseWindow},
    };
    platform::MakeControls<Points24Window, platform::Button>(
        this, buttons, [this](QRect bounds, const QString& caption) {
            return platform::MakeButton(this, bounds, caption);
        });
    // Tab order: 开始, 计算, the expression box, 退出, 提示.
    setTabOrder(dealButton, checkButton);
    setTabOrder(checkButton, expressionBox);
    setTabOrder(expressionBox, quitButton);
    setTabOrder(quitButton, helpButton);
    dealButton->setFocus();

    // Fires every 1000 ms while enabled; RunTimer effects switch it on at the end of a deal and
    // off at each check.
    clockTimer = new platform::Timer(this, 1000);
    clockTimer->OnTimer = [this] { Tick(); };
}

void Points24Window::Deal() {
    // Each step's effects are carried as soon as the step returns, so every card's picture is
    // shown before the next card is drawn.
    Carry(game_.BeginDeal(secondsClock()));
    // A picture that cannot be loaded ends the deal there, with the platform's error.
    for (int i = 0; i < CardCount; ++i)
        Carry(game_.DealCard(i));
    Carry(game_.EndDeal());
}

void Points24Window::Check() { Carry(game_.Check(expressionBox->text().toStdString())); }

void Points24Window::CloseWindow() { close(); }

void Points24Window::ShowHelp() {
    platform::MessageBox(this, tr(HelpText), tr("帮助："), QMessageBox::Information);
}

void Points24Window::CheckOnEnter(int key) {
    // Both the main Return key and the keypad Enter key check the expression.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        Check();
}

void Points24Window::FilterTypedKey(char16_t& key) {
    if (!points24::KeyPassesFilter(key))
        key = 0;
}

void Points24Window::Tick() { Carry(game_.Tick()); }

void Points24Window::Carry(const points24::Effects& effects) {
    // core::Apply hands each effect to the handler for its type; the six handlers below match the
    // six effect types in Effects.
    core::Apply(
        effects,
        [this](const points24::RetitleStart& e) { dealButton->setText(GameText(e.Caption)); },
        [this](const points24::ShowCard& e) {
            platform::Image* card = cardPictures[static_cast<std::size_t>(e.Index)];
            card->SetPicture(platform::LoadAssetPicture(platform::Q(e.Picture)));
            // The accessible state reads CardValue back from the model, which DealCard set before
            // returning this effect.
            platform::SetAccessibleState(
                card, tr("%1点").arg(game_.CardValue[static_cast<std::size_t>(e.Index)]));
        },
        [this](const points24::ClearEntry&) {
            expressionBox->clear();
            expressionBox->setFocus();
        },
        [this](const points24::RunTimer& e) { clockTimer->SetEnabled(e.Running); },
        [this](const points24::ShowClock& e) {
            platform::SetLabelText(clockLabel, GameText(e.Text), false);
        },
        [this](const points24::ShowOutcome& e) {
            // Information keeps its icon; Error, the only other value, shows as Critical.
            const QMessageBox::Icon icon = e.Outcome.Icon == points24::MessageIcon::Information
                                               ? QMessageBox::Information
                                               : QMessageBox::Critical;
            // Text and title both go through GameText, so a translation replaces the model's
            // Chinese source text.
            platform::MessageBox(this, GameText(e.Outcome.Text), GameText(e.Outcome.Title), icon);
        });
}
