#include "rescue/RescueWindow.h"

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

const char* const StoryTitle = QT_TRANSLATE_NOOP("RescueWindow", "=Zirel=询问:拯救[仲裁者]?");
const char* const StoryText =
    QT_TRANSLATE_NOOP("RescueWindow", "    银河碳基历年456789，34渺年，正义的神族为争夺自己\r"
                                      "被T族强占的固有家园，派遣强力终极武力[仲裁者]通过恒\r"
                                      "星蛙跳，来到T族上空，[仲裁者]可以聚集强大的硅体幽能\r"
                                      "，通过局部空间折叠，传送己方如[黑暗武士]，[狂剑客].\r"
                                      "..不能进行远程蛙跳的得力地面/空中兵种。\r"
                                      "    为了夺回家园，为了伟大神族的胜利，你必须不断用[幽\r"
                                      "能能量针]为[仲裁者]补充幽能，并不要使[仲裁者]因幽\r"
                                      "能耗尽而坠入T族基地火力范围，[仲裁者]会找到最合适的\r"
                                      "传送点的。\r"
                                      "\t=Zirel=祝你顺利!!!\r"
                                      "\r"
                                      "Orvane软件.Melvo\r"
                                      "Orvane Software Laboratory\r"
                                      "策划/程序：Zirel\r"
                                      "图像/音效：Orvane软件实验室\r"
                                      "2002.3");

const char* const LostTitle =
    QT_TRANSLATE_NOOP("RescueWindow", "=Zirel=询问:你还有信心拯救[仲裁者],拯救神族吗?");
const char* const LostText = QT_TRANSLATE_NOOP(
    "RescueWindow", "神族执政官：您已失去我们赖依制胜的[仲裁者],难道正义真的就无法\r\t        "
                    "伸张吗？我们的家园要永远被这些强盗的T族占领吗?!\r\r\t        "
                    "（注：『取消』则退出本程序！）");

const QString ArbiterFile = QStringLiteral("DAT/ee.ico");
const QString NeedleFile = QStringLiteral("DAT/pp.ico");
const QString BackFile = QStringLiteral("DAT/bj11.jpg");
// The hit sound is the opening sound, from the asset folder too: a program started from a
// menu has no useful working folder.
const QString SoundFile = QStringLiteral("DAT/WAV1.wav");

QRect ToRect(const core::Rect& box) {
    return {box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top};
}

QPoint ToPoint(core::Point at) { return {at.X, at.Y}; }

} // namespace

RescueWindow::RescueWindow(QWidget* owner) : platform::Form(owner) {
    OnClose = [this] { CloseGame(); };
    platform::PrepareMedia(); // the game plays sounds
    setWindowTitle(tr("救神族"));
    // The window is the playing field.
    setAccessibleDescription(tr("救神族游戏区：用鼠标移动针，把神族弹回去"));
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

    stepTimer = new platform::Timer(this, 3);
    stepTimer->OnTimer = [this] { Step(); };
    OnActivate = [this] { SetUpScene(); };
    OnMouseMove = [this](int x, int y) { SteerNeedle(x, y); };

    TellStory();
}

RescueWindow::~RescueWindow() { HidePointer(false); }

void RescueWindow::TellStory() {
    platform::InvokeSilently([this] {
        // While the player reads the story, the surfaces are made on another thread and the
        // window's buffer here.
        PrepareSurfaces();
        platform::MessageBox(this, tr(StoryText), tr(StoryTitle), QMessageBox::Information,
                             QMessageBox::Ok, [this] { PrepareBackingStore(); });
        Carry(game_.Open());
        // ShowModal brings the window to the foreground once it is shown.
    });
}

void RescueWindow::PrepareSurfaces() {
    const QRect client(QPoint(0, 0), size());
    prepared_ = std::async(std::launch::async, [client] {
        Surfaces made;
        try {
            made.backPicture = platform::LoadAssetImage(BackFile);
            MakeSurfaces(made, client);
        } catch (...) {
            made = Surfaces(); // the activation tells what cannot be read
        }
        return made;
    });
}

