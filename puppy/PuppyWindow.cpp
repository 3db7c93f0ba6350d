/*
 * Builds the catch-the-puppy window and forwards each click, key, mouse press, timer tick and
 * application minimise or restore to puppy::PuppyGame. It then carries out the returned effects
 * through Carry. The constructor lays out the counters, the hidden game-over marks, the button
 * bar, the tick timer and the level menu, and then calls Prepare. Prepare registers the mallet
 * cursors, seeds the generator, loads the pictures and carries the game's starting effects. Carry
 * maps each effect type onto canvas drawing, label texts, button states, the timer, the cursor or
 * a sound. Both closing and destruction stop the timer and remove the mallet cursors.
 */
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

// Only marked for translation here; ShowHelp passes it through tr, so its context must stay
// "PuppyWindow".
const char* const HelpText = QT_TRANSLATE_NOOP(
    "PuppyWindow", "\rOrvane Software Laboratory\rOrvane软件.Melvo\r\r"
                   "追逃跑的小狗，因为它偷了我的脚踏车*p^...... 瞄准->出手 逮住它！\r\r"
                   "注：空格键即[开始]或[暂停]游戏！\r逮一只得5分，逃跑一次减1分，失手2分。");

using LabelRow = platform::ControlRow<PuppyWindow, platform::Label>;
using ButtonRow = platform::ControlRow<PuppyWindow, platform::SpeedButton>;

// Entry i is the caption of level i + 1, in the order of puppy::Levels.
const char* const LevelCaptions[puppy::LevelCount] = {
    QT_TRANSLATE_NOOP("PuppyWindow", "走狗级"),
    QT_TRANSLATE_NOOP("PuppyWindow", "奔狗级"),
    QT_TRANSLATE_NOOP("PuppyWindow", "飞狗级"),
};

// The game's captions of the pause button.
[[maybe_unused]] const char* const GameTexts[] = {
    QT_TRANSLATE_NOOP("puppy::PuppyGame", "暂停"),
    QT_TRANSLATE_NOOP("puppy::PuppyGame", "继续"),
};

} // namespace

PuppyWindow::PuppyWindow(QWidget* owner) : platform::Form(owner) {
    // Closing goes through SlideAwayOnClose, which stops the timer and restores the cursors.
    OnClose = [this] { SlideAwayOnClose(); };
    platform::PrepareMedia(); // the game plays sounds
    setWindowTitle(tr("zuz"));
    // The window is the playing field; its labels read out the time and the score.
    setAccessibleDescription(tr("zuz游戏区：用木槌打出洞的小狗"));
    SetBorderStyle(platform::BorderStyle::Single);
    SetStayOnTop(true);
    SetClientSize(245, 352);
    setFont(platform::PixelFont(QStringLiteral("宋体"), 12, true));
    SetColor(Qt::black, Lime);
    // ClearRect fills with this brush, so it has to match the black field; otherwise a cleared
    // hole would show.
    Canvas.Brush.Color = Qt::black;
    BuildControls();
    CenterOnScreen();
    // Prepare's effects reach the controls BuildControls made, so it must come after
    // BuildControls.
    platform::Invoke([this] { Prepare(); });
}

// Disconnects the minimise and restore handlers and restores the cursors even when the window goes
// without closing.
PuppyWindow::~PuppyWindow() { TearDown(); }

