/*
 * Builds a frameless, always-on-top window: a white frame with draggable strips and a banner, a
 * seven-tab page control, and a footer with a close button and a "do not show" box. The window is
 * then filled from a settings file and the command line. The constructor lays out every control
 * through the Build methods, centres the window, and only then runs FormCreate. FormCreate reads
 * the caption, the banner lines, the tab captions, the lines of the first page and the rows of the
 * honour list. The first parameter decides whether the box shows and whether it starts ticked from
 * SET/ShowGG, and the second picks the starting tab. Ticking the box writes that key through the
 * settings object the window keeps open, and unticking it deletes the key.
 */
#include "infowin/InfoWin.h"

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
#include <QUrl>

TOrvaneCG* OrvaneCG = nullptr;

namespace infowin {

namespace {

using platform::palette::ButtonFace;
using platform::palette::Green;
using platform::palette::Lime;
// The green border on every side of the white frame. The client area is 562x386 plus twice this,
// so the frame starts at (15,15).
constexpr int Margin = 15;
// A hostile file could ask for billions of lines or rows; no real one comes near this.
constexpr int MaxFileRows = 10000;

// Defaults to a plain 13-pixel face, which serves as the window font and as the font of most
// labels.
QFont Song(int pixelSize = 13, bool bold = false) {
    return platform::PixelFont(QStringLiteral("宋体"), pixelSize, bold);
}

// Looks names up under the ":/infowin/" resource prefix, so "studio_banner.png" becomes
// ":/infowin/studio_banner.png".
QPixmap Picture(const char* name) {
    return platform::LoadPicture(QStringLiteral(":/infowin/") + QString::fromLatin1(name));
}

// The page texts are kept as UTF-8 bytes and reach the widgets only through QString::fromUtf8, so
// they must stay UTF-8.
const char* const ProfileText =
    "    Orvane软件实验室成立于2001年，是一个由几位软件爱好者组成的小型独立工作室，"
    "专注于Windows平台上小巧、实用、绿色的共享软件和免费软件的开发。\n\n"
    "    我们相信：好软件不一定要庞大。几百K的程序，也能给用户带来方便和快乐。"
    "实验室的作品全部采用简体中文界面，无需安装，不写注册表，解压即用，删除即走。\n\n"
    "    目前实验室已推出游戏、工具、教育三大类共十余款软件，累计下载量超过十万次。"
    "今后我们将继续秉承“真诚、创新、共享”的宗旨，为广大用户奉献更多精品！";

// The fixed text of the fifth tab, with a line of carets between entries.
const char* const SoftwareText =
    "^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^\n"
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
    "^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^";

const char* const CooperationText =
    "    Orvane软件实验室诚邀各界朋友成为我们的战略合作伙伴！\n\n"
    "一、合作方式：\n"
    "    1．赞助开发：赞助实验室新软件的开发，软件启动画面及关于窗口将显示贵单位的名称和标志；\n"
    "    2．广告合作：在本窗口“公益广告”页及软件网站上发布贵单位的广告；\n"
    "    3．软件定制：为贵单位量身开发小型管理软件、宣传光盘及网站。\n\n"
    "二、合作伙伴享有：\n"
    "    ◆ 实验室全部软件的免费授权及终身升级；\n"
    "    ◆ 新软件的优先试用权；\n"
    "    ◆ 软件定制费用的八折优惠。\n\n"
    "    有意者请通过“联系方式”页与我们联系，期待与您携手共进！";

const char* const FeedbackText =
    "    如果您在使用Orvane软件的过程中发现任何问题，或有好的意见和建议，"
    "欢迎通过以上方式告诉我们。提出宝贵意见的朋友将有机会登上Orvane软件实验室荣誉榜！";

// The caller sets the geometry. The ButtonFace base makes the box blend with its page, and the
// scroll bar shows even when the text fits.
QPlainTextEdit* MakeMemo(QWidget* page, const char* text) {
    auto* memo = new QPlainTextEdit(page);
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setFrameShape(QFrame::NoFrame);
    QPalette colors = memo->palette();
    colors.setColor(QPalette::Base, ButtonFace);
    memo->setPalette(colors);
    memo->setPlainText(QString::fromUtf8(text));
    return memo;
}

// Gives a flat panel with no outer bevel; callers that want a bevel set it afterwards.
platform::Panel* MakePanel(QWidget* parent, const QRect& bounds, const QColor& color) {
    auto* panel = new platform::Panel(parent);
    panel->setGeometry(bounds);
    panel->SetColor(color);
    panel->SetBevelOuter(platform::BevelStyle::None);
    return panel;
}

// The picture is not stretched. Image4 is the one image that sets stretching, and it does so
// itself.
platform::Image* MakeImage(QWidget* parent, const QRect& bounds, const char* picture) {
    auto* image = new platform::Image(parent);
    image->setGeometry(bounds);
    image->SetPicture(Picture(picture));
    return image;
}

} // namespace

// Serves as the window title until FormCreate runs, and as the default caption when there is no
// application instance.
QString DefaultTitle() { return QStringLiteral("Orvane软件&战略伙伴"); }

// The link label shows only the host of this address; a click opens the whole address.
QString StudioWebAddress() { return QStringLiteral("https://www.orvane.example.com/"); }

} // namespace infowin

