// The CAPI messages byte by byte: what the monitor builds, what it reads from
// the adapter, the caller and MSN rules, and messages that must be refused.

#include "capi_nachrichten.h"

#include <QtTest>

using namespace plmk::capi;

namespace {
// Hex with blanks for readability; QByteArray::fromHex skips the blanks.
QByteArray hx(const char* text)
{
    return QByteArray::fromHex(text);
}
} // namespace

Q_DECLARE_METATYPE(plmk::capi::Lesefehler)

class Tst_Capi_Nachrichten : public QObject {
    Q_OBJECT
private slots:
    // ApplID 0x1234, message number 0xBEEF and PLCI 0x00A30201 have every
    // byte different, so a swapped or shifted field shows.
    void built_messages_match_their_layout_data()
    {
        QTest::addColumn<QByteArray>("gebaut");
        QTest::addColumn<QByteArray>("erwartet");
        QTest::newRow("LISTEN_REQ, 26 bytes: controller 1, CIP mask 1, message number 1")
            << Listen_Req(0x1234)
            << hx("1a00 3412 05 80 0100  01000000 00000000 01000000 00000000 00 00");
        QTest::newRow("ALERT_REQ, 17 bytes: message number 0, five zero bytes")
            << Alert_Req(0x1234, 0x00A30201) << hx("1100 3412 01 80 0000  0102a300 00 00000000");
        QTest::newRow("CONNECT_RESP, 27 bytes: the indication's number and PLCI, Reject 1")
            << Connect_Resp(0x1234, 0xBEEF, 0x00A30201)
            << hx("1b00 3412 02 83 efbe  0102a300 0100 0000000000 0000000000000000");
        QTest::newRow("INFO_RESP, 12 bytes")
            << Info_Resp(0x1234, 0xBEEF, 0x00A30201) << hx("0c00 3412 08 83 efbe  0102a300");
        QTest::newRow("DISCONNECT_RESP, 12 bytes")
            << Disconnect_Resp(0x1234, 0xBEEF, 0x00A30201) << hx("0c00 3412 04 83 efbe  0102a300");
    }
    void built_messages_match_their_layout()
    {
        QFETCH(QByteArray, gebaut);
        QFETCH(QByteArray, erwartet);
        QCOMPARE(gebaut.toHex(' '), erwartet.toHex(' '));
        Kopf k;
        QCOMPARE(Kopf_lesen(gebaut, &k), Lesefehler::Keiner); // its own length field is right
    }

    void received_messages_are_read_field_by_field()
    {
        // A CONNECT_IND as an adapter sends it: PLCI, CIP 16 (telephony),
        // called 4567, calling 0301234 national, then seven empty structs.
        const QByteArray connect =
            hx("2500 3412 02 82 efbe 0102a300 1000 05 81 34353637 09 21 83 30333031323334 00000000000000");
        Kopf k;
        QCOMPARE(Kopf_lesen(connect, &k), Lesefehler::Keiner);
        QCOMPARE(k.laenge, quint16(0x25));
        QCOMPARE(k.appl_id, quint16(0x1234));
        QCOMPARE(k.befehl, Befehl_Connect);
        QCOMPARE(k.unterbefehl, Ind);
        QCOMPARE(k.nummer, quint16(0xBEEF));
        Connect_Ind c;
        QCOMPARE(Connect_Ind_lesen(connect, &c), Lesefehler::Keiner);
        QCOMPARE(c.plci, quint32(0x00A30201));
        QCOMPARE(c.cip, quint16(16));
        QCOMPARE(c.parametertext, connect.mid(14));
        QCOMPARE(c.nummern.msn, QStringLiteral("4567"));
        QCOMPARE(c.nummern.anrufer, QStringLiteral("0301234"));

        Disconnect_Ind d;
        QCOMPARE(Disconnect_Ind_lesen(hx("0e00 3412 04 82 0200 0102a300 9a34"), &d), Lesefehler::Keiner);
        QCOMPARE(d.plci, quint32(0x00A30201));
        QCOMPARE(d.grund, quint16(0x349A));

        Bestaetigung b;
        QCOMPARE(Bestaetigung_lesen(hx("0e00 3412 05 81 0100 01000000 0220"), &b), Lesefehler::Keiner);
        QCOMPARE(b.adresse, quint32(1));
        QCOMPARE(b.info, quint16(0x2002));
    }

