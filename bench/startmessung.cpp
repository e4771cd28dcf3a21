// Start-up benchmark: measures the toolbox against a minimal Qt Widgets
// program on a private Xvfb.
//
// Per run it measures
//  - the time from fork() to the MapNotify of the process's first top-level
//    window (seen by an X client that selects SubstructureNotify on the root),
//  - the CPU time of the process from launch until its main window is mapped
//    and the process then stays idle (under 1 ms of CPU in an idle interval);
//    waiting (the splash's three seconds) costs no CPU. The CPU time is the
//    sum over the process's threads of /proc/<pid>/task/*/schedstat
//    (nanoseconds; a thread that ends keeps its last reading), because
//    user+sys of /proc/<pid>/stat counts in 10 ms ticks, too coarse for a
//    program that needs only a few ticks. user+sys is reported beside it,
//  - VmHWM (/proc/<pid>/status) at that moment.
// Each program starts twice on one fresh data and home folder: a first start
// on empty folders, then, after the first has ended on SIGTERM, a later start
// on what the first left behind. The report gives the medians.
//
// Plain C++ and xcb on purpose: nothing of Qt runs in the measuring process.

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace plmk::messung {

namespace fs = std::filesystem;
using Uhr = std::chrono::steady_clock;

double ms_seit(Uhr::time_point start, Uhr::time_point jetzt = Uhr::now())
{
    return std::chrono::duration<double, std::milli>(jetzt - start).count();
}

// ---------------------------------------------------------------- processes

// Children started by the benchmark itself (Xvfb, trayer, the measured program),
// ended when the benchmark ends, also on Ctrl+C.
std::vector<pid_t> eigene_kinder;

// Set by Ctrl+C and the like: the runs stop, and the benchmark ends its
// children and removes its folder on the normal way out.
volatile std::sig_atomic_t abgebrochen = 0;

void kinder_beenden()
{
    for (auto it = eigene_kinder.rbegin(); it != eigene_kinder.rend(); ++it) {
        if (*it > 0)
            ::kill(*it, SIGTERM);
    }
    for (pid_t p : eigene_kinder) {
        if (p > 0)
            ::waitpid(p, nullptr, 0);
    }
    eigene_kinder.clear();
}

void abbruch(int)
{
    abgebrochen = 1;
}

void vergessen(pid_t pid)
{
    std::erase(eigene_kinder, pid);
}

// Starts argv with env (or the inherited environment); output goes to logdatei
// (or nowhere). The child dies with the benchmark.
pid_t starten(const std::vector<std::string>& argv, const std::vector<std::string>* env,
              const std::string& logdatei, int offen_lassen = -1)
{
    std::vector<char*> a;
    for (const auto& s : argv)
        a.push_back(const_cast<char*>(s.c_str()));
    a.push_back(nullptr);
    std::vector<char*> e;
    if (env) {
        for (const auto& s : *env)
            e.push_back(const_cast<char*>(s.c_str()));
        e.push_back(nullptr);
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::signal(SIGPIPE, SIG_DFL);  // the benchmark ignores it; an ignored signal would survive exec
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, 0);
        const int log = logdatei.empty() ? null : ::open(logdatei.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        ::dup2(log, 1);
        ::dup2(log, 2);
        for (int fd = 3; fd < 1024; ++fd) {
            if (fd != offen_lassen)
                ::close(fd);
        }
        if (env)
            ::execvpe(a[0], a.data(), e.data());
        else
            ::execvp(a[0], a.data());
        ::_exit(127);
    }
    if (pid > 0)
        eigene_kinder.push_back(pid);
    return pid;
}

const double ms_pro_tick = 1000.0 / double(::sysconf(_SC_CLK_TCK));

// user+sys of /proc/<pid>/stat in ms (all threads, ended ones included),
// in steps of one clock tick.
std::optional<double> cpu_stat_ms(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string zeile;
    if (!std::getline(f, zeile))
        return std::nullopt;
    const auto klammer = zeile.rfind(')');
    if (klammer == std::string::npos)
        return std::nullopt;
    std::istringstream rest(zeile.substr(klammer + 1));
    std::string feld;
    long long utime = 0, stime = 0;
    // Fields after the command: state is field 3, utime 14, stime 15.
    for (int nr = 3; nr <= 15 && rest >> feld; ++nr) {
        if (nr == 14)
            utime = std::atoll(feld.c_str());
        else if (nr == 15)
            stime = std::atoll(feld.c_str());
    }
    return double(utime + stime) * ms_pro_tick;
}

// CPU time of a process to the nanosecond: the threads' run time from
// schedstat. A thread that has ended keeps the value last read.
class Cpu_Zaehler {
public:
    explicit Cpu_Zaehler(pid_t pid) : m_pid(pid) {}

    std::optional<double> ms()
    {
        const fs::path aufgaben = "/proc/" + std::to_string(m_pid) + "/task";
        std::error_code ec;
        fs::directory_iterator it(aufgaben, ec);
        if (ec)
            return std::nullopt;
        for (const auto& eintrag : it) {
            std::ifstream f(eintrag.path() / "schedstat");
            long long ns = 0;
            if (f >> ns)
                m_faeden[eintrag.path().filename().string()] = ns;
        }
        long long summe = 0;
        for (const auto& [faden, ns] : m_faeden)
            summe += ns;
        return double(summe) / 1e6;
    }

private:
    pid_t m_pid;
    std::map<std::string, long long> m_faeden;
};

std::optional<long> vmhwm_kib(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string zeile;
    while (std::getline(f, zeile)) {
        if (zeile.rfind("VmHWM:", 0) == 0)
            return std::atol(zeile.c_str() + 6);
    }
    return std::nullopt;
}

// ---------------------------------------------------------------- X client

struct Fensterereignis {
    enum Art { Abgebildet, Geaendert, Verborgen } art;
    xcb_window_t fenster;
    Uhr::time_point zeit;
};

class Beobachter {
public:
    explicit Beobachter(const std::string& anzeige)
    {
        int bildschirm_nr = 0;
        m_c = xcb_connect(anzeige.c_str(), &bildschirm_nr);
        if (xcb_connection_has_error(m_c))
            return;
        auto it = xcb_setup_roots_iterator(xcb_get_setup(m_c));
        for (int i = 0; i < bildschirm_nr; ++i)
            xcb_screen_next(&it);
        m_wurzel = it.data->root;
        m_pid_atom = atom("_NET_WM_PID");
        m_name_atom = atom("_NET_WM_NAME");
        m_utf8_atom = atom("UTF8_STRING");
        m_tray_atom = atom("_NET_SYSTEM_TRAY_S" + std::to_string(bildschirm_nr));
        const uint32_t maske = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_c, m_wurzel, XCB_CW_EVENT_MASK, &maske);
        xcb_flush(m_c);
        m_ok = true;
    }
    ~Beobachter()
    {
        if (m_c)
            xcb_disconnect(m_c);
    }
    Beobachter(const Beobachter&) = delete;
    Beobachter& operator=(const Beobachter&) = delete;

    bool ok() const { return m_ok && !xcb_connection_has_error(m_c); }
    int fehler() const { return xcb_connection_has_error(m_c); }

    // The next map, configure or unmap of a top-level window, or nothing
    // within warte_ms. The time is taken when the event is read.
    std::optional<Fensterereignis> naechstes(int warte_ms)
    {
        for (;;) {
            if (!m_vorrat.empty()) {
                auto e = m_vorrat.front();
                m_vorrat.erase(m_vorrat.begin());
                return e;
            }
            if (!lesen()) {
                pollfd p{xcb_get_file_descriptor(m_c), POLLIN, 0};
                if (::poll(&p, 1, warte_ms) <= 0)
                    return std::nullopt;
                if (!lesen())
                    return std::nullopt;
            }
        }
    }

    // Waits up to warte_ms for something from the server, keeping it.
    void warten(int warte_ms)
    {
        if (!m_vorrat.empty() || lesen())
            return;
        pollfd p{xcb_get_file_descriptor(m_c), POLLIN, 0};
        if (::poll(&p, 1, warte_ms) > 0)
            lesen();
    }

    void verwerfen()
    {
        while (lesen()) {
        }
        m_vorrat.clear();
    }

    std::optional<uint32_t> pid_von(xcb_window_t f)
    {
        auto* r = xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, f, m_pid_atom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        std::optional<uint32_t> pid;
        if (r && r->format == 32 && xcb_get_property_value_length(r) >= 4)
            pid = *static_cast<uint32_t*>(xcb_get_property_value(r));
        std::free(r);
        return pid;
    }

    std::string name_von(xcb_window_t f)
    {
        for (auto [eigenschaft, typ] : {std::pair{m_name_atom, m_utf8_atom}, std::pair{xcb_atom_t(XCB_ATOM_WM_NAME), xcb_atom_t(XCB_ATOM_ANY)}}) {
            auto* r = xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, f, eigenschaft, typ, 0, 256), nullptr);
            std::string name;
            if (r && r->format == 8)
                name.assign(static_cast<const char*>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
            std::free(r);
            if (!name.empty())
                return name;
        }
        return {};
    }

    std::optional<std::pair<int, int>> groesse_von(xcb_window_t f)
    {
        auto* r = xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, f), nullptr);
        std::optional<std::pair<int, int>> g;
        if (r)
            g = std::pair{int(r->width), int(r->height)};
        std::free(r);
        return g;
    }

    bool tray_hat_besitzer()
    {
        auto* r = xcb_get_selection_owner_reply(m_c, xcb_get_selection_owner(m_c, m_tray_atom), nullptr);
        const bool da = r && r->owner != XCB_NONE;
        std::free(r);
        return da;
    }

