/*
 * Shows the capture at its own pixel size in a scroll area inside a top-level window that deletes
 * itself on close. On opening, the constructor reads size, position, window state and both scroll
 * positions from the settings section and converts them with px. beim_schliessen writes them back
 * converted with twips. The picture is copied into the label's pixmap, so later captures do not
 * change an open view.
 */
#include "Tool_Screenshot_Anzeigen.h"

#include "Fensterfuehrung.h"
#include "Mod_Platz.h"
#include "Mod_Main_Einstellungen.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

namespace plmk {

namespace {
const QString abschnitt = QStringLiteral("Tool_Screenshot_Anzeigen");

// Reads a trimmed integer setting; a missing or non-numeric value falls back to the default string
// parsed as a number. Example: " 12 " gives 12; "abc" with default "-1000" gives -1000.
int zahl(const char* schluessel, const char* vorgabe)
{
    bool ok = false;
    const int wert = Einstellung(abschnitt, QLatin1String(schluessel), QLatin1String(vorgabe)).trimmed().toInt(&ok);
    return ok ? wert : QByteArray(vorgabe).toInt();
}
} // namespace

Tool_Screenshot_Anzeigen::Tool_Screenshot_Anzeigen(const QImage& aufnahme, const QString& beschreibung)
    : Fenster(QStringLiteral("Tool_Screenshot_Anzeigen"), Textziel::Modul), m_beschreibung(beschreibung)
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_flaeche = new QScrollArea(this);
    m_flaeche->setFrameShape(QFrame::NoFrame);
    m_flaeche->verticalScrollBar()->setObjectName(QStringLiteral("VScroll"));
    m_flaeche->horizontalScrollBar()->setObjectName(QStringLiteral("HScroll"));
    // A step that px makes zero or negative falls back to 3.
    m_flaeche->verticalScrollBar()->setSingleStep(px(50) > 0 ? px(50) : 3);
    m_flaeche->horizontalScrollBar()->setSingleStep(px(50) > 0 ? px(50) : 3);
    m_bild = new QLabel;
    m_bild->setObjectName(QStringLiteral("Picture_Anzeige"));
    m_bild->setPixmap(QPixmap::fromImage(aufnahme));
    // The label takes the picture's size so the scroll area can scroll across all of it.
    m_bild->resize(aufnahme.size());
    m_flaeche->setWidget(m_bild);
    m_flaeche->setGeometry(rect());
    // In the normal state never larger than the picture.
    setMaximumSize(aufnahme.size().expandedTo(QSize(1, 1)));
    // Example: a 1920x1080 capture opens at 640x480, a 300x200 one at 300x200.
    resize(QSize(640, 480).boundedTo(maximumSize()));

    Nebenfenster_einrichten(this); // Escape and Enter close it
    laden();

    const int b = zahl("Width", "-1000");
    const int h = zahl("Height", "-1000");
    // A stored size is used when either value differs from nie_platziert; it is kept within the
    // picture's size and at least 50x50.
    if (b != nie_platziert || h != nie_platziert)
        resize(QSize(px(b), px(h)).boundedTo(maximumSize()).expandedTo(QSize(50, 50)));
    Fenster_platzieren(this, zahl("X", "-1000"), zahl("Y", "-1000"));
    const int zustand = zahl("WindowState", "0");
    if (zustand == 1)
        setWindowState(Qt::WindowMinimized);
    else if (zustand == 2)
        setWindowState(Qt::WindowMaximized);
    // Resized after the window state is set, so the area fills the final window.
    m_flaeche->resize(size());
    // The scroll values come last, after the sizes that set the bars' ranges; a QScrollBar clamps
    // values outside its range.
    m_flaeche->horizontalScrollBar()->setValue(px(zahl("HScroll.Value", "0")));
    m_flaeche->verticalScrollBar()->setValue(px(zahl("VScroll.Value", "0")));
}

void Tool_Screenshot_Anzeigen::resizeEvent(QResizeEvent* ereignis)
{
    Fenster::resizeEvent(ereignis);
    // The scroll area shows its bars only where the picture is larger.
    m_flaeche->resize(size());
}

void Tool_Screenshot_Anzeigen::texte_setzen()
{
    setWindowTitle(Sprachtext(abschnitt, QStringLiteral("Tool_Screenshot_Anzeigen.Caption")) + QStringLiteral(" - ") +
                   m_beschreibung);
}

void Tool_Screenshot_Anzeigen::beim_schliessen()
{
    // A maximized window's normalGeometry is its restore size, so that is stored; an invalid one
    // falls back to the current geometry.
    const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    const int zustand = isMinimized() ? 1 : isMaximized() ? 2 : 0;
    // The position is taken with the frame, the size without it.
    Einstellung_setzen(abschnitt, QStringLiteral("X"), QString::number(twips(frameGeometry().x())));
    Einstellung_setzen(abschnitt, QStringLiteral("Y"), QString::number(twips(frameGeometry().y())));
    Einstellung_setzen(abschnitt, QStringLiteral("Width"), QString::number(twips(normal.width())));
    Einstellung_setzen(abschnitt, QStringLiteral("Height"), QString::number(twips(normal.height())));
    Einstellung_setzen(abschnitt, QStringLiteral("WindowState"), QString::number(zustand));
    Einstellung_setzen(abschnitt, QStringLiteral("HScroll.Value"),
                       QString::number(twips(m_flaeche->horizontalScrollBar()->value())));
    Einstellung_setzen(abschnitt, QStringLiteral("VScroll.Value"),
                       QString::number(twips(m_flaeche->verticalScrollBar()->value())));
}

} // namespace plmk
