/*
 * Paints the splash picture entirely in code and drives the splash window from a bare window to
 * its hand-over and close. A window shown through vorab_zeigen skips the finishing step, so
 * start-up can run first and call fertigstellen later. A plain show finishes at once through the
 * setVisible override. fertigstellen builds the picture and labels once, resets the countdown and
 * starts a one-second timer. On its third tick the timer runs the hand-over callback and closes
 * the window. texte_setzen dereferences the labels, so it relies on beschriften having created
 * them.
 */
#include "Main_SplashScreen.h"

#include "Mod_Platz.h"
#include "Mod_Schrift.h"

#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRadialGradient>
#include <QTimer>
#include <QtMath>

namespace plmk {

namespace {
constexpr int breite = 4830;
constexpr int hoehe = 3630;
constexpr int kopf_hoehe = 32;  // pixels of the picture's dark head band
constexpr int fuss_hoehe = 28;  // and of its foot band

const QColor nachtblau(30, 42, 68);
const QColor stahlblau(58, 78, 118);
const QColor akzent(232, 140, 40);

// Head and foot share one horizontal gradient, so both bands match. Each band gets a 2-pixel
// accent line on its inner edge: at y = kopf_hoehe just below the head, and just above the foot.
// texte_setzen uses the same two heights to centre the head label and size the foot label.
void baender(QPainter& p, const QRect& r)
{
    QLinearGradient kopf(0, 0, r.width(), 0);
    kopf.setColorAt(0, nachtblau);
    kopf.setColorAt(1, stahlblau);
    p.fillRect(QRect(0, 0, r.width(), kopf_hoehe), kopf);
    p.fillRect(QRect(0, r.height() - fuss_hoehe, r.width(), fuss_hoehe), kopf);
    p.fillRect(QRect(0, kopf_hoehe, r.width(), 2), akzent);
    p.fillRect(QRect(0, r.height() - fuss_hoehe - 2, r.width(), 2), akzent);
}

// A faint clock dial behind the version number.
void ziffernblatt(QPainter& p, const QPointF& mitte, qreal radius)
{
    // save and restore keep this pen and brush from leaking into the drawing steps that follow.
    p.save();
    p.setPen(QPen(QColor(226, 231, 240), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(mitte, radius, radius);
    // Sixty ticks, 6 degrees apart. Every fifth one (i = 0, 5, …, 55) is an hour mark, 10 pixels
    // long and 2.5 wide instead of 4 and 1. The direction (sin, -cos) points up at angle 0 in Qt's
    // y-down coordinates, so i = 15 gives 90 degrees and the vector (1, 0), pointing right.
    for (int i = 0; i < 60; ++i) {
        const qreal winkel = qDegreesToRadians(i * 6.0);
        const qreal innen = radius - (i % 5 == 0 ? 10 : 4);
        const QPointF richtung(qSin(winkel), -qCos(winkel));
        p.setPen(QPen(QColor(226, 231, 240), i % 5 == 0 ? 2.5 : 1));
        p.drawLine(mitte + richtung * innen, mitte + richtung * (radius - 1));
    }
    p.restore();
}

void schraubenschluessel(QPainter& p)
{
    p.save();
    // The wrench is built along the x axis from its own origin, then moved to (52, 112) and
    // tilted. A negative angle turns it counter-clockwise on screen.
    p.translate(52, 112);
    p.rotate(-38);
    QLinearGradient stahl(0, -5, 0, 5);
    stahl.setColorAt(0, QColor(214, 218, 224));
    stahl.setColorAt(1, QColor(140, 146, 156));
    p.setPen(QPen(QColor(96, 102, 112), 1));
    p.setBrush(stahl);
    p.drawRoundedRect(QRectF(0, -4, 58, 8), 3, 3);
    QPainterPath maul;
    maul.addEllipse(QPointF(62, 0), 11, 11);
    QPainterPath schlitz;
    schlitz.addRect(QRectF(62, -4.5, 14, 9));
    // Subtracting a slot that starts at the disc's centre and runs past its edge (62 + 14 > 62 +
    // 11) leaves a jaw open towards +x.
    p.drawPath(maul.subtracted(schlitz));
    p.restore();
}

void werkzeugkasten(QPainter& p)
{
    p.save();
    const QRectF koerper(22, 132, 118, 62);
    const QRectF deckel(16, 116, 130, 20);

    // Handle
    p.setPen(QPen(QColor(70, 74, 82), 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree, so 0 to 180·16 is the upper half. The arc's
    // ends sit at y = 115, just above the lid's top at 116.
    p.drawArc(QRectF(56, 98, 50, 34), 0, 180 * 16);

    // Shadow, body and lid
    p.setPen(Qt::NoPen);
    // The translucent shadow is drawn first, so the body painted next covers its upper part. The
    // lid comes after the body and overlaps the body's top edge.
    p.setBrush(QColor(0, 0, 0, 28));
    p.drawEllipse(QRectF(18, 188, 128, 10));
    QLinearGradient rot(0, koerper.top(), 0, koerper.bottom());
    rot.setColorAt(0, QColor(214, 58, 44));
    rot.setColorAt(1, QColor(146, 30, 24));
    p.setPen(QPen(QColor(110, 22, 18), 1));
    p.setBrush(rot);
    p.drawRoundedRect(koerper, 5, 5);
    QLinearGradient deckelrot(0, deckel.top(), 0, deckel.bottom());
    deckelrot.setColorAt(0, QColor(232, 82, 62));
    deckelrot.setColorAt(1, QColor(176, 40, 30));
    p.setBrush(deckelrot);
    p.drawRoundedRect(deckel, 4, 4);

    // Latches
    p.setPen(QPen(QColor(90, 94, 102), 1));
    p.setBrush(QColor(200, 204, 210));
    p.drawRoundedRect(QRectF(32, 130, 12, 12), 2, 2);
    p.drawRoundedRect(QRectF(118, 130, 12, 12), 2, 2);

    // The clock on its front
    const QPointF mitte(81, 164);
    const qreal r = 21;
    QRadialGradient glas(mitte - QPointF(6, 6), r * 1.6);
    glas.setColorAt(0, Qt::white);
    glas.setColorAt(1, QColor(222, 228, 236));
    p.setPen(QPen(QColor(60, 64, 72), 3));
    p.setBrush(glas);
    p.drawEllipse(mitte, r, r);
    p.setPen(QPen(QColor(60, 64, 72), 1.5));
    for (int i = 0; i < 12; ++i) {
        const qreal w = qDegreesToRadians(i * 30.0);
        const QPointF richtung(qSin(w), -qCos(w));
        p.drawLine(mitte + richtung * (r - 6), mitte + richtung * (r - 2.5));
    }
    const auto zeiger = [&](qreal grad, qreal laenge, qreal dicke, const QColor& farbe) {
        const qreal w = qDegreesToRadians(grad);
        p.setPen(QPen(farbe, dicke, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(mitte, mitte + QPointF(qSin(w), -qCos(w)) * laenge);
    };
    // The angles are degrees clockwise from twelve, using the same (sin, -cos) mapping as the
    // dial. The hour hand at 305 is just past 10 o'clock (300), the minute hand at 60 is ten
    // minutes, and the accent hand stands at 200.
    zeiger(305, 11, 3, QColor(40, 44, 52));  // ten past ten
    zeiger(60, 16, 2, QColor(40, 44, 52));
    zeiger(200, 17, 1, akzent);
    p.setPen(Qt::NoPen);
    p.setBrush(akzent);
    p.drawEllipse(mitte, 2.2, 2.2);
    p.restore();
}
} // namespace

// The dial is painted first, so the bands, wrench and toolbox all lie over it. The pixmap's size
// goes through px(), while the drawing coordinates are fixed numbers.
QPixmap Main_SplashScreen::Splashbild()
{
    QPixmap bild(px(breite), px(hoehe));
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect r = bild.rect();
    ziffernblatt(p, QPointF(236, 118), 76);
    baender(p, r);
    schraubenschluessel(p);
    werkzeugkasten(p);
    return bild;
}

// WA_DeleteOnClose makes closing destroy the window, which is why the timer handler guards itself
// with a QPointer. The timer is created here but only fertigstellen starts it.
Main_SplashScreen::Main_SplashScreen(const QString& revision, std::function<void()> danach, QWidget* parent)
    : Fenster(QStringLiteral("Main_SplashScreen"), Textziel::Programm, parent,
              Qt::SplashScreen | Qt::FramelessWindowHint),
      m_revision(revision), m_danach(std::move(danach))
{
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette weiss = palette();
    weiss.setColor(QPalette::Window, Qt::white);
    setPalette(weiss);
    setAutoFillBackground(true);

    m_bild = new QLabel(this);
    m_bild->setObjectName(QStringLiteral("Pic"));
    m_bild->setGeometry(0, 0, px(breite), px(hoehe));
    // The window is as large as its picture.
    setFixedSize(m_bild->size());

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer_SplashScreen"));
    // Combined with a countdown of 3, the hand-over comes on the third timeout, about three
    // seconds after fertigstellen.
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &Main_SplashScreen::Timer_SplashScreen_Timer);

    Fenster_zentrieren(this);
}

// m_vorab is true only inside vorab_zeigen's show(), so that call leaves the window bare. Hiding
// (sichtbar false) never finishes the window.
void Main_SplashScreen::setVisible(bool sichtbar)
{
    Fenster::setVisible(sichtbar);
    // The picture, the labels, their fonts and the texts come once the window
    // is on screen: the font set-up is the slowest step before the first
    // picture, and the window's first paint still has them all, since it only
    // comes from the event loop.
    if (sichtbar && !m_vorab)
        fertigstellen();
}

void Main_SplashScreen::vorab_zeigen()
{
    m_vorab = true;
    show();
    m_vorab = false;
}

void Main_SplashScreen::fertigstellen()
{
    // A second call returns here, for example a show() after vorab_zeigen and fertigstellen.
    // Without this guard a second set of labels would be stacked on the picture and the countdown
    // restarted.
    if (m_beschriftet)
        return;
    m_beschriftet = true;
    beschriften();
    laden();
    // The three seconds count from here, not from the bare window: the
    // start-up in between may show a message, whose event loop would
    // otherwise let the splash hand over to a program not yet started.
    m_ticks_uebrig = 3;
    m_timer->start();
}

void Main_SplashScreen::beschriften()
{
    m_bild->setPixmap(Splashbild());
    // Transparent labels on the picture; head and foot in the system's
    // button-face colour on the dark bands.
    const QColor knopfflaeche = QApplication::palette().color(QPalette::Button);
    // Each label is a child of the picture label, so its coordinates are picture coordinates.
    // Plain-text format keeps the revision string from being read as rich text.
    const auto beschriftung = [this](const char* name, const QFont& schrift, const QColor& farbe) {
        auto* l = new QLabel(m_bild);
        if (name)
            l->setObjectName(QLatin1String(name));
        l->setFont(schrift);
        l->setTextFormat(Qt::PlainText);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, farbe);
        l->setPalette(pal);
        return l;
    };
    m_kopfzeile = beschriftung("lblKopfzeile", Tahoma(12, true), knopfflaeche);
    m_v = beschriftung("lblV", Tahoma(15.75, true, true), nachtblau);
    m_version = beschriftung("lblVersion", Tahoma(48, true, true), nachtblau);
    m_build = beschriftung("lblBuild", Tahoma(8.25), QColor(96, 104, 120));
    m_fusszeile = beschriftung("lblFusszeile", Tahoma(8.25), knopfflaeche);
    m_fusszeile->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Children added to a parent that is already shown stay hidden until shown explicitly.
    for (QLabel* l : {m_kopfzeile, m_v, m_version, m_build, m_fusszeile})
        l->show();
}

void Main_SplashScreen::texte_setzen()
{
    m_kopfzeile->setText(QStringLiteral("pellmark toolbox pro"));
    m_v->setText(QStringLiteral("V"));
    m_version->setText(QStringLiteral("%1.%2").arg(PLMK_VERSION_MAJOR).arg(PLMK_VERSION_MINOR));
    m_build->setText(QStringLiteral(" [Build:") + m_revision + u']');
    m_fusszeile->setText(QStringLiteral("Zeit · Klang · Bild — pellmark.org"));

    for (QLabel* l : {m_kopfzeile, m_v, m_version, m_build})
        l->adjustSize();
    // This centres the label in the head band: a label 20 high gives y = (32 − 20) / 2 = 6.
    m_kopfzeile->move(10, (kopf_hoehe - m_kopfzeile->height()) / 2);
    // The version stands right of the toolbox, over the dial; "V" sits on its baseline.
    const int rechts = m_bild->width() - 16;
    // The version is right-aligned 16 pixels from the picture's edge, but never left of x = 164,
    // which keeps it clear of the toolbox lid ending at 146. With rechts = 300, a label 120 wide
    // lands at 180, while one 150 wide is held at 164.
    m_version->move(std::max(164, rechts - m_version->width()), 54);
    const QFontMetrics gross(m_version->font());
    const QFontMetrics klein(m_v->font());
    // Label text is centred vertically, so a baseline is the label's top, plus half its spare
    // height, plus the font ascent. m_v is placed so its own baseline, computed the same way,
    // falls on this y, and its right edge meets the version's left edge.
    const int grundlinie = m_version->y() + (m_version->height() - gross.height()) / 2 + gross.ascent();
    m_v->move(m_version->x() - m_v->width(), grundlinie - klein.ascent() - (m_v->height() - klein.height()) / 2);
    m_build->move(rechts - m_build->width(), m_version->geometry().bottom() + 2);
    m_fusszeile->setGeometry(0, m_bild->height() - fuss_hoehe, m_bild->width(), fuss_hoehe);
}


void Main_SplashScreen::Timer_SplashScreen_Timer()
{
    // The post-decrement compares the value before counting down: 3→2 and 2→1 return, and only the
    // tick that sees 1 hands over. Stopping the timer before the callback keeps a message loop
    // inside it from ticking again. The QPointer detects whether the callback already destroyed
    // the window before schliessen is called.
    const int vorher = m_ticks_uebrig--;
    if (vorher != 1)
        return;
    m_timer->stop();
    QPointer<Main_SplashScreen> selbst(this);
    if (m_danach)
        m_danach();
    if (selbst)
        selbst->schliessen(Schliessgrund::Programm);
}

} // namespace plmk