    void a_long_connect_ind_is_read_from_its_first_hundred_bytes()
    {
        // 150 bytes after the CIP value: the numbers come from the first 100.
        QByteArray p = hx("03 81 3132 04 21 83 3738");
        p.append(QByteArray(150 - p.size(), '\x55'));
        QByteArray n = hx("0000 0100 02 82 0100 01010000 0100") + p;
        n[0] = char(n.size() & 0xFF);
        n[1] = char(n.size() >> 8);
        Kopf k;
        QCOMPARE(Kopf_lesen(n, &k), Lesefehler::Keiner);
        Connect_Ind c;
        QCOMPARE(Connect_Ind_lesen(n, &c), Lesefehler::Keiner);
        QCOMPARE(c.parametertext.size(), Parametertext_hoechstens);
        QCOMPARE(c.parametertext, p.left(100));
        QCOMPARE(c.nummern.msn, QStringLiteral("12"));
        QCOMPARE(c.nummern.anrufer, QStringLiteral("078"));
    }

    // The caller text and MSN from the bytes after the CIP value: Called
    // party number struct, Calling party number struct.
    void numbers_become_caller_and_msn_data()
    {
        QTest::addColumn<QByteArray>("parameter");
        QTest::addColumn<QString>("msn");
        QTest::addColumn<QString>("anrufer");
        // Digits.
        QTest::newRow("digits 123 get the trunk prefix") << hx("05 81 34353637 05 21 83 313233") << "4567" << "0123";
        QTest::newRow("digits 0123 stay") << hx("05 81 34353637 06 21 83 30313233") << "4567" << "0123";
        QTest::newRow("digits 9 get the prefix") << hx("02 81 31 03 41 83 39") << "1" << "09";
        QTest::newRow("digits starting with * stay") << hx("02 81 31 06 21 83 2a3331 23") << "1" << "*31#";
        QTest::newRow("international type, digits 49 as sent") << hx("02 81 31 04 11 83 3439") << "1" << "049";
        QTest::newRow("the MSN is never prefixed") << hx("04 81 373839 03 21 83 30") << "789" << "0";
        QTest::newRow("MSN type octet skipped, whatever it is") << hx("03 00 3435 03 21 83 35") << "45" << "05";
        // Other characters: the number as sent.
        QTest::newRow("international caller with +") << hx("02 81 31 07 11 83 2b34393330") << "1" << "+4930";
        QTest::newRow("caller with a dash and a blank") << hx("02 81 31 0b 21 83 3033302d3132203334") << "1"
                                                        << "030-12 34";
        QTest::newRow("numbers of 32 characters") << hx("21 81") + QByteArray(32, '4') + hx("22 21 83")
                                                        + QByteArray(31, '7') + '+'
                                                  << QString(32, u'4') << "0" + QString(31, u'7') + "+";
        // No digits.
        QTest::newRow("restricted, ISDN plan") << hx("02 81 31 02 21 a3") << "1" << "0";
        QTest::newRow("restricted, type octet 0") << hx("02 81 31 02 00 a3") << "1" << "0";
        QTest::newRow("restricted, user provided (0x20 only)") << hx("02 81 31 02 00 20") << "1" << "0";
        QTest::newRow("restricted, plan unknown: HideCode and the type") << hx("02 81 31 02 20 a3") << "1"
                                                                          << "HideCode  32";
        QTest::newRow("restricted, private plan: HideCode and the type") << hx("02 81 31 02 29 a3") << "1"
                                                                          << "HideCode  41";
        QTest::newRow("restricted with an extension bit type octet") << hx("02 81 31 02 81 a3") << "1" << "0";
        QTest::newRow("presentation allowed, no digits") << hx("02 81 31 02 21 83") << "1" << "";
        QTest::newRow("number not available (0x40 and 0x20)") << hx("02 81 31 02 21 e3") << "1" << "";
        QTest::newRow("no octet 3a: allowed") << hx("02 81 31 01 20") << "1" << "";
        QTest::newRow("no calling party number") << hx("02 81 31 00") << "1" << "Error";
        // Called party number.
        QTest::newRow("empty called party struct: calling read from position 2")
            << hx("00 05 21 83 313233") << "" << "0123";
        QTest::newRow("called party with only its type octet") << hx("01 81 05 21 83 313233") << "" << "0123";
        QTest::newRow("structs after the calling party are not read") << hx("02 81 31 03 21 83 31 05 ff ff ff ff ff")
                                                                        << "1" << "01";
    }
    void numbers_become_caller_and_msn()
    {
        QFETCH(QByteArray, parameter);
        Rufnummern r;
        QCOMPARE(Rufnummern_lesen(parameter, &r), Lesefehler::Keiner);
        QTEST(r.msn, "msn");
        QTEST(r.anrufer, "anrufer");
    }

