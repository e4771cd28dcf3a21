/*
 * Builds the screenshot tool: a thumbnail label above a column of seven buttons, plus a stepwise
 * capture. The capture button hides the main window and starts a 20 ms timer. Its ticks wait for
 * the window to leave the screen, then grab the first screen through the screen reader or ask the
 * desktop portal. Both paths end in fertig, which keeps the picture or records why none came, then
 * shows the main window again. The capture, its tooltip and the saved path feed the copy, save,
 * edit, show and print actions, whose child windows sit in guarded pointers that read null once
 * gone.
 */
#include "Tool_Screenshot.h"

#include "Mod_Bildschirmlogik.h"
#include "Tool_Screenshot_Anzeigen.h"
#include "Tool_Screenshot_Drucken.h"
#include "bildschirm_nicht_lesbar.h"
#include "bildschirmleser.h"
#include "zwischenablage.h"

#include "Meldungsfenster.h"
#include "datei_schreiben.h"
#include "Mod_Fensterfunktionen.h"
#include "Mod_Platz.h"
#include "Mod_Host.h"
#include "Mod_Schrift.h"
#include "Mod_Variablen.h"
#include "Mod_Gebietsschema.h"
#include "uhr.h"
#include "Mod_Main_Einstellungen.h"
#include "Mod_Skin.h"

#include <QApplication>
#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QWindow>