using infowin::Margin;
using platform::palette::Green;

// The client is 592x416, i.e. 562+30 by 386+30. BuildControls must come before FormCreate, because
// FormCreate reads and fills CheckBox1, Label2, PageMain, MemSoft and ListView1.
TOrvaneCG::TOrvaneCG(const QStringList& parameters, const QString& settingsPath,
                     const QString& userCopyFolder)
    : parameters_(parameters), settings_(settingsPath, userCopyFolder) {
    SetBorderStyle(platform::BorderStyle::None);
    SetStayOnTop(true);
    SetClientSize(562 + 2 * Margin, 386 + 2 * Margin);
    SetColor(Green);
    setFont(infowin::Song());
    setWindowTitle(infowin::DefaultTitle());
    BuildControls();
    // This comes after SetClientSize, so the centring uses the final size.
    CenterOnScreen();
    // An error in creation is shown and ends creation, and the window is shown all the same.
    platform::Invoke([this] { FormCreate(); });
}

// The order matters: BuildFrame creates Panel9, which both the footer and the page area are placed
// inside.
void TOrvaneCG::BuildControls() {
    BuildFrame();
    BuildFooter();
    BuildPages();
}

// Replaces the control's mouse-down handler. A left double click closes the window only when
// closesOnDoubleClick is set. Every other press goes to Image5MouseDown, which ignores double
// clicks, so on the other controls a double click neither closes nor drags.
void TOrvaneCG::DragFrom(QWidget* control, bool closesOnDoubleClick) {
    auto* handlers = platform::HandlersOf(control);
    handlers->OnMouseDown = [this, control, closesOnDoubleClick](platform::MouseButton button,
                                                                 platform::ShiftState shift, int x,
                                                                 int y) {
        if (closesOnDoubleClick && button == platform::MouseButton::Left &&
            (shift & platform::ssDouble))
            SpeedButton1Click();
        else
            Image5MouseDown(control, button, shift, x, y);
    };
}

// The white frame: the strip on the left, the banner on top.
void TOrvaneCG::BuildFrame() {
    using infowin::MakeImage;
    using infowin::MakePanel;
    QWidget* client = Client();
    // The three columns fill the frame exactly: the strip is 20 wide at x 15, Panel9 is 530 wide
    // at x 35, and Panel12 is 12 wide at x 565. That makes 20+530+12=562.
    Panel11 = MakePanel(client, {Margin, Margin, 20, 386}, Qt::white);
    // The strip picture is centred vertically: (386-227)/2 = 79.
    Image3 = MakeImage(Panel11, {1, (386 - 227) / 2, 17, 227}, "studio_strip.png");
    DragFrom(Image3, true);
    Panel12 = MakePanel(client, {Margin + 562 - 12, Margin, 12, 386}, Qt::white);
    DragFrom(Panel12, false);
    Panel9 = MakePanel(client, {Margin + 20, Margin, 530, 386}, Qt::white);

    Panel7 = MakePanel(Panel9, {0, 0, 530, 76}, Qt::white);
    // The banner picture fills the rest of Panel7 (245+285=530) and is centred vertically at
    // (76-57)/2 = 9.
    Image5 = MakeImage(Panel7, {245, (76 - 57) / 2, 285, 57}, "studio_banner.png");
    DragFrom(Image5, true);
    platform::LabelStyle banner(infowin::Song(13, true), Green);
    banner.wordWrap = true;
    banner.alignment = Qt::AlignCenter;
    // Starts empty. FormCreate puts the text from SET/Tit1 to Tit3 here, wrapped and centred in
    // the 245x76 area.
    Label2 = platform::MakeLabel(Panel7, {0, 0, 245, 76}, QString(), banner);
    DragFrom(Label2, true);
}

