/*
 * Builds a borderless, stay-on-top information window, then fills it from a settings file and the
 * command line. The constructor lays out the white frame, the footer and seven tabbed pages, binds
 * the keys, centres the window and queues ApplySettings. ApplySettings reads the caption, the
 * banner lines, two tab captions, the features text and the honour roll rows. It also uses the
 * parameters to pick the check box mode and the start page. Presses on the frame's pictures,
 * panels and banner label drag the window, and the check box writes its state back through the
 * same settings object each time it toggles.
 */
#include "infowin/InfoWindow.h"

#include "core/ProfileFile.h"
#include "platform/Application.h"
#include "platform/Error.h"
#include "platform/Fonts.h"
#include "platform/Handler.h"
#include "platform/Palette.h"
#include "platform/Picture.h"
#include "platform/Profile.h"
#include "platform/Shell.h"
#include "platform/Text.h"
#include "platform/WindowMotion.h"

#include <QHeaderView>
#include <QPainter>
#include <QShortcut>
#include <QUrl>

#include <array>
#include <iterator>

namespace infowin {

namespace {

using platform::palette::ButtonFace;
using platform::palette::Green;
using platform::palette::Lime;
// Gap between the client edge and the white frame on every side, so the client size adds it twice
// to each dimension.
constexpr int Margin = 15;
// A hostile file could ask for billions of lines or rows; no real one comes near this.
constexpr int MaxFileRows = 10000;

// Pixel-sized font used across the window: 13 pixels regular by default, 13 bold for headers and
// the close button.
QFont Song(int pixelSize = 13, bool bold = false) {
    return platform::PixelFont(QStringLiteral("宋体"), pixelSize, bold);
}

// Looks the name up in this window's resource folder, e.g. "studio_close.png" becomes
// ":/infowin/studio_close.png".
QPixmap Picture(const char* name) {
    return platform::LoadPicture(QStringLiteral(":/infowin/") + QString::fromLatin1(name));
}

// The page texts are only marked here under the InfoWindow context; MakeMemo and the labels
// translate them with InfoWindow::tr when the pages are built.
const char* const ProfileText = QT_TRANSLATE_NOOP(
    "InfoWindow", "    Orvane软件实验室成立于2001年，是一个由几位软件爱好者组成的小型独立工作室，"
                  "专注于Windows平台上小巧、实用、绿色的共享软件和免费软件的开发。\n\n"
                  "    我们相信：好软件不一定要庞大。几百K的程序，也能给用户带来方便和快乐。"
                  "实验室的作品全部采用简体中文界面，无需安装，不写注册表，解压即用，删除即走。\n\n"
                  "    目前实验室已推出游戏、工具、教育三大类共十余款软件，累计下载量超过十万次。"
                  "今后我们将继续秉承“真诚、创新、共享”的宗旨，为广大用户奉献更多精品！");

const char* const SoftwareText = QT_TRANSLATE_NOOP(
    "InfoWindow", "^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^\n"
                  "【Melvo游戏集 V1.21】\n"
                  "运行平台：Windows 95/98/Me/NT/2000/XP\n"
                  "软件简介：五款经典休闲小游戏合集（rez、华容道、zuz、救神族、快速算），"
                  "托盘图标随时呼出，绿色免费。\n"
                  "^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^\n"
                  "【Sarro系列 · 星际护卫】\n"
                  "运行平台：Windows 98/Me/2000/XP，需DirectX 8.0\n"
                  "软件简介：横版射击游戏，十二个关卡，支持双人同屏对战，即将推出。\n"
                  "^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^\n"
                  "【Orvane记事通 V2.0】\n"
                  "运行平台：Windows 95/98/Me/NT/2000/XP\n"
                  "软件简介：桌面便签与定时提醒工具，支持农历、节假日提醒和数据加密。\n"
                  "^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^\n"
                  "【口算小博士 V1.5】\n"
                  "运行平台：Windows 95/98/Me/2000/XP\n"
                  "软件简介：小学生口算练习软件，自动出题、计时评分，家长可查看成绩记录。\n"
                  "^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^");

const char* const CooperationText = QT_TRANSLATE_NOOP(
    "InfoWindow",
    "    Orvane软件实验室诚邀各界朋友成为我们的战略合作伙伴！\n\n"
    "一、合作方式：\n"
    "    1．赞助开发：赞助实验室新软件的开发，软件启动画面及关于窗口将显示贵单位的名称和标志；\n"
    "    2．广告合作：在本窗口“公益广告”页及软件网站上发布贵单位的广告；\n"
    "    3．软件定制：为贵单位量身开发小型管理软件、宣传光盘及网站。\n\n"
    "二、合作伙伴享有：\n"
    "    ◆ 实验室全部软件的免费授权及终身升级；\n"
    "    ◆ 新软件的优先试用权；\n"
    "    ◆ 软件定制费用的八折优惠。\n\n"
    "    有意者请通过“联系方式”页与我们联系，期待与您携手共进！");

const char* const FeedbackText = QT_TRANSLATE_NOOP(
    "InfoWindow",
    "    如果您在使用Orvane软件的过程中发现任何问题，或有好的意见和建议，"
    "欢迎通过以上方式告诉我们。提出宝贵意见的朋友将有机会登上Orvane软件实验室荣誉榜！");

// Read-only text page on the button-face colour with a vertical scroll bar that stays visible; the
// features memo gets no text here and ApplySettings fills it later.
QPlainTextEdit* MakeMemo(QWidget* page, const char* text) {
    auto* memo = new QPlainTextEdit(page);
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setFrameShape(QFrame::NoFrame);
    QPalette colors = memo->palette();
    colors.setColor(QPalette::Base, ButtonFace);
    memo->setPalette(colors);
    memo->setPlainText(InfoWindow::tr(text));
    return memo;
}

// Flat panel with no outer bevel; callers add bevels afterwards where they want a sunken or raised
// edge.
platform::Panel* MakePanel(QWidget* parent, const QRect& bounds, const QColor& color) {
    auto* panel = new platform::Panel(parent);
    panel->setGeometry(bounds);
    panel->SetColor(color);
    panel->SetBevelOuter(platform::BevelStyle::None);
    return panel;
}

platform::Image* MakeImage(QWidget* parent, const QRect& bounds, const char* picture) {
    auto* image = new platform::Image(parent);
    image->setGeometry(bounds);
    image->SetPicture(Picture(picture));
    return image;
}

} // namespace

QString DefaultTitle() { return InfoWindow::tr("Orvane软件&战略伙伴"); }

QString StudioWebAddress() { return QStringLiteral("https://www.orvane.example.com/"); }

} // namespace infowin

