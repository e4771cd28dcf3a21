#include "datei_schreiben.h"

#include "datei_lesen.h"
#include "dateimeldung.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plmk::plattform {

namespace {

bool fehlschlag(QString* fehler, const QString& grund)
{
    if (fehler)
        *fehler = grund;
    return false;
}

QString systemfehler(int nummer)
{
    return QString::fromLocal8Bit(std::strerror(nummer));
}

// Closes a descriptor at the end of a scope.
struct Deskriptor {
    int fd = -1;
    ~Deskriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

bool alles_schreiben(int fd, const QByteArray& inhalt)
{
    const char* p = inhalt.constData();
    qsizetype rest = inhalt.size();
    while (rest > 0) {
        const ssize_t n = ::write(fd, p, size_t(rest));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        p += n;
        rest -= n;
    }
    return true;
}

QByteArray zufallsname(const QByteArray& name)
{
    return name + '.' + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
}

Dateimeldung schreibfehler;

} // namespace

bool datei_schreiben(const QString& pfad, const QByteArray& inhalt, QString* fehler)
{
    QString grund;
    const std::optional<QString> eigen = eigener_pfad(pfad, &grund);
    if (!eigen)
        return fehlschlag(fehler, grund);
    const QFileInfo ziel(*eigen);
    const QByteArray ordner = QFile::encodeName(ziel.absolutePath());
    const QByteArray name = QFile::encodeName(ziel.fileName());

    Deskriptor ordner_fd{::open(ordner.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (ordner_fd.fd < 0)
        return fehlschlag(fehler, QStringLiteral("%1: %2").arg(ziel.absolutePath(), systemfehler(errno)));
    struct stat st {};
    const bool vorhanden = ::fstatat(ordner_fd.fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (vorhanden) {
        // Only a plain file is replaced: a pipe, a device or a folder in its
        // place stays as it is.
        if (!S_ISREG(st.st_mode))
            return fehlschlag(fehler, QStringLiteral("not a regular file: not replaced"));
        // Root passes access() for any file, so the mode bits are checked too:
        // a file someone made read-only stays as it is.
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            return fehlschlag(fehler, systemfehler(EACCES));
        if (::faccessat(ordner_fd.fd, name.constData(), W_OK, AT_SYMLINK_NOFOLLOW) != 0)
            return fehlschlag(fehler, systemfehler(errno));
    }
    // A rewritten file keeps its mode, as a settings file may be private on
    // purpose; a new one gets what the umask leaves of 0666.
    const mode_t modus = vorhanden ? (st.st_mode & 07777) : 0666;

    // The new bytes go to a file without a name in the same folder, so a
    // crash leaves nothing behind; where the file system cannot make one,
    // to a named file beside the target.
    QByteArray temp;
    Deskriptor datei{::openat(ordner_fd.fd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, modus)};
    for (int versuch = 0; datei.fd < 0 && versuch < 100; ++versuch) {
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != EEXIST)
            break;
        temp = zufallsname(name);
        datei.fd = ::openat(ordner_fd.fd, temp.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, modus);
    }
    if (datei.fd < 0)
        return fehlschlag(fehler, systemfehler(errno));
    const auto aufgeben = [&](int nummer) {
        if (!temp.isEmpty())
            ::unlinkat(ordner_fd.fd, temp.constData(), 0);
        return fehlschlag(fehler, systemfehler(nummer));
    };
    if (vorhanden && ::fchmod(datei.fd, modus) != 0 && errno != EPERM)
        return aufgeben(errno);
    // Every byte on the disk before the old file goes: a full disk fails
    // here (or at the sync), not after the rename.
    if (!alles_schreiben(datei.fd, inhalt) || ::fsync(datei.fd) != 0)
        return aufgeben(errno);
    if (temp.isEmpty()) {
        // The nameless file gets a passing name, then takes the target's.
        const QByteArray eigen_fd = "/proc/self/fd/" + QByteArray::number(datei.fd);
        int ergebnis = -1;
        for (int versuch = 0; ergebnis != 0 && versuch < 100; ++versuch) {
            temp = zufallsname(name);
            ergebnis = ::linkat(AT_FDCWD, eigen_fd.constData(), ordner_fd.fd, temp.constData(), AT_SYMLINK_FOLLOW);
            if (ergebnis != 0 && errno != EEXIST)
                break;
        }
        if (ergebnis != 0) {
            const int nummer = errno;
            temp.clear();
            return aufgeben(nummer);
        }
    }
    if (::renameat(ordner_fd.fd, temp.constData(), ordner_fd.fd, name.constData()) != 0)
        return aufgeben(errno);
    temp.clear();
    const int geschlossen = ::close(datei.fd);
    datei.fd = -1;
    // The rename itself reaches the disk with the folder.
    if (geschlossen != 0 || ::fsync(ordner_fd.fd) != 0)
        return fehlschlag(fehler, systemfehler(errno));
    return true;
}

void Schreibfehler_festlegen(std::function<void(const QString& pfad, const QString& grund)> melden)
{
    schreibfehler.festlegen(std::move(melden));
}

void Schreibfehler_melden(const QString& pfad, const QString& grund)
{
    schreibfehler.melden(pfad, grund);
}

} // namespace plmk::plattform
