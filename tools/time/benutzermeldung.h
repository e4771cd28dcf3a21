#pragma once
// The user's message of the alarm and the countdown, kept in the tool's
// settings section: "###" (never stored) gives the language's default text,
// "---" (left empty) none.

#include <QString>

namespace plmk {

class Benutzermeldung {
public:
    explicit Benutzermeldung(QString abschnitt) : m_abschnitt(std::move(abschnitt)) {}

    // Reads the stored message; vorgabe is the default text.
    void laden(const QString& vorgabe);
    // Stores the message ("---" for empty).
    void setzen(const QString& text);
    const QString& text() const { return m_text; }

private:
    QString m_abschnitt;
    QString m_text;
};

} // namespace plmk