using infowin::Margin;
using platform::palette::Green;

InfoWindow::InfoWindow(const QStringList& parameters, const QString& settingsPath,
                       const QString& userCopyFolder)
    : parameters_(parameters), settings_(settingsPath, userCopyFolder) {
    SetBorderStyle(platform::BorderStyle::None);
    SetStayOnTop(true);
    // The 562 by 386 frame plus Margin on every side gives a 592 by 416 client area.
    SetClientSize(562 + 2 * Margin, 386 + 2 * Margin);
    SetColor(Green);
    setFont(infowin::Song());
    setWindowTitle(infowin::DefaultTitle());
    // Controls must exist before ApplySettings reads bannerLabel, pages, the memo and the roll,
    // and before any key handler reaches pages.
    BuildControls();
    BindKeys();
    CenterOnScreen();
    // An error in creation is shown and ends creation, and the window is shown all the same.
    platform::Invoke([this] { ApplySettings(); });
}

// BuildFrame comes first because it creates body, the parent of both the footer and the pages
// frame.
void InfoWindow::BuildControls() {
    BuildFrame();
    BuildFooter();
    BuildPages();
}

void InfoWindow::BindKeys() {
    // Each shortcut carries its step, +1 for the next tab and -1 for the previous; StepActivePage
    // wraps around at both ends.
    const std::pair<QKeySequence, int> pageSteps[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    };
    // step is copied into the capture because a C++17 lambda cannot capture a structured binding
    // directly.
    for (const auto& [keys, step] : pageSteps)
        platform::Connect(new QShortcut(keys, this), &QShortcut::activated, this,
                          [this, step = step] { pages->StepActivePage(step); });
    platform::Connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated,
                      this, [this] { CloseWindow(); });
    // The arrows no control uses go to the tabs.
    OnKeyDown = [this](int& key) {
        // Only Left and Right are taken; the key is set to KeyUsedUp after the step so it counts
        // as consumed, and other keys pass through untouched.
        if (key == Qt::Key_Left || key == Qt::Key_Right) {
            pages->StepActivePage(key == Qt::Key_Right ? 1 : -1);
            key = platform::KeyUsedUp;
        }
    };
}