private:
    xcb_atom_t atom(const std::string& name)
    {
        auto* r = xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(name.size()), name.c_str()), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    }

    // Reads what has arrived; true if there was anything.
    bool lesen()
    {
        bool etwas = false;
        while (xcb_generic_event_t* e = xcb_poll_for_event(m_c)) {
            etwas = true;
            const auto jetzt = Uhr::now();
            switch (e->response_type & 0x7f) {
            case XCB_MAP_NOTIFY:
                m_vorrat.push_back({Fensterereignis::Abgebildet, reinterpret_cast<xcb_map_notify_event_t*>(e)->window, jetzt});
                break;
            case XCB_CONFIGURE_NOTIFY:
                m_vorrat.push_back({Fensterereignis::Geaendert, reinterpret_cast<xcb_configure_notify_event_t*>(e)->window, jetzt});
                break;
            case XCB_UNMAP_NOTIFY:
                m_vorrat.push_back({Fensterereignis::Verborgen, reinterpret_cast<xcb_unmap_notify_event_t*>(e)->window, jetzt});
                break;
            default:
                break;
            }
            std::free(e);
        }
        return etwas;
    }

    xcb_connection_t* m_c = nullptr;
    xcb_window_t m_wurzel = 0;
    xcb_atom_t m_pid_atom = 0, m_name_atom = 0, m_utf8_atom = 0, m_tray_atom = 0;
    std::vector<Fensterereignis> m_vorrat;
    bool m_ok = false;
};