namespace plmk {

namespace {
const QString abschnitt = QStringLiteral("Tool_Screenshot");
// The order must match the enum below: button i gets object name knopfnamen[i], and texte_setzen
// builds its text keys from that name, while clicks are wired through the enum, so changing one
// order alone mislabels the buttons.
const char* const knopfnamen[7] = {"cmd_Neu",      "cmd_Screenshot", "cmd_Anzeigen", "cmd_Kopieren",
                                   "cmd_Speichern", "cmd_Bearbeiten", "cmd_Drucken"};
enum { Neu, Screenshot, Anzeigen, Kopieren, Speichern, Bearbeiten, Drucken };
// Shared left and top offsets of the thumbnail and every button, which keeps the buttons in one
// column under the thumbnail.
constexpr int display_links = 10;
constexpr int display_oben = 8;
constexpr int knopf_hoehe = 17;
// Ticks of 20 ms the capture waits at most for the main window to vanish.
constexpr int hoechstens_warten = 50;

} // namespace

// --- the tool --------------------------------------------------------------

Tool_Screenshot::Tool_Screenshot() : Modulfenster(QStringLiteral("Tool_Screenshot"))
{
    QWidget* c = container();
    m_display = new QLabel(c);
    m_display->setObjectName(QStringLiteral("Display_Screenshot"));
    m_display->setAlignment(Qt::AlignCenter);
    m_display->setFrameShape(QFrame::Box);
    m_display->setWordWrap(true);
    m_display->setFont(Tahoma(6.75));
    Farbrolle_setzen(m_display, Farbrolle::Display);
    // Only the widgets are made here; texts and tooltips come from texte_setzen.
    for (int i = 0; i < 7; ++i) {
        m_knoepfe[i] = new QPushButton(c);
        m_knoepfe[i]->setObjectName(QLatin1String(knopfnamen[i]));
        m_knoepfe[i]->setFont(Tahoma(8.25));
        Farbrolle_setzen(m_knoepfe[i], Farbrolle::Knopf);
    }
    connect(m_knoepfe[Neu], &QPushButton::clicked, this, &Tool_Screenshot::cmd_Neu_Click);
    connect(m_knoepfe[Screenshot], &QPushButton::clicked, this, &Tool_Screenshot::cmd_Screenshot_Click);
    connect(m_knoepfe[Anzeigen], &QPushButton::clicked, this, &Tool_Screenshot::cmd_Anzeigen_Click);
    connect(m_knoepfe[Kopieren], &QPushButton::clicked, this, &Tool_Screenshot::cmd_Kopieren_Click);
    connect(m_knoepfe[Speichern], &QPushButton::clicked, this, &Tool_Screenshot::cmd_Speichern_Click);
    connect(m_knoepfe[Bearbeiten], &QPushButton::clicked, this, &Tool_Screenshot::cmd_Bearbeiten_Click);
    connect(m_knoepfe[Drucken], &QPushButton::clicked, this, &Tool_Screenshot::cmd_Drucken_Click);

    m_timer.setObjectName(QStringLiteral("Timer"));
    m_timer.setInterval(20);
    connect(&m_timer, &QTimer::timeout, this, &Tool_Screenshot::Timer_Timer);

    laden();
    // With no screen listed, 1024x768 gives a start height, so the buttons sit below a thumbnail
    // of screen shape before any capture exists.
    const QList<QRect> schirme = plattform::Programm_Bildschirmleser().bildschirme();
    const QSize schirm = schirme.isEmpty() ? QSize(1024, 768) : schirme.constFirst().size();
    const int y = Neue_Hoehe_Display(schirm.width(), schirm.height());
    Button_neu_anordnen(y);
    // The label height is capped at Thumbnail_Hoehe_max while the buttons above were placed with
    // the uncapped y.
    m_display->setGeometry(display_links, display_oben, 100, std::min(y, Thumbnail_Hoehe_max));
    // Starts in the empty state: no capture, only the capture button enabled.
    cmd_Neu_Click();
}

Tool_Screenshot::~Tool_Screenshot()
{
    // Child windows already gone read as null through their QPointer, and deleting null does
    // nothing.
    for (QWidget* w : std::initializer_list<QWidget*>{m_anzeigen, m_drucken, m_frage, m_notiz, m_meldung})
        delete w;
}

void Tool_Screenshot::texte_setzen()
{
    for (int i = 0; i < 7; ++i) {
        m_knoepfe[i]->setText(text((QByteArray(knopfnamen[i]) + ".Caption").constData()));
        m_knoepfe[i]->setToolTip(text((QByteArray(knopfnamen[i]) + ".ToolTipText").constData()));
    }
    // Without a capture the display holds a text, so a language change must rewrite it; a
    // thumbnail stays as it is.
    if (m_aufnahme.isNull())
        leer_anzeigen();
}

void Tool_Screenshot::leer_anzeigen()
{
    // On Wayland the portal captures: nothing to say until it failed.
    const plattform::Bildschirmleser& leser = plattform::Programm_Bildschirmleser();
    QString t = Portal_Text(m_portalstatus);
    // A non-empty portal status text takes precedence; otherwise the not-readable text appears
    // when the last grab came back empty, or when the reader can neither read the screen nor use a
    // portal session.
    if (t.isEmpty() && (m_nicht_lesbar || (!leser.lesbar() && !leser.portal_sitzung())))
        t = Bildschirm_nicht_lesbar_Text();
    m_display->setText(t);
}

void Tool_Screenshot::beim_schliessen()
{
    // An open question goes unanswered: the tool is gone, nothing to ask for.
    if (m_frage)
        m_frage->zurueckziehen();
    // Closes the full-size view, the print window and the clipboard note; windows already gone are
    // null and skipped.
    for (QWidget* w : std::initializer_list<QWidget*>{m_anzeigen, m_drucken, m_notiz})
        if (w)
            w->close();
}

void Tool_Screenshot::Button_neu_anordnen(int y)
{
    for (int i = 0; i < 7; ++i)
        m_knoepfe[i]->setGeometry(display_links, display_oben + y + Knopf_Abstand[i], 100, knopf_hoehe);
}

void Tool_Screenshot::Button_Status_aktualisieren(bool aufnahme_da)
{
    // With a capture every button but the capture one is enabled; without one only the capture
    // button is. Edit also needs a saved path, so it stays off until a save keeps m_gespeichert.
    for (int i : {Neu, Anzeigen, Kopieren, Speichern, Bearbeiten, Drucken})
        m_knoepfe[i]->setEnabled(aufnahme_da);
    m_knoepfe[Screenshot]->setEnabled(!aufnahme_da);
    if (m_gespeichert.isEmpty())
        m_knoepfe[Bearbeiten]->setEnabled(false);
}

QString Tool_Screenshot::thumbnail_tooltip() const
{
    return m_tooltip;
}

void Tool_Screenshot::cmd_Neu_Click()
{
    m_aufnahme = QImage();
    m_tooltip.clear();
    m_display->setPixmap(QPixmap());
    // The failure state is reset too, so the empty display shows no text from an earlier capture.
    m_portalstatus = plattform::Portalstatus::Ok;
    m_nicht_lesbar = false;
    leer_anzeigen();
    m_display->setToolTip(QString());
    Button_Status_aktualisieren(false);
}

void Tool_Screenshot::cmd_Screenshot_Click()
{
    // Disabled at once so a second click cannot start another run; processEvents lets the hide
    // reach the window system before the first tick, and both counters restart because Timer_Timer
    // counts from zero.
    m_knoepfe[Screenshot]->setEnabled(false);
    Hauptfenster_verbergen();
    QCoreApplication::processEvents();
    m_versuche = 0;
    m_nachlauf = 0;
    m_timer.start();
}

void Tool_Screenshot::Timer_Timer()
{
    ++m_versuche;
    // Wait until the window system has really taken the main window off the
    // screen, then one tick more for what lay behind it to repaint.
    if (Hauptfenster_auf_dem_Schirm() && m_versuche < hoechstens_warten) {
        QCoreApplication::processEvents();
        return;
    }
    // Returns while m_nachlauf is 0 or 1. Example: the window is gone at tick 4; ticks 4 and 5
    // return here and tick 6 grabs.
    if (m_nachlauf++ < 2)
        return;
    m_timer.stop();

    plattform::Bildschirmleser& leser = plattform::Programm_Bildschirmleser();
    if (leser.portal_sitzung()) {
        // The portal answers later; the main window stays hidden till then.
        plattform::Programm_Desktopportal().bildschirmfoto(this, [this](const plattform::Portalbild& antwort) {
            // A refused portal request and an empty portal picture both end in fertig's empty
            // branch.
            fertig(antwort.bild, antwort.status);
        });
        return;
    }
    const QList<QRect> schirme = leser.bildschirme();
    // No listed screen gives a null image, which fertig records as an unreadable screen.
    const QImage bild = schirme.isEmpty() ? QImage() : leser.greifen(schirme.constFirst());
    QCoreApplication::processEvents();
    fertig(bild, plattform::Portalstatus::Ok);
}

void Tool_Screenshot::fertig(const QImage& bild, plattform::Portalstatus status)
{
    if (bild.isNull() || status != plattform::Portalstatus::Ok) {
        // cmd_Neu_Click clears the status as well, so the status and flag must be set after it.
        // The flag is true only when the status is Ok yet no picture came.
        cmd_Neu_Click();
        m_portalstatus = status;
        m_nicht_lesbar = status == plattform::Portalstatus::Ok; // a grab that came back empty
        leer_anzeigen();
    } else {
        aufnahme_uebernehmen(bild);
    }
    // The main window returns and aufgenommen is emitted after failed captures as well.
    Hauptfenster_wieder_zeigen();
    emit aufgenommen();
}

void Tool_Screenshot::aufnahme_uebernehmen(const QImage& bild)
{
    m_aufnahme = bild;
    const QDateTime jetzt = plattform::Programm_Uhr().jetzt();
    m_tooltip = Thumbnail_Tooltip(text("cmd_Anzeigen.ToolTipText_Hoehe_mal_Breite"), bild.size(),
                                  Kurzes_Datum(jetzt.date()), Lange_Zeit(jetzt.time()));
    // The display height follows the picture's shape and the buttons move under it; unlike the
    // constructor, this height is not capped.
    const int y = Neue_Hoehe_Display(bild.width(), bild.height());
    m_display->setGeometry(display_links, display_oben, 100, y);
    Button_neu_anordnen(y);
    // Scaled in memory; no file on the way.
    m_display->setText(QString());
    m_display->setPixmap(QPixmap::fromImage(
        bild.scaled(Thumbnail_Groesse(bild.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    m_display->setToolTip(m_tooltip);
    Button_Status_aktualisieren(true);
}

void Tool_Screenshot::cmd_Kopieren_Click()
{
    // The copy button stays off while the note is open; the note's callback restores it, the
    // cursor of the host's main window and the other buttons. An older note is closed first so
    // only one exists.
    m_knoepfe[Kopieren]->setEnabled(false);
    if (m_notiz)
        m_notiz->close();
    if (QWidget* h = Host_Hauptfenster())
        h->setCursor(Qt::WaitCursor);
    m_notiz = new Tool_Screenshot_Msgbox_Zwischenablage(Host_Hauptfenster(), text("cmd_Kopieren.ToolTipText"),
                                                        Meldungsfenster::kleinste_breite, [this] {
                                                            if (QWidget* h = Host_Hauptfenster())
                                                                h->unsetCursor();
                                                            m_knoepfe[Kopieren]->setEnabled(true);
                                                            Button_Status_aktualisieren(true);
                                                        });
    plattform::Programm_Zwischenablage().bild_setzen(m_aufnahme);
}

void Tool_Screenshot::meldung(const QString& text)
{
    // The message window's title is the save button's tooltip text.
    Meldungsfenster_zeigen(m_meldung, QStringLiteral("Tool_Screenshot_Msgbox"),
                           Sprachtext(abschnitt, QStringLiteral("cmd_Speichern.ToolTipText")), text);
}

bool Tool_Screenshot::Speichern_ueberschreiben()
{
    // Encoded in memory, then written beside the old file and renamed over
    // it: a failure keeps the old one.
    QByteArray bmp;
    QBuffer puffer(&bmp);
    QString fehler;
    // Short-circuit chain: a null capture, a buffer that will not open, a failed BMP encoding or a
    // failed write each gives false; only the write fills fehler, so earlier failures show an
    // empty detail line.
    const bool ok = !m_aufnahme.isNull() && puffer.open(QIODevice::WriteOnly) && m_aufnahme.save(&puffer, "BMP") &&
                    plattform::datei_schreiben(m_gespeichert, bmp, &fehler);
    if (!ok) {
        // The path is copied before clearing; the cleared m_gespeichert makes the following
        // Button_Status_aktualisieren turn Edit off.
        const QString pfad = m_gespeichert;
        m_gespeichert.clear();
        meldung(text("Speichern_Fehler") + u'\n' + pfad + u'\n' + fehler);
    }
    Button_Status_aktualisieren(true);
    return ok;
}

void Tool_Screenshot::cmd_Speichern_Click()
{
    // Edit stays off while the dialog runs; the following status calls turn it back on only when a
    // path is kept.
    m_knoepfe[Bearbeiten]->setEnabled(false);
    QString start = Einstellung(abschnitt, QStringLiteral("Pfad"), QString());
    // The stored folder is used only while it is still a directory, else the program's own folder.
    if (start.isEmpty() || !QFileInfo(start).isDir())
        start = QCoreApplication::applicationDirPath();
    const QString filter = text("Screenshot_Speichern_Filter") + QStringLiteral(" (*.bmp)|*.bmp");
    QString pfad;
    try {
        pfad = m_dialog.ShowSave(start, filter, this);
    } catch (const Dialogfehler& fehler) {
        m_gespeichert.clear();
        Button_Status_aktualisieren(true);
        Dialogfehler_zeigen(fehler);
        return;
    }
    // Set before the file is written; a cancelled dialog gives an empty path, which clears it and
    // leaves Edit off.
    m_gespeichert = pfad;
    if (pfad.isEmpty()) {
        Button_Status_aktualisieren(true);
        return;
    }
    if (QFileInfo::exists(pfad)) {
        // An earlier question is withdrawn so only one is open. Yes saves over the file; the other
        // answer reopens the save dialog on the next event-loop turn unless the program is ending.
        if (m_frage)
            m_frage->zurueckziehen();
        m_frage = new Tool_Screenshot_Msgbox_Ueberschreiben(
            Host_Hauptfenster(), pfad, [this] { Speichern_ueberschreiben(); },
            [this] {
                // Closed by the program's end, the question asks nothing more.
                QTimer::singleShot(0, this, [this] {
                    if (!Programm_endet())
                        cmd_Speichern_Click();
                });
            });
        m_frage->zeigen();
    } else {
        Speichern_ueberschreiben();
    }
    // The Pfad setting is written from Speichern_Pfad, not from pfad, and only when the dialog
    // gave a path.
    Einstellung_setzen(abschnitt, QStringLiteral("Pfad"), Speichern_Pfad);
}

void Tool_Screenshot::cmd_Bearbeiten_Click()
{
    if (!m_gespeichert.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(m_gespeichert));
}

void Tool_Screenshot::cmd_Anzeigen_Click()
{
    // An open view is closed and replaced by a new one showing the current capture; it has no
    // parent.
    if (m_anzeigen)
        m_anzeigen->close();
    m_anzeigen = new Tool_Screenshot_Anzeigen(m_aufnahme, m_tooltip);
    m_anzeigen->show();
}

void Tool_Screenshot::cmd_Drucken_Click()
{
    // Runs before the visibility check, so even a click that opens nothing brings the buttons in
    // line with a capture being present.
    Button_Status_aktualisieren(true);
    if (m_drucken && m_drucken->isVisible())
        return;
    m_knoepfe[Drucken]->setEnabled(false);
    // The print window's end callback enables the print button again only when a capture exists.
    m_drucken = new Tool_Screenshot_Drucken(m_aufnahme, Host_Hauptfenster(),
                                            [this] { m_knoepfe[Drucken]->setEnabled(!m_aufnahme.isNull()); });
    m_drucken->Druckdialog_aufrufen();
}

} // namespace plmk
