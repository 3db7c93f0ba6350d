#include "rescue/Unit5.h"

#include "platform/Handler.h"
#include "platform/Media.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Picture.h"
#include "platform/Screen.h"

#include <QStringList>

#include <exception>

namespace {

const QString StoryTitle = QStringLiteral("=Zirel=询问:拯救[仲裁者]?");
const QString StoryText =
    QStringList{
        QStringLiteral("    银河碳基历年456789，34渺年，正义的神族为争夺自己"),
        QStringLiteral("被T族强占的固有家园，派遣强力终极武力[仲裁者]通过恒"),
        QStringLiteral("星蛙跳，来到T族上空，[仲裁者]可以聚集强大的硅体幽能"),
        QStringLiteral("，通过局部空间折叠，传送己方如[黑暗武士]，[狂剑客]."),
        QStringLiteral("..不能进行远程蛙跳的得力地面/空中兵种。"),
        QStringLiteral("    为了夺回家园，为了伟大神族的胜利，你必须不断用[幽"),
        QStringLiteral("能能量针]为[仲裁者]补充幽能，并不要使[仲裁者]因幽"),
        QStringLiteral("能耗尽而坠入T族基地火力范围，[仲裁者]会找到最合适的"),
        QStringLiteral("传送点的。"),
        QStringLiteral("\t=Zirel=祝你顺利!!!"),
        QString(),
        QStringLiteral("Orvane软件.Melvo"),
        QStringLiteral("Orvane Software Laboratory"),
        QStringLiteral("策划/程序：Zirel"),
        QStringLiteral("图像/音效：Orvane软件实验室"),
        QStringLiteral("2002.3"),
    }
        .join(QLatin1Char('\r'));

const QString LostTitle = QStringLiteral("=Zirel=询问:你还有信心拯救[仲裁者],拯救神族吗?");
const QString LostText =
    QStringLiteral("神族执政官：您已失去我们赖依制胜的[仲裁者],难道正义真的就无法\r\t        "
                   "伸张吗？我们的家园要永远被这些强盗的T族占领吗?!\r\r\t        "
                   "（注：『取消』则退出本程序！）");

const QString ArbiterFile = QStringLiteral("DAT\\ee.ico");
const QString NeedleFile = QStringLiteral("DAT\\pp.ico");
const QString BackFile = QStringLiteral("DAT\\bj11.jpg");
// The hit sound is the opening sound, from the asset folder too: a program started from a
// menu has no useful working folder.
const QString SoundFile = QStringLiteral("DAT\\WAV1.wav");

QRect ToRect(const rescue::Box& box) {
    return {box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top};
}

} // namespace

TForm5::TForm5(QWidget* owner) : platform::Form(owner) {
    OnClose = [this](platform::CloseAction& action) { FormClose(action); };
    setWindowTitle(QStringLiteral("救神族"));
    SetBorderStyle(platform::BorderStyle::None);
    SetClientSize(123, 73);
    SetColor(Qt::black);
    // Shown in the state the first activation asks for: a state change from inside the
    // activation handler can make the window manager activate the window a second time,
    // and each activation rebuilds the scene.
    MaximizeOverScreen();
    // The pointer is invisible over the window until the first fall.
    setCursor(Qt::BlankCursor);

    Timer1 = new platform::Timer(this, 3);
    Timer1->OnTimer = [this] { Timer1Timer(); };
    OnActivate = [this] { FormActivate(); };
    OnPaint = [this](const QRegion&) { FormPaint(); };
    OnMouseMove = [this](platform::ShiftState shift, int x, int y) { FormMouseMove(shift, x, y); };

    FormShow();
}

TForm5::~TForm5() { HidePointer(false); }

void TForm5::FormShow() {
    platform::InvokeSilently([this] {
        platform::MessageBox(this, StoryText, StoryTitle, platform::MB_ICONINFORMATION);
        game_.Open();
        HidePointer(true);
        Timer1->SetEnabled(true);
        platform::PlaySoundFile(SoundFile);
        // ShowModal brings the window to the foreground once it is shown.
    });
}

void TForm5::FormActivate() {
    if (givenUp_)
        return;
    try {
        SetUp();
    } catch (const std::exception& error) {
        GiveUp(&error);
    } catch (...) {
        GiveUp(nullptr);
    }
}

void TForm5::GiveUp(const std::exception* error) {
    // No game without its pictures: the player learns which could not be read and is back
    // at the launcher with the pointer, rather than before a black screen with no way out.
    // The box reactivates the window when it goes: that activation builds nothing.
    givenUp_ = true;
    Timer1->SetEnabled(false);
    Release();
    setCursor(Qt::ArrowCursor);
    HidePointer(false);
    platform::ReportHandlerError(error);
    close();
}

