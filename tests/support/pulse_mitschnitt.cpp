/*
 * Builds the sound-test helpers. Eigene_Senke loads a null sink through pactl and points
 * PULSE_SINK at it until it dies. Pulse_Mitschnitt records that sink's monitor on a thread of its
 * own, which appends each 10 ms read to a list under a mutex; stoppen() or the destructor ends the
 * thread before the stream is freed. Klang_von reads peaks and a frequency from recorded samples,
 * and Sinuston and Wave_Datei build the sound the tests play.
 */
#include "pulse_mitschnitt.h"

#include "pulse_verbindung.h"

#include <QCoreApplication>
#include <QProcess>

#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace plmk::testhilfen {

Eigene_Senke::Eigene_Senke(const QString& vorsilbe)
{
    if (!plattform::pulse::server_erreichbar(2000))
        return;
    // The process id keeps the sinks of test processes running side by side apart, e.g.
    // "plmk_test_4711".
    const QString n = QStringLiteral("%1_%2").arg(vorsilbe).arg(QCoreApplication::applicationPid());
    QProcess p;
    p.start(QStringLiteral("pactl"),
            {QStringLiteral("load-module"), QStringLiteral("module-null-sink"), QStringLiteral("sink_name=") + n});
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return;
    name = n;
    // pactl prints the module's index; the destructor unloads by it, and da() is true only while
    // it is non-empty.
    m_modul = QString::fromLatin1(p.readAllStandardOutput()).trimmed();
    // qgetenv answers a null array when the variable is unset, so the destructor can tell unset
    // from empty.
    m_vorher = qgetenv("PULSE_SINK");
    qputenv("PULSE_SINK", name.toUtf8());
}

Eigene_Senke::~Eigene_Senke()
{
    if (m_modul.isEmpty())
        return;
    QProcess::execute(QStringLiteral("pactl"), {QStringLiteral("unload-module"), m_modul});
    if (m_vorher.isNull())
        qunsetenv("PULSE_SINK");
    else
        qputenv("PULSE_SINK", m_vorher);
}

struct Pulse_Mitschnitt::Innen {
    pa_simple* strom = nullptr;
    std::thread faden;
    std::atomic<bool> halt{false};
    mutable std::mutex m;
    QVector<qint16> proben; // under m

    void hoeren()
    {
        // 10 ms a read: a stop waits no longer than that.
        QVector<qint16> puffer(Abtastrate / 100 * Kanaele);
        while (!halt) {
            int fehler = 0;
            // On a read error the thread just ends; what was recorded stays.
            if (pa_simple_read(strom, puffer.data(), size_t(puffer.size()) * sizeof(qint16), &fehler) < 0)
                return;
            // Locked once per read, so proben() and leeren() always see whole buffers.
            std::lock_guard l(m);
            proben += puffer;
        }
    }
    void beenden()
    {
        // The loop checks halt between reads, so join waits for at most one read.
        halt = true;
        if (faden.joinable())
            faden.join();
        if (strom)
            pa_simple_free(strom);
        // Nulled so the destructor's call after stoppen() frees nothing twice; the join is skipped
        // then, the thread no longer being joinable.
        strom = nullptr;
    }
};

Pulse_Mitschnitt::Pulse_Mitschnitt(const QString& senke) : d(std::make_unique<Innen>())
{
    const pa_sample_spec format{PA_SAMPLE_S16LE, Abtastrate, Kanaele};
    // Small fragments, so what was played shows up in the recording soon.
    pa_buffer_attr attr{};
    // uint32_t(-1) leaves the maximum to the server.
    attr.maxlength = uint32_t(-1);
    // 20 ms of 16-bit stereo at 44.1 kHz: 3528 bytes.
    attr.fragsize = uint32_t(pa_usec_to_bytes(20000, &format));
    const QByteArray quelle = (senke + QStringLiteral(".monitor")).toUtf8();
    int fehler = 0;
    d->strom = pa_simple_new(nullptr, "pellmark test", PA_STREAM_RECORD, quelle.constData(), "mitschnitt", &format,
                             nullptr, &attr, &fehler);
    if (d->strom)
        d->faden = std::thread([this] { d->hoeren(); });
}