// ---------------------------------------------------------------- one run

struct Programm {
    std::string titel;
    std::string pfad;
    // The main window: its title and size; empty title = the first window.
    std::string hauptfenster_name;
    int hauptfenster_breite = 0;
    int hauptfenster_hoehe = 0;
};

struct Einstellungen {
    int wiederholungen = 5;
    int ruhe_ms = 500;            // idle: less than ruhe_cpu_ms of CPU in this long
    double ruhe_cpu_ms = 1.0;
    int zeitlimit_s = 30;  // per start
    int abtast_ms = 5;
    bool ausfuehrlich = false;
};

struct Messung {
    bool gueltig = false;
    std::string fehler;
    double erstes_fenster_ms = 0;
    double hauptfenster_ms = 0;
    double cpu_erstes_fenster_ms = 0;
    double cpu_ms = 0;       // schedstat
    double cpu_stat_ms = 0;  // user+sys of /proc/<pid>/stat
    double vmhwm_mib = 0;
};

// One private home: HOME, XDG_* and the data folder, shared by the first and
// the later start.
struct Heim {
    fs::path wurzel;
    std::vector<std::string> umgebung(const std::string& anzeige) const
    {
        const char* pfad = std::getenv("PATH");
        return {
            "PATH=" + std::string(pfad ? pfad : "/usr/bin:/bin"),
            "DISPLAY=" + anzeige,
            "QT_QPA_PLATFORM=xcb",
            "LANG=en_US.UTF-8",
            "PLMK_SIMULATED_CLOCK=1",
            "PLMK_DATA_DIR=" + (wurzel / "plmkdata").string(),
            "HOME=" + (wurzel / "home").string(),
            "XDG_CONFIG_HOME=" + (wurzel / "home/.config").string(),
            "XDG_DATA_HOME=" + (wurzel / "home/.local/share").string(),
            "XDG_CACHE_HOME=" + (wurzel / "home/.cache").string(),
            "XDG_STATE_HOME=" + (wurzel / "home/.local/state").string(),
            "XDG_RUNTIME_DIR=" + (wurzel / "run").string(),
            "TMPDIR=" + (wurzel / "tmp").string(),
        };
    }
};