void InfoWindow::DragFrom(QWidget* control, bool closesOnDoubleClick) {
    auto* handlers = platform::HandlersOf(control);
    // The control goes along with x and y so StartDrag can hand both to DragWindow.
    handlers->OnMouseDown = [this, control](Qt::MouseButton button, Qt::MouseButtons buttons, int x,
                                            int y) { StartDrag(control, button, buttons, x, y); };
    // A double click never drags.
    handlers->OnMouseDoubleClick = [this, closesOnDoubleClick](Qt::MouseButton button,
                                                               Qt::MouseButtons, int, int) {
        // Only a left double click closes, and only on controls registered with true: the strip
        // picture, the banner picture and the banner label.
        if (closesOnDoubleClick && button == Qt::LeftButton)
            CloseWindow();
    };
}

// The white frame: the strip on the left, the banner on top.
void InfoWindow::BuildFrame() {
    using infowin::MakeImage;
    using infowin::MakePanel;
    // Left strip of 20, body of 530 and right strip of 12 add up to the 562-wide frame; the right
    // strip starts at Margin + 550, where the body ends.
    QWidget* client = Client();
    leftStrip = MakePanel(client, {Margin, Margin, 20, 386}, Qt::white);
    // Centred in the 386-high strip: (386 - 227) / 2 = 79.
    stripPicture = MakeImage(leftStrip, {1, (386 - 227) / 2, 17, 227}, "studio_strip.png");
    DragFrom(stripPicture, true);
    rightStrip = MakePanel(client, {Margin + 562 - 12, Margin, 12, 386}, Qt::white);
    DragFrom(rightStrip, false);
    body = MakePanel(client, {Margin + 20, Margin, 530, 386}, Qt::white);

    // The banner is the top 76 rows of body; the picture fills the right 285 columns (245 + 285 =
    // 530) and the label takes the left 245.
    bannerPanel = MakePanel(body, {0, 0, 530, 76}, Qt::white);
    // Vertical centring: (76 - 57) / 2 = 9.
    bannerPicture = MakeImage(bannerPanel, {245, (76 - 57) / 2, 285, 57}, "studio_banner.png");
    DragFrom(bannerPicture, true);
    platform::LabelStyle bannerStyle(infowin::Song(13, true), Green);
    bannerStyle.wordWrap = true;
    bannerStyle.alignment = Qt::AlignCenter;
    // Built empty; ApplySettings reads this text back as the base that Tit1 replaces and that Tit2
    // and Tit3 extend.
    bannerLabel = platform::MakeLabel(bannerPanel, {0, 0, 245, 76}, QString(), bannerStyle);
    DragFrom(bannerLabel, true);
}

