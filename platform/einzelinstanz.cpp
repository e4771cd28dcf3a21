#include "einzelinstanz.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <QLocalServer>
#include <QLocalSocket>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plmk::plattform {

namespace {

// A folder of this user's that nobody else can write, and no link.
bool privat(const QString& ordner)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(ordner).constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

// The folder the lock files go in (see the header); empty when there is none.
QString sperrordner()
{
    const QString laufzeit = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!laufzeit.isEmpty() && privat(laufzeit))
        return laufzeit;
    // The user's cache folder, made private; a folder someone else could
    // write (or a link in its place) is never used.
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (cache.isEmpty())
        cache = QDir::homePath() + QStringLiteral("/.cache");
    const QString ordner = cache + QStringLiteral("/pellmark-toolbox");
    QDir().mkpath(cache);
    ::mkdir(QFile::encodeName(ordner).constData(), 0700);
    struct stat st {};
    if (::lstat(QFile::encodeName(ordner).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid())
        ::chmod(QFile::encodeName(ordner).constData(), 0700);
    return privat(ordner) ? ordner : QString();
}

} // namespace

QString aufgeloester_pfad(const QString& pfad)
{
    QString vorhanden = QDir::cleanPath(QDir(pfad).absolutePath());
    QStringList rest;
    while (!QFileInfo::exists(vorhanden) && vorhanden != u"/") {
        rest.prepend(QFileInfo(vorhanden).fileName());
        vorhanden = QFileInfo(vorhanden).path();
    }
    QString ergebnis = QFileInfo(vorhanden).canonicalFilePath();
    if (ergebnis.isEmpty())
        ergebnis = vorhanden;
    for (const QString& teil : rest)
        ergebnis += (ergebnis.endsWith(u'/') ? QString() : QStringLiteral("/")) + teil;
    return ergebnis;
}

namespace {

// A plain file of the lock's, opened without following a link (one planted
// there makes the program create nothing through it); -1 when that fails.
int sperre_oeffnen(const QString& pfad)
{
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

Einzelinstanz::Einzelinstanz(const QString& datenordner)
{
    // The lock lies in the data folder itself, so every start on that folder
    // finds it, whatever its environment names as the runtime or cache
    // folder.
    const QString aufgeloest = aufgeloester_pfad(datenordner);
    if (QFileInfo(aufgeloest).isDir()) {
        m_pfad = aufgeloest + u'/' + sperrdatei_name;
        m_fd = sperre_oeffnen(m_pfad);
    }
    // A folder not made yet, or one the lock cannot be made in: a lock keyed
    // by the folder in a private folder of the user's.
    const QString ordner = sperrordner();
    if (!ordner.isEmpty())
        m_ordner = ordner + QStringLiteral("/pellmark-toolbox-%1-%2")
                                .arg(::getuid())
                                .arg(QString::fromLatin1(QCryptographicHash::hash(aufgeloest.toUtf8(), QCryptographicHash::Sha1)
                                                             .toHex()
                                                             .left(16)));
    if (m_fd < 0) {
        if (ordner.isEmpty()) {
            m_pfad.clear();
            m_erste = true; // no safe place for a lock: rather run than refuse to start
            return;
        }
        m_pfad = m_ordner + QStringLiteral(".lock");
        m_fd = sperre_oeffnen(m_pfad);
    }
    if (m_fd < 0) {
        m_erste = true; // no lock possible: rather run than refuse to start
        return;
    }
    m_erste = ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
}

Einzelinstanz::~Einzelinstanz()
{
    m_server.reset();
    if (m_fd >= 0)
        ::close(m_fd);
}

QString Einzelinstanz::rufpfad() const
{
    return m_ordner.isEmpty() ? QString() : m_ordner + QStringLiteral(".ruf");
}

namespace {

constexpr QByteArrayView ruf = "zeigen\n";

bool vom_selben_nutzer(qintptr fd)
{
    ucred wer{};
    socklen_t laenge = sizeof wer;
    return ::getsockopt(int(fd), SOL_SOCKET, SO_PEERCRED, &wer, &laenge) == 0 && wer.uid == ::getuid();
}

} // namespace

void Einzelinstanz::auf_rufe_hoeren(std::function<void()> gerufen)
{
    if (!m_erste || rufpfad().isEmpty())
        return;
    m_gerufen = std::move(gerufen);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left by a copy that was killed: this process holds the lock,
    // so nobody else listens there.
    QLocalServer::removeServer(rufpfad());
    if (!m_server->listen(rufpfad())) {
        m_server.reset();
        return;
    }
    QObject::connect(m_server.get(), &QLocalServer::newConnection, m_server.get(), [this] {
        while (QLocalSocket* s = m_server->nextPendingConnection()) {
            QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            if (!vom_selben_nutzer(s->socketDescriptor())) {
                s->abort();
                continue;
            }
            QObject::connect(s, &QLocalSocket::readyRead, s, [this, s] {
                if (!s->canReadLine()) {
                    if (s->bytesAvailable() > 64)
                        s->abort(); // not a caller of ours
                    return;
                }
                const QByteArray zeile = s->readLine(64);
                s->disconnectFromServer();
                if (zeile == ruf && m_gerufen)
                    m_gerufen();
            });
        }
    });
}

bool Einzelinstanz::erste_rufen(int wartezeit_ms) const
{
    if (m_erste || rufpfad().isEmpty())
        return false;
    QLocalSocket s;
    s.connectToServer(rufpfad());
    if (!s.waitForConnected(wartezeit_ms))
        return false;
    s.write(ruf.data(), ruf.size());
    const bool ok = s.waitForBytesWritten(wartezeit_ms);
    s.disconnectFromServer();
    return ok;
}

} // namespace plmk::plattform
