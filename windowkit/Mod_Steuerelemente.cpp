#include "Mod_Steuerelemente.h"

#include "Mod_Platz.h"
#include "Mod_Schrift.h"

#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace plmk {

namespace {
constexpr qreal kleinste_punkte = 6.0;
}

void Passzeile::anpassen() const
{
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
    const auto verkleinern = [&] {
        m_schrift.setPointSizeF(Passende_Groesse(m_schrift, m_text, platz, font().pointSizeF(), kleinste_punkte));
        return QFontMetrics(m_schrift).horizontalAdvance(m_text) <= platz;
    };
    if (verkleinern())
        return;
    // Narrower letters before cutting the text.
    m_schrift = font();
    m_schrift.setStretch(QFont::Condensed);
    if (verkleinern())
        return;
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

int Passliste::textbreite() const
{
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    // The label's own margins inside the edit field.
    return style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this).width() - 4;
}

QFont Passliste::gemalte_schrift() const
{
    QFont f = font();
    if (QFontMetrics(f).horizontalAdvance(currentText()) > textbreite())
        f.setPointSizeF(Passende_Groesse(f, currentText(), textbreite(), f.pointSizeF(), kleinste_punkte));
    return f;
}

void Passliste::paintEvent(QPaintEvent* ereignis)
{
    const QFont f = gemalte_schrift();
    if (f == font()) {
        QComboBox::paintEvent(ereignis);
        return;
    }
    QStylePainter p(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    p.drawComplexControl(QStyle::CC_ComboBox, opt);
    p.setFont(f);
    opt.currentText = QFontMetrics(f).elidedText(opt.currentText, Qt::ElideRight, textbreite());
    p.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

QLabel* Anzeigefeld(QWidget* eltern, const char* name, int x, int y, int b, int h, Farbrolle rolle, qreal punkte,
                    Qt::Alignment ausrichtung)
{
    auto* l = new Passzeile(eltern);
    l->setObjectName(QString::fromUtf8(name));
    l->setGeometry(px(x, y, b, h));
    l->setFont(Tahoma(punkte));
    l->setAlignment(ausrichtung);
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

QPushButton* Schaltflaeche(QWidget* eltern, const char* name, int x, int y, int b, int h, bool fett)
{
    auto* k = new QPushButton(eltern);
    k->setObjectName(QString::fromUtf8(name));
    k->setGeometry(px(x, y, b, h));
    k->setFont(Tahoma(8.25, fett));
    Farbrolle_setzen(k, Farbrolle::Knopf);
    return k;
}

Stellreihe Stellreihe_anlegen(QWidget* eltern, const char* minus, const char* label, const char* plus, int oben, int h)
{
    Stellreihe reihe{Schaltflaeche(eltern, minus, 157, oben, 375, h, true),
                     Anzeigefeld(eltern, label, 532, oben, 750, h, Farbrolle::Beschriftung),
                     Schaltflaeche(eltern, plus, 1282, oben, 375, h, true)};
    // The caption sits edge to edge with its buttons: a margin keeps a long
    // word (it shrinks instead) from running into them.
    reihe.label->setMargin(2);
    return reihe;
}

void Knopftext_einpassen(QPushButton* knopf, qreal punkte)
{
    QFont f = knopf->font();
    f.setPointSizeF(punkte);
    // The frame takes a few pixels on each side.
    const int platz = knopf->width() - 4;
    QString text = knopf->text();
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    if (QFontMetrics(f).horizontalAdvance(text) > platz)
        f.setPointSizeF(Passende_Groesse(f, text, platz, punkte, kleinste_punkte));
    knopf->setFont(f);
}

Stellreihe Stellblock_anlegen(QWidget* eltern, const QString& einheit, int oben)
{
    const QByteArray n = einheit.toUtf8();
    const QByteArray minus = "cmd_" + n + "Minus", label = "lbl_" + n, plus = "cmd_" + n + "Plus";
    return {Schaltflaeche(eltern, minus.constData(), 150, oben + 240, 735, 375),
            Anzeigefeld(eltern, label.constData(), 150, oben, 1500, 240, Farbrolle::Beschriftung),
            Schaltflaeche(eltern, plus.constData(), 915, oben + 240, 735, 375)};
}

QLabel* Hinweisfeld(QWidget* display)
{
    auto* l = new QLabel(display);
    l->setObjectName(QStringLiteral("lbl_Hinweis"));
    l->setGeometry(display->rect().adjusted(4, 4, -4, -4));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(Tahoma(7));
    Farbrolle_setzen(l, Farbrolle::DisplayText);
    l->hide();
    return l;
}

} // namespace plmk