// The bottom bar: the close button, the "do not show" box and the motto.
void TOrvaneCG::BuildFooter() {
    // Sits at the bottom of Panel9: y = 386-37 = 349.
    Panel8 = infowin::MakePanel(Panel9, {0, 386 - 37, 530, 37}, Qt::white);
    DragFrom(Panel8, false);
    // Right-aligned at x 360 (530-170), with y = (37-20)/2 = 8 after integer division.
    Image1 = infowin::MakeImage(Panel8, {530 - 170, (37 - 20) / 2, 170, 20}, "studio_motto.png");
    Image1->setToolTip(QStringLiteral("Orvane软件实验室的尊旨"));
    DragFrom(Image1, false);
    // The panel is 4 pixels larger than the button each way, and the button sits at (2,2), so a
    // 2-pixel ring shows the two bevels.
    Panel2 = infowin::MakePanel(Panel8, {24, 4, 77 + 4, 25 + 4}, Qt::white);
    Panel2->SetBevelOuter(platform::BevelStyle::Lowered);
    Panel2->SetBevelInner(platform::BevelStyle::Raised);
    SpeedButton1 = new platform::SpeedButton(QStringLiteral("关闭"), Panel2);
    SpeedButton1->setGeometry(2, 2, 77, 25);
    SpeedButton1->setFont(infowin::Song(13, true));
    SpeedButton1->SetFontColor(Green);
    SpeedButton1->SetGlyph(infowin::Picture("studio_close.png"));
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    SpeedButton1->setToolTip(QStringLiteral("关闭此窗口"));
    SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
    CheckBox1 = new QCheckBox(QStringLiteral("下次运行时不要显示。"), Panel8);
    CheckBox1->setGeometry(154, 11, 151, 17);
    QPalette boxColors = CheckBox1->palette();
    boxColors.setColor(QPalette::WindowText, Green);
    CheckBox1->setPalette(boxColors);
    CheckBox1->setCursor(Qt::PointingHandCursor);
    CheckBox1->setFocusPolicy(Qt::NoFocus);
    // Also when the program sets the tick: the stored choice follows the box.
    platform::Connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
}

