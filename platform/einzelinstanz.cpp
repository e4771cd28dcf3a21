#include "einzelinstanz.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace plmk::plattform {

Einzelinstanz::Einzelinstanz(const QString& schluessel)
{
    QString ordner = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (ordner.isEmpty() || !QDir(ordner).exists())
        ordner = QDir::tempPath();
    const QByteArray kennung =
        QCryptographicHash::hash(schluessel.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    m_pfad = ordner + QStringLiteral("/pellmark-toolbox-%1-%2.lock").arg(::getuid()).arg(QString::fromLatin1(kennung));
    m_fd = ::open(QFile::encodeName(m_pfad).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_fd < 0) {
        m_erste = true; // no lock possible: rather run than refuse to start
        return;
    }
    m_erste = ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
}

Einzelinstanz::~Einzelinstanz()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

} // namespace plmk::plattform