void PuppyWindow::BuildControls() {
    platform::LabelStyle text(font(), Lime);
    text.autoSize = true;
    // Sized to their texts.
    const LabelRow labels[] = {
        {&PuppyWindow::timeCaption, {11, 261, 0, 0}, QT_TR_NOOP("时间")},
        {&PuppyWindow::escapedCaption, {59, 261, 0, 0}, QT_TR_NOOP("逃跑")},
        {&PuppyWindow::caughtCaption, {111, 261, 0, 0}, QT_TR_NOOP("捉住")},
        {&PuppyWindow::missesCaption, {156, 261, 0, 0}, QT_TR_NOOP("失手")},
        {&PuppyWindow::scoreCaption, {205, 261, 0, 0}, QT_TR_NOOP("总分")},
        {&PuppyWindow::timeLabel, {15, 289, 0, 0}, "00"},
        {&PuppyWindow::escapedLabel, {65, 289, 0, 0}, "0"},
        {&PuppyWindow::caughtLabel, {118, 289, 0, 0}, "0"},
        {&PuppyWindow::missesLabel, {162, 289, 0, 0}, "0"},
        {&PuppyWindow::scoreLabel, {208, 289, 0, 0}, "0"},
    };
    // MakeControls stores each new label in the member the row names.
    platform::MakeControls<PuppyWindow, platform::Label>(
        this, labels, [this, &text](QRect bounds, const QString& caption) {
            return platform::MakeLabel(this, bounds, caption, text);
        });

    // Stays hidden until a ShowGameOverMarks effect shows it.
    gameOverPicture = new platform::Image(this);
    gameOverPicture->setGeometry(100, 93, 32, 32);
    gameOverPicture->SetAutoSize(true);
    gameOverPicture->SetPicture(platform::LoadPicture(QStringLiteral(":/gameover.ico")));
    gameOverPicture->hide();

    platform::LabelStyle over(platform::PixelFont(QStringLiteral("楷体_GB2312"), 20, true), Red);
    over.background = Qt::black;
    gameOverText = platform::MakeLabel(this, {73, 140, 104, 21}, tr("游戏结束"), over);
    gameOverText->hide();

    buttonBar = new platform::Panel(this);
    // Sits at y 325 with height 27, which fills the bottom of the 352-pixel client area; the
    // button rows below are relative to this bar.
    buttonBar->setGeometry(0, 325, 245, 27);
    buttonBar->SetColor(Qt::black);
    buttonBar->setCursor(Qt::PointingHandCursor);

    // Each row names the member to fill, the rectangle inside the bar, the caption and the
    // handler.
    const ButtonRow buttons[] = {
        {&PuppyWindow::startButton, {3, 4, 39, 20}, QT_TR_NOOP("开始"), &PuppyWindow::Start},
        {&PuppyWindow::pauseButton, {43, 4, 39, 20}, QT_TR_NOOP("暂停"), &PuppyWindow::Pause},
        {&PuppyWindow::levelButton,
         {83, 4, 39, 20},
         QT_TR_NOOP("设置"),
         &PuppyWindow::ShowLevelMenu},
        {&PuppyWindow::stopButton, {123, 4, 39, 20}, QT_TR_NOOP("结束"), &PuppyWindow::Stop},
        {&PuppyWindow::helpButton, {163, 4, 39, 20}, QT_TR_NOOP("说明"), &PuppyWindow::ShowHelp},
        {&PuppyWindow::quitButton, {204, 4, 39, 20}, QT_TR_NOOP("退出"), &PuppyWindow::CloseWindow},
    };
    platform::MakeControls<PuppyWindow, platform::SpeedButton>(
        this, buttons, [this](QRect bounds, const QString& caption) {
            // Parented to buttonBar, so the bounds are relative to the bar.
            auto* button = new platform::SpeedButton(caption, buttonBar);
            button->setGeometry(bounds);
            button->setFont(font());
            button->SetFontColor(Lime);
            button->setCursor(Qt::PointingHandCursor);
            return button;
        });

    tickTimer = new platform::Timer(this, 100);
    // The game's RunTimer effects turn this timer on and off.
    tickTimer->OnTimer = [this] { Tick(); };

    levelMenu = new platform::PopupMenu(this);
    for (int i = 0; i < puppy::LevelCount; ++i) {
        const int level = i + 1;
        // The level is captured by value and 1-based, which matches the range SetLevel accepts.
        levelItems[i] = levelMenu->Add(tr(LevelCaptions[i]), [this, level] { ChooseLevel(level); });
        levelItems[i]->SetRadioItem(true);
    }
    // Matches the model's initial level 1, since the model's Prepare emits no MarkLevel.
    levelItems[0]->SetChecked(true);

    // The field takes every button; neither handler looks at which one.
    OnMouseDown = [this](Qt::MouseButton, Qt::MouseButtons, int x, int y) { Strike(x, y); };
    OnMouseUp = [this](Qt::MouseButton, int, int) { LiftMallet(); };
    OnKeyPress = [this](char16_t& key) { TypeCharacter(key); };
}

void PuppyWindow::Prepare() {
    // The cursors are registered under the names the model's SetCursor effects use.
    // Carry(game_.Prepare()) sets MalletCursor, so both cursors must be added before it.
    platform::Screen::AddCursor(platform::Q(puppy::MalletCursor),
                                platform::Screen::LoadCursorFile(QStringLiteral(":/Malet.cur")));
    platform::Screen::AddCursor(
        platform::Q(puppy::MalletDownCursor),
        platform::Screen::LoadCursorFile(QStringLiteral(":/MaletDown.cur")));

    auto generator =
        std::make_shared<core::Random>(static_cast<std::uint32_t>(core::SecondsSinceEpoch()));
    nextRandom = [generator] { return generator->next(); };

    // DrawPicture effects from Tick need both pictures.
    livePicture_ = platform::LoadPicture(QStringLiteral(":/Live.bmp"));
    deadPicture_ = platform::LoadPicture(QStringLiteral(":/Dead.bmp"));

    // Sets the mallet as the application cursor among the rest.
    Carry(game_.Prepare());

    // Both events toggle Pause, so minimising a running game pauses it and restoring resumes it;
    // after the game is over, Pause does nothing. The connections are kept so that TearDown can
    // break them.
    if (auto* app = platform::Application::Instance()) {
        minimizeBinding_ =
            platform::Connect(app, &platform::Application::Minimized, this, [this] { Pause(); });
        restoreBinding_ =
            platform::Connect(app, &platform::Application::Restored, this, [this] { Pause(); });
    }
}