    void broken_numbers_are_refused_data()
    {
        QTest::addColumn<QByteArray>("parameter");
        QTest::addColumn<Lesefehler>("fehler");
        QTest::newRow("nothing") << QByteArray() << Lesefehler::Abgeschnitten;
        QTest::newRow("called party runs past the end") << hx("05 81 3435") << Lesefehler::Verstuemmelt;
        QTest::newRow("called party length 255") << hx("ff 81 3435 00") << Lesefehler::Verstuemmelt;
        QTest::newRow("no calling party length") << hx("02 81 34") << Lesefehler::Abgeschnitten;
        QTest::newRow("calling party runs past the end") << hx("02 81 34 05 21 83 31") << Lesefehler::Verstuemmelt;
        QTest::newRow("MSN with a letter") << hx("02 81 41 00") << Lesefehler::Verstuemmelt;
        QTest::newRow("caller with a NUL byte") << hx("00 04 21 83 31 00") << Lesefehler::Verstuemmelt;
        QTest::newRow("caller with the log's separator") << hx("00 06 21 83 31 2b 2d 2b") << Lesefehler::Verstuemmelt;
        QTest::newRow("caller with a line break") << hx("00 05 21 83 31 0d 0a") << Lesefehler::Verstuemmelt;
        QTest::newRow("caller with a byte beyond ASCII") << hx("00 04 21 83 31 e4") << Lesefehler::Verstuemmelt;
        QTest::newRow("caller with DEL") << hx("00 04 21 83 31 7f") << Lesefehler::Verstuemmelt;
        QTest::newRow("caller of 33 characters") << hx("00 23 21 83") + QByteArray(33, '7') << Lesefehler::Verstuemmelt;
        QTest::newRow("MSN of 33 digits") << hx("22 81") + QByteArray(33, '4') + hx("00") << Lesefehler::Verstuemmelt;
        QTest::newRow("MSN with +") << hx("03 81 2b34 00") << Lesefehler::Verstuemmelt;
    }
    void broken_numbers_are_refused()
    {
        QFETCH(QByteArray, parameter);
        Rufnummern r{QStringLiteral("vorher"), QStringLiteral("vorher")};
        QTEST(Rufnummern_lesen(parameter, &r), "fehler");
        QCOMPARE(r.msn, QStringLiteral("vorher")); // nothing half-filled
    }

