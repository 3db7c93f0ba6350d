#include "slider/SliderWindow.h"

#include "platform/Fonts.h"
#include "platform/FormTables.h"
#include "platform/MessageBox.h"
#include "platform/Palette.h"
#include "platform/Picture.h"

namespace {

using namespace platform::palette;

// The client area lies inside a frame of this width in the window colour.
constexpr int FrameWidth = 2;

const char* const PiecePictures[slider::PieceCount] = {
    "DAT\\21.bmp", "DAT\\18.bmp", "DAT\\22.bmp", "DAT\\23.bmp", "DAT\\19.bmp",
    "DAT\\24.bmp", "DAT\\14.bmp", "DAT\\15.bmp", "DAT\\16.bmp", "DAT\\17.bmp",
};

using LabelRow = platform::ControlRow<TForm3, platform::Label>;
using ButtonRow = platform::ControlRow<TForm3, platform::Button>;

const QString WinText = QStringLiteral("你胜利了！你真行！");
const QString WinTitle = QStringLiteral("恭喜");

} // namespace

TForm3::TForm3(QWidget* owner, platform::Opener opener)
    : platform::Form(owner), opener_(std::move(opener)) {
    OnClose = [this](platform::CloseAction& action) { FormClose(action); };
    SetBorderStyle(platform::BorderStyle::Single);
    setWindowTitle(QStringLiteral("华容道"));
    SetClientSize(535 + 2 * FrameWidth, 366 + 2 * FrameWidth);
    setFont(platform::PixelFont(QStringLiteral("MS Sans Serif"), 11));
    SetColor(Lime);
    BuildControls();
    CenterOnScreen();
    MakePieces();
}

void TForm3::BuildControls() {
    Panel1 = new platform::Panel(Client());
    Panel1->setGeometry(FrameWidth, FrameWidth, 310, 366);
    Panel1->SetColor(Navy);

    platform::LabelStyle exit(platform::PixelFont(QStringLiteral("楷体_GB2312"), 32, true), Red);
    exit.alignment = Qt::AlignHCenter | Qt::AlignTop;
    Label1 = platform::MakeLabel(Panel1, {101, 306, 100, 33}, QStringLiteral("出  口"), exit);

    Panel2 = new platform::Panel(Client());
    Panel2->setGeometry(FrameWidth + 310, FrameWidth, 225, 366);
    Panel2->SetColor(Navy);

    platform::LabelStyle title(platform::PixelFont(QStringLiteral("黑体"), 20, true), Lime);
    title.background = Navy;
    title.alignment = Qt::AlignHCenter | Qt::AlignTop;
    Label3 = platform::MakeLabel(Panel2, {13, 15, 200, 20}, QStringLiteral("华容小径"), title);

    platform::LabelStyle verse(platform::PixelFont(QStringLiteral("宋体"), 14, true), Lime);
    verse.background = Navy;
    verse.alignment = Qt::AlignHCenter | Qt::AlignTop;
    const LabelRow verses[] = {
        {&TForm3::Label4, {13, 49, 200, 20}, "兵不在多，四个则行"},
        {&TForm3::Label5, {13, 75, 200, 20}, "将不在广，五虎则灵"},
        {&TForm3::Label6, {13, 102, 200, 20}, "斯是游戏，唯吾闲情"},
        {&TForm3::Label7, {13, 128, 200, 20}, "曹操逃得快，小兵追得勤"},
        {&TForm3::Label8, {13, 154, 200, 20}, "过关斩将，聚会四星"},
        {&TForm3::Label9, {13, 180, 200, 20}, "华容小道，关羽动心"},
        {&TForm3::Label10, {13, 207, 200, 20}, "私放曹操，报答恩情"},
        {&TForm3::Label11, {13, 233, 200, 20}, "有诗云：华容游戏见真情"},
    };
    platform::MakeControls<TForm3, platform::Label>(
        this, verses, [this, &verse](QRect bounds, const QString& text) {
            return platform::MakeLabel(Panel2, bounds, text, verse);
        });

    platform::LabelStyle clock(platform::PixelFont(QStringLiteral("宋体"), 14, true), Yellow);
    clock.background = Navy;
    clock.alignment = Qt::AlignCenter;
    Label12 = platform::MakeLabel(Panel2, {13, 259, 200, 25}, QString(), clock);

    const ButtonRow buttons[] = {
        {&TForm3::Button1, {16, 296, 81, 25}, "重新开始", &TForm3::Button1Click},
        {&TForm3::Button2, {126, 296, 75, 25}, "退出游戏", &TForm3::Button2Click},
    };
    platform::MakeControls<TForm3, platform::Button>(
        this, buttons, [this](QRect bounds, const QString& caption) {
            platform::Button* button = platform::MakeButton(Panel2, bounds, caption);
            button->setCursor(Qt::PointingHandCursor);
            return button;
        });

    QFont kai = platform::PixelFont(QStringLiteral("楷体_GB2312"), 16, true);
    kai.setUnderline(true);
    platform::LabelStyle welcome(kai, Lime);
    welcome.autoSize = true;
    Label131 = platform::MakeLabel(Panel2, {31, 337, 0, 0}, QStringLiteral("Orvane软件  欢迎使用"),
                                   welcome);
    Label131->setCursor(Qt::WhatsThisCursor);
    Label131->OnClick = [this] { Label131Click(); };
    Label131->OnMouseEnter = [this] { Label131MouseEnter(); };
    Label131->OnMouseLeave = [this] { Label131MouseLeave(); };

    // The clock counts from the moment the window is made, shown or not.
    Timer1 = new platform::Timer(this, 1000);
    Timer1->OnTimer = [this] { Timer1Timer(); };
    Timer1->SetEnabled(game_.ClockRunning());
}

