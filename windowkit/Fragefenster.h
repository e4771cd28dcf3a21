#pragma once
// A Yes/No question: a title, three text lines, Yes and No with the program's
// common button texts. Shown, it is topmost and beeps; it widens to its
// longest line, never narrower than its minimum, and keeps its buttons
// centred. Yes (or Enter) closes it and runs the Yes action; No (or Escape), or closing it any other
// way, closes it and runs the No action. Its texts come from a source asked
// at every showing and language switch, so they follow the language.

#include "Dialogfenster.h"

#include <QStringList>

#include <array>
#include <functional>

class QLabel;
class QPushButton;

namespace plmk {

struct Fragetext {
    QString titel;
    std::array<QString, 3> zeilen;
};

class Fragefenster : public Dialogfenster {
    Q_OBJECT
public:
    static constexpr int kleinste_breite = 3000; // twips

    // mindestbreite in twips. The actions may be empty.
    Fragefenster(const QString& fenstername, Textziel art, QWidget* hauptfenster, std::function<Fragetext()> texte,
                 std::function<void()> bei_ja, std::function<void()> bei_nein = {},
                 int mindestbreite = kleinste_breite, QWidget* parent = nullptr);

    // Fills the texts, sizes and centres the question, shows it topmost and beeps.
    void zeigen();

    // Closes the question without an answer: neither action runs (its
    // owner goes away, or asks anew).
    void zurueckziehen();

    ~Fragefenster() override;

signals:
    // The question is going (answered, withdrawn or deleted). Emitted while
    // it is still whole, unlike QObject::destroyed.
    void geht();

protected:
    void texte_setzen() override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void beantworten(bool ja);

    std::function<Fragetext()> m_texte;
    std::function<void()> m_bei_ja;
    std::function<void()> m_bei_nein;
    int m_mindestbreite;
    bool m_beantwortet = false;
    QLabel* m_zeilen[3];
    QPushButton* m_ja;
    QPushButton* m_nein;
};

// The one open question of its owner: asking anew withdraws the old question
// without an answer, and the owner hears whenever its question comes or goes
// (to enable or disable what asks). It lives as long as its owner; an open
// question goes with it, unanswered.
class Frageplatz : public QObject {
    Q_OBJECT
public:
    explicit Frageplatz(std::function<void()> bei_wechsel = {});
    ~Frageplatz() override;

    // Takes the question, withdraws the old one and shows the new.
    void stellen(Fragefenster* frage);
    // Closes the open question unanswered.
    void zurueckziehen();
    bool offen() const { return m_frage != nullptr; }
    Fragefenster* frage() const { return m_frage; }

private:
    bool alte_zurueckziehen(); // without word: whether one was open

    Fragefenster* m_frage = nullptr; // cleared by its geht()
    std::function<void()> m_bei_wechsel;
};

} // namespace plmk