Pulse_Mitschnitt::~Pulse_Mitschnitt()
{
    d->beenden();
}

bool Pulse_Mitschnitt::da() const
{
    return d->strom != nullptr;
}

QVector<qint16> Pulse_Mitschnitt::proben() const
{
    std::lock_guard l(d->m);
    return d->proben;
}

void Pulse_Mitschnitt::leeren()
{
    std::lock_guard l(d->m);
    d->proben.clear();
}

QVector<qint16> Pulse_Mitschnitt::stoppen()
{
    d->beenden();
    return proben();
}

Klang Klang_von(const QVector<qint16>& proben, qsizetype von, qsizetype frames, int schwelle)
{
    const int k = Pulse_Mitschnitt::Kanaele;
    von = std::max<qsizetype>(von, 0);
    // E.g. 1000 samples (500 frames), von 400, frames 200: only 100 frames are left, so frames
    // becomes 100.
    frames = std::clamp<qsizetype>(frames, 0, std::max<qsizetype>(0, proben.size() / k - von));
    Klang klang;
    int wechsel = 0;
    for (qsizetype i = von; i < von + frames; ++i) {
        klang.links = std::max(klang.links, std::abs(int(proben[i * k])));
        klang.rechts = std::max(klang.rechts, std::abs(int(proben[i * k + 1])));
        // Only the left channel counts; 0 counts as non-negative. A 440 Hz tone over 4410 frames
        // gives 88 crossings: 88 / 2 * 44100 / 4410 = 440.
        if (i > von && ((proben[(i - 1) * k] < 0) != (proben[i * k] < 0)))
            ++wechsel;
    }
    // Two zero crossings a period.
    if (frames > 0 && klang.spitze() >= schwelle)
        klang.hz = wechsel / 2.0 * Pulse_Mitschnitt::Abtastrate / double(frames);
    return klang;
}

double Frequenz(const QVector<qint16>& proben, qsizetype von, qsizetype frames, int schwelle)
{
    return Klang_von(proben, von, frames, schwelle).hz;
}

QByteArray Sinuston(int hz, qsizetype frames, int abtastrate, int kanaele, int amplitude)
{
    QByteArray b;
    b.reserve(frames * kanaele * 2);
    for (qsizetype i = 0; i < frames; ++i) {
        const auto s = qint16(std::lround(amplitude * std::sin(2 * M_PI * hz * double(i) / abtastrate)));
        for (int k = 0; k < kanaele; ++k) {
            // Low byte first: little-endian.
            b.append(char(s & 0xff));
            b.append(char((s >> 8) & 0xff));
        }
    }
    return b;
}

QByteArray Wave_Datei(const QByteArray& pcm, int abtastrate, int kanaele)
{
    QByteArray b;
    const auto le32 = [&b](quint32 v) {
        for (int i = 0; i < 4; ++i)
            b.append(char((v >> (8 * i)) & 0xff));
    };
    const auto le16 = [&b](quint16 v) {
        b.append(char(v & 0xff));
        b.append(char(v >> 8));
    };
    b.append("RIFF");
    // 36 bytes of header follow this field before the data: "WAVE", the 24-byte fmt chunk and the
    // data chunk's 8-byte head.
    le32(quint32(36 + pcm.size()));
    b.append("WAVEfmt ");
    le32(16);
    le16(1); // PCM
    le16(quint16(kanaele));
    le32(quint32(abtastrate));
    // Bytes a second, e.g. 44100 * 2 * 2 = 176400.
    le32(quint32(abtastrate * kanaele * 2));
    le16(quint16(kanaele * 2));
    le16(16);
    b.append("data");
    le32(quint32(pcm.size()));
    return b + pcm;
}

} // namespace plmk::testhilfen