// The seven pages, in the order of their tabs.
void TOrvaneCG::BuildPages() {
    // Fills the space between the banner and the footer: y 76, height 386-76-37 = 273.
    Panel10 =
        infowin::MakePanel(Panel9, {0, 76, 530, 386 - 76 - 37}, platform::palette::ButtonFace);
    Panel10->SetBevelOuter(platform::BevelStyle::Lowered);
    Panel10->SetBevelInner(platform::BevelStyle::Lowered);
    Panel10->SetSingleBorder(true);
    PageMain = new infowin::PageControl(Panel10);
    PageMain->setFont(infowin::Song());
    PageMain->setCursor(Qt::PointingHandCursor);
    // Inset 4 pixels on each side of Panel10: 530-8 = 522 and 273-8 = 265.
    PageMain->setGeometry(4, 4, 522, 265);

    // Pointers to members let one loop fill each TabSheet field. The array order is the tab order,
    // not the sheet numbering, so TabSheet6 is the third tab and TabSheet3 the fourth.
    struct PageRow {
        QWidget* TOrvaneCG::*sheet;
        const char* caption;
    };
    const PageRow pages[] = {
        {&TOrvaneCG::TabSheet1, "软件特色"},   {&TOrvaneCG::TabSheet2, "联系方式"},
        {&TOrvaneCG::TabSheet6, "荣誉榜"},     {&TOrvaneCG::TabSheet3, "Orvane简介"},
        {&TOrvaneCG::TabSheet4, "Orvane软件"}, {&TOrvaneCG::TabSheet5, "公益广告"},
        {&TOrvaneCG::TabSheet7, "战略合作"},
    };
    for (const PageRow& row : pages) {
        // The arrow cursor on each sheet keeps the page control's hand cursor off the page
        // contents.
        this->*row.sheet = PageMain->AddPage(QString::fromUtf8(row.caption));
        (this->*row.sheet)->setCursor(Qt::ArrowCursor);
    }

    // Each memo that fills a whole sheet gets this rectangle.
    const QRect page(QPoint(0, 0), PageMain->PageArea().size());
    // Stays empty here; FormCreate fills it from the Txt1 section.
    MemSoft = infowin::MakeMemo(TabSheet1, "");
    MemSoft->setGeometry(page);
    BuildContactPage();
    BuildHonourPage();
    BuildProfilePage();
    Memo1 = infowin::MakeMemo(TabSheet4, infowin::SoftwareText);
    Memo1->setGeometry(page);
    BuildPublicServicePage();
    Memo3 = infowin::MakeMemo(TabSheet7, infowin::CooperationText);
    Memo3->setGeometry(page);
}

void TOrvaneCG::BuildContactPage() {
    const QSize size = PageMain->PageArea().size();
    Panel3 =
        infowin::MakePanel(TabSheet2, QRect(QPoint(0, 0), size), platform::palette::ButtonFace);
    Panel3->SetBevelOuter(platform::BevelStyle::Lowered);
    Panel3->SetBevelInner(platform::BevelStyle::Raised);

    platform::LabelStyle header(infowin::Song(13, true), Qt::black);
    header.alignment = Qt::AlignCenter;
    Label7 = platform::MakeLabel(Panel3, {2, 2, size.width() - 4, 44},
                                 QStringLiteral("技术支持/联系方式："), header);
    const platform::LabelStyle plain(infowin::Song(), Qt::black);
    Label5 = platform::MakeLabel(Panel3, {61, 60, 30, 13}, QStringLiteral("QQ:"), plain);
    Label6 = platform::MakeLabel(Panel3, {241, 60, 50, 13}, QStringLiteral("E-Mail:"), plain);
    // The boxes are read-only and frameless, so the values can be selected and copied but not
    // changed. setCursorPosition(0) after setText shows the start of a text longer than the box.
    auto edit = [this](QRect bounds, const QString& text) {
        auto* box = new platform::Edit(Panel3);
        box->setGeometry(bounds);
        box->setReadOnly(true);
        box->setFrame(false);
        box->setText(text);
        box->setCursorPosition(0);
        return box;
    };
    Edit1 = edit({95, 61, 86, 21}, QStringLiteral("20036606"));
    Edit2 = edit({95, 88, 86, 21}, QStringLiteral("81622003"));
    Edit3 = edit({301, 61, 150, 21}, QStringLiteral("bug@orvane.example.com"));
    Edit4 = edit({301, 88, 150, 21}, QStringLiteral("orvane2003@example.com"));

    platform::LabelStyle link(infowin::Song(), Qt::blue);
    link.autoSize = true;
    // Shows only the host part of StudioWebAddress after the prefix. Its handlers underline it on
    // hover and open the address on click.
    Label3 = platform::MakeLabel(
        Panel3, {169, 122, 0, 13},
        QStringLiteral("网址：") + QUrl(infowin::StudioWebAddress()).host(), link);
    Label3->setCursor(Qt::PointingHandCursor);
    Label3->OnClick = [this] { Label3Click(); };
    Label3->OnMouseEnter = [this] { Label3MouseEnter(); };
    Label3->OnMouseLeave = [this] { Label3MouseLeave(); };

    platform::LabelStyle paragraph(infowin::Song(), Qt::black);
    paragraph.wordWrap = true;
    // Anchored to the bottom of the page: y = height-70, with 12-pixel margins left and right.
    Label4 = platform::MakeLabel(Panel3, {12, size.height() - 2 - 68, size.width() - 24, 68},
                                 QString::fromUtf8(infowin::FeedbackText), paragraph);
}