bool RescueWindow::TakePreparedSurfaces() {
    if (!prepared_.valid())
        return false;
    Surfaces made = prepared_.get();
    // Only ahead of time: the activation reads the pictures as always and keeps these
    // surfaces when it finds the same background at the same size.
    if (sceneBuilt_ || backSurface || !made.back)
        return false;
    backPicture = std::move(made.backPicture);
    backSurface = std::move(made.back);
    return true;
}

void RescueWindow::SetUpScene() {
    if (givenUp_)
        return;
    try {
        LoadAndBuildScene();
    } catch (const std::exception& error) {
        GiveUp(&error);
    } catch (...) {
        GiveUp(nullptr);
    }
}

void RescueWindow::GiveUp(const std::exception* error) {
    // No game without its pictures: the player learns which could not be read and is back
    // at the launcher with the pointer, rather than before a black screen with no way out.
    // The box reactivates the window when it goes: that activation builds nothing.
    givenUp_ = true;
    stepTimer->SetEnabled(false);
    Release();
    setCursor(Qt::ArrowCursor);
    HidePointer(false);
    platform::ReportHandlerError(error);
    close();
}

void RescueWindow::LoadAndBuildScene() {
    const bool prepared = TakePreparedSurfaces();
    // The pictures are read anew on each activation; one that cannot be read ends the game
    // (GiveUp releases everything), so a failed load leaves no scene. The first activation
    // takes the background read for it as the window came up.
    QPixmap arbiter = platform::LoadAssetPicture(ArbiterFile);
    QPixmap needle = platform::LoadAssetPicture(NeedleFile);
    QImage back = prepared ? backPicture : platform::LoadAssetImage(BackFile);
    // The stretched background holds the picture read before: another picture redraws it.
    if (back != backPicture)
        backSurface.reset();
    arbiterPicture = std::move(arbiter);
    needlePicture = std::move(needle);
    backPicture = std::move(back);

    MaximizeOverScreen();
    const QSize arbiterSize = platform::PictureSize(arbiterPicture);
    const QSize needleSize = platform::PictureSize(needlePicture);
    Carry(game_.Activate(width(), height(), {arbiterSize.width(), arbiterSize.height()},
                         {needleSize.width(), needleSize.height()}));
}

void RescueWindow::MakeSurfaces(Surfaces& surfaces, const QRect& client) {
    // The background is stretched once per size and picture, over every pixel: an opaque
    // picture leaves nothing of what was there, one with transparency shows white through.
    auto& back = surfaces.back;
    if (back && QSize(back->Width(), back->Height()) == client.size())
        return;
    if (!back)
        back = std::make_unique<platform::Bitmap>();
    if (surfaces.backPicture.hasAlphaChannel())
        back->SetSize(client.width(), client.height());
    else
        back->Resize(client.width(), client.height());
    back->Canvas.StretchDraw(client, surfaces.backPicture);
}

void RescueWindow::BuildScene(const rescue::BuildScene& scene) {
    // The scene is drawn afresh on each activation.
    Surfaces surfaces{std::move(backPicture), std::move(backSurface)};
    MakeSurfaces(surfaces, ToRect(scene.Client));
    backPicture = std::move(surfaces.backPicture);
    backSurface = std::move(surfaces.back);
    arbiterAt_ = scene.Arbiter ? std::optional(ToPoint(*scene.Arbiter)) : std::nullopt;
    needleAt_ = ToPoint(scene.Needle);
    sceneBuilt_ = true;
    update();
}

