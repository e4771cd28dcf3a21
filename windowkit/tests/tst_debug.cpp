#include "Mod_Debug.h"

#include "Mod_Gebietsschema.h"
#include "Mod_Variablen.h"
#include "fake_uhr.h"

#include <QtTest>

using namespace plmk;
using namespace plmk::testhilfen;

// The debug log: its lines carry the program clock's time.
class TstDebug : public QObject {
    Q_OBJECT

private slots:
    void init() { Debug_zuruecksetzen(); }

    void debug_line_carries_the_program_clock_time()
    {
        Mod_Variablen::Debugmodus = true;
        Fake_Uhr uhr;
        uhr.zeit = QDateTime(QDate(2025, 6, 10), QTime(3, 7, 9));
        Uhr_Ersatz ersatz(&uhr);
        Debug_Eintrag(QStringLiteral("Tool_Alarm"), QStringLiteral("Form_Load"));
        uhr.weiter(3600 * 1000);
        Debug_Eintrag(QStringLiteral("Tool_Datum"), QStringLiteral("Form_Load"));
        QCOMPARE(Debug_Zeilen(),
                 QStringList({Lange_Zeit(QTime(3, 7, 9)) + QStringLiteral(": Tool_Alarm: Form_Load"),
                              Lange_Zeit(QTime(4, 7, 9)) + QStringLiteral(": Tool_Datum: Form_Load")}));
    }
};

QTEST_MAIN(TstDebug)
#include "tst_debug.moc"