// The bottom bar: the close button, the "do not show" box and the motto.
void InfoWindow::BuildFooter() {
    // The bottom 37 rows of body, starting at 386 - 37 = 349.
    footer = infowin::MakePanel(body, {0, 386 - 37, 530, 37}, Qt::white);
    DragFrom(footer, false);
    // Right-aligned in the footer at 530 - 170 = 360, centred at (37 - 20) / 2 = 8.
    mottoPicture =
        infowin::MakeImage(footer, {530 - 170, (37 - 20) / 2, 170, 20}, "studio_motto.png");
    mottoPicture->setToolTip(tr("Orvane软件实验室的尊旨"));
    DragFrom(mottoPicture, false);
    // The frame is 4 pixels larger than the 77 by 25 button, which sits at 2,2 so 2 pixels of
    // bevel show on each side.
    closeButtonFrame = infowin::MakePanel(footer, {24, 4, 77 + 4, 25 + 4}, Qt::white);
    closeButtonFrame->SetBevelOuter(platform::BevelStyle::Lowered);
    closeButtonFrame->SetBevelInner(platform::BevelStyle::Raised);
    closeButton = new platform::SpeedButton(tr("关闭"), closeButtonFrame);
    closeButton->setGeometry(2, 2, 77, 25);
    closeButton->setFont(infowin::Song(13, true));
    closeButton->SetFontColor(Green);
    closeButton->SetGlyph(infowin::Picture("studio_close.png"));
    closeButton->setCursor(Qt::PointingHandCursor);
    closeButton->setToolTip(tr("关闭此窗口"));
    closeButton->OnClick = [this] { CloseWindow(); };
    dontShowAgainBox = new QCheckBox(tr("下次运行时不要显示。"), footer);
    dontShowAgainBox->setGeometry(154, 11, 151, 17);
    QPalette boxColors = dontShowAgainBox->palette();
    boxColors.setColor(QPalette::WindowText, Green);
    dontShowAgainBox->setPalette(boxColors);
    dontShowAgainBox->setCursor(Qt::PointingHandCursor);
    dontShowAgainBox->setFocusPolicy(Qt::NoFocus);
    // Also when the program sets the tick: the stored choice follows the box.
    platform::Connect(dontShowAgainBox, &QCheckBox::toggled, this,
                      [this] { StoreDontShowChoice(); });
}

// The seven pages, in the order of their tabs.
void InfoWindow::BuildPages() {
    // Fills the body between the banner and the footer: 386 - 76 - 37 = 273 rows.
    pagesFrame =
        infowin::MakePanel(body, {0, 76, 530, 386 - 76 - 37}, platform::palette::ButtonFace);
    pagesFrame->SetBevelOuter(platform::BevelStyle::Lowered);
    pagesFrame->SetBevelInner(platform::BevelStyle::Lowered);
    pagesFrame->SetSingleBorder(true);
    pages = new infowin::PageControl(pagesFrame);
    pages->setFont(infowin::Song());
    pages->setCursor(Qt::PointingHandCursor);
    // Inset 4 pixels on each side of the frame: 530 - 8 = 522 wide, 273 - 8 = 265 high.
    pages->setGeometry(4, 4, 522, 265);

    // A pointer to member lets one loop create each tab and store its page in the matching field.
    struct PageRow {
        QWidget* InfoWindow::*sheet;
        const char* caption;
    };
    const PageRow rows[] = {
        {&InfoWindow::featuresPage, QT_TR_NOOP("软件特色")},
        {&InfoWindow::contactPage, QT_TR_NOOP("联系方式")},
        {&InfoWindow::honourPage, QT_TR_NOOP("荣誉榜")},
        {&InfoWindow::profilePage, QT_TR_NOOP("Orvane简介")},
        {&InfoWindow::softwarePage, QT_TR_NOOP("Orvane软件")},
        {&InfoWindow::publicServicePage, QT_TR_NOOP("公益广告")},
        {&InfoWindow::cooperationPage, QT_TR_NOOP("战略合作")},
    };
    for (const PageRow& row : rows) {
        // The pages inherit the pointing hand set on pages, so each one is reset to the arrow;
        // AddPage activates the first page, so the features page starts active.
        this->*row.sheet = pages->AddPage(tr(row.caption));
        (this->*row.sheet)->setCursor(Qt::ArrowCursor);
    }

    // Read only after all seven tabs exist, because each AddPage lays the tabs out again and can
    // push the page area down.
    const QRect page(QPoint(0, 0), pages->PageArea().size());
    featuresMemo = infowin::MakeMemo(featuresPage, "");
    featuresMemo->setGeometry(page);
    BuildContactPage();
    BuildHonourPage();
    BuildProfilePage();
    softwareMemo = infowin::MakeMemo(softwarePage, infowin::SoftwareText);
    softwareMemo->setGeometry(page);
    BuildPublicServicePage();
    cooperationMemo = infowin::MakeMemo(cooperationPage, infowin::CooperationText);
    cooperationMemo->setGeometry(page);
}

