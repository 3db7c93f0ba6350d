// The cost of the falling-block window while a game runs at the fastest level (100 ms steps).
// Every brick is the square; the bench slides each new one to the next free pair of columns,
// so rows fill and go and the game never ends: steps, landings, the next-brick panel and the
// score all repaint as in play.
// Usage: bench_rez_steps --seconds N   the window's own timer runs the game for N seconds;
//                                      prints the process's CPU (user + system) as % of a core
//        bench_rez_steps --steps K     runs K steps straight after a warm-up, each followed by
//                                      its repaint; the steps run inside RunSteps, for
//                                      valgrind --tool=callgrind --toggle-collect=RunSteps
//        bench_rez_steps --steps K --shots DIR   also saves the client area after every
//                                      step, as the screen shows it, to DIR/NNNN.png: two
//                                      builds' pictures compare with cmp
#include "CpuTime.h"
#include "blocks/BlocksWindow.h"
#include "platform/Application.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPixmap>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace {

// A clock value whose draws all give the square brick.
std::uint32_t ClockForSquare() {
    for (std::uint32_t ms = 0;; ++ms) {
        if (blocks::BrickBoard([ms] { return ms; }).NextType() == 2)
            return ms;
    }
}

// Sends a new square to the next pair of columns; five squares fill two rows.
class Player {
  public:
    explicit Player(BlocksWindow* form) : form_(form) {}
    void AfterStep() {
        const blocks::BrickBoard& board = form_->Board();
        const blocks::GridCell first = board.Brick()[0];
        if (board.Landed() || first.Row != 0 || first.Col != 5)
            return;
        const int target = 2 * (next_++ % (board.Cols() / 2));
        const int key = target < 5 ? Qt::Key_Left : Qt::Key_Right;
        for (int moves = target < 5 ? 5 - target : target - 5; moves > 0; --moves)
            form_->SteerBrick(key);
    }

  private:
    BlocksWindow* form_;
    int next_ = 0;
};

void Settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void Wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QString shots; // where to save the pictures, if anywhere
QImage screen; // the client area as the repaints so far left it

void Steps(BlocksWindow* form, Player* player, int steps) {
    static int saved = 0;
    for (int i = 0; i < steps; ++i) {
        form->Step();
        player->AfterStep();
        Settle();
        if (shots.isEmpty())
            continue;
        // The step's own repaint once more, now onto the picture.
        const QRegion repainted = form->LastPaintRegion();
        // Drawn with the region's corner at the offset given.
        form->Client()->render(&screen, repainted.boundingRect().topLeft(), repainted);
        screen.save(shots + QStringLiteral("/%1.png").arg(saved++, 4, 10, QLatin1Char('0')));
    }
}

// The measured steps, apart from the warm-up, so that callgrind can collect just these.
__attribute__((noinline)) void RunSteps(BlocksWindow* form, Player* player, int steps) {
    Steps(form, player, steps);
}

} // namespace

int main(int argc, char** argv) {
    platform::Application::PreferX11();
    platform::Application app(argc, argv);
    int seconds = 0, steps = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--seconds"))
            seconds = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--steps"))
            steps = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--shots"))
            shots = QString::fromLocal8Bit(argv[i + 1]);
    }
    if ((seconds > 0) == (steps > 0)) {
        std::fprintf(stderr, "usage: %s --seconds N | --steps K\n", argv[0]);
        return 2;
    }

    const std::uint32_t ms = ClockForSquare();
    BlocksWindow form(nullptr, platform::Opener{}, [ms] { return ms; });
    form.show();
    Wait(500);
    form.ChooseLevel(7); // level 8: 100 ms steps
    Player player(&form);
    form.Start();
    Settle();
    int counted = 0;
    const auto step = form.stepTimer->OnTimer;
    form.stepTimer->OnTimer = [&] {
        step();
        player.AfterStep();
        ++counted;
    };

    if (steps > 0) {
        form.stepTimer->SetEnabled(false);
        if (!shots.isEmpty())
            screen = form.Client()->grab().toImage();
        Steps(&form, &player, 200); // warm-up: fonts, glyphs, a few landings
        RunSteps(&form, &player, steps);
        if (!shots.isEmpty())
            form.Client()->grab().save(shots + QStringLiteral("/fresh.png"));
        std::printf("steps %d score %d\n", steps, form.Board().Score());
        return 0;
    }

    Wait(2000); // warm-up
    const CpuTime before = CpuTime::Now();
    const int countedBefore = counted;
    QElapsedTimer clock;
    clock.start();
    Wait(seconds * 1000);
    const double wall = clock.elapsed() / 1000.0;
    const CpuTime after = CpuTime::Now();
    const auto share = [&](double cpu) { return 100.0 * cpu / wall; };
    const double user = after.user - before.user, system = after.system - before.system;
    std::printf("seconds %.1f steps %d score %d cpu %.2f %% of a core (user %.2f, system %.2f)\n",
                wall, counted - countedBefore, form.Board().Score(), share(user + system),
                share(user), share(system));
    form.stepTimer->SetEnabled(false);
    return 0;
}