Heim heim_anlegen(const fs::path& basis, int nr)
{
    Heim h{basis / ("heim-" + std::to_string(nr))};
    for (const char* d : {"plmkdata", "home/.config", "home/.local/share", "home/.cache", "home/.local/state", "run", "tmp"})
        fs::create_directories(h.wurzel / d);
    ::chmod((h.wurzel / "run").c_str(), 0700);
    return h;
}

// Waits up to ms for pid to end; true if it ended.
bool warten_auf_ende(pid_t pid, int ms, int* status)
{
    const auto start = Uhr::now();
    for (;;) {
        const pid_t r = ::waitpid(pid, status, WNOHANG);
        if (r == pid || (r < 0 && errno == ECHILD))
            return true;
        if (ms_seit(start) > ms)
            return false;
        ::usleep(2000);
    }
}

Messung messen(Beobachter& x, const Programm& prog, const Heim& heim, const std::string& anzeige,
               const Einstellungen& e, const std::string& logdatei)
{
    Messung m;
    // Let the writes of the previous start (and the folder clean-up) reach
    // the disk first, so they do not slow this start down.
    ::sync();
    ::usleep(100000);
    x.verwerfen();
    const auto umgebung = heim.umgebung(anzeige);

    const auto start = Uhr::now();
    const pid_t pid = starten({prog.pfad}, &umgebung, logdatei);
    if (pid <= 0) {
        m.fehler = "fork failed";
        return m;
    }

    std::set<xcb_window_t> eigene;     // mapped top-level windows of pid
    std::set<xcb_window_t> fremde;     // windows of other processes
    bool erstes = false, haupt = false;
    Uhr::time_point haupt_zeit;
    Cpu_Zaehler cpu(pid);
    struct Probe {
        Uhr::time_point zeit;
        double cpu_ms;
        double stat_ms;
    };
    std::vector<Probe> proben;  // since the main window was mapped

    const auto ist_hauptfenster = [&](xcb_window_t f) {
        if (prog.hauptfenster_name.empty())
            return true;
        const auto g = x.groesse_von(f);
        return g && g->first == prog.hauptfenster_breite && g->second == prog.hauptfenster_hoehe
            && x.name_von(f) == prog.hauptfenster_name;
    };

    for (;;) {
        if (abgebrochen) {
            m.fehler = "interrupted";
            break;
        }
        if (ms_seit(start) > e.zeitlimit_s * 1000.0) {
            m.fehler = !erstes ? "no window within the time limit"
                : !haupt       ? "no main window within the time limit"
                               : "never idle within the time limit";
            break;
        }
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            vergessen(pid);
            m.fehler = "program ended early (status " + std::to_string(status) + ")";
            return m;
        }

        // Between events the threads' times are read often enough that a
        // short-lived thread loses at most a few ms.
        const auto stand = cpu.ms();
        if (!stand)
            continue;  // gone: the wait above reports it

        while (auto ereignis = x.naechstes(0)) {
            const xcb_window_t f = ereignis->fenster;
            if (fremde.contains(f))
                continue;
            if (ereignis->art == Fensterereignis::Verborgen) {
                eigene.erase(f);
                continue;
            }
            if (ereignis->art == Fensterereignis::Abgebildet && !eigene.contains(f)) {
                const auto p = x.pid_von(f);
                if (!p || pid_t(*p) != pid) {
                    fremde.insert(f);
                    continue;
                }
                eigene.insert(f);
                if (!erstes) {
                    erstes = true;
                    m.erstes_fenster_ms = ms_seit(start, ereignis->zeit);
                    m.cpu_erstes_fenster_ms = cpu.ms().value_or(0);
                }
            }
            if (!haupt && eigene.contains(f) && ist_hauptfenster(f)) {
                haupt = true;
                m.hauptfenster_ms = ms_seit(start, ereignis->zeit);
                haupt_zeit = ereignis->zeit;
            }
        }

        if (haupt) {
            const auto jetzt = Uhr::now();
            proben.push_back({jetzt, cpu.ms().value_or(*stand), cpu_stat_ms(pid).value_or(0)});
            // Idle: the main window has been up for the idle interval and the
            // process used (almost) no CPU during it. The count is taken at
            // the beginning of that quiet interval.
            if (ms_seit(haupt_zeit, jetzt) >= e.ruhe_ms) {
                const auto anfang = std::find_if(proben.begin(), proben.end(), [&](const Probe& p) {
                    return ms_seit(p.zeit, jetzt) <= e.ruhe_ms;
                });
                if (anfang != proben.end() && proben.back().cpu_ms - anfang->cpu_ms < e.ruhe_cpu_ms) {
                    m.cpu_ms = anfang->cpu_ms;
                    m.cpu_stat_ms = anfang->stat_ms;
                    m.vmhwm_mib = double(vmhwm_kib(pid).value_or(0)) / 1024.0;
                    m.gueltig = true;
                    break;
                }
            }
        }
        x.warten(e.abtast_ms);
    }

    // End it as the desktop would; the later start reads what this one stored.
    ::kill(pid, SIGTERM);
    int status = 0;
    if (!warten_auf_ende(pid, 10000, &status)) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        if (m.gueltig) {
            m.gueltig = false;
            m.fehler = "did not end within 10 s of SIGTERM";
        }
    } else if (m.gueltig && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
        m.fehler = "ended with status " + std::to_string(status) + " after SIGTERM";  // noted, still counted
    }
    vergessen(pid);
    return m;
}

