#include "puppy/PuppyWindow.h"

#include "core/Clock.h"
#include "core/Random.h"
#include "platform/Application.h"
#include "platform/Fonts.h"
#include "platform/FormTables.h"
#include "platform/Handler.h"
#include "platform/Media.h"
#include "platform/MessageBox.h"
#include "platform/Palette.h"
#include "platform/Picture.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "platform/WindowMotion.h"

#include <memory>

namespace {

using namespace platform::palette;

const QString HelpText =
    QStringLiteral("\rOrvane Software Laboratory\rOrvane软件.Melvo\r\r"
                   "追逃跑的小狗，因为它偷了我的脚踏车*p^...... 瞄准->出手 逮住它！\r\r"
                   "注：空格键即[开始]或[暂停]游戏！\r逮一只得5分，逃跑一次减1分，失手2分。");

using LabelRow = platform::ControlRow<TForm4, platform::Label>;
using ButtonRow = platform::ControlRow<TForm4, platform::SpeedButton>;
using LevelRow = platform::MenuRow<TForm4>;

} // namespace

TForm4::TForm4(QWidget* owner) : platform::Form(owner) {
    OnClose = [this](platform::CloseAction& action) { FormClose(action); };
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("zuz"));
    SetBorderStyle(platform::BorderStyle::Single);
    SetStayOnTop(true);
    SetClientSize(245, 352);
    setFont(platform::PixelFont(QStringLiteral("宋体"), 12, true));
    SetColor(Qt::black, Lime);
    Canvas.Brush.Color = Qt::black;
    BuildControls();
    CenterOnScreen();
    OnCreate = [this] { FormCreate(); };
    Created();
}

TForm4::~TForm4() { FormDestroy(); }

void TForm4::BuildControls() {
    platform::LabelStyle text(font(), Lime);
    text.autoSize = true;
    // Sized to their texts.
    const LabelRow labels[] = {
        {&TForm4::Label1, {11, 261, 0, 0}, "时间"},    {&TForm4::Label5, {59, 261, 0, 0}, "逃跑"},
        {&TForm4::Label2, {111, 261, 0, 0}, "捉住"},   {&TForm4::Label3, {156, 261, 0, 0}, "失手"},
        {&TForm4::Label4, {205, 261, 0, 0}, "总分"},   {&TForm4::TimeLabel, {15, 289, 0, 0}, "00"},
        {&TForm4::EscapedLabel, {65, 289, 0, 0}, "0"}, {&TForm4::HitsLabel, {118, 289, 0, 0}, "0"},
        {&TForm4::MissLabel, {162, 289, 0, 0}, "0"},   {&TForm4::ScoreLabel, {208, 289, 0, 0}, "0"},
    };
    platform::MakeControls<TForm4, platform::Label>(
        this, labels, [this, &text](QRect bounds, const QString& caption) {
            return platform::MakeLabel(this, bounds, caption, text);
        });

    GameOverImage = new platform::Image(this);
    GameOverImage->setGeometry(100, 93, 32, 32);
    GameOverImage->SetAutoSize(true);
    GameOverImage->SetPicture(platform::LoadPicture(QStringLiteral(":/gameover.ico")));
    GameOverImage->hide();

    platform::LabelStyle over(platform::PixelFont(QStringLiteral("楷体_GB2312"), 20, true), Red);
    over.background = Qt::black;
    w1 = platform::MakeLabel(this, {73, 140, 104, 21}, QStringLiteral("游戏结束"), over);
    w1->hide();

    Panel1 = new platform::Panel(this);
    Panel1->setGeometry(0, 325, 245, 27);
    Panel1->SetColor(Qt::black);
    Panel1->setCursor(Qt::PointingHandCursor);

    const ButtonRow buttons[] = {
        {&TForm4::New1, {3, 4, 39, 20}, "开始", &TForm4::New1Click},
        {&TForm4::Pause1, {43, 4, 39, 20}, "暂停", &TForm4::Pause1Click},
        {&TForm4::Options1, {83, 4, 39, 20}, "设置", &TForm4::Options1Click},
        {&TForm4::Stop1, {123, 4, 39, 20}, "结束", &TForm4::Stop1Click},
        {&TForm4::SpeedButton6, {163, 4, 39, 20}, "说明", &TForm4::SpeedButton6Click},
        {&TForm4::SpeedButton5, {204, 4, 39, 20}, "退出", &TForm4::SpeedButton5Click},
    };
    platform::MakeControls<TForm4, platform::SpeedButton>(
        this, buttons, [this](QRect bounds, const QString& caption) {
            auto* button = new platform::SpeedButton(caption, Panel1);
            button->setGeometry(bounds);
            button->setFont(font());
            button->SetFontColor(Lime);
            button->setCursor(Qt::PointingHandCursor);
            return button;
        });

    Timer1 = new platform::Timer(this, 100);
    Timer1->OnTimer = [this] { Timer1Timer(); };

    PopupMenu1 = new platform::PopupMenu(this);
    const LevelRow levels[] = {
        {&TForm4::N1, "走狗级", &TForm4::N1Click},
        {&TForm4::N2, "奔狗级", &TForm4::N2Click},
        {&TForm4::N3, "飞狗级", &TForm4::N3Click},
    };
    platform::AddItems<TForm4>(this, PopupMenu1, levels);
    for (platform::MenuItem* item : {N1, N2, N3})
        item->SetRadioItem(true);
    N1->SetChecked(true);

    OnMouseDown = [this](auto... args) { FormMouseDown(args...); };
    OnMouseUp = [this](auto... args) { FormMouseUp(args...); };
    OnKeyPress = [this](char16_t& key) { FormKeyPress(key); };
}

