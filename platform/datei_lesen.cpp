/*
 * Reads a file into memory up to a byte limit, and resolves a path through symbolic links only
 * while each link, and any file reached through one, belongs to the effective user. For a data
 * file, datei_lesen resolves the path this way, opens the result without following a link or
 * waiting, reads only a regular file, and reports refusals and truncation once per path.
 */
#include "datei_lesen.h"

#include "dateimeldung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plmk::plattform {

namespace {

QString systemfehler(int nummer)
{
    return QString::fromLocal8Bit(std::strerror(nummer));
}

// Shared by every datei_lesen call; Lesefehler_festlegen replaces its receiver and forgets which
// paths were already told.
Dateimeldung lesefehler;

} // namespace

std::optional<QString> eigener_pfad(const QString& pfad, QString* grund)
{
    const auto ablehnen = [&](const QString& text) -> std::optional<QString> {
        if (grund)
            *grund = text;
        return std::nullopt;
    };
    QString p = pfad;
    // At most 40 links are followed; a longer chain, or a loop among links, ends in a refusal.
    for (int tiefe = 0; tiefe < 40; ++tiefe) {
        struct stat st {};
        if (::lstat(QFile::encodeName(p).constData(), &st) != 0)
            return p; // nothing there yet (or behind a link of this user's: it would be made there)
        if (!S_ISLNK(st.st_mode)) {
            // The path as given may be a file of another user; only a file reached through a link
            // must be this user's.
            if (tiefe > 0 && st.st_uid != ::geteuid())
                return ablehnen(QStringLiteral("a link to a file of another user (%1): not followed").arg(p));
            return p;
        }
        if (st.st_uid != ::geteuid())
            return ablehnen(p == pfad ? QStringLiteral("a link of another user: not followed") : QStringLiteral("a link of another user on the way (%1): not followed").arg(p));
        // One step at a time: every link of a chain is looked at.
        QByteArray ziel(qsizetype(st.st_size > 0 ? st.st_size : PATH_MAX) + 1, Qt::Uninitialized);
        // The buffer is one byte larger than the link's stated length (or PATH_MAX when it states
        // none), so a result filling the whole buffer means the target was cut and is refused.
        const ssize_t n = ::readlink(QFile::encodeName(p).constData(), ziel.data(), size_t(ziel.size()));
        if (n <= 0 || n >= ziel.size())
            return ablehnen(QStringLiteral("the link %1 cannot be read").arg(p));
        ziel.truncate(n);
        // A relative target is taken from the link's own folder, and .. parts are folded away.
        p = QDir::cleanPath(QFileInfo(p).dir().absoluteFilePath(QFile::decodeName(ziel)));
    }
    return ablehnen(QStringLiteral("too many links"));
}

Gelesene_Datei datei_lesen(const QString& pfad, qint64 hoechstens, Lesart art)
{
    Gelesene_Datei g;
    const auto ablehnen = [&](const QString& grund) {
        g.zustand = Gelesene_Datei::Zustand::Abgelehnt;
        g.grund = grund;
        g.bytes.clear();
        if (art == Lesart::Datendatei)
            Lesefehler_melden(pfad, grund);
        return g;
    };
    QString ziel = pfad;
    int nicht_folgen = 0;
    if (art == Lesart::Datendatei) {
        QString grund;
        const auto eigen = eigener_pfad(pfad, &grund);
        if (!eigen)
            return ablehnen(grund);
        ziel = *eigen;
        nicht_folgen = O_NOFOLLOW; // a link put in its place since is not followed
    }
    // Without waiting: opening a pipe for reading waits for a writer.
    const int fd = ::open(QFile::encodeName(ziel).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | nicht_folgen);
    if (fd < 0) {
        // A missing file is no error: the result keeps its default state Fehlt and nothing is
        // reported.
        if (errno == ENOENT)
            return g; // Fehlt
        return ablehnen(systemfehler(errno));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return ablehnen(QStringLiteral("not a regular file: not read"));
    }
    // One byte more than the limit tells whether the file goes on.
    g.bytes.resize(qsizetype(std::min<qint64>(std::max<qint64>(st.st_size, 0), hoechstens + 1)));
    qint64 gelesen = 0;
    for (;;) {
        // With hoechstens 100 and a 300-byte file, the buffer holds 101 bytes, the read fills
        // them, and the loop stops here without reading further.
        if (gelesen == g.bytes.size()) {
            if (gelesen > hoechstens)
                break;
            // The file grew since fstat: read on, within the limit.
            g.bytes.resize(qsizetype(std::min<qint64>(gelesen + 65536, hoechstens + 1)));
        }
        const ssize_t n = ::read(fd, g.bytes.data() + gelesen, size_t(g.bytes.size() - gelesen));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int nummer = errno;
            ::close(fd);
            return ablehnen(systemfehler(nummer));
        }
        if (n == 0)
            break;
        gelesen += n;
    }
    ::close(fd);
    g.bytes.truncate(qsizetype(gelesen));
    g.zustand = Gelesene_Datei::Zustand::Gelesen;
    if (gelesen > hoechstens) {
        // The extra byte only showed that the file goes on; 100 of the 101 bytes are kept and the
        // state becomes Abgeschnitten.
        g.bytes.truncate(qsizetype(hoechstens));
        g.zustand = Gelesene_Datei::Zustand::Abgeschnitten;
        g.grund = QStringLiteral("larger than %1 bytes: read only that far").arg(hoechstens);
        if (art == Lesart::Datendatei)
            Lesefehler_melden(pfad, g.grund);
    }
    return g;
}

void Lesefehler_festlegen(std::function<void(const QString& pfad, const QString& grund)> melden)
{
    lesefehler.festlegen(std::move(melden));
}

void Lesefehler_melden(const QString& pfad, const QString& grund)
{
    lesefehler.melden(pfad, grund);
}

} // namespace plmk::plattform
