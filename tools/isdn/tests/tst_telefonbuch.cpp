// Phonebook and MSN list: file format, lookups, refusals, tolerant reading.

#include "telefonbuch.h"

#include "Mod_Sprache.h"
#include "Mod_Variablen.h"
#include "testhilfen.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace plmk;
using testhilfen::anlegen;
using testhilfen::inhalt;

// Registers Eintragsfehler with Qt's meta-type system so it can be a column type in
// insert_refused_data and be read back with QFETCH.
Q_DECLARE_METATYPE(plmk::Eintragsfehler)

namespace {

// Writes the raw bytes to a file in a temporary directory and reads them through ListeRead. It
// hands back ListeRead's return value, which the tests use as the count of skipped lines, only
// when the caller passes a pointer. The directory is removed on return, after the list holds its
// entries.
Namensliste liste_aus(const QByteArray& datei, int* uebersprungen = nullptr)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("liste.dat"));
    QFile f(pfad);
    f.open(QIODevice::WriteOnly);
    f.write(datei);
    f.close();
    Namensliste l;
    const int n = l.ListeRead(pfad);
    if (uebersprungen)
        *uebersprungen = n;
    return l;
}

// Collects every entry's file line in list order, so one QCOMPARE checks both the entries and
// their order.
QStringList zeilen(const Namensliste& l)
{
    QStringList r;
    for (int i = 0; i < l.anzahl(); ++i)
        r << l.zeile(i);
    return r;
}

} // namespace