void TForm4::FormCreate() {
    platform::Screen::SetCursorAt(puppy::crMalet,
                                  platform::Screen::LoadCursorFile(QStringLiteral(":/Malet.cur")));
    platform::Screen::SetCursorAt(
        puppy::crMaletDown, platform::Screen::LoadCursorFile(QStringLiteral(":/MaletDown.cur")));

    auto generator =
        std::make_shared<core::Random>(static_cast<std::uint32_t>(core::SecondsSinceEpoch()));
    Random = [generator] { return generator->next(); };

    livePicture_ = platform::LoadPicture(QStringLiteral(":/Live.bmp"));
    deadPicture_ = platform::LoadPicture(QStringLiteral(":/Dead.bmp"));

    // Sets the mallet as the application cursor among the rest.
    Carry(game_.FormCreate());

    if (auto* app = platform::Application::Instance()) {
        minimizeBinding_ = platform::Connect(app, &platform::Application::Minimized, this,
                                             [this] { Pause1Click(); });
        restoreBinding_ = platform::Connect(app, &platform::Application::Restored, this,
                                            [this] { Pause1Click(); });
    }
}

void TForm4::FormDestroy() {
    QObject::disconnect(minimizeBinding_);
    QObject::disconnect(restoreBinding_);
    Timer1->SetEnabled(false);
    // A window that goes without closing must not leave the mallet behind either.
    RestoreCursors();
}

void TForm4::RestoreCursors() {
    platform::Screen::RemoveCursorAt(puppy::crMalet);
    platform::Screen::RemoveCursorAt(puppy::crMaletDown);
    platform::Screen::SetCursor(platform::crDefault);
}

void TForm4::Carry(const puppy::Effects& effects) {
    core::Apply(
        effects,
        [this](const puppy::DrawPicture& e) {
            Canvas.Draw(e.at.X, e.at.Y,
                        e.picture == puppy::Picture::Live ? livePicture_ : deadPicture_);
        },
        [this](const puppy::ClearRect& e) {
            Canvas.FillRect(QRect(e.at.X, e.at.Y, e.width, e.height));
        },
        [this](const puppy::WriteLabels& e) {
            platform::SetLabelText(TimeLabel, platform::Q(e.texts.TimeLabel), true);
            platform::SetLabelText(EscapedLabel, platform::Q(e.texts.EscapedLabel), true);
            platform::SetLabelText(HitsLabel, platform::Q(e.texts.HitsLabel), true);
            platform::SetLabelText(MissLabel, platform::Q(e.texts.MissLabel), true);
            platform::SetLabelText(ScoreLabel, platform::Q(e.texts.ScoreLabel), true);
        },
        [this](const puppy::SetTimer& e) { Timer1->SetEnabled(e.enabled); },
        [this](const puppy::EnableButton& e) {
            platform::SpeedButton* const buttons[] = {New1, Options1, Stop1};
            buttons[static_cast<int>(e.button)]->setEnabled(e.enabled);
        },
        [this](const puppy::SetPauseCaption& e) { Pause1->setText(platform::Q(e.caption)); },
        [this](const puppy::ShowGameOverMarks& e) {
            GameOverImage->setVisible(e.visible);
            w1->setVisible(e.visible);
        },
        [](const puppy::PlayStrikeSound&) {
            platform::PlaySoundFile(QString::fromUtf8(puppy::StrikeSoundFile));
        },
        [](const puppy::SetCursor& e) { platform::Screen::SetCursor(e.cursor); },
        [this](const puppy::TickLevelItem& e) {
            N1->SetChecked(e.level == 1);
            N2->SetChecked(e.level == 2);
            N3->SetChecked(e.level == 3);
        });
    Timer1->Tag = game_.Ticks;
}

void TForm4::New1Click() { Carry(game_.New1Click()); }

void TForm4::Timer1Timer() { Carry(game_.Timer1Timer(Random())); }

void TForm4::FormMouseDown(platform::MouseButton, platform::ShiftState, int X, int Y) {
    Carry(game_.FormMouseDown(X, Y));
}

void TForm4::FormMouseUp(platform::MouseButton, platform::ShiftState, int, int) {
    Carry(game_.FormMouseUp());
}

void TForm4::Stop1Click() { Carry(game_.Stop1Click()); }

void TForm4::Pause1Click() { Carry(game_.Pause1Click()); }

void TForm4::FormKeyPress(char16_t& key) { Carry(game_.FormKeyPress(key)); }

void TForm4::Options1Click() {
    const QPoint below(Options1->x() + 1, Options1->y() + Options1->height() + Panel1->y());
    PopupMenu1->Popup(this, below);
}

void TForm4::N1Click() { Carry(game_.N1Click()); }
void TForm4::N2Click() { Carry(game_.N2Click()); }
void TForm4::N3Click() { Carry(game_.N3Click()); }

void TForm4::SpeedButton6Click() {
    platform::MessageBox(this, HelpText, QStringLiteral("zuz提示"), platform::MB_OK);
}

void TForm4::SpeedButton5Click() { close(); }

void TForm4::FormClose(platform::CloseAction& action) {
    // No tick may change the game behind the window's picture while it slides away; the
    // picture slides on its own, so the window closes at once.
    Timer1->SetEnabled(false);
    platform::SlideAway(this, 200,
                        platform::AW_SLIDE | platform::AW_HIDE | platform::AW_VER_NEGATIVE |
                            platform::AW_HOR_POSITIVE);
    RestoreCursors();
    action = platform::CloseAction::Free;
}
