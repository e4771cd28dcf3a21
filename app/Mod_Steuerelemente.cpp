/*
 * Makes labels and buttons in the panel font and colour role, placed through px from twips or
 * given directly in pixels. The labels are Passzeile. When one plain single line does not fit,
 * Passzeile paints it with a smaller font, then a condensed one, then cut off with an ellipsis. It
 * works this out again only when the width, the text or the font changes.
 */
#include "Mod_Steuerelemente.h"

#include "Mod_Platz.h"
#include "Mod_Schrift.h"

#include <QPainter>
#include <QPushButton>
#include <QStyle>

namespace plmk {

namespace {
constexpr qreal kleinste_punkte = 6.0;
}

void Passzeile::anpassen() const
{
    // The room is the contents width less the margin on both sides; the three m_fuer_ fields hold
    // what the last result was worked out for, so a repaint with nothing changed returns at once.
    const int platz = contentsRect().width() - 2 * margin();
    if (m_fuer_breite == platz && m_fuer_text == text() && m_fuer_schrift == font())
        return;
    m_fuer_text = text();
    m_fuer_breite = platz;
    m_fuer_schrift = font();
    m_schrift = font();
    m_text = text();
    if (QFontMetrics(m_schrift).horizontalAdvance(m_text) <= platz)
        return;
    // Asks Passende_Groesse for a size between the label's own point size and 6 points, then
    // reports whether the text now fits.
    const auto verkleinern = [&] {
        m_schrift.setPointSizeF(Passende_Groesse(m_schrift, m_text, platz, font().pointSizeF(), kleinste_punkte));
        return QFontMetrics(m_schrift).horizontalAdvance(m_text) <= platz;
    };
    if (verkleinern())
        return;
    // Narrower letters before cutting the text.
    m_schrift = font();
    // The condensed try starts again from the label's full font, not from the shrunk one.
    m_schrift.setStretch(QFont::Condensed);
    if (verkleinern())
        return;
    // The text is cut with the condensed font at the size the last search returned.
    m_text = QFontMetrics(m_schrift).elidedText(m_text, Qt::ElideRight, platz);
}

QFont Passzeile::gemalte_schrift() const
{
    anpassen();
    return m_schrift;
}

QString Passzeile::gemalter_text() const
{
    anpassen();
    return m_text;
}

void Passzeile::paintEvent(QPaintEvent* ereignis)
{
    // QLabel paints wrapped, pixmap, rich-text or multi-line labels itself, and any label whose
    // fitting left the text and font unchanged.
    if (wordWrap() || !pixmap().isNull() || textFormat() == Qt::RichText || text().contains(u'\n')) {
        QLabel::paintEvent(ereignis);
        return;
    }
    anpassen();
    if (m_text == text() && m_schrift == font()) {
        QLabel::paintEvent(ereignis);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    p.setFont(m_schrift);
    const QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&p, r, int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(), isEnabled(),
                          m_text, foregroundRole());
}

QLabel* Anzeigefeld(QWidget* eltern, const char* name, int x, int y, int b, int h, Farbrolle rolle, qreal punkte,
                    Qt::Alignment ausrichtung)
{
    auto* l = new Passzeile(eltern);
    l->setObjectName(QString::fromUtf8(name));
    l->setGeometry(px(x, y, b, h));
    l->setFont(Tahoma(punkte));
    l->setAlignment(ausrichtung);
    // Plain text keeps these labels on Passzeile's own fitting path.
    l->setTextFormat(Qt::PlainText);
    Farbrolle_setzen(l, rolle);
    return l;
}

QLabel* Anzeigezeile(QWidget* eltern, const char* name, const QRect& platz, const QFont& schrift)
{
    auto* l = new Passzeile(eltern);
    l->setObjectName(QString::fromUtf8(name));
    l->setGeometry(platz);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(schrift);
    Farbrolle_setzen(l, Farbrolle::DisplayText);
    return l;
}

QPushButton* Schaltflaeche(QWidget* eltern, const char* name, int x, int y, int b, int h)
{
    auto* k = new QPushButton(eltern);
    k->setObjectName(QString::fromUtf8(name));
    k->setGeometry(px(x, y, b, h));
    k->setFont(Tahoma(8.25));
    Farbrolle_setzen(k, Farbrolle::Knopf);
    return k;
}

} // namespace plmk
