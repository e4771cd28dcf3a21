#include "datei_schreiben.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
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

} // namespace

bool datei_schreiben(const QString& pfad, const QByteArray& inhalt, QString* fehler)
{
    const QByteArray name = QFile::encodeName(pfad);
    struct stat st {};
    const bool vorhanden = ::stat(name.constData(), &st) == 0;
    if (vorhanden) {
        // Root passes access() for any file, so the mode bits are checked too:
        // a file someone made read-only stays as it is.
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            return fehlschlag(fehler, QString::fromLocal8Bit(std::strerror(EACCES)));
        if (::access(name.constData(), W_OK) != 0)
            return fehlschlag(fehler, QString::fromLocal8Bit(std::strerror(errno)));
    }
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size() || !datei.commit()) {
        const QString grund = datei.errorString();
        datei.cancelWriting();
        return fehlschlag(fehler, grund);
    }
    if (vorhanden) {
        // QSaveFile carries the mode over; make sure of it, as a settings file
        // may be private on purpose.
        struct stat neu {};
        if (::stat(name.constData(), &neu) == 0 && (neu.st_mode & 07777) != (st.st_mode & 07777))
            ::chmod(name.constData(), st.st_mode & 07777);
    }
    return true;
}

} // namespace plmk::plattform