// ---------------------------------------------------------------- report

double median(std::vector<double> w)
{
    if (w.empty())
        return 0;
    std::sort(w.begin(), w.end());
    const size_t n = w.size();
    return n % 2 ? w[n / 2] : (w[n / 2 - 1] + w[n / 2]) / 2;
}

struct Reihe {
    std::vector<Messung> laeufe;
    std::vector<double> werte(double Messung::*feld) const
    {
        std::vector<double> v;
        for (const auto& m : laeufe)
            if (m.gueltig)
                v.push_back(m.*feld);
        return v;
    }
    double med(double Messung::*feld) const { return median(werte(feld)); }
    size_t gueltige() const { return werte(&Messung::cpu_ms).size(); }
};

std::string zahl(double v, int stellen = 1)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.*f", stellen, v);
    return b;
}

std::string rechts(const std::string& s, size_t breite)
{
    return s.size() >= breite ? s : std::string(breite - s.size(), ' ') + s;
}

std::string links(const std::string& s, size_t breite)
{
    return s.size() >= breite ? s : s + std::string(breite - s.size(), ' ');
}

// The command line into the two programs and the settings; a usage error
// gives the exit code.
std::optional<int> argumente_lesen(int argc, char* argv[], Programm& toolbox, Programm& minimal, Einstellungen& e)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto wert = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << a << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--program")
            toolbox.pfad = wert();
        else if (a == "--minimal")
            minimal.pfad = wert();
        else if (a == "--runs")
            e.wiederholungen = std::max(1, std::atoi(wert().c_str()));
        else if (a == "--idle-ms")
            e.ruhe_ms = std::max(50, std::atoi(wert().c_str()));
        else if (a == "--timeout")
            e.zeitlimit_s = std::max(5, std::atoi(wert().c_str()));
        else if (a == "-v" || a == "--verbose")
            e.ausfuehrlich = true;
        else {
            std::cerr << "usage: " << argv[0]
                      << " --program PATH --minimal PATH [--runs N] [--idle-ms MS] [--timeout S] [-v]\n";
            return 2;
        }
    }
    if (toolbox.pfad.empty() || minimal.pfad.empty()) {
        std::cerr << "--program and --minimal are required\n";
        return 2;
    }
    for (const Programm* p : {&toolbox, &minimal}) {
        std::error_code ec;
        if (!fs::is_regular_file(p->pfad, ec)) {
            std::cerr << p->pfad << ": no such program\n";
            return 2;
        }
    }
    return std::nullopt;
}