void TOrvaneCG::BuildHonourPage() {
    const QSize size = PageMain->PageArea().size();
    // A 41-pixel caption bar; the list fills the rest of the sheet below it.
    Panel6 = infowin::MakePanel(TabSheet6, {0, 0, size.width(), 41}, platform::palette::ButtonFace);
    Panel6->SetBevelOuter(platform::BevelStyle::Raised);
    Panel6->setFont(infowin::Song(13, true));
    Panel6->SetCaption(QStringLiteral("Orvane软件实验室荣誉榜"));

    // Used as a flat three-column list: no tree decoration, no editing, and single whole-row
    // selection.
    ListView1 = new QTreeWidget(TabSheet6);
    ListView1->setGeometry(0, 41, size.width(), size.height() - 41);
    ListView1->setRootIsDecorated(false);
    ListView1->setItemsExpandable(false);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setAllColumnsShowFocus(true);
    ListView1->setHeaderLabels(
        {QStringLiteral("姓名："), QStringLiteral("工作地址："), QStringLiteral("荣耀等级：")});
    // The fixed widths 80+310+90 = 480 do not reach the edge, so the header keeps an empty end.
    ListView1->header()->setStretchLastSection(false);
    ListView1->header()->setSectionsMovable(false);
    ListView1->setColumnWidth(0, 80);
    ListView1->setColumnWidth(1, 310);
    ListView1->setColumnWidth(2, 90);
    ListView1->headerItem()->setTextAlignment(2, Qt::AlignCenter);
    // Not the window's green behind the header's empty end.
    QPalette listColors = ListView1->palette();
    listColors.setColor(QPalette::Window, platform::palette::ButtonFace);
    listColors.setColor(QPalette::Button, platform::palette::ButtonFace);
    ListView1->setPalette(listColors);
    // Without mouse tracking, itemEntered fires only while a button is held, and hot tracking
    // would not follow the pointer.
    ListView1->setMouseTracking(true);
    platform::Connect(ListView1, &QTreeWidget::itemEntered, this,
                      [this](QTreeWidgetItem* item) { HotTrack(item); });
    // Fires over the empty part of the list and clears the hot row.
    platform::Connect(ListView1, &QTreeWidget::viewportEntered, this,
                      [this] { HotTrack(nullptr); });
}