void RescueWindow::MaximizeOverScreen() {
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

void RescueWindow::paintEvent(QPaintEvent* event) {
    // Notes the region; with no paint handler the form keeps no surface of its own.
    platform::Form::paintEvent(event);
    QPainter painter(this);
    PaintScene(painter, event->region());
}

void RescueWindow::PaintScene(QPainter& painter, const QRegion& repainted) {
    platform::InvokeSilently([this, &painter, &repainted] {
        // Only what is repainted: the background one to one, the sprites over it where they
        // reach, in the order a tick draws them; the window's colour elsewhere.
        QRegion blank = repainted;
        if (sceneBuilt_) {
            const QRegion shown = repainted & ToRect(game_.ClientBox) &
                                  QRect(0, 0, backSurface->Width(), backSurface->Height());
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            for (const QRect& rect : shown)
                platform::DrawImageRect(painter, rect, backSurface->Image(), rect);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.setClipRegion(shown, Qt::IntersectClip);
            const auto drawSprite = [&](const std::optional<QPoint>& at, const QPixmap& picture) {
                if (at && shown.intersects(QRect(*at, platform::PictureSize(picture)))) {
                    platform::SmoothForRatio(painter, picture.devicePixelRatio());
                    painter.drawPixmap(*at, picture);
                }
            };
            drawSprite(arbiterAt_, arbiterPicture);
            drawSprite(needleAt_, needlePicture);
            painter.setClipping(false);
            blank -= shown;
        }
        for (const QRect& rect : blank)
            painter.fillRect(rect, palette().color(QPalette::Window));
    });
}

void RescueWindow::SteerNeedle(int x, int) {
    platform::InvokeSilently([this, x] { game_.SteerNeedle(x); });
}

void RescueWindow::Step() {
    platform::InvokeSilently([this] {
        if (!sceneBuilt_)
            return;
        Carry(game_.Tick());
    });
}

void RescueWindow::Carry(const rescue::Effects& effects) {
    // A set-up while the question was open may have failed and left no scene.
    const auto scene = [this] { return sceneBuilt_; };
    core::Apply(
        effects, [this](const rescue::BuildScene& e) { BuildScene(e); },
        // Both sprites leave the scene; the boxes show it at the next paint that reaches them.
        [this](const rescue::EraseBoxes&) {
            arbiterAt_.reset();
            needleAt_.reset();
        },
        [this, &scene](const rescue::DrawSprites& e) {
            if (!scene())
                return;
            arbiterAt_ = ToPoint(e.Arbiter);
            needleAt_ = ToPoint(e.Needle);
        },
        [this, &scene](const rescue::RefreshBoxes& e) {
            if (!scene())
                return;
            InvalidateRect(ToRect(e.Arbiter));
            InvalidateRect(ToRect(e.Needle));
        },
        [this](const rescue::RunTimer& e) { stepTimer->SetEnabled(e.Running); },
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

void RescueWindow::AskAfterFall() {
    const QMessageBox::StandardButton answer =
        platform::MessageBox(this, tr(LostText), tr(LostTitle), QMessageBox::Question,
                             QMessageBox::Retry | QMessageBox::Cancel);
    if (givenUp_)
        return; // the pictures went while the question was open
    Carry(game_.AnswerLostAttempt(answer == QMessageBox::Retry ? rescue::LostAnswer::Retry
                                                               : rescue::LostAnswer::Cancel));
}

void RescueWindow::Release() {
    if (prepared_.valid())
        prepared_.get();
    arbiterPicture = QPixmap();
    needlePicture = QPixmap();
    backPicture = QImage();
    backSurface.reset();
    arbiterAt_.reset();
    needleAt_.reset();
    sceneBuilt_ = false;
}

void RescueWindow::HidePointer(bool hide) {
    if (hide == pointerHidden_)
        return;
    platform::Screen::ShowCursor(!hide);
    pointerHidden_ = hide;
}

void RescueWindow::CloseGame() {
    // Closing by the window manager while an attempt runs must not strand a hidden pointer.
    stepTimer->SetEnabled(false);
    HidePointer(false);
}
