// The yardstick of the start-up benchmark: the smallest honest Qt Widgets
// program. It uses the same Qt, the same Fusion style and the same platform
// plugin as the toolbox, shows one window of the main window's size and does
// nothing else. It ends on SIGTERM/SIGINT through the event loop, as the
// toolbox does, or after its first picture with --quit-after-expose.

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int paar[2] = {-1, -1};

void signal_empfangen(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto n = ::write(paar[0], &byte, 1);
}

class Fenster : public QWidget {
public:
    explicit Fenster(bool nach_erstem_bild_beenden) : m_beenden(nach_erstem_bild_beenden) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_beenden && !m_gemalt) {
            m_gemalt = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
    }

private:
    bool m_beenden;
    bool m_gemalt = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));

    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, paar) == 0) {
        auto* melder = new QSocketNotifier(paar[1], QSocketNotifier::Read, &app);
        QObject::connect(melder, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
        struct sigaction aktion {};
        aktion.sa_handler = signal_empfangen;
        sigemptyset(&aktion.sa_mask);
        aktion.sa_flags = SA_RESTART;
        for (int s : {SIGTERM, SIGINT})
            ::sigaction(s, &aktion, nullptr);
    }

    Fenster fenster(QCoreApplication::arguments().contains(QStringLiteral("--quit-after-expose")));
    fenster.setWindowTitle(QStringLiteral("minimal"));
    fenster.resize(121, 350);
    fenster.show();
    return app.exec();
}