    // Each broken message is refused with its reason; the byte arrays are
    // exactly as long as written, so any read past them would be a read
    // outside the array (and caught by the sanitizers of a debug build).
    void broken_messages_are_refused_data()
    {
        QTest::addColumn<QByteArray>("nachricht");
        QTest::addColumn<Lesefehler>("kopf");
        QTest::addColumn<Lesefehler>("inhalt"); // of the CONNECT_IND reader, when the header is good
        QTest::newRow("empty") << QByteArray() << Lesefehler::Zu_kurz << Lesefehler::Keiner;
        QTest::newRow("five bytes") << hx("0e00 0100 02") << Lesefehler::Zu_kurz << Lesefehler::Keiner;
        QTest::newRow("length says 26, 20 arrived") << hx("1a00 0100 02 82 0100 01010000 0100 00 00 00 00 00 00")
                                                  << Lesefehler::Abgeschnitten << Lesefehler::Keiner;
        QTest::newRow("length says 14, 20 arrived") << hx("0e00 0100 04 82 0100 01010000 9034 00 00 00 00 00 00")
                                                  << Lesefehler::Ueberlang << Lesefehler::Keiner;
        QTest::newRow("length 3") << hx("0300 0100 02 82 0100") << Lesefehler::Verstuemmelt << Lesefehler::Keiner;
        QTest::newRow("length 0") << hx("0000 0000 00 00 0000") << Lesefehler::Verstuemmelt << Lesefehler::Keiner;
        QTest::newRow("length 0xffff, 8 bytes") << hx("ffff 0100 02 82 0100") << Lesefehler::Abgeschnitten
                                               << Lesefehler::Keiner;
        QTest::newRow("CONNECT_IND of header and PLCI only") << hx("0c00 0100 02 82 0100 01010000")
                                                             << Lesefehler::Keiner << Lesefehler::Abgeschnitten;
        QTest::newRow("CONNECT_IND without structs") << hx("0e00 0100 02 82 0100 01010000 0100")
                                                     << Lesefehler::Keiner << Lesefehler::Abgeschnitten;
        QTest::newRow("CONNECT_IND, called party past the end") << hx("1000 0100 02 82 0100 01010000 0100 09 81")
                                                                << Lesefehler::Keiner << Lesefehler::Verstuemmelt;
        QTest::newRow("CONNECT_IND of garbage") << hx("1400 0100 02 82 0100 ffffffff ffff ff ff ff ff ff ff")
                                                << Lesefehler::Keiner << Lesefehler::Verstuemmelt;
    }
    void broken_messages_are_refused()
    {
        QFETCH(QByteArray, nachricht);
        QFETCH(Lesefehler, kopf);
        QFETCH(Lesefehler, inhalt);
        // A copy of just these bytes, so nothing beyond them is readable.
        const QByteArray genau(nachricht.constData(), nachricht.size());
        Kopf k;
        QCOMPARE(Kopf_lesen(genau, &k), kopf);
        if (kopf == Lesefehler::Keiner) {
            Connect_Ind c;
            QCOMPARE(Connect_Ind_lesen(genau, &c), inhalt);
        }
    }

    void short_indications_keep_their_fields_apart()
    {
        // A DISCONNECT_IND or confirmation without its word at offset 12.
        Disconnect_Ind d;
        QCOMPARE(Disconnect_Ind_lesen(hx("0c00 0100 04 82 0100 01010000"), &d), Lesefehler::Abgeschnitten);
        Bestaetigung b;
        QCOMPARE(Bestaetigung_lesen(hx("0d00 0100 05 81 0100 01000000 00"), &b), Lesefehler::Abgeschnitten);
        quint32 plci = 0;
        QVERIFY(!Adresse_lesen(hx("0b00 0100 04 82 0100 010100"), &plci));
        QVERIFY(Adresse_lesen(hx("0c00 0100 04 82 0100 04030201"), &plci));
        QCOMPARE(plci, quint32(0x01020304));
    }
};

QTEST_GUILESS_MAIN(Tst_Capi_Nachrichten)
#include "tst_capi_nachrichten.moc"
