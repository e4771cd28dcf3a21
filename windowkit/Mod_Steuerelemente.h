#pragma once
// Controls as the tool panels make them: placed in twips, in the panel font,
// coloured by their role.

#include "Mod_Skin.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QRect>

class QPushButton;
class QWidget;

namespace plmk {

// A one-line label whose text is painted smaller, down to about 6 points,
// when it is wider than the label, and cut with "…" only when even that is
// too wide: long words of a language or a user's own text never spill over
// the label's edges. Its text and font stay as set.
class Passzeile : public QLabel {
public:
    using QLabel::QLabel;

    // What is painted.
    QFont gemalte_schrift() const;
    QString gemalter_text() const;

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    void anpassen() const;

    // The fit for the text, width and font it was made for.
    mutable QString m_fuer_text;
    mutable int m_fuer_breite = -1;
    mutable QFont m_fuer_schrift;
    mutable QFont m_schrift;
    mutable QString m_text;
};

// A drop-down list whose shown entry is painted smaller (and cut only as a
// last resort) when it is wider than the field: the list itself shows every
// entry whole.
class Passliste : public QComboBox {
public:
    using QComboBox::QComboBox;

    // The font the shown entry is painted in, and the width it has.
    QFont gemalte_schrift() const;
    int textbreite() const;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
};

// A label at (x, y) with size b x h in twips.
QLabel* Anzeigefeld(QWidget* eltern, const char* name, int x, int y, int b, int h, Farbrolle rolle,
                    qreal punkte = 8.25, Qt::Alignment ausrichtung = Qt::AlignCenter);

// A centred line of a display, at a place in pixels.
QLabel* Anzeigezeile(QWidget* eltern, const char* name, const QRect& platz, const QFont& schrift);

// A push button at (x, y) with size b x h in twips.
QPushButton* Schaltflaeche(QWidget* eltern, const char* name, int x, int y, int b, int h, bool fett = false);

// Gives the button its font at punkte, or smaller (down to the same least
// size as Passzeile) when its text is wider than the button: for buttons
// with no room to grow. Call after the text or the width changes.
void Knopftext_einpassen(QPushButton* knopf, qreal punkte);

// The controls that step a value: a minus button, a caption, a plus button.
struct Stellreihe {
    QPushButton* minus;
    QLabel* label;
    QPushButton* plus;
};

// The three side by side across the panel, from top y (twips), h high.
Stellreihe Stellreihe_anlegen(QWidget* eltern, const char* minus, const char* label, const char* plus, int oben,
                              int h = 315);

// The caption "lbl_<einheit>" at top y (twips) and below it the buttons
// "cmd_<einheit>Minus" and "cmd_<einheit>Plus", each half the panel wide.
Stellreihe Stellblock_anlegen(QWidget* eltern, const QString& einheit, int oben);

// A hint over a display, wrapped to its size; hidden until needed.
QLabel* Hinweisfeld(QWidget* display);

} // namespace plmk
