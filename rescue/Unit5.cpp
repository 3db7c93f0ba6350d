#include "rescue/Unit5.h"

#include "platform/Handler.h"
#include "platform/Media.h"
#include "platform/MessageBox.h"
#include "platform/Picture.h"
#include "platform/Screen.h"

#include <QPaintEvent>
#include <QPainter>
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
    // The paint covers every pixel itself, from the scene or in the window's colour.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Shown in the state the first activation asks for: a state change from inside the
    // activation handler can make the window manager activate the window a second time,
    // and each activation rebuilds the scene.
    MaximizeOverScreen();
    // The pointer is invisible over the window until the first fall.
    setCursor(Qt::BlankCursor);

    Timer1 = new platform::Timer(this, 3);
    Timer1->OnTimer = [this] { Timer1Timer(); };
    OnActivate = [this] { FormActivate(); };
    OnMouseMove = [this](platform::ShiftState shift, int x, int y) { FormMouseMove(shift, x, y); };

    FormShow();
}

TForm5::~TForm5() { HidePointer(false); }

void TForm5::FormShow() {
    platform::InvokeSilently([this] {
        // While the player reads the story, the surfaces are made on another thread and the
        // window's buffer here.
        PrepareSurfaces();
        platform::MessageBox(this, StoryText, StoryTitle, platform::MB_ICONINFORMATION,
                             [this] { PrepareBackingStore(); });
        Carry(game_.Open());
        // ShowModal brings the window to the foreground once it is shown.
    });
}

void TForm5::PrepareSurfaces() {
    const QRect client(QPoint(0, 0), size());
    prepared_ = std::async(std::launch::async, [client] {
        Surfaces made;
        try {
            made.backImage = platform::LoadAssetImage(BackFile);
            MakeSurfaces(made, client);
        } catch (...) {
            made = Surfaces(); // the activation tells what cannot be read
        }
        return made;
    });
}

bool TForm5::TakePreparedSurfaces() {
    if (!prepared_.valid())
        return false;
    Surfaces made = prepared_.get();
    // Only ahead of time: the activation reads the pictures as always and keeps these
    // surfaces when it finds the same background at the same size.
    if (sceneBuilt_ || BackCanvas || !made.back)
        return false;
    BackImage = std::move(made.backImage);
    BackCanvas = std::move(made.back);
    SceneCanvas = std::move(made.scene);
    sceneDirty_ = QRegion();
    return true;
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
    const bool prepared = TakePreparedSurfaces();
    // The pictures are read anew on each activation; one that cannot be read ends the game
    // (GiveUp releases everything), so a failed load leaves no scene. The first activation
    // takes the background read for it as the window came up.
    QPixmap arbiter = platform::LoadAssetPicture(ArbiterFile);
    QPixmap needle = platform::LoadAssetPicture(NeedleFile);
    QImage back = prepared ? BackImage : platform::LoadAssetImage(BackFile);
    // The stretched background holds the picture read before: another picture redraws it.
    if (back != BackImage)
        BackCanvas.reset();
    ArbiterImage = std::move(arbiter);
    NeedleImage = std::move(needle);
    BackImage = std::move(back);

    MaximizeOverScreen();
    const QSize arbiterSize = platform::PictureSize(ArbiterImage);
    const QSize needleSize = platform::PictureSize(NeedleImage);
    Carry(game_.Activate(width(), height(), {arbiterSize.width(), arbiterSize.height()},
                         {needleSize.width(), needleSize.height()}));
}

void TForm5::MakeSurfaces(Surfaces& surfaces, const QRect& client) {
    bool fresh = false;
    // The background is stretched once per size and picture, over every pixel: an opaque
    // picture leaves nothing of what was there, one with transparency shows white through.
    auto& back = surfaces.back;
    if (!back || QSize(back->Width(), back->Height()) != client.size()) {
        if (!back)
            back = std::make_unique<platform::Bitmap>();
        if (surfaces.backImage.hasAlphaChannel())
            back->SetSize(client.width(), client.height());
        else
            back->Resize(client.width(), client.height());
        back->Canvas.StretchDraw(client, surfaces.backImage);
        fresh = true;
    }
    // The background comes back on the scene where the sprites left it different, all of it
    // on a new surface or a new background.
    auto& scene = surfaces.scene;
    if (!scene)
        scene = std::make_unique<platform::Bitmap>();
    if (QSize(scene->Width(), scene->Height()) != client.size())
        fresh = true;
    scene->Resize(client.width(), client.height());
    const QRegion restore = fresh ? QRegion(client) : surfaces.dirty & client;
    for (const QRect& rect : restore)
        scene->Canvas.CopyRect(rect, back->Canvas, rect);
    surfaces.dirty = QRegion();
}

void TForm5::BuildScene(const rescue::BuildScene& scene) {
    // The scene is drawn afresh on each activation.
    Surfaces surfaces{std::move(BackImage), std::move(BackCanvas), std::move(SceneCanvas),
                      std::move(sceneDirty_)};
    MakeSurfaces(surfaces, ToRect(scene.Client));
    BackImage = std::move(surfaces.backImage);
    BackCanvas = std::move(surfaces.back);
    SceneCanvas = std::move(surfaces.scene);
    sceneDirty_ = QRegion();
    DrawSprites(scene.Arbiter.X, scene.Arbiter.Y, scene.Needle.X, scene.Needle.Y);
    sceneBuilt_ = true;
    update();
}