void signale_einrichten()
{
    struct sigaction aktion {};
    aktion.sa_handler = abbruch;
    sigemptyset(&aktion.sa_mask);
    for (int s : {SIGINT, SIGTERM, SIGHUP})
        ::sigaction(s, &aktion, nullptr);
    // A closed output (| head) must not end the benchmark before it cleans up.
    ::signal(SIGPIPE, SIG_IGN);
}

// The measured programs are copied first, so that a rebuild in the build
// folder during the runs changes nothing. The shipped data goes along (the
// runs use PLMK_DATA_DIR, but the program folder stays complete).
void programme_kopieren(const fs::path& basis, Programm& toolbox, Programm& minimal)
{
    const fs::path programme = basis / "programme";
    fs::create_directories(programme);
    for (Programm* p : {&toolbox, &minimal}) {
        const fs::path quelle = fs::absolute(p->pfad);
        const fs::path ziel = programme / quelle.filename();
        fs::copy_file(quelle, ziel);
        const fs::path daten = quelle.parent_path() / "plmkdata";
        std::error_code ec;
        if (p == &toolbox && fs::is_directory(daten, ec))
            fs::copy(daten, programme / "plmkdata", fs::copy_options::recursive, ec);
        std::cout << "  " << links(p->titel, 8) << quelle.string() << "\n";
        p->pfad = ziel.string();
    }
}

// A private X server; it names its display on a pipe. Empty when it did not
// start.
std::string xvfb_starten(const fs::path& basis)
{
    int rohr[2];
    if (::pipe(rohr) != 0) {
        std::perror("pipe");
        return {};
    }
    const pid_t xvfb = starten({"Xvfb", "-displayfd", std::to_string(rohr[1]), "-screen", "0", "1280x800x24",
                                "-nolisten", "tcp", "-noreset"},
                               nullptr, (basis / "xvfb.log").string(), rohr[1]);
    ::close(rohr[1]);
    // Read the whole line: Xvfb dies if the pipe closes before its newline.
    std::string zeile;
    const auto bis = Uhr::now() + std::chrono::seconds(10);
    while (xvfb > 0 && zeile.find('\n') == std::string::npos && Uhr::now() < bis) {
        pollfd p{rohr[0], POLLIN, 0};
        char b[16];
        if (::poll(&p, 1, 100) <= 0)
            continue;
        const auto n = ::read(rohr[0], b, sizeof b);
        if (n <= 0)
            break;
        zeile.append(b, size_t(n));
    }
    ::close(rohr[0]);
    if (zeile.find('\n') == std::string::npos)
        return {};
    return ":" + std::to_string(std::atoi(zeile.c_str()));
}

// The tray host, as on a desktop: ready once it owns the tray selection.
bool tray_starten(Beobachter& x, const std::string& anzeige, const fs::path& basis)
{
    const char* pfad_env = std::getenv("PATH");
    std::vector<std::string> tray_env{"DISPLAY=" + anzeige, "PATH=" + std::string(pfad_env ? pfad_env : "/usr/bin:/bin"),
                                      "HOME=" + basis.string()};
    starten({"trayer", "--edge", "top", "--align", "right", "--widthtype", "request", "--height", "24"}, &tray_env,
            (basis / "trayer.log").string());
    bool tray = false;
    for (int i = 0; i < 500 && !(tray = x.tray_hat_besitzer()); ++i)
        ::usleep(10000);
    if (!tray)
        std::cerr << "warning: no tray host (trayer) on " << anzeige << "; the program runs without a tray\n";
    ::usleep(300000);
    return tray;
}

// [program][0 = first start, 1 = later start]
using Reihen = std::map<std::string, std::array<Reihe, 2>>;