void PuppyWindow::TearDown() {
    QObject::disconnect(minimizeBinding_);
    QObject::disconnect(restoreBinding_);
    tickTimer->SetEnabled(false);
    // A window that goes without closing must not leave the mallet behind either.
    RestoreCursors();
}

void PuppyWindow::RestoreCursors() {
    platform::Screen::RemoveCursor(platform::Q(puppy::MalletCursor));
    platform::Screen::RemoveCursor(platform::Q(puppy::MalletDownCursor));
    // Clearing the application cursor gives each window its own cursor back.
    platform::Screen::SetCursor({});
}

void PuppyWindow::Carry(const puppy::Effects& effects) {
    // core::Apply hands each effect, in list order, to the lambda that takes its type.
    core::Apply(
        effects,
        [this](const puppy::DrawPicture& e) {
            Canvas.Draw(e.At.X, e.At.Y,
                        e.Which == puppy::Picture::Live ? livePicture_ : deadPicture_);
        },
        [this](const puppy::ClearRect& e) {
            // Converts the model's edge rectangle into a QRect of the same area.
            Canvas.FillRect(QRect(e.Area.Left, e.Area.Top, e.Area.Width(), e.Area.Height()));
        },
        [this](const puppy::ShowScore& e) {
            platform::SetLabelText(timeLabel, platform::Q(e.Texts.TimeLeft), true);
            platform::SetLabelText(escapedLabel, platform::Q(e.Texts.Escaped), true);
            platform::SetLabelText(caughtLabel, platform::Q(e.Texts.Caught), true);
            platform::SetLabelText(missesLabel, platform::Q(e.Texts.Misses), true);
            platform::SetLabelText(scoreLabel, platform::Q(e.Texts.Score), true);
        },
        [this](const puppy::RunTimer& e) { tickTimer->SetEnabled(e.Running); },
        [this](const puppy::EnableControl& e) {
            // The order must follow puppy::Control (NewGame, Options, Stop), because the enum
            // value indexes this array.
            platform::SpeedButton* const controls[puppy::ControlCount] = {startButton, levelButton,
                                                                          stopButton};
            controls[static_cast<int>(e.Which)]->setEnabled(e.Enabled);
        },
        [this](const puppy::SetPauseCaption& e) {
            // Looks the model's caption up under the context the GameTexts array marks.
            pauseButton->setText(platform::TranslateModelText("puppy::PuppyGame", e.Caption));
        },
        [this](const puppy::ShowGameOverMarks& e) {
            gameOverPicture->setVisible(e.Visible);
            gameOverText->setVisible(e.Visible);
        },
        [](const puppy::PlayStrikeSound&) {
            platform::PlaySoundFile(QString::fromUtf8(puppy::StrikeSoundFile));
        },
        [](const puppy::SetCursor& e) { platform::Screen::SetCursor(platform::Q(e.Name)); },
        [this](const puppy::MarkLevel& e) {
            // Checks only the chosen level's item and unchecks the rest.
            for (int i = 0; i < puppy::LevelCount; ++i)
                levelItems[i]->SetChecked(e.Level == i + 1);
        });
}

void PuppyWindow::Start() { Carry(game_.Start()); }

// A value is drawn only on ticks the timer delivers; the model ignores it if the timer was stopped
// in between.
void PuppyWindow::Tick() { Carry(game_.Tick(nextRandom())); }

void PuppyWindow::Strike(int x, int y) { Carry(game_.Strike(x, y)); }

void PuppyWindow::LiftMallet() { Carry(game_.LiftMallet()); }

void PuppyWindow::Stop() { Carry(game_.Stop()); }

void PuppyWindow::Pause() { Carry(game_.Pause()); }

void PuppyWindow::TypeCharacter(char16_t& key) { Carry(game_.TypeCharacter(key)); }

void PuppyWindow::ShowLevelMenu() {
    // levelButton's position is relative to the bar, so the bar's y is added. That gives (84,
    // 349), the point just below the button in window coordinates.
    const QPoint below(levelButton->x() + 1,
                       levelButton->y() + levelButton->height() + buttonBar->y());
    levelMenu->Popup(this, below);
}

void PuppyWindow::ChooseLevel(int level) { Carry(game_.SetLevel(level)); }

void PuppyWindow::ShowHelp() {
    // tr looks HelpText up under the context it was marked with.
    platform::MessageBox(this, tr(HelpText), tr("zuz提示"), QMessageBox::NoIcon);
}

void PuppyWindow::CloseWindow() { close(); }

void PuppyWindow::SlideAwayOnClose() {
    // No tick may change the game behind the window's picture while it slides away; the
    // picture slides on its own, so the window closes at once.
    tickTimer->SetEnabled(false);
    // The slide runs on its own, so the cursors are restored without waiting for it.
    platform::SlideAway(this, 200, Qt::TopEdge | Qt::RightEdge);
    RestoreCursors();
}