void InfoWindow::BuildContactPage() {
    const QSize size = pages->PageArea().size();
    contactPanel =
        infowin::MakePanel(contactPage, QRect(QPoint(0, 0), size), platform::palette::ButtonFace);
    contactPanel->SetBevelOuter(platform::BevelStyle::Lowered);
    contactPanel->SetBevelInner(platform::BevelStyle::Raised);

    platform::LabelStyle header(infowin::Song(13, true), Qt::black);
    header.alignment = Qt::AlignCenter;
    contactHeader = platform::MakeLabel(contactPanel, {2, 2, size.width() - 4, 44},
                                        tr("技术支持/联系方式："), header);
    const platform::LabelStyle plain(infowin::Song(), Qt::black);
    // Field labels at y 60 and their read-only boxes at 61 and 88, two per column.
    chatLabel = platform::MakeLabel(contactPanel, {61, 60, 30, 13}, QStringLiteral("QQ:"), plain);
    mailLabel =
        platform::MakeLabel(contactPanel, {241, 60, 50, 13}, QStringLiteral("E-Mail:"), plain);
    // Read-only frameless boxes show the fixed contact values; a cursor at 0 keeps the start of
    // each text in view.
    auto edit = [this](QRect bounds, const QString& text) {
        auto* box = new platform::Edit(contactPanel);
        box->setGeometry(bounds);
        box->setReadOnly(true);
        box->setFrame(false);
        box->setText(text);
        box->setCursorPosition(0);
        return box;
    };
    chatNumbers[0] = edit({95, 61, 86, 21}, QStringLiteral("20036606"));
    chatNumbers[1] = edit({95, 88, 86, 21}, QStringLiteral("81622003"));
    mailAddresses[0] = edit({301, 61, 150, 21}, QStringLiteral("bug@orvane.example.com"));
    mailAddresses[1] = edit({301, 88, 150, 21}, QStringLiteral("orvane2003@example.com"));

    // The link label is given width 0 and sized to its text by autoSize.
    platform::LabelStyle link(infowin::Song(), Qt::blue);
    link.autoSize = true;
    // Only the host part of the web address is shown; a click opens the full address.
    webLink = platform::MakeLabel(contactPanel, {169, 122, 0, 13},
                                  tr("网址：") + QUrl(infowin::StudioWebAddress()).host(), link);
    webLink->setCursor(Qt::PointingHandCursor);
    webLink->OnClick = [this] { OpenStudioSite(); };
    webLink->OnMouseEnter = [this] { LightUpWebLink(); };
    webLink->OnMouseLeave = [this] { DimWebLink(); };

    platform::LabelStyle paragraph(infowin::Song(), Qt::black);
    paragraph.wordWrap = true;
    // Anchored to the page bottom with 2 pixels below it and a 12-pixel inset on each side.
    feedbackLabel =
        platform::MakeLabel(contactPanel, {12, size.height() - 2 - 68, size.width() - 24, 68},
                            tr(infowin::FeedbackText), paragraph);
}