// One uncounted pair each, so that both find the libraries and fonts in the
// page cache; then the runs, interleaved so that drift hits both alike. Each
// pair is a first start on a fresh folder and a later start on what it left.
Reihen laeufe_messen(Beobachter& x, const Programm& toolbox, const Programm& minimal, const fs::path& basis,
                     const std::string& anzeige, const Einstellungen& e)
{
    Reihen reihen;
    int heim_nr = 0;
    const auto paar_messen = [&](const Programm& prog, bool zaehlen, int lauf) {
        const Heim heim = heim_anlegen(basis, ++heim_nr);
        const std::string log = (heim.wurzel / "program.log").string();
        for (int start = 0; start < 2 && !abgebrochen; ++start) {
            Messung m = messen(x, prog, heim, anzeige, e, log);
            if (!m.fehler.empty() && !abgebrochen) {
                std::cerr << "  " << prog.titel << (start ? " later" : " first") << " start, run " << lauf << ": "
                          << m.fehler << "\n";
                std::ifstream l(log);
                std::string zeile;
                for (int n = 0; n < 20 && std::getline(l, zeile); ++n)
                    std::cerr << "    | " << zeile << "\n";
            }
            if (e.ausfuehrlich || !zaehlen) {
                std::cout << "  " << (zaehlen ? "run " + std::to_string(lauf) : std::string("warm-up")) << "  "
                          << links(prog.titel, 8) << (start ? "later" : "first") << ": first window "
                          << zahl(m.erstes_fenster_ms) << " ms (CPU " << zahl(m.cpu_erstes_fenster_ms)
                          << " ms), main window " << zahl(m.hauptfenster_ms) << " ms, CPU to idle "
                          << zahl(m.cpu_ms) << " ms (stat " << zahl(m.cpu_stat_ms, 0) << "), VmHWM "
                          << zahl(m.vmhwm_mib) << " MiB"
                          << (m.gueltig ? "" : "  [not counted]") << "\n" << std::flush;
            }
            if (zaehlen)
                reihen[prog.titel][start].laeufe.push_back(m);
            if (!std::cout)
                abgebrochen = 1;  // nobody reads the report any more
        }
        std::error_code ec;
        fs::remove_all(heim.wurzel, ec);
    };

    paar_messen(minimal, false, 0);
    paar_messen(toolbox, false, 0);
    for (int lauf = 1; lauf <= e.wiederholungen && !abgebrochen; ++lauf) {
        paar_messen(minimal, true, lauf);
        paar_messen(toolbox, true, lauf);
        if (!e.ausfuehrlich)
            std::cout << "  run " << lauf << "/" << e.wiederholungen << " done\n" << std::flush;
        if (!std::cout)
            abgebrochen = 1;
    }
    return reihen;
}

// The medians of both programs and their ratios.
void tabelle_ausgeben(const Reihen& reihen)
{
    std::cout << "\nMedians. first window: launch to MapNotify of the first top-level window; CPU: until the main\n"
                 "window is mapped and idle (threads' schedstat; user+sys of /proc/<pid>/stat beside it, 10 ms\n"
                 "ticks); peak memory: VmHWM at that moment; main window: launch to its MapNotify (splash included)\n\n";
    std::cout << links("", 22) << rechts("first window", 13) << rechts("CPU to idle", 13) << rechts("(stat)", 8)
              << rechts("peak memory", 13) << rechts("main window", 13) << rechts("runs", 6) << "\n";
    std::cout << links("", 22) << rechts("ms", 13) << rechts("ms", 13) << rechts("ms", 8) << rechts("MiB", 13)
              << rechts("ms", 13) << "\n";
    const char* namen[2] = {"first start", "later start"};
    for (int s = 0; s < 2; ++s) {
        for (const char* titel : {"toolbox", "minimal"}) {
            const Reihe& r = reihen.at(titel)[s];
            const bool toolbox = std::string(titel) == "toolbox";
            std::cout << links(std::string(toolbox ? namen[s] : ""), 13) << links(titel, 9)
                      << rechts(zahl(r.med(&Messung::erstes_fenster_ms)), 13)
                      << rechts(zahl(r.med(&Messung::cpu_ms)), 13)
                      << rechts(zahl(r.med(&Messung::cpu_stat_ms), 0), 8)
                      << rechts(zahl(r.med(&Messung::vmhwm_mib)), 13)
                      << rechts(zahl(r.med(&Messung::hauptfenster_ms)), 13)
                      << rechts(std::to_string(r.gueltige()) + "/" + std::to_string(r.laeufe.size()), 6) << "\n";
        }
        const Reihe& t = reihen.at("toolbox")[s];
        const Reihe& m = reihen.at("minimal")[s];
        const auto verh = [&](double Messung::*f) {
            const double n = m.med(f);
            return n > 0 && t.gueltige() > 0 ? zahl(t.med(f) / n, 2) + "x" : std::string("-");
        };
        std::cout << links("", 13) << links("ratio", 9) << rechts(verh(&Messung::erstes_fenster_ms), 13)
                  << rechts(verh(&Messung::cpu_ms), 13) << rechts("", 8)
                  << rechts(verh(&Messung::vmhwm_mib), 13) << "\n\n";
    }
}