class TstTelefonbuch : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Loaded once in initTestCase and shared by all test functions. Tests that change entries work
    // on a copy of anrufer so later rows still see the four original entries.
    Telefonbuecher m_buch;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Two entries share a number: the later one in sorted order wins.
        anlegen(m_dir.filePath(QStringLiteral("telbuch.dat")),
                "Zoe +-+0301234\r\nAnna +-+0301234\r\nBert +-+0401111\r\nCarla +-+04011112\r\n");
        anlegen(m_dir.filePath(QStringLiteral("msn.dat")), "Office +-+5551\r\nHome +-+5552\r\n");
        // Both lists are loaded before any test function runs; they are sorted on reading, so
        // anrufer holds Anna, Bert, Carla, Zoe.
        m_buch.Telefonbuch_Anrufer_laden(m_dir.filePath(QStringLiteral("telbuch.dat")));
        m_buch.Telefonbuch_MSN_laden(m_dir.filePath(QStringLiteral("msn.dat")));
    }

    void init()
    {
        // init runs before each test function and each data row, so a row that switches to German
        // leaves the next row starting from reset variables in English.
        Mod_Variablen::zuruecksetzen();
        Sprache_setzen(QStringLiteral("Englisch"));
    }

    void caller_lookup_data()
    {
        // The flag picks the wording when nothing matches: -1 gives the long text, 0 the short
        // one, any other value an empty string; "0" stands for a call without number. A match
        // gives the name whatever the flag.
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<int>("flag");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gefunden");
        // Anna and Zoe share 0301234; sorted, Zoe comes after Anna, and "Zoe" is expected.
        QTest::newRow("last match wins") << "Englisch" << "0301234" << -1 << "Zoe" << true;
        QTest::newRow("last match wins, short") << "Englisch" << "0301234" << 0 << "Zoe" << true;
        QTest::newRow("name whatever the flag") << "Englisch" << "0401111" << 7 << "Bert" << true;
        // Matching is exact: "040111" and "040111123" both miss Bert's 0401111 and Carla's
        // 04011112.
        QTest::newRow("exact, not a prefix") << "Englisch" << "040111" << -1 << "Not in phonebook" << false;
        QTest::newRow("exact, not longer") << "Englisch" << "040111123" << 0 << "Unknown" << false;
        QTest::newRow("unknown, other flag") << "Englisch" << "999" << 3 << "" << false;
        QTest::newRow("no number, long") << "Englisch" << "0" << -1 << "[No number]" << false;
        QTest::newRow("no number, short") << "Englisch" << "0" << 0 << "XXX" << false;
        QTest::newRow("no number, other flag") << "Englisch" << "0" << 1 << "" << false;
        QTest::newRow("German unknown long") << "Deutsch" << "999" << -1 << "Nicht im Telefonbuch" << false;
        QTest::newRow("German unknown short") << "Deutsch" << "999" << 0 << "Unbekannt" << false;
        QTest::newRow("German no number") << "Deutsch" << "0" << -1 << "[Ohne Nummer]" << false;
    }
    void caller_lookup()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, nummer);
        QFETCH(int, flag);
        Sprache_setzen(sprache);
        QTEST(m_buch.Telefonbuch_Anrufer_suchen(nummer, flag), "text");
        QTEST(m_buch.Telefonbuch_Anrufer_suchen_gefunden(nummer), "gefunden");
    }

    void msn_lookup_data()
    {
        // For an MSN, -1 gives "Name [MSN]", 0 the name alone and another flag the MSN itself; an
        // unknown MSN comes back as given for both -1 and 0.
        QTest::addColumn<QString>("msn");
        QTest::addColumn<int>("flag");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gefunden");
        QTest::newRow("known, long") << "5551" << -1 << "Office [5551]" << true;
        QTest::newRow("known, short") << "5552" << 0 << "Home" << true;
        QTest::newRow("known, other flag") << "5551" << 2 << "5551" << true;
        QTest::newRow("unknown, long") << "5553" << -1 << "5553" << false;
        QTest::newRow("unknown, short") << "5553" << 0 << "5553" << false;
    }
    void msn_lookup()
    {
        QFETCH(QString, msn);
        QFETCH(int, flag);
        QTEST(m_buch.Telefonbuch_MSN_suchen(msn, flag), "text");
        QTEST(m_buch.Telefonbuch_MSN_suchen_gefunden(msn), "gefunden");
    }

    // A caller "+49..." (an international number as the exchange sends it)
    // is saved with "00" for the "+", as the phonebook holds digits, and
    // found under either form.
    void international_callers_data()
    {
        QTest::addColumn<QString>("anrufer");
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QString>("name");
        QTest::newRow("leading + becomes 00") << "+4930123" << "004930123" << "Dora";
        QTest::newRow("00 stays") << "004930123" << "004930123" << "Dora";
        QTest::newRow("+ inside stays") << "0+4930123" << "0+4930123" << "Unknown";
        QTest::newRow("another number") << "+4930124" << "004930124" << "Unknown";
        QTest::newRow("a service code stays") << "*31#030" << "*31#030" << "Unknown";
        QTest::newRow("no number") << "0" << "0" << "XXX";
    }
    void international_callers()
    {
        // First checks the conversion alone, then builds a fresh book whose only entry is Dora
        // under the converted "+4930123", that is "004930123".
        QFETCH(QString, anrufer);
        QFETCH(QString, gespeichert);
        QCOMPARE(Telefonbuchnummer(anrufer), gespeichert);
        Telefonbuecher buch;
        // Zero is the index of the first and only entry.
        QCOMPARE(buch.anrufer.einfuegen(QStringLiteral("Dora"), Telefonbuchnummer(QStringLiteral("+4930123"))), 0);
        QTEST(buch.Telefonbuch_Anrufer_suchen(anrufer, 0), "name");
        // The found-check must agree with whether the short lookup returned Dora's name.
        QCOMPARE(buch.Telefonbuch_Anrufer_suchen_gefunden(anrufer), buch.Telefonbuch_Anrufer_suchen(anrufer, 0) == u"Dora");
    }

    void insert_refused_data()
    {
        // Each row gives a name, a number and the error einfuegen must report. The separator "+-+"
        // in a name is refused with or without blanks and at the end, and so is a line break that
        // would begin a new file line.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<Eintragsfehler>("fehler");
        using F = Eintragsfehler;
        QTest::newRow("new number") << "Dora" << "0309999" << F::Keiner;
        QTest::newRow("same name, other number") << "Anna" << "0309998" << F::Keiner;
        QTest::newRow("duplicate number") << "Emil" << "0301234" << F::Nummer_doppelt;
        QTest::newRow("separator with blanks") << "A +-+ B" << "1" << F::Name_mit_Trenner;
        QTest::newRow("separator bare") << "A+-+B" << "1" << F::Name_mit_Trenner;
        QTest::newRow("separator at the end") << "Anna+-+" << "1" << F::Name_mit_Trenner;
        QTest::newRow("line break") << "Anna\r\nX +-+1" << "1" << F::Name_mit_Trenner;
        QTest::newRow("empty name") << "" << "1" << F::Name_leer;
        QTest::newRow("blank name") << "  " << "1" << F::Name_leer;
        // Numbers are refused unless made of ASCII digits only, so a plus, point, exponent, blank,
        // empty number and other scripts' digits all fail.
        QTest::newRow("letter in number") << "Dora" << "030a" << F::Nummer_ungueltig;
        QTest::newRow("plus sign") << "Dora" << "+4930" << F::Nummer_ungueltig;
        QTest::newRow("decimal point") << "Dora" << "1.5" << F::Nummer_ungueltig;
        QTest::newRow("exponent") << "Dora" << "1e5" << F::Nummer_ungueltig;
        QTest::newRow("blank in number") << "Dora" << "030 1" << F::Nummer_ungueltig;
        QTest::newRow("empty number") << "Dora" << "" << F::Nummer_ungueltig;
        QTest::newRow("arabic-indic digits") << "Dora" << QString::fromUtf8("\u0661\u0662") << F::Nummer_ungueltig;
    }
    void insert_refused()
    {
        QFETCH(QString, name);
        QFETCH(QString, nummer);
        QFETCH(Eintragsfehler, fehler);
        // A copy, so m_buch keeps its four entries for the rows that follow.
        Namensliste l = m_buch.anrufer;
        // Snapshot of the file bytes, used to prove that a refused insert leaves the list as it
        // was.
        const QByteArray vorher = l.Dateiinhalt();
        Eintragsfehler f = Eintragsfehler::Keiner;
        const int i = l.einfuegen(name, nummer, &f);
        QCOMPARE(f, fehler);
        if (fehler == Eintragsfehler::Keiner) {
            QVERIFY(i >= 0);
            QCOMPARE(l.name(i), name);
            QCOMPARE(l.nummer(i), nummer);
            QCOMPARE(l.anzahl(), m_buch.anrufer.anzahl() + 1);
        } else {
            QCOMPARE(i, -1);
            QCOMPARE(l.Dateiinhalt(), vorher);
            // This check asks for a message text for every error except Nummer_doppelt.
            if (fehler != Eintragsfehler::Nummer_doppelt)
                QVERIFY(!Eintragsfehler_text(fehler).isEmpty());
        }
        // Whatever was accepted reads back as the same entries.
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("t.dat"));
        // Round trip: saving and reading again must skip no line and give the same lines in the
        // same order.
        QVERIFY(l.ListeSave(pfad));
        Namensliste zurueck;
        QCOMPARE(zurueck.ListeRead(pfad), 0);
        QCOMPARE(zeilen(zurueck), zeilen(l));
    }

    void change_in_place()
    {
        Namensliste l = m_buch.anrufer; // Anna, Bert, Carla, Zoe
        // aendern does not re-sort: Yvonne stays at index 0 ahead of Bert, and the clash with
        // Zoe's number is let through.
        QCOMPARE(l.aendern(0, QStringLiteral("Yvonne"), QStringLiteral("0301234")), Eintragsfehler::Keiner);
        // Keeps its place until the next load; duplicates are not checked while typing.
        QCOMPARE(zeilen(l), QStringList({"Yvonne +-+0301234", "Bert +-+0401111", "Carla +-+04011112", "Zoe +-+0301234"}));
        // Unlike einfuegen, an empty name is accepted here, giving the line " +-+0401111".
        QCOMPARE(l.aendern(1, QString(), QStringLiteral("0401111")), Eintragsfehler::Keiner);
        QCOMPARE(l.aendern(1, QStringLiteral("B +-+9"), QStringLiteral("0401111")), Eintragsfehler::Name_mit_Trenner);
        QCOMPARE(l.aendern(1, QStringLiteral("Bert"), QStringLiteral("04x")), Eintragsfehler::Nummer_ungueltig);
        // The two refused changes before this left entry 1 as the empty-name change made it.
        QCOMPARE(l.zeile(1), QStringLiteral(" +-+0401111"));
        // The display line puts a tab between name and number.
        QCOMPARE(l.Anzeigezeile(2), QStringLiteral("Carla\t04011112"));
    }

    void sorted_ignoring_case()
    {
        Namensliste l;
        // Each number is 10 plus the list size at insertion, so carl 10, Bob 11, anna 12, Anna 13,
        // bob 14 reveal the insertion order in the result.
        for (const char* n : {"carl", "Bob", "anna", "Anna", "bob"})
            QVERIFY(l.einfuegen(QString::fromLatin1(n), QString::number(l.anzahl() + 10)) >= 0);
        // By the whole line, ignoring case; equal lines keep their order.
        QCOMPARE(zeilen(l), QStringList({"anna +-+12", "Anna +-+13", "Bob +-+11", "bob +-+14", "carl +-+10"}));
    }

    void delete_selects_a_neighbour_data()
    {
        // loeschen returns the index to select next. Deleting index 1 of 3 selects 1, where the
        // former index 2 moved; deleting the last of 3 selects the new last, 1. The only entry or
        // an out-of-range index gives -1, and out of range nothing is deleted.
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("auswahl");
        QTest::newRow("middle: the next moves up") << 3 << 1 << 1;
        QTest::newRow("last: the new last") << 3 << 2 << 1;
        QTest::newRow("first") << 3 << 0 << 0;
        QTest::newRow("the only one: none") << 1 << 0 << -1;
        QTest::newRow("out of range") << 2 << 5 << -1;
    }
    void delete_selects_a_neighbour()
    {
        QFETCH(int, anzahl);
        QFETCH(int, index);
        Namensliste l;
        for (int i = 0; i < anzahl; ++i)
            l.einfuegen(QStringLiteral("N%1").arg(i), QString::number(i + 1));
        QTEST(l.loeschen(index), "auswahl");
        QCOMPARE(l.anzahl(), index < anzahl ? anzahl - 1 : anzahl);
    }

    void tolerant_reading_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QStringList>("erwartet");
        QTest::addColumn<int>("uebersprungen");
        QTest::newRow("CR LF, sorted on reading")
            << QByteArray("b +-+2\r\nA +-+1\r\n") << QStringList{"A +-+1", "b +-+2"} << 0;
        QTest::newRow("LF and no final line end") << QByteArray("A +-+1\nB +-+2") << QStringList{"A +-+1", "B +-+2"} << 0;
        QTest::newRow("empty lines passed over")
            << QByteArray("\r\nA +-+1\r\n\r\n") << QStringList{"A +-+1"} << 0;
        // Four lines are skipped: one with no separator, "12a" with a letter, one with a second
        // separator and one with an empty number; A and E are kept.
        QTest::newRow("bad lines skipped, the rest kept")
            << QByteArray("no separator\r\nA +-+1\r\nB +-+12a\r\nC +-+1 +-+2\r\nD +-+\r\nE +-+5\r\n")
            << QStringList{"A +-+1", "E +-+5"} << 4;
        // One name is in the old code page and one in UTF-8, and both must come out as the
        // expected names, sorted.
        QTest::newRow("old 8-bit code page")
            << QByteArray("M\xfcller +-+030\r\nG\xc3\xb6tz +-+040\r\n")
            << QStringList{QString::fromUtf8("Götz +-+040"), QString::fromUtf8("Müller +-+030")} << 0;
    }
    void tolerant_reading()
    {
        QFETCH(QByteArray, datei);
        // Starts at -2 so a row proves the count was really written.
        int uebersprungen = -2;
        const Namensliste l = liste_aus(datei, &uebersprungen);
        QTEST(zeilen(l), "erwartet");
        QTEST(uebersprungen, "uebersprungen");
    }

    // A rewrite keeps what the read could not take (a newer version's line, a
    // damaged one, an empty one) byte for byte before the entry it stood
    // before, and an entry not changed keeps its bytes (its code page, its
    // line end); a list not changed is not written at all.
    void rewrite_keeps_what_was_not_read_data()
    {
        QTest::addColumn<QString>("aenderung"); // what the user does: "", "neu", "aendern", "loeschen"
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("danach");
        // The file mixes CR LF and LF line ends and holds a line with a second separator, a
        // damaged line followed by an empty one, an 8-bit name and a last line with no line end.
        // Reading keeps Anna, Bert, Müller and Zoe and counts two skipped lines; the empty line is
        // not counted.
        const QByteArray anna = "Anna +-+0401\r\n", neuer = "Zoe +-+0301 +-+9 +-+ a line of a newer version\r\n",
                         bert = "Bert +-+0402\n", kaputt = "kaputt\r\n\r\n", mueller = "M\xfcller +-+030\r\n",
                         zoe = "Zoe +-+0301";
        const QByteArray datei = anna + neuer + bert + kaputt + mueller + zoe;
        QTest::newRow("nothing changed: nothing written") << "" << "" << "" << 0 << datei;
        // Carla sorts between Bert and Müller and lands just before the damaged and empty lines,
        // which stay attached ahead of Müller, the entry they preceded.
        QTest::newRow("an entry added at its place")
            << "neu" << "Carla" << "0403" << 0 << anna + neuer + bert + "Carla +-+0403\r\n" + kaputt + mueller + zoe;
        // Zora sorts last; since Zoe's line has no line end, a CR LF is written before the new
        // line.
        QTest::newRow("an entry added after a last line without line end")
            << "neu" << "Zora" << "0404" << 0 << datei + "\r\nZora +-+0404\r\n";
        // Index 2 is Müller; only that line is rewritten, as UTF-8 with CR LF, and Bert keeps his
        // bare LF.
        QTest::newRow("an entry changed: only its line written anew")
            << "aendern" << "Mueller" << "030" << 2 << anna + neuer + bert + kaputt + "Mueller +-+030\r\n" + zoe;
        // Index 1 is Bert: only his line goes, and the damaged line after him stays.
        QTest::newRow("an entry deleted: the lines before it stay")
            << "loeschen" << "" << "" << 1 << anna + neuer + kaputt + mueller + zoe;
        // Index 3 is Zoe, the last line, which had no line end; Müller's line keeps its CR LF.
        QTest::newRow("the last entry deleted") << "loeschen" << "" << "" << 3 << anna + neuer + bert + kaputt + mueller;
    }
    void rewrite_keeps_what_was_not_read()
    {
        QFETCH(QString, aenderung);
        QFETCH(QString, name);
        QFETCH(QString, nummer);
        QFETCH(int, index);
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("telbuch.dat"));
        const QByteArray vorher = "Anna +-+0401\r\nZoe +-+0301 +-+9 +-+ a line of a newer version\r\nBert +-+0402\n"
                                  "kaputt\r\n\r\nM\xfcller +-+030\r\nZoe +-+0301";
        anlegen(pfad, vorher);
        Namensliste l;
        QCOMPARE(l.ListeRead(pfad), 2);
        QCOMPARE(zeilen(l), QStringList({"Anna +-+0401", "Bert +-+0402", QString::fromUtf8("Müller +-+030"), "Zoe +-+0301"}));
        if (aenderung == u"neu")
            QVERIFY(l.einfuegen(name, nummer) >= 0);
        else if (aenderung == u"aendern")
            QCOMPARE(l.aendern(index, name, nummer), Eintragsfehler::Keiner);
        else if (aenderung == u"loeschen")
            l.loeschen(index);
        QCOMPARE(l.geaendert(), !aenderung.isEmpty());
        // Unchanged, the file is not even replaced.
        QFile::setPermissions(pfad, QFileDevice::ReadOwner);
        QCOMPARE(l.ListeSave(pfad), aenderung.isEmpty());
        QFile::setPermissions(pfad, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // With write access back, the second save succeeds, and an unchanged list still leaves the
        // original bytes.
        QVERIFY(l.ListeSave(pfad));
        QTEST(inhalt(pfad), "danach");
        // Read again: the same entries, the same lines skipped.
        Namensliste zurueck;
        QCOMPARE(zurueck.ListeRead(pfad), 2);
        QCOMPARE(zeilen(zurueck), zeilen(l));
    }

    // An unsorted file is shown sorted; unchanged, it stays as it is.
    void unsorted_and_unchanged_the_file_stays()
    {
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("msn.dat"));
        const QByteArray vorher = "Office +-+5551\r\nHome +-+5552\r\n";
        anlegen(pfad, vorher);
        Namensliste l;
        // The file's entries are out of order, yet ListeRead skips nothing and the list holds them
        // sorted.
        QCOMPARE(l.ListeRead(pfad), 0);
        QCOMPARE(zeilen(l), QStringList({"Home +-+5552", "Office +-+5551"}));
        QVERIFY(l.ListeSave(pfad));
        // Saving the unchanged list to its own path leaves the unsorted bytes in place.
        QCOMPARE(inhalt(pfad), vorher);
        // A copy saved elsewhere is written in full.
        const QString anderswo = dir.filePath(QStringLiteral("kopie.dat"));
        QVERIFY(l.ListeSave(anderswo));
        QCOMPARE(inhalt(anderswo), QByteArray("Home +-+5552\r\nOffice +-+5551\r\n"));
    }

    void missing_file_is_created_empty()
    {
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("msn.dat"));
        Namensliste l;
        // A missing file counts as an empty list with nothing skipped, and an empty file is
        // created at the path.
        QCOMPARE(l.ListeRead(pfad), 0);
        QCOMPARE(l.anzahl(), 0);
        QVERIFY(QFile::exists(pfad));
        QCOMPARE(inhalt(pfad), QByteArray());
    }

    void writing_exact_and_atomic()
    {
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("telbuch.dat"));
        Namensliste l;
        l.einfuegen(QString::fromUtf8("Müller"), QStringLiteral("030"));
        l.einfuegen(QStringLiteral("Anna"), QStringLiteral("0401"));
        QVERIFY(l.ListeSave(pfad));
        // Written sorted, each line ending in CR LF, with names in UTF-8, so ü takes two bytes.
        QCOMPARE(inhalt(pfad), QByteArray("Anna +-+0401\r\nM\xc3\xbcller +-+030\r\n"));

        // A file that may not be written keeps its old contents.
        QFile::setPermissions(pfad, QFileDevice::ReadOwner | QFileDevice::ReadUser);
        // After this, the list holds three entries while the read-only file must keep its two
        // lines.
        l.einfuegen(QStringLiteral("Zoe"), QStringLiteral("1"));
        QString fehler;
        QVERIFY(!l.ListeSave(pfad, &fehler));
        QVERIFY(!fehler.isEmpty());
        QCOMPARE(inhalt(pfad), QByteArray("Anna +-+0401\r\nM\xc3\xbcller +-+030\r\n"));
    }

    void duplicate_message_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("knopf");
        // Each row gives the title, the text with the number filled in, and the button label in
        // the chosen language; in English the button label carries an ampersand.
        QTest::newRow("German") << "Deutsch" << "Eintrag existiert bereits"
                                << QString::fromUtf8("Ein Eintrag für die Nummer: 0301234 exisitiert bereits")
                                << "Abbrechen";
        QTest::newRow("English") << "Englisch" << "Entry already exists"
                                 << "An entery for the number 0301234 already exists" << "&Cancel";
    }
    void duplicate_message()
    {
        QFETCH(QString, sprache);
        Sprache_setzen(sprache);
        const Doppelmeldung m = Doppelmeldung_fuer(QStringLiteral("0301234"));
        QTEST(m.titel, "titel");
        QTEST(m.text, "text");
        QTEST(m.knopf, "knopf");
    }
};

// Builds main on a core application without a GUI. The moc include is needed because the Q_OBJECT
// class is declared in this source file.
QTEST_GUILESS_MAIN(TstTelefonbuch)
#include "tst_telefonbuch.moc"