void TForm5::DrawSprites(int arbiterX, int arbiterY, int needleX, int needleY) {
    SceneCanvas->Canvas.Draw(arbiterX, arbiterY, ArbiterImage);
    SceneCanvas->Canvas.Draw(needleX, needleY, NeedleImage);
    sceneDirty_ += QRect(QPoint(arbiterX, arbiterY), platform::PictureSize(ArbiterImage));
    sceneDirty_ += QRect(QPoint(needleX, needleY), platform::PictureSize(NeedleImage));
}

void TForm5::MaximizeOverScreen() {
    // Window managers report a full-screen window as full-screen only, not maximised too.
    if ((windowState() & Qt::WindowFullScreen) &&
        geometry() == platform::Screen::WorkingMonitor(this) && minimumSize().isNull() &&
        maximumSize() == QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
        return; // already so: nothing to tell the window manager again
    ShowMaximized();
    // Maximised without a frame, the window covers the whole screen, task bar included;
    // window managers do that only for full-screen windows.
    setWindowState(windowState() | Qt::WindowFullScreen);
}

void TForm5::paintEvent(QPaintEvent* event) {
    // Notes the region; with no paint handler the form keeps no surface of its own.
    platform::Form::paintEvent(event);
    QPainter painter(this);
    FormPaint(painter, event->region());
}

void TForm5::FormPaint(QPainter& painter, const QRegion& repainted) {
    platform::InvokeSilently([this, &painter, &repainted] {
        // Only what is repainted, one to one from the scene; the window's colour elsewhere.
        QRegion blank = repainted;
        if (sceneBuilt_) {
            const QRegion shown = repainted & ToRect(game_.ClientBox) &
                                  QRect(0, 0, SceneCanvas->Width(), SceneCanvas->Height());
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            for (const QRect& rect : shown)
                platform::DrawImageRect(painter, rect, SceneCanvas->Image(), rect);
            blank -= shown;
        }
        for (const QRect& rect : blank)
            painter.fillRect(rect, palette().color(QPalette::Window));
    });
}

void TForm5::FormMouseMove(platform::ShiftState, int x, int) {
    platform::InvokeSilently([this, x] { game_.MouseMove(x); });
}

void TForm5::Timer1Timer() {
    platform::InvokeSilently([this] {
        if (!sceneBuilt_)
            return;
        Carry(game_.Tick());
    });
}

void TForm5::Carry(const rescue::Effects& effects) {
    // A set-up while the question was open may have failed and left no scene.
    const auto scene = [this] { return sceneBuilt_; };
    core::Apply(
        effects, [this](const rescue::BuildScene& e) { BuildScene(e); },
        [this, &scene](const rescue::EraseBoxes& e) {
            if (!scene())
                return;
            const QRect needle = ToRect(e.Needle);
            const QRect arbiter = ToRect(e.Arbiter);
            SceneCanvas->Canvas.CopyRect(needle, BackCanvas->Canvas, needle);
            SceneCanvas->Canvas.CopyRect(arbiter, BackCanvas->Canvas, arbiter);
            sceneDirty_ -= QRegion(needle) + QRegion(arbiter);
        },
        [this, &scene](const rescue::DrawSprites& e) {
            if (scene())
                DrawSprites(e.Arbiter.X, e.Arbiter.Y, e.Needle.X, e.Needle.Y);
        },
        [this, &scene](const rescue::RefreshBoxes& e) {
            if (!scene())
                return;
            InvalidateRect(ToRect(e.Arbiter));
            InvalidateRect(ToRect(e.Needle));
        },
        [this](const rescue::RunTimer& e) { Timer1->SetEnabled(e.Running); },
        [this](const rescue::HidePointer& e) {
            if (!e.Hidden)
                setCursor(Qt::ArrowCursor);
            HidePointer(e.Hidden);
        },
        [](const rescue::PlaySound&) { platform::PlaySoundFile(SoundFile); },
        [this](const rescue::AskAfterFall&) { AskAfterFall(); },
        [this](const rescue::CloseGame&) {
            Release();
            close();
        });
}

void TForm5::AskAfterFall() {
    const int answer = platform::MessageBox(this, LostText, LostTitle,
                                            platform::MB_ICONQUESTION | platform::MB_RETRYCANCEL);
    if (givenUp_)
        return; // the pictures went while the question was open
    Carry(game_.AnswerLostAttempt(answer == platform::IDRETRY ? rescue::LostAnswer::Retry
                                                              : rescue::LostAnswer::Cancel));
}

void TForm5::Release() {
    if (prepared_.valid())
        prepared_.get();
    ArbiterImage = QPixmap();
    NeedleImage = QPixmap();
    BackImage = QImage();
    BackCanvas.reset();
    SceneCanvas.reset();
    sceneDirty_ = QRegion();
    sceneBuilt_ = false;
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
