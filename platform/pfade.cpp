/*
 * Works out where the program keeps its writable data and gets that folder ready. datenordner_pfad
 * picks the folder from PLMK_DATA_DIR, the installation mark and whether the folder beside the
 * executable can be written. datenordner_bereitstellen creates the folder and copies in any
 * shipped files a separate folder lacks, then caches it in gemerkt. datenordner and datendatei
 * reuse that cache and prepare the folder on first use; zuruecksetzen clears the cache so the next
 * call computes it again.
 */
#include "pfade.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace plmk::pfade {

namespace {
// The cached data folder; empty means not prepared yet, so the next datenordner call prepares it.
QString gemerkt;

bool beschreibbar(const QString& ordner)
{
    // access() checks whether this process may write to the folder itself, without creating
    // anything in it.
    return ::access(QFile::encodeName(ordner).constData(), W_OK) == 0;
}

QString benutzerordner()
{
    QString basis = qEnvironmentVariable("XDG_DATA_HOME");
    // An unset or empty XDG_DATA_HOME falls back to ~/.local/share.
    if (basis.isEmpty())
        basis = QDir::homePath() + QStringLiteral("/.local/share");
    return basis + QStringLiteral("/pellmark-toolbox/plmkdata");
}
} // namespace

QString programmordner()
{
    QString ordner;
    // Before a QCoreApplication exists, the executable's folder is taken from the /proc/self/exe
    // link instead.
    if (QCoreApplication::instance())
        ordner = QCoreApplication::applicationDirPath();
    else
        ordner = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
    // Strips trailing slashes so callers can append "/name"; the size check keeps a bare "/"
    // intact.
    while (ordner.size() > 1 && ordner.endsWith(u'/'))
        ordner.chop(1);
    return ordner;
}

QString mitgelieferte_daten()
{
    return programmordner() + QStringLiteral("/plmkdata");
}

bool installiert()
{
    return QFileInfo::exists(programmordner() + u'/' + QLatin1String(installationsmarke));
}

QString datenordner_pfad()
{
    const QString vorgabe = qEnvironmentVariable("PLMK_DATA_DIR");
    if (!vorgabe.isEmpty())
        return QDir::cleanPath(QDir(vorgabe).absolutePath());
    // An installed copy is shared by its users, also where its folder can be
    // written (a prefix in one user's home, /opt owned by one user).
    if (installiert())
        return benutzerordner();
    const QString beim_programm = mitgelieferte_daten();
    // A shipped folder that exists must itself be writable; when it is missing, the program folder
    // must be writable so the folder can be created there.
    if (QFileInfo(beim_programm).isDir() ? beschreibbar(beim_programm) : beschreibbar(programmordner()))
        return beim_programm;
    return benutzerordner();
}

QString datenordner_bereitstellen()
{
    const QString ordner = datenordner_pfad();
    QDir().mkpath(ordner);
    const QString quelle = mitgelieferte_daten();
    if (QDir::cleanPath(ordner) != QDir::cleanPath(quelle) && qEnvironmentVariableIsEmpty("PLMK_DATA_DIR")) {
        QDirIterator it(quelle, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString datei = it.next();
            const QString ziel = ordner + u'/' + QDir(quelle).relativeFilePath(datei);
            // Existing files are never overwritten, so the user's edits survive; a deleted copy is
            // copied back at the next preparation.
            if (!QFileInfo::exists(ziel)) {
                QDir().mkpath(QFileInfo(ziel).absolutePath());
                QFile::copy(datei, ziel);
            }
        }
    }
    gemerkt = ordner;
    return ordner;
}

QString datenordner()
{
    if (gemerkt.isEmpty())
        datenordner_bereitstellen();
    return gemerkt;
}

QString datendatei(const QString& name)
{
    return datenordner() + u'/' + name;
}

QString datendatei_oder_mitgeliefert(const QString& name)
{
    const QString eigene = datendatei(name);
    const QString mitgeliefert = mitgelieferte_daten() + u'/' + name;
    // Own copy present gives eigene; only the shipped file present gives mitgeliefert; neither
    // present gives eigene, the writable place where a new file belongs.
    return QFileInfo(eigene).isFile() || !QFileInfo(mitgeliefert).isFile() ? eigene : mitgeliefert;
}

void zuruecksetzen()
{
    gemerkt.clear();
}

} // namespace plmk::pfade