void InfoWindow::BuildHonourPage() {
    const QSize size = pages->PageArea().size();
    // The header takes the top 41 rows and the roll fills the rest of the page.
    honourHeader =
        infowin::MakePanel(honourPage, {0, 0, size.width(), 41}, platform::palette::ButtonFace);
    honourHeader->SetBevelOuter(platform::BevelStyle::Raised);
    honourHeader->setFont(infowin::Song(13, true));
    honourHeader->SetCaption(tr("Orvane软件实验室荣誉榜"));

    honourRoll = new QTreeWidget(honourPage);
    honourRoll->setGeometry(0, 41, size.width(), size.height() - 41);
    honourRoll->setRootIsDecorated(false);
    honourRoll->setItemsExpandable(false);
    honourRoll->setEditTriggers(QAbstractItemView::NoEditTriggers);
    honourRoll->setSelectionBehavior(QAbstractItemView::SelectRows);
    honourRoll->setSelectionMode(QAbstractItemView::SingleSelection);
    honourRoll->setAllColumnsShowFocus(true);
    honourRoll->setHeaderLabels({tr("姓名："), tr("工作地址："), tr("荣耀等级：")});
    honourRoll->header()->setStretchLastSection(false);
    honourRoll->header()->setSectionsMovable(false);
    // Fixed widths of 80, 310 and 90 with no stretch on the last column, so the header keeps 480
    // columns whatever the page width.
    honourRoll->setColumnWidth(0, 80);
    honourRoll->setColumnWidth(1, 310);
    honourRoll->setColumnWidth(2, 90);
    // The grade column is centred in the header here and in each row by ApplySettings.
    honourRoll->headerItem()->setTextAlignment(2, Qt::AlignCenter);
    // Not the window's green behind the header's empty end.
    QPalette listColors = honourRoll->palette();
    listColors.setColor(QPalette::Window, platform::palette::ButtonFace);
    listColors.setColor(QPalette::Button, platform::palette::ButtonFace);
    honourRoll->setPalette(listColors);
    // itemEntered only fires on plain pointer moves while mouse tracking is on.
    honourRoll->setMouseTracking(true);
    platform::Connect(honourRoll, &QTreeWidget::itemEntered, this,
                      [this](QTreeWidgetItem* item) { HotTrack(item); });
    // Empty viewport space past the last row clears the hot row.
    platform::Connect(honourRoll, &QTreeWidget::viewportEntered, this,
                      [this] { HotTrack(nullptr); });
}