void TForm5::SetUp() {
    // Whatever an earlier activation made goes; a load that fails leaves no scene.
    Release();
    QPixmap arbiter = platform::LoadPicture(platform::AssetPath(ArbiterFile));
    QPixmap needle = platform::LoadPicture(platform::AssetPath(NeedleFile));
    QImage back = platform::LoadImage(platform::AssetPath(BackFile));
    ArbiterImage = std::move(arbiter);
    NeedleImage = std::move(needle);
    BackImage = std::move(back);

    MaximizeOverScreen();
    const int w = width();
    const int h = height();
    const rescue::SceneSprites sprites =
        game_.Activate(w, h, {ArbiterImage.width(), ArbiterImage.height()},
                       {NeedleImage.width(), NeedleImage.height()});
    const QRect client = ToRect(game_.ClientBox);

    auto backCanvas = std::make_unique<platform::Bitmap>();
    backCanvas->SetSize(w, h);
    backCanvas->Canvas.StretchDraw(client, BackImage);
    auto sceneCanvas = std::make_unique<platform::Bitmap>();
    sceneCanvas->SetSize(w, h);
    sceneCanvas->Canvas.CopyRect(client, backCanvas->Canvas, client);
    sceneCanvas->Canvas.Draw(sprites.Arbiter.X, sprites.Arbiter.Y, ArbiterImage);
    sceneCanvas->Canvas.Draw(sprites.Needle.X, sprites.Needle.Y, NeedleImage);
    BackCanvas = std::move(backCanvas);
    SceneCanvas = std::move(sceneCanvas);

    update();
}

void TForm5::MaximizeOverScreen() {
    ShowMaximized();
    // Maximised without a frame, the window covers the whole screen, task bar included;
    // window managers do that only for full-screen windows.
    setWindowState(windowState() | Qt::WindowFullScreen);
}

void TForm5::FormPaint() {
    platform::InvokeSilently([this] {
        if (!SceneCanvas)
            return;
        const QRect client = ToRect(game_.ClientBox);
        Canvas.CopyRect(client, SceneCanvas->Canvas, client);
    });
}

void TForm5::FormMouseMove(platform::ShiftState, int x, int) {
    platform::InvokeSilently([this, x] { game_.MouseMove(x); });
}

void TForm5::Timer1Timer() {
    platform::InvokeSilently([this] {
        if (!SceneCanvas || !BackCanvas)
            return;
        CarryOut(game_.Tick());
    });
}

void TForm5::CarryOut(const rescue::TickReport& report) {
    // A set-up while the question was open may have failed and left no scene.
    const bool scene = SceneCanvas && BackCanvas;
    if (report.Erase && scene) {
        const QRect needle = ToRect(report.EraseNeedle);
        const QRect arbiter = ToRect(report.EraseArbiter);
        SceneCanvas->Canvas.CopyRect(needle, BackCanvas->Canvas, needle);
        SceneCanvas->Canvas.CopyRect(arbiter, BackCanvas->Canvas, arbiter);
    }
    if (report.HitSound)
        platform::PlaySoundFile(SoundFile);

    switch (report.Outcome) {
    case rescue::TickOutcome::Moved:
        if (!scene)
            break;
        SceneCanvas->Canvas.Draw(report.Draw.Arbiter.X, report.Draw.Arbiter.Y, ArbiterImage);
        SceneCanvas->Canvas.Draw(report.Draw.Needle.X, report.Draw.Needle.Y, NeedleImage);
        InvalidateRect(ToRect(report.RefreshArbiter));
        InvalidateRect(ToRect(report.RefreshNeedle));
        break;
    case rescue::TickOutcome::AttemptLost:
        LoseAttempt();
        break;
    case rescue::TickOutcome::GameOver:
        Release();
        close();
        break;
    case rescue::TickOutcome::None:
        break;
    }
}

void TForm5::LoseAttempt() {
    Timer1->SetEnabled(false);
    setCursor(Qt::ArrowCursor);
    HidePointer(false);
    const int answer = platform::MessageBox(this, LostText, LostTitle,
                                            platform::MB_ICONQUESTION | platform::MB_RETRYCANCEL);
    if (givenUp_)
        return; // the pictures went while the question was open
    const bool retry = answer == platform::IDRETRY;
    if (retry) {
        HidePointer(true);
        Timer1->SetEnabled(true);
    }
    CarryOut(
        game_.AnswerLostAttempt(retry ? rescue::LostAnswer::Retry : rescue::LostAnswer::Cancel));
}

void TForm5::Release() {
    ArbiterImage = QPixmap();
    NeedleImage = QPixmap();
    BackImage = QImage();
    BackCanvas.reset();
    SceneCanvas.reset();
}

void TForm5::HidePointer(bool hide) {
    if (hide == pointerHidden_)
        return;
    platform::Screen::ShowCursor(!hide);
    pointerHidden_ = hide;
}

void TForm5::FormClose(platform::CloseAction& action) {
    action = platform::CloseAction::Free;
    // Closing by the window manager while an attempt runs must not strand a hidden pointer.
    Timer1->SetEnabled(false);
    HidePointer(false);
}
