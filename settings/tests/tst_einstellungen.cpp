#include "Mod_Main_Einstellungen.h"

#include "Mod_Variablen.h"
#include "ini_datei.h"
#include "pfade.h"
#include "testhilfen.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace plmk;
using namespace plmk::testhilfen;


class TstEinstellungen : public QObject {
    Q_OBJECT
    QString cfg() const { return Einstellungsdatei(); }

private slots:
    void init()
    {
        Mod_Variablen::zuruecksetzen();
        Mod_Variablen::Benutzerprofil = QStringLiteral("jdoe");
        QFile::remove(cfg());
    }

    void file_lives_in_the_data_folder()
    {
        QCOMPARE(cfg(), QDir(qEnvironmentVariable("PLMK_DATA_DIR")).absoluteFilePath(QStringLiteral("plmk.cfg")));
        QCOMPARE(Abschnittsname(QStringLiteral("Programm")), QStringLiteral("(jdoe) Programm"));
    }

    void missing_key_gets_its_default_written()
    {
        QCOMPARE(Einstellung(QStringLiteral("Programm"), QStringLiteral("Skin"), QStringLiteral("Skin3")), QStringLiteral("Skin3"));
        QCOMPARE(inhalt(cfg()), QByteArray("[(jdoe) Programm]\r\nSkin=Skin3\r\n"));
    }

    void read_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("ergebnis");
        QTest::addColumn<QByteArray>("danach");
        QTest::newRow("stored value") << QByteArray("[(jdoe) Programm]\r\nSkin=Skin1\r\n") << "Skin1"
                                      << QByteArray("[(jdoe) Programm]\r\nSkin=Skin1\r\n");
        QTest::newRow("hand-edited empty value") << QByteArray("[(jdoe) Programm]\r\nSkin=\r\n") << "Skin3"
                                                 << QByteArray("[(jdoe) Programm]\r\nSkin=Skin3\r\n");
        QTest::newRow("blank-only value") << QByteArray("[(jdoe) Programm]\r\nSkin=   \r\n") << "Skin3"
                                          << QByteArray("[(jdoe) Programm]\r\nSkin=Skin3\r\n");
        QTest::newRow("other case, blanks") << QByteArray("[(JDOE) programm]\r\nskin = Skin2\r\n") << "Skin2"
                                            << QByteArray("[(JDOE) programm]\r\nskin = Skin2\r\n");
        QTest::newRow("only another profile") << QByteArray("[(All) Programm]\r\nSkin=Skin1\r\n") << "Skin3"
                                              << QByteArray("[(All) Programm]\r\nSkin=Skin1\r\n\r\n[(jdoe) Programm]\r\nSkin=Skin3\r\n");
    }

    void read()
    {
        QFETCH(QByteArray, datei);
        QFETCH(QString, ergebnis);
        QFETCH(QByteArray, danach);
        anlegen(cfg(), datei);
        QCOMPARE(Einstellung(QStringLiteral("Programm"), QStringLiteral("Skin"), QStringLiteral("Skin3")), ergebnis);
        QCOMPARE(inhalt(cfg()), danach);
    }

    void switch_reads_only_an_as_on_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<bool>("vorgabe");
        QTest::addColumn<bool>("ergebnis");
        QTest::addColumn<QByteArray>("danach");
        const QByteArray kopf("[(jdoe) Programm]\r\n");
        QTest::newRow("An") << kopf + "Autostart=An\r\n" << false << true << kopf + "Autostart=An\r\n";
        QTest::newRow("Aus") << kopf + "Autostart=Aus\r\n" << true << false << kopf + "Autostart=Aus\r\n";
        QTest::newRow("other case is off") << kopf + "Autostart=an\r\n" << true << false << kopf + "Autostart=an\r\n";
        QTest::newRow("another word is off") << kopf + "Autostart=Ja\r\n" << true << false << kopf + "Autostart=Ja\r\n";
        QTest::newRow("missing: default on, written") << QByteArray() << true << true << kopf + "Autostart=An\r\n";
        QTest::newRow("empty: default off, written") << kopf + "Autostart=\r\n" << false << false
                                                    << kopf + "Autostart=Aus\r\n";
    }

    void switch_reads_only_an_as_on()
    {
        QFETCH(QByteArray, datei);
        QFETCH(bool, vorgabe);
        QFETCH(bool, ergebnis);
        QFETCH(QByteArray, danach);
        if (!datei.isEmpty())
            anlegen(cfg(), datei);
        QCOMPARE(schalter_lesen(QStringLiteral("Programm"), QStringLiteral("Autostart"), vorgabe), ergebnis);
        QCOMPARE(inhalt(cfg()), danach);
    }

    void switch_writes_an_and_aus()
    {
        schalter_setzen(QStringLiteral("Programm"), QStringLiteral("Autostart"), true);
        schalter_setzen(QStringLiteral("Programm"), QStringLiteral("Vordergrund-Modus"), false);
        QCOMPARE(inhalt(cfg()), QByteArray("[(jdoe) Programm]\r\nAutostart=An\r\nVordergrund-Modus=Aus\r\n"));
    }

    void long_value_is_cut_to_1023()
    {
        const QString lang(1500, u'x');
        Einstellung_setzen(QStringLiteral("T"), QStringLiteral("Lang"), lang);
        QCOMPARE(Einstellung(QStringLiteral("T"), QStringLiteral("Lang"), QStringLiteral("d")), lang.left(1023));
    }

    void line_break_cannot_add_a_setting()
    {
        Einstellung_setzen(QStringLiteral("Tool_Alarm"), QStringLiteral("Meldung"),
                           QStringLiteral("Wake up\r\n[(jdoe) Programm]\r\nAutostart=An"));
        QCOMPARE(Einstellung(QStringLiteral("Programm"), QStringLiteral("Autostart"), QStringLiteral("Aus")), QStringLiteral("Aus"));
        QCOMPARE(Einstellung(QStringLiteral("Tool_Alarm"), QStringLiteral("Meldung"), QStringLiteral("-")),
                 QStringLiteral("Wake up [(jdoe) Programm] Autostart=An"));
    }

    void profile_switch_moves_all_reads()
    {
        Einstellung_setzen(QStringLiteral("Programm"), QStringLiteral("Skin"), QStringLiteral("Skin1"));
        Mod_Variablen::Benutzerprofil = QStringLiteral("All");
        QCOMPARE(Einstellung(QStringLiteral("Programm"), QStringLiteral("Skin"), QStringLiteral("Skin3")), QStringLiteral("Skin3"));
        QCOMPARE(ini::lesen(cfg(), QStringLiteral("(All) Programm"), QStringLiteral("Skin")).value_or(QString()), QStringLiteral("Skin3"));
        QCOMPARE(ini::lesen(cfg(), QStringLiteral("(jdoe) Programm"), QStringLiteral("Skin")).value_or(QString()), QStringLiteral("Skin1"));
    }

    void deletes_create_no_file()
    {
        Einstellung_loeschen(cfg(), QStringLiteral("(jdoe) Programm"), QStringLiteral("Skin"));
        Abschnitt_loeschen(cfg(), QStringLiteral("(jdoe) Nothing"));
        QVERIFY(!QFile::exists(cfg()));
    }

    void create_file_truncates()
    {
        anlegen(cfg(), "[A]\r\nX=1\r\n");
        Datei_anlegen(QStringLiteral("plmk.cfg"));
        QCOMPARE(inhalt(cfg()), QByteArray());
    }
};

QTEST_GUILESS_MAIN(TstEinstellungen)
#include "tst_einstellungen.moc"