void InfoWindow::HotTrack(QTreeWidgetItem* item) {
    // The row under the pointer is underlined, with a hand over it.
    auto underline = [](QTreeWidgetItem* row, bool on) {
        // One pass per column, the three shown in the header.
        for (int column = 0; column < 3; ++column) {
            QFont face = row->font(column);
            face.setUnderline(on);
            row->setFont(column, face);
        }
    };
    // Moving within the same row changes nothing, so the fonts are not rewritten on every move.
    if (hotItem_ == item)
        return;
    // The old row is un-underlined only while it is still a top-level item of the roll.
    if (hotItem_ && honourRoll->indexOfTopLevelItem(hotItem_) >= 0)
        underline(hotItem_, false);
    hotItem_ = item;
    if (item)
        underline(item, true);
    // The hand cursor goes on the viewport, so it appears only while a row is hot.
    honourRoll->viewport()->setCursor(item ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void InfoWindow::BuildProfilePage() {
    const QSize size = pages->PageArea().size();
    profileHeader =
        infowin::MakePanel(profilePage, {0, 0, size.width(), 41}, platform::palette::ButtonFace);
    profileHeader->SetBevelOuter(platform::BevelStyle::Raised);
    profileHeader->setFont(infowin::Song(13, true));
    profileHeader->SetCaption(tr("Orvane软件实验室简介"));
    // A 94-wide column below the header holds the portrait, and the memo fills the width that
    // remains.
    portraitPanel = infowin::MakePanel(profilePage, {0, 41, 94, size.height() - 41},
                                       platform::palette::ButtonFace);
    portraitPicture =
        infowin::MakeImage(portraitPanel, {(94 - 62) / 2, (size.height() - 41 - 96) / 2, 62, 96},
                           "studio_portrait.png");
    profileMemo = infowin::MakeMemo(profilePage, infowin::ProfileText);
    profileMemo->setGeometry(94, 41, size.width() - 94, size.height() - 41);
}

void InfoWindow::BuildPublicServicePage() {
    const QSize size = pages->PageArea().size();
    publicServicePicture = new platform::Image(publicServicePage);
    // The picture is stretched over the whole page, and the labels sit on top of it.
    publicServicePicture->setGeometry(QRect(QPoint(0, 0), size));
    publicServicePicture->SetStretch(true);
    publicServicePicture->SetPicture(infowin::Picture("studio_publicservice.png"));

    platform::LabelStyle title(platform::PixelFont(QStringLiteral("楷体_GB2312"), 21, true),
                               platform::palette::Lime);
    title.autoSize = true;
    appealTitle =
        platform::MakeLabel(publicServicePage, {11, 11, 0, 21}, tr("保护环境　人人有责"), title);
    platform::LabelStyle line(infowin::Song(), platform::palette::Lime);
    line.autoSize = true;
    const struct {
        int y;
        const char* text;
    } lines[] = {
        {90, QT_TR_NOOP("地球是我们共同的家园，")},
        {112, QT_TR_NOOP("请节约每一滴水、每一度电，")},
        {134, QT_TR_NOOP("少用一次性筷子和塑料袋，")},
        {156, QT_TR_NOOP("多种一棵树，多留一片绿荫，")},
        {179, QT_TR_NOOP("让天更蓝、水更清、山更绿！")},
    };
    // Keeps the text table and appealLines the same length (5), so the loop stays inside both.
    static_assert(std::size(lines) == std::tuple_size_v<decltype(appealLines)>);
    for (std::size_t i = 0; i < appealLines.size(); ++i)
        appealLines[i] = platform::MakeLabel(publicServicePage, {210, lines[i].y, 0, 13},
                                             tr(lines[i].text), line);
    appealSignature = platform::MakeLabel(publicServicePage, {303, 210, 0, 13},
                                          tr("——Orvane软件实验室 倡议"), line);
}

void InfoWindow::ApplySettings() {
    const platform::Profile& settings = settings_;
    // The first parameter, lowercased, picks the check box mode; value() gives an empty string
    // when no parameter is given.
    const QString mode = parameters_.value(0).toLower();
    auto* app = platform::Application::Instance();
    // Without an Application instance, the default title serves as the fallback caption.
    const QString appTitle = app ? app->Title() : infowin::DefaultTitle();

    const QString caption =
        settings.ReadString(QStringLiteral("SET"), QStringLiteral("Tit"), appTitle);
    setWindowTitle(caption);
    // The application title is updated only when the stored caption differs from it.
    if (app && caption != app->Title())
        app->SetTitle(caption);

    // Mode "1" keeps the box as built, unticked; mode "2" shows it with the stored ShowGG state;
    // any other mode hides it.
    if (mode != QLatin1String("1"))
        dontShowAgainBox->setVisible(false);
    if (mode == QLatin1String("2")) {
        // The box starts unticked, so a stored true fires toggled and StoreDontShowChoice writes
        // "1" again, while false changes nothing and emits nothing.
        dontShowAgainBox->setChecked(
            settings.ReadBool(QStringLiteral("SET"), QStringLiteral("ShowGG"), false));
        dontShowAgainBox->setVisible(true);
    }

    // The second parameter chooses the start tab, e.g. "3" opens the fourth tab; an index out of
    // range leaves no page active.
    const QString page = parameters_.value(1);
    if (!page.isEmpty()) {
        const auto index = core::ParseProfileInteger(page.toStdString());
        // A page value that is not an integer throws here, so the banner, tabs, features text and
        // roll below stay as built.
        if (!index)
            throw platform::Error("'" + page.toStdString() + "' is not a valid integer value");
        pages->SetActivePageIndex(*index);
    }

    // Example: Tit1 "A", no Tit2 and Tit3 "C" give "A\rC"; with no Tit1 the label's built text is
    // kept as the base.
    QString bannerText = bannerLabel->text();
    const QString tit1 = settings.ReadString("SET", "Tit1", QString());
    if (!tit1.isEmpty())
        bannerText = tit1;
    for (const char* key : {"Tit2", "Tit3"}) {
        const QString more = settings.ReadString("SET", QString::fromLatin1(key), QString());
        if (!more.isEmpty())
            bannerText += QLatin1Char('\r') + more;
    }
    platform::SetLabelText(bannerLabel, bannerText, false);

    // Tab1 and Tab2 rename the first two tabs; an empty or missing value keeps the built caption.
    const QString tab1 = settings.ReadString("SET", "Tab1", QString());
    if (!tab1.isEmpty())
        pages->SetPageCaption(0, tab1);
    const QString tab2 = settings.ReadString("SET", "Tab2", QString());
    if (!tab2.isEmpty())
        pages->SetPageCaption(1, tab2);

    QStringList lines;
    // Lines are read from keys "0" to count - 1; a zero or negative count reads none.
    const int count = std::min(settings.ReadInteger("Txt1", "con", 0), infowin::MaxFileRows);
    for (int i = 0; i < count; ++i) {
        const QString line = settings.ReadString("Txt1", QString::number(i), QString());
        // "k" stands for a blank line, while empty or missing keys are skipped. Example: con = 3,
        // "0" = "A", "1" = "k", "2" missing gives "A\n".
        if (line == QLatin1String("k"))
            lines.append(QString());
        else if (!line.isEmpty())
            lines.append(line);
    }
    featuresMemo->setPlainText(lines.join(QLatin1Char('\n')));

    const int rows = std::min(settings.ReadInteger("ry", "c", 0), infowin::MaxFileRows);
    // Rows are numbered from 1: row 2 reads its name from "2", its address from "2a" and its grade
    // from "2x".
    for (int j = 1; j <= rows; ++j) {
        const QString number = QString::number(j);
        // Passing the roll as parent appends the item as a new top-level row.
        auto* item = new QTreeWidgetItem(honourRoll);
        item->setText(0, settings.ReadString("ry", number, QString()));
        item->setText(1, settings.ReadString("ry", number + QLatin1Char('a'), QString()));
        item->setText(2, settings.ReadString("ry", number + QLatin1Char('x'), QString()));
        item->setTextAlignment(2, Qt::AlignCenter);
    }
}

void InfoWindow::StoreDontShowChoice() {
    // A tick stores "1" and an untick deletes the key, so an unticked box leaves no ShowGG entry
    // and mode "2" reads the missing key as false.
    if (dontShowAgainBox->isChecked())
        settings_.WriteString(QStringLiteral("SET"), QStringLiteral("ShowGG"), QStringLiteral("1"));
    else
        settings_.DeleteKey(QStringLiteral("SET"), QStringLiteral("ShowGG"));
}

void InfoWindow::OpenStudioSite() { platform::OpenWebAddress(infowin::StudioWebAddress()); }

void InfoWindow::LightUpWebLink() {
    // The styled text changes the label's width, so the label is resized to its size hint after
    // each style change.
    webLink->SetFontStyle(true, true, true);
    webLink->resize(webLink->sizeHint());
}

void InfoWindow::DimWebLink() {
    // Puts back the plain style that hovering changed, then resizes to match.
    webLink->SetFontStyle(false, false, false);
    webLink->resize(webLink->sizeHint());
}

// Shared by Escape, the close button and the left double clicks.
void InfoWindow::CloseWindow() { close(); }

void InfoWindow::StartDrag(QWidget* sender, Qt::MouseButton, Qt::MouseButtons buttons, int x,
                           int y) {
    // Drags only while the left button is among the buttons held; the button that changed is not
    // used.
    if (buttons & Qt::LeftButton)
        platform::DragWindow(this, sender, QPoint(x, y));
}
