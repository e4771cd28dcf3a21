#pragma once
// A tool's message window ("Tool_Alarm_Msgbox", "Tool_Countdown_Msgbox", ...):
// a title, a text of up to three lines and OK. It is always topmost while
// open and beeps when shown; its width follows the text, never narrower than
// the given minimum. Showing it again while it is open fills it anew.

#include "Dialogfenster.h"

#include <QPointer>

class QLabel;
class QPushButton;

namespace plmk {

class Meldungsfenster : public Dialogfenster {
    Q_OBJECT
public:
    static constexpr int kleinste_breite = 3000; // twips

    Meldungsfenster(const QString& fenstername, QWidget* hauptfenster, QWidget* parent = nullptr);

    // mindestbreite in twips; below kleinste_breite counts as kleinste_breite.
    void zeigen(const QString& titel, const QString& text, int mindestbreite = kleinste_breite);

protected:
    void texte_setzen() override;

private:
    void anordnen();

    int m_mindestbreite = kleinste_breite;
    QLabel* m_text;
    QPushButton* m_ok;
};

// Shows the message window kept in fenster, made on first use over the main
// window; open, it is filled anew.
void Meldungsfenster_zeigen(QPointer<Meldungsfenster>& fenster, const QString& name, const QString& titel,
                            const QString& text, int mindestbreite = Meldungsfenster::kleinste_breite);

} // namespace plmk