// At most one row is underlined at a time; hotItem_ remembers which one.
void TOrvaneCG::HotTrack(QTreeWidgetItem* item) {
    // The row under the pointer is underlined, with a hand over it.
    auto underline = [](QTreeWidgetItem* row, bool on) {
        for (int column = 0; column < 3; ++column) {
            QFont face = row->font(column);
            face.setUnderline(on);
            row->setFont(column, face);
        }
    };
    // Moving within the same row changes nothing, so the fonts are not rewritten on each move.
    if (hotItem_ == item)
        return;
    // The old row is un-underlined only while it is still a top-level item of the list.
    if (hotItem_ && ListView1->indexOfTopLevelItem(hotItem_) >= 0)
        underline(hotItem_, false);
    hotItem_ = item;
    if (item)
        underline(item, true);
    // The cursor is set on the viewport, because the pointer is over the viewport rather than the
    // tree widget itself.
    ListView1->viewport()->setCursor(item ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TOrvaneCG::BuildProfilePage() {
    const QSize size = PageMain->PageArea().size();
    // A caption bar on top, a 94-pixel portrait strip on the left, and the memo to the right of
    // it.
    Panel4 = infowin::MakePanel(TabSheet3, {0, 0, size.width(), 41}, platform::palette::ButtonFace);
    Panel4->SetBevelOuter(platform::BevelStyle::Raised);
    Panel4->setFont(infowin::Song(13, true));
    Panel4->SetCaption(QStringLiteral("Orvane软件实验室简介"));
    Panel5 = infowin::MakePanel(TabSheet3, {0, 41, 94, size.height() - 41},
                                platform::palette::ButtonFace);
    // Centred in the strip: x = (94-62)/2 = 16.
    Image2 = infowin::MakeImage(Panel5, {(94 - 62) / 2, (size.height() - 41 - 96) / 2, 62, 96},
                                "studio_portrait.png");
    Memo2 = infowin::MakeMemo(TabSheet3, infowin::ProfileText);
    Memo2->setGeometry(94, 41, size.width() - 94, size.height() - 41);
}

void TOrvaneCG::BuildPublicServicePage() {
    const QSize size = PageMain->PageArea().size();
    // Created before the labels. Later siblings are drawn on top, so the labels appear over the
    // stretched picture.
    Image4 = new platform::Image(TabSheet5);
    Image4->setGeometry(QRect(QPoint(0, 0), size));
    Image4->SetStretch(true);
    Image4->SetPicture(infowin::Picture("studio_publicservice.png"));

    platform::LabelStyle title(platform::PixelFont(QStringLiteral("楷体_GB2312"), 21, true),
                               platform::palette::Lime);
    title.autoSize = true;
    Label8 = platform::MakeLabel(TabSheet5, {11, 11, 0, 21}, QStringLiteral("保护环境　人人有责"),
                                 title);
    platform::LabelStyle line(infowin::Song(), platform::palette::Lime);
    line.autoSize = true;
    // One label per line. The lines are spaced 22 pixels apart, except 23 before the last one.
    const struct {
        platform::Label* TOrvaneCG::*label;
        int y;
        const char* text;
    } lines[] = {
        {&TOrvaneCG::Label9, 90, "地球是我们共同的家园，"},
        {&TOrvaneCG::Label10, 112, "请节约每一滴水、每一度电，"},
        {&TOrvaneCG::Label11, 134, "少用一次性筷子和塑料袋，"},
        {&TOrvaneCG::Label12, 156, "多种一棵树，多留一片绿荫，"},
        {&TOrvaneCG::Label13, 179, "让天更蓝、水更清、山更绿！"},
    };
    for (const auto& row : lines)
        this->*row.label =
            platform::MakeLabel(TabSheet5, {210, row.y, 0, 13}, QString::fromUtf8(row.text), line);
    Label14 = platform::MakeLabel(TabSheet5, {303, 210, 0, 13},
                                  QStringLiteral("——Orvane软件实验室 倡议"), line);
}

// Every control must exist before this runs. A thrown platform::Error ends the method at that
// point. For example, a bad page parameter leaves the banner, the tab captions, the first page and
// the honour list unfilled.
void TOrvaneCG::FormCreate() {
    const platform::Profile& settings = settings_;
    // value(0) gives an empty string when there are no parameters, and that mode hides the box.
    const QString mode = parameters_.value(0).toLower();
    auto* app = platform::Application::Instance();
    // There may be no application instance. The default title then stands in, and the application
    // title is not touched.
    const QString appTitle = app ? app->Title() : infowin::DefaultTitle();

    // A missing SET/Tit keeps the current title. A different value also becomes the application's
    // title.
    const QString caption =
        settings.ReadString(QStringLiteral("SET"), QStringLiteral("Tit"), appTitle);
    setWindowTitle(caption);
    if (app && caption != app->Title())
        app->SetTitle(caption);

    // Only mode "1" shows the box unticked, and mode "2" shows it ticked from SET/ShowGG. Every
    // other mode hides it. In mode "2", a stored true toggles the box and so runs CheckBox1Click,
    // which writes SET/ShowGG=1 again.
    if (mode != QLatin1String("1"))
        CheckBox1->setVisible(false);
    if (mode == QLatin1String("2")) {
        CheckBox1->setChecked(
            settings.ReadBool(QStringLiteral("SET"), QStringLiteral("ShowGG"), false));
        CheckBox1->setVisible(true);
    }

    const QString page = parameters_.value(1);
    if (!page.isEmpty()) {
        // The parameter is converted to UTF-8 for the parser. For example, "3" sends index 3 to
        // SetActivePageIndex, while a missing or empty parameter leaves the tab as it is.
        const auto index = core::ParseProfileInteger(page.toStdString());
        if (!index)
            throw platform::Error("'" + page.toStdString() + "' is not a valid integer value");
        PageMain->SetActivePageIndex(*index);
    }

    // Tit1 replaces the empty starting text, and each non-empty Tit2 or Tit3 is added after a
    // carriage return. For example, Tit1 "A", an empty Tit2 and Tit3 "C" give "A\rC". An empty
    // Tit1 with Tit2 "B" gives "\rB".
    QString banner = Label2->text();
    const QString tit1 = settings.ReadString("SET", "Tit1", QString());
    if (!tit1.isEmpty())
        banner = tit1;
    for (const char* key : {"Tit2", "Tit3"}) {
        const QString more = settings.ReadString("SET", QString::fromLatin1(key), QString());
        if (!more.isEmpty())
            banner += QLatin1Char('\r') + more;
    }
    platform::SetLabelText(Label2, banner, false);

    // Only the first two tabs can be renamed from the file.
    const QString tab1 = settings.ReadString("SET", "Tab1", QString());
    if (!tab1.isEmpty())
        PageMain->SetPageCaption(0, tab1);
    const QString tab2 = settings.ReadString("SET", "Tab2", QString());
    if (!tab2.isEmpty())
        PageMain->SetPageCaption(1, tab2);

    QStringList lines;
    // The count is capped at MaxFileRows, and a negative count reads nothing. The keys run from
    // "0" to con-1. A value "k" becomes an empty line, and missing or empty values are dropped.
    // For example, con=3 with 0="a", 1="k" and 2 missing gives "a\n".
    const int count = std::min(settings.ReadInteger("Txt1", "con", 0), infowin::MaxFileRows);
    for (int i = 0; i < count; ++i) {
        const QString line = settings.ReadString("Txt1", QString::number(i), QString());
        if (line == QLatin1String("k"))
            lines.append(QString());
        else if (!line.isEmpty())
            lines.append(line);
    }
    MemSoft->setPlainText(lines.join(QLatin1Char('\n')));

    // The rows run from 1 to c, reading keys j, ja and jx for the three columns. A row is added
    // even when all three are empty.
    const int rows = std::min(settings.ReadInteger("ry", "c", 0), infowin::MaxFileRows);
    for (int j = 1; j <= rows; ++j) {
        const QString number = QString::number(j);
        auto* item = new QTreeWidgetItem(ListView1);
        item->setText(0, settings.ReadString("ry", number, QString()));
        item->setText(1, settings.ReadString("ry", number + QLatin1Char('a'), QString()));
        item->setText(2, settings.ReadString("ry", number + QLatin1Char('x'), QString()));
        item->setTextAlignment(2, Qt::AlignCenter);
    }
}

// Unticking deletes the key rather than storing a false value. ReadBool then finds no key and
// gives its default of false.
void TOrvaneCG::CheckBox1Click() {
    if (CheckBox1->isChecked())
        settings_.WriteString(QStringLiteral("SET"), QStringLiteral("ShowGG"), QStringLiteral("1"));
    else
        settings_.DeleteKey(QStringLiteral("SET"), QStringLiteral("ShowGG"));
}

// The whole address opens, not just the host the label shows.
void TOrvaneCG::Label3Click() { platform::OpenWebAddress(infowin::StudioWebAddress()); }

// Resizing to sizeHint after the style change keeps the label fitted to its text in the new font
// style.
void TOrvaneCG::Label3MouseEnter() {
    Label3->SetFontStyle(true, true, true);
    Label3->resize(Label3->sizeHint());
}

void TOrvaneCG::Label3MouseLeave() {
    Label3->SetFontStyle(false, false, false);
    Label3->resize(Label3->sizeHint());
}

// Called both by the button and by a left double click on the drag controls that allow closing.
void TOrvaneCG::SpeedButton1Click() { close(); }

// Shared by every control given to DragFrom: sender is the control pressed, and x and y are the
// press position passed to DragWindow. Only a single left press drags.
void TOrvaneCG::Image5MouseDown(QWidget* sender, platform::MouseButton, platform::ShiftState shift,
                                int x, int y) {
    if ((shift & platform::ssLeft) && !(shift & platform::ssDouble))
        platform::DragWindow(this, sender, QPoint(x, y));
}
