// Every tool panel in every language, at the main window's fixed width: each
// text fits the control that shows it. Long German and Spanish words are what
// breaks first here.
//
// With PLMK_FLAECHENBILDER=<folder> each panel is also saved as a picture,
// for looking at the layout by eye.

#include "Module_anmelden.h"

#include "Main_Hauptfenster.h"
#include "Mod_Programm.h"
#include "Mod_Steuerelemente.h"
#include "Mod_Variablen.h"
#include "Mod_Sprache.h"
#include "Mod_Gebietsschema.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QtTest>

using namespace plmk;
namespace V = Mod_Variablen;

namespace {

QString ohne_kuerzel(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// The lines of a text that do not fit the width it has, as messages.
QStringList zu_breit(const QWidget* w, const QString& text, int platz)
{
    QStringList fehler;
    const QFontMetrics fm(w->font());
    for (const QString& zeile : text.split(u'\n')) {
        const int breite = fm.horizontalAdvance(zeile);
        if (breite > platz)
            fehler << QStringLiteral("%1 \"%2\": needs %3 px, has %4").arg(w->objectName(), zeile).arg(breite).arg(platz);
    }
    return fehler;
}

QStringList pruefen(QWidget* panel)
{
    QStringList fehler;
    for (QLabel* l : panel->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(panel) || l->text().isEmpty() || l->wordWrap() || l->textFormat() == Qt::RichText)
            continue;
        // A fitting line may shrink its text, but must not have to cut it.
        if (const auto* p = dynamic_cast<const Passzeile*>(l)) {
            if (p->gemalter_text() != p->text())
                fehler << QStringLiteral("%1 \"%2\": cut even at %3 pt")
                              .arg(l->objectName(), l->text())
                              .arg(p->gemalte_schrift().pointSizeF());
            continue;
        }
        fehler << zu_breit(l, l->text(), l->contentsRect().width() - 2 * l->margin() - l->indent());
    }
    for (QAbstractButton* b : panel->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(panel) || b->text().isEmpty())
            continue;
        // A push button's frame takes a few pixels on each side; check and
        // radio boxes their indicator.
        const int rand = b->inherits("QPushButton") ? 4 : 20;
        fehler << zu_breit(b, ohne_kuerzel(b->text()), b->width() - rand);
    }
    return fehler;
}

} // namespace

class TstBedienflaechen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Module_anmelden(); }

    void cleanup() { Programm_zuruecksetzen(); }

    void texts_fit_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("locale");
        QTest::newRow("German") << "Deutsch" << "de_DE.UTF-8";
        QTest::newRow("English") << "Englisch" << "en_US.UTF-8";
        QTest::newRow("Spanish") << "Spanisch" << "es_ES.UTF-8";
    }

    void texts_fit()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, locale);
        V::zuruecksetzen();
        Textziele_zuruecksetzen();
        Gebietsschema_ermitteln(locale, {});
        Sprache_setzen(sprache);
        Main_Hauptfenster* h = Hauptfenster_holen();
        h->show();
        const QString bilder = qEnvironmentVariable("PLMK_FLAECHENBILDER");

        QStringList fehler;
        auto* liste = dynamic_cast<Passliste*>(h->Hauptmenue());
        QVERIFY(liste);
        for (int i = 0; i < h->Hauptmenue()->count(); ++i) {
            h->Hauptmenue()->setCurrentIndex(i);
            emit h->Hauptmenue()->activated(i);
            // The module's name in the list field, shrunk if need be, but whole.
            if (QFontMetrics(liste->gemalte_schrift()).horizontalAdvance(liste->currentText()) > liste->textbreite())
                fehler << QStringLiteral("module list: \"%1\" cut").arg(liste->currentText());
            QCoreApplication::processEvents();
            QWidget* panel = nullptr;
            for (QWidget* w : h->Workspace()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (w->isVisibleTo(h->Workspace()))
                    panel = w;
            }
            const QString modul = h->Hauptmenue()->itemText(i);
            QVERIFY2(panel, qPrintable(modul));
            for (const QString& f : pruefen(panel))
                fehler << modul + QStringLiteral(": ") + f;
            if (!bilder.isEmpty()) {
                QDir().mkpath(bilder);
                h->grab().save(QDir(bilder).filePath(QStringLiteral("%1-%2.png").arg(sprache, panel->objectName())));
            }
        }
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(u'\n')));
    }
};

QTEST_MAIN(TstBedienflaechen)
#include "tst_bedienflaechen.moc"
