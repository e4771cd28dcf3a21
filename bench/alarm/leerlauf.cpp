// The alarm switched on and a countdown of 23:59:01 running, nothing shown:
// what the program does in the background while it sits in the tray.

#include "Tool_Alarm.h"
#include "Tool_Countdown.h"

#include <QApplication>
#include <QPushButton>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int signalpaar[2];
void bei_signal(int)
{
    const char c = 1;
    [[maybe_unused]] auto n = ::write(signalpaar[0], &c, 1);
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalpaar);
    QSocketNotifier ende(signalpaar[1], QSocketNotifier::Read);
    QObject::connect(&ende, &QSocketNotifier::activated, &app, &QApplication::quit);
    std::signal(SIGTERM, bei_signal);

    plmk::Tool_Alarm alarm;
    if (!alarm.ist_an())
        alarm.cmd_An_Click();
    plmk::Tool_Countdown countdown;
    // 23:59:01: one second up, then hour and minute down (they wrap).
    countdown.findChild<QPushButton*>(QStringLiteral("cmd_SekundePlus"))->click();
    for (const char* k : {"cmd_StundeMinus", "cmd_MinuteMinus"})
        countdown.findChild<QPushButton*>(QLatin1String(k))->click();
    countdown.cmd_StartStop_Click();
    return app.exec();
}
