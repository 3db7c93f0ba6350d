#include "points24/Points24Window.h"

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

const QString HelpText = QStringLiteral(
    "Orvane软件.Melvo\r\r可以输入:\r数字( 0~9 );\r运算符 乘 * ,除  ,加 + ,减 - ;\r小括号 ();");

using LabelRow = platform::ControlRow<TForm6, platform::Label>;
using ButtonRow = platform::ControlRow<TForm6, platform::Button>;

} // namespace

TForm6::TForm6(QWidget* owner) : platform::Form(owner), Clock(core::SecondsSinceEpoch) {
    OnClose = [this](platform::CloseAction& action) { FormClose(action); };
    SetBorderStyle(platform::BorderStyle::Single);
    setWindowTitle(QStringLiteral("快速算"));
    SetClientSize(528, 326);
    setFont(platform::PixelFont(QStringLiteral("宋体"), 12, true));
    SetColor(Navy, Lime);
    BuildControls();
    CenterOnScreen();
}

void TForm6::BuildControls() {
    const int imageLefts[] = {17, 152, 288, 424};
    for (int i = 0; i < 4; ++i) {
        auto* image = new platform::Image(this);
        image->setGeometry(imageLefts[i], 9, 89, 121);
        image->SetStretch(true);
        (i == 0 ? Image1 : i == 1 ? Image2 : i == 2 ? Image3 : Image4) = image;
    }

    const LabelRow lines[] = {
        {&TForm6::Label2,
         {16, 144, 329, 13},
         "1.点击\"开始\"按钮，游戏开始，系统将发出4张扑克牌。"},
        {&TForm6::Label1, {16, 270, 162, 18}, "在下面输入数学表达式:"},
    };
    const LabelRow paragraphs[] = {
        {&TForm6::Label3,
         {16, 168, 401, 50},
         "2. 要求用户利用扑克牌显示的数字，通过加减乘除运算，以最快的速度得出24（可以使用括号），"
         "JQKA和\"王\"算做1。然后在文本框中写好表达式，接着点击\"计算\"按钮。"},
        {&TForm6::Label4,
         {16, 218, 399, 49},
         "3."
         "这时系统会计算输入表达式的结果，告诉用户是对还是错了。在弹出的对话框中点击\"确定\"按钮，"
         "如果错了可以再次输入新的表达式，重复上一步。直到您的表达式正确，这时系统会恭喜算对了！"},
    };
    for (const bool wordWrap : {false, true}) {
        platform::LabelStyle style(font(), Lime);
        style.wordWrap = wordWrap;
        platform::MakeControls<TForm6, platform::Label>(
            this,
            wordWrap ? std::span<const LabelRow>(paragraphs) : std::span<const LabelRow>(lines),
            [this, &style](QRect bounds, const QString& text) {
                return platform::MakeLabel(this, bounds, text, style);
            });
    }

    Edit1 = new platform::Edit(this);
    Edit1->setGeometry(16, 294, 319, 22);
    Edit1->setFont(platform::PixelFont(QStringLiteral("MS Sans Serif"), 16));
    QPalette editPalette = QApplication::palette();
    editPalette.setColor(QPalette::Base, InfoBackground);
    Edit1->setPalette(editPalette);
    Edit1->OnKeyDown = [this](int& key, platform::ShiftState shift) { Edit1KeyDown(key, shift); };
    Edit1->OnKeyPress = [this](char16_t& key) { Edit1KeyPress(key); };

    platform::LabelStyle clock(platform::PixelFont(QStringLiteral("宋体"), 14, true), Yellow);
    clock.alignment = Qt::AlignCenter;
    StaticText1 =
        platform::MakeLabel(this, {348, 294, 160, 22}, QStringLiteral("使用时间："), clock);
    StaticText1->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    const ButtonRow buttons[] = {
        {&TForm6::Button1, {436, 138, 75, 25}, "开始", &TForm6::Button1Click},
        {&TForm6::Button2, {436, 172, 75, 25}, "计算", &TForm6::Button2Click},
        {&TForm6::Button4, {436, 206, 75, 25}, "提示", &TForm6::Button4Click},
        {&TForm6::Button3, {436, 241, 75, 25}, "退出", &TForm6::Button3Click},
    };
    platform::MakeControls<TForm6, platform::Button>(
        this, buttons, [this](QRect bounds, const QString& caption) {
            return platform::MakeButton(this, bounds, caption);
        });
    // Tab order: 开始, 计算, the expression box, 退出, 提示.
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Edit1);
    setTabOrder(Edit1, Button3);
    setTabOrder(Button3, Button4);
    Button1->setFocus();

    Timer1 = new platform::Timer(this, 1000);
    Timer1->OnTimer = [this] { Timer1Timer(); };
}

void TForm6::Button1Click() {
    Carry(game_.BeginDeal(Clock()));
    // A picture that cannot be loaded ends the deal there, with the platform's error.
    for (int i = 0; i < 4; ++i)
        Carry(game_.DealCard(i));
    Carry(game_.EndDeal());
}

void TForm6::Button2Click() { Carry(game_.Check(Edit1->text().toStdString())); }

void TForm6::Button3Click() { close(); }

void TForm6::Button4Click() {
    platform::MessageBox(this, HelpText, QStringLiteral("帮助："), platform::MB_ICONINFORMATION);
}

void TForm6::Edit1KeyDown(int& key, platform::ShiftState) {
    if (key == platform::vk::Return)
        Button2Click();
}

void TForm6::Edit1KeyPress(char16_t& key) {
    if (!points24::KeyPassesFilter(key))
        key = 0;
}

void TForm6::Timer1Timer() { Carry(game_.Tick()); }

void TForm6::FormClose(platform::CloseAction& action) { action = platform::CloseAction::Free; }

void TForm6::Carry(const points24::Effects& effects) {
    core::Apply(
        effects,
        [this](const points24::RetitleStart& e) { Button1->setText(platform::Q(e.caption)); },
        [this](const points24::ShowCard& e) {
            Images()[static_cast<std::size_t>(e.index)]->SetPicture(
                platform::LoadAssetPicture(platform::Q(e.picture)));
        },
        [this](const points24::ClearEntry&) {
            Edit1->clear();
            Edit1->setFocus();
        },
        [this](const points24::RunClock& e) { Timer1->SetEnabled(e.running); },
        [this](const points24::ShowClock& e) {
            platform::SetLabelText(StaticText1, platform::Q(e.text), false);
        },
        [this](const points24::ShowOutcome& e) {
            platform::MessageBox(this, platform::Q(e.outcome.text), platform::Q(e.outcome.title),
                                 static_cast<unsigned>(e.outcome.icon));
        });
}