void TForm3::MakePieces() {
    for (int i = 0; i < slider::PieceCount; ++i) {
        auto* piece = new platform::BitBtn(Panel1);
        const slider::PiecePoint at = game_.Board().PiecePos[i];
        const slider::PieceExtent size = game_.Board().PieceSize[i];
        piece->setGeometry(at.Left, at.Top, size.Width, size.Height);
        piece->Tag = i;
        piece->OnMouseDown = [this, piece](platform::MouseButton button, platform::ShiftState shift,
                                           int x,
                                           int y) { PieceMouseDown(piece, button, shift, x, y); };
        piece->OnMouseUp = [this, piece](platform::MouseButton button, platform::ShiftState shift,
                                         int x,
                                         int y) { PieceMouseUp(piece, button, shift, x, y); };
        Pieces[i] = piece;
    }
    // Board first, then the side panel's buttons.
    for (int i = 1; i < slider::PieceCount; ++i)
        setTabOrder(Pieces[i - 1], Pieces[i]);
    setTabOrder(Pieces[slider::PieceCount - 1], Button1);
    setTabOrder(Button1, Button2);

    for (int i = 0; i < slider::PieceCount; ++i)
        Pieces[i]->SetGlyph(platform::LoadAssetPicture(QString::fromLatin1(PiecePictures[i])));
}

void TForm3::PieceMouseDown(platform::BitBtn*, platform::MouseButton, platform::ShiftState, int x,
                            int y) {
    Carry(game_.Press(x, y));
}

void TForm3::PieceMouseUp(platform::BitBtn* sender, platform::MouseButton, platform::ShiftState,
                          int x, int y) {
    Carry(game_.Release(sender->Tag, x, y));
}

void TForm3::Timer1Timer() { Carry(game_.Tick()); }

void TForm3::Button1Click() { Carry(game_.Restart()); }

void TForm3::Button2Click() { close(); }

void TForm3::Label131Click() {
    Carry(game_.HoldClock());
    // The launcher's about handler shows the launcher again when the about window closes;
    // it stays hidden while the puzzle is open.
    opener_.About();
    opener_.Show(false);
    Carry(game_.ResumeClock());
}

void TForm3::Label131MouseEnter() { Label131->SetFontColor(Red); }

void TForm3::Label131MouseLeave() { Label131->SetFontColor(Lime); }

void TForm3::FormClose(platform::CloseAction& action) { action = platform::CloseAction::Free; }

void TForm3::Carry(const slider::Effects& effects) {
    core::Apply(
        effects,
        [this](const slider::PlacePiece& e) {
            Pieces[static_cast<std::size_t>(e.index)]->move(e.at.Left, e.at.Top);
        },
        [this](const slider::RunClock& e) { Timer1->SetEnabled(e.running); },
        [this](const slider::ShowClock& e) {
            Label12->setText(QStringLiteral("已过时间：") + QString::number(e.seconds) + "秒");
        },
        [this](const slider::AnnounceWin&) {
            platform::MessageBox(this, WinText, WinTitle, platform::MB_OK);
            Carry(game_.WinAnnounced());
        },
        [this](const slider::ShowWinTime& e) {
            // The first box stays open as long as the player likes; its time counts.
            platform::MessageBox(this,
                                 WinText + QStringLiteral("，你所花时间为：") +
                                     QString::number(e.seconds) + "秒",
                                 WinTitle, platform::MB_OK);
        });
}