// Each target's ratio against its limit.
void ziele_ausgeben(const Reihen& reihen)
{
    struct Ziel {
        std::string text;
        int start;
        double Messung::*feld;
        double grenze;
    };
    const std::vector<Ziel> ziele{
        {"first window, first start", 0, &Messung::erstes_fenster_ms, 1.5},
        {"first window, later start", 1, &Messung::erstes_fenster_ms, 1.5},
        {"CPU to idle main window, first start", 0, &Messung::cpu_ms, 4.0},
        {"CPU to idle main window, later start", 1, &Messung::cpu_ms, 3.0},
        {"peak memory, first start", 0, &Messung::vmhwm_mib, 2.0},
        {"peak memory, later start", 1, &Messung::vmhwm_mib, 2.0},
    };
    std::cout << "Targets (toolbox / minimal)\n";
    for (const auto& z : ziele) {
        const Reihe& t = reihen.at("toolbox")[z.start];
        const double n = reihen.at("minimal")[z.start].med(z.feld);
        const bool gemessen = n > 0 && t.gueltige() > 0;
        const double v = gemessen ? t.med(z.feld) / n : 0;
        std::cout << "  " << links(z.text, 38) << rechts(gemessen ? zahl(v, 2) + "x" : "-", 7) << "  <= "
                  << zahl(z.grenze, 1) << "x  " << (!gemessen ? "NOT MEASURED" : v <= z.grenze ? "PASS" : "MISS")
                  << "\n";
    }
    std::cout << std::flush;
}

int hauptprogramm(int argc, char* argv[])
{
    Programm toolbox{"toolbox", "", "pellmark toolbox", 121, 350};
    Programm minimal{"minimal", "", "", 0, 0};
    Einstellungen e;
    if (const auto fehler = argumente_lesen(argc, argv, toolbox, minimal, e))
        return *fehler;
    signale_einrichten();

    std::cout << "Start-up benchmark: the toolbox against a minimal Qt Widgets program\n";
    char muster[] = "/tmp/plmk-startmessung.XXXXXX";
    const char* basis_c = ::mkdtemp(muster);
    if (!basis_c) {
        std::perror("mkdtemp");
        return 1;
    }
    const fs::path basis = basis_c;
    struct Aufraeumen {
        fs::path p;
        ~Aufraeumen()
        {
            kinder_beenden();
            std::error_code ec;
            fs::remove_all(p, ec);
        }
    } aufraeumen{basis};
    programme_kopieren(basis, toolbox, minimal);

    const std::string anzeige = xvfb_starten(basis);
    if (anzeige.empty()) {
        std::cerr << "Xvfb did not start\n";
        return 1;
    }
    Beobachter x(anzeige);
    if (!x.ok()) {
        std::cerr << "cannot connect to " << anzeige << " (xcb error " << x.fehler() << ")\n";
        std::ifstream l(basis / "xvfb.log");
        std::cerr << l.rdbuf();
        return 1;
    }
    const bool tray = tray_starten(x, anzeige, basis);
    std::cout << "on a private Xvfb " << anzeige << " (1280x800x24" << (tray ? ", trayer" : ", no tray host")
              << "), " << e.wiederholungen << " runs; idle = under " << zahl(e.ruhe_cpu_ms) << " ms CPU in "
              << e.ruhe_ms << " ms\n" << std::flush;

    Reihen reihen = laeufe_messen(x, toolbox, minimal, basis, anzeige, e);
    if (abgebrochen) {
        std::cerr << "interrupted\n";
        return 130;
    }
    reihen["toolbox"]; // both rows exist even when no run counted
    reihen["minimal"];
    tabelle_ausgeben(reihen);
    ziele_ausgeben(reihen);
    return 0;
}

} // namespace plmk::messung

int main(int argc, char* argv[])
{
    return plmk::messung::hauptprogramm(argc, argv);
}
