#pragma once
// A small tmpfs of a test's own: a disk that fills up on demand, or turns
// read-only while the program runs. Mounted where the test may mount (as
// root; otherwise in a user and mount namespace of its own, which works only
// while the process has a single thread); where neither works, bereit() is
// false and grund() says why, for the test's QSKIP.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace plmk::test {

class Kleines_tmpfs {
public:
    explicit Kleines_tmpfs(qint64 groesse = 64 * 1024)
    {
        if (!m_dir.isValid()) {
            m_grund = QStringLiteral("no temporary folder");
            return;
        }
        const QByteArray optionen = "size=" + QByteArray::number(groesse) + ",mode=0755";
        if (einhaengen(optionen))
            return;
        const int erst = errno;
        if (::geteuid() != 0 && eigener_namensraum() && einhaengen(optionen))
            return;
        m_grund = QStringLiteral("a tmpfs cannot be mounted here (%1; no user namespace either): the full and "
                                 "read-only disk are not tried")
                      .arg(QString::fromLocal8Bit(std::strerror(erst)));
    }
    ~Kleines_tmpfs()
    {
        if (m_bereit)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    Kleines_tmpfs(const Kleines_tmpfs&) = delete;
    Kleines_tmpfs& operator=(const Kleines_tmpfs&) = delete;

    bool bereit() const { return m_bereit; }
    QString grund() const { return m_grund; }
    QString pfad() const { return m_dir.path(); }
    QString datei(const QString& name) const { return m_dir.filePath(name); }
    static QString fuellername() { return QStringLiteral(".fueller"); }

    qint64 frei() const
    {
        struct statvfs s {};
        return ::statvfs(QFile::encodeName(m_dir.path()).constData(), &s) == 0 ? qint64(s.f_bavail) * qint64(s.f_frsize)
                                                                                : -1;
    }

    // Fills the disk with a file of its own, then leaves `frei_bytes` free
    // (whole pages of 4 KB). False when that did not work.
    bool fuellen(qint64 frei_bytes)
    {
        const QByteArray name = QFile::encodeName(datei(fuellername()));
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const QByteArray seite(4096, 'x');
        qint64 groesse = 0;
        for (int i = 0; i < 1 << 20; ++i) {
            const ssize_t n = ::write(fd, seite.constData(), size_t(seite.size()));
            if (n <= 0)
                break;
            groesse += n;
        }
        const bool ok = ::ftruncate(fd, std::max<qint64>(0, (groesse / 4096) * 4096 - frei_bytes)) == 0;
        ::close(fd);
        return ok && frei() == frei_bytes;
    }

    // Makes the disk read-only (or writable again) while it is in use.
    bool schreibgeschuetzt(bool an)
    {
        return ::mount(nullptr, QFile::encodeName(m_dir.path()).constData(), nullptr,
                       MS_REMOUNT | (an ? MS_RDONLY : 0), nullptr)
            == 0;
    }

private:
    bool einhaengen(const QByteArray& optionen)
    {
        m_bereit = ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                           optionen.constData())
            == 0;
        return m_bereit;
    }

    // This process as root of a user namespace with a mount namespace of its
    // own (the user's id mapped to 0), where it may mount a tmpfs.
    static bool eigener_namensraum()
    {
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        const auto schreiben = [](const char* datei, const QByteArray& text) {
            QFile f(QString::fromLatin1(datei));
            return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
        };
        return schreiben("/proc/self/setgroups", "deny") && schreiben("/proc/self/uid_map", "0 " + QByteArray::number(uid) + " 1")
            && schreiben("/proc/self/gid_map", "0 " + QByteArray::number(gid) + " 1")
            && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }

    QTemporaryDir m_dir;
    bool m_bereit = false;
    QString m_grund;
};

} // namespace plmk::test
