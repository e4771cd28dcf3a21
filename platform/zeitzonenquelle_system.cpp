// The system's time zone and zone database, as the C library finds them.

#include "zeitzonenquelle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace plmk::plattform {

namespace {

QString zoneinfo_ordner()
{
    const QString tzdir = qEnvironmentVariable("TZDIR");
    return tzdir.isEmpty() ? QStringLiteral("/usr/share/zoneinfo") : tzdir;
}

class System final : public Zeitzonenquelle {
public:
    Systemzonenangaben systemzone() const override
    {
        Systemzonenangaben a;
        if (qEnvironmentVariableIsSet("TZ")) {
            a.tz = qEnvironmentVariable("TZ");
            return a;
        }
        a.localtime_ziel = QFileInfo(QStringLiteral("/etc/localtime")).symLinkTarget();
        if (a.localtime_ziel.isEmpty()) {
            QFile f(QStringLiteral("/etc/timezone"));
            if (f.open(QIODevice::ReadOnly))
                a.etc_timezone = QString::fromUtf8(f.readLine());
        }
        return a;
    }

    QStringList zonenliste() const override
    {
        QStringList zeilen;
        QFile zi(QDir(zoneinfo_ordner()).filePath(QStringLiteral("tzdata.zi")));
        if (zi.open(QIODevice::ReadOnly | QIODevice::Text)) {
            QTextStream ein(&zi);
            QString zeile;
            while (ein.readLineInto(&zeile))
                zeilen.append(zeile);
        }
        return zeilen;
    }
};

} // namespace

Zeitzonenquelle& System_Zeitzonen()
{
    static System quelle;
    return quelle;
}

} // namespace plmk::plattform
