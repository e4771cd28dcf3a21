/*
 * Looks up the program's texts and switches its language. A text comes from the language file when
 * that holds a non-empty value; otherwise the catalogue's default for the current language is
 * returned and written back to the file. A fixed table of three languages gives each language's
 * file, help page, update page and Qt language code, and Sprache_setzen copies these into
 * Mod_Variablen and reloads Qt's own translation. Windows register callbacks per target kind and
 * name; setzen drops those whose owner is gone and runs the matching ones. Texte_neu_laden runs
 * every bei_alle branch of both kinds inside one ini::Stapel, then the module switch.
 */
#include "Mod_Sprache.h"

#include "katalog.h"

#include "Mod_Variablen.h"
#include "ini_datei.h"
#include "pfade.h"
#include "Mod_Main_Einstellungen.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <vector>

namespace plmk {

// A missing key and an empty value both fall through to the default. An unknown language name
// gives an empty default, which is still written and returned; for example, "Französisch" yields
// "".
QString Sprachtext(const QString& sprache, const QString& datei, const QString& abschnitt,
                   const QString& schluessel, const QString& deutsch, const QString& englisch,
                   const QString& spanisch)
{
    const std::optional<QString> text = ini::lesen(datei, abschnitt, schluessel);
    if (text && !text->isEmpty())
        return *text;
    QString vorgabe;
    if (sprache == u"Deutsch")
        vorgabe = deutsch;
    else if (sprache == u"Englisch")
        vorgabe = englisch;
    else if (sprache == u"Spanisch")
        vorgabe = spanisch;
    // The write-back happens on every call that reaches this line, including when the chosen
    // default is empty.
    Einstellung_schreiben(datei, abschnitt, schluessel, vorgabe);
    return vorgabe;
}

QString Sprachtext(const QString& abschnitt, const QString& schluessel)
{
    // An unknown key trips the assertion where Q_ASSERT_X is active; otherwise the empty string
    // below is returned and nothing is written.
    const Katalogeintrag* e = Katalog::suchen(abschnitt, schluessel);
    Q_ASSERT_X(e, "Sprachtext", qPrintable(abschnitt + u'/' + schluessel));
    if (!e)
        return {};
    return Sprachtext(Mod_Variablen::Sprache, Sprachdateipfad(), e->abschnitt, e->schluessel, e->deutsch,
                      e->englisch, e->spanisch);
}

// Falls back in three steps: the file's text, trimmed; then the catalogue default for the current
// language; then the English default. For example, " 12 " gives 12, and "abc" with a German
// default of "8" gives 8. If the English default is not a number either, toInt yields 0. The first
// step also writes a missing text back.
int Sprachzahl(const QString& abschnitt, const QString& schluessel)
{
    bool ok = false;
    const int zahl = Sprachtext(abschnitt, schluessel).trimmed().toInt(&ok);
    if (ok)
        return zahl;
    const Katalogeintrag* e = Katalog::suchen(abschnitt, schluessel);
    if (!e)
        return 0;
    const int vorgabe = e->vorgabe(Mod_Variablen::Sprache).toInt(&ok);
    return ok ? vorgabe : e->englisch.toInt();
}

// Only the first '&' goes, so "&&Ja" becomes "&Ja" and "Ja" stays as it is.
QString Hotkey_entfernen(const QString& text)
{
    const qsizetype i = text.indexOf(u'&');
    return i < 0 ? text : text.left(i) + text.mid(i + 1);
}

QString Sprachdateipfad()
{
    return pfade::datendatei(Mod_Variablen::Sprachdatei);
}

namespace {

// Sprachangaben_zu scans this table in order and compares names exactly, so case matters.
constexpr Sprachangaben sprachen[] = {
    {"Deutsch", "german.lng", "Hilfe.html", "https://pellmark.org/toolbox/de/update.html", "de"},
    {"Englisch", "english.lng", "Help.html", "https://pellmark.org/toolbox/en/update.html", "en"},
    {"Spanisch", "spanish.lng", "Ayuda.html", "https://pellmark.org/toolbox/es/update.html", "es"},
};

// hat_besitzer separates a registration made without an owner, which lasts until
// Textziele_zuruecksetzen, from one whose QPointer has turned null because its window was
// destroyed.
struct Zweig {
    Textziel art;
    QString name;
    QPointer<QObject> besitzer;
    bool hat_besitzer;
    std::function<void()> anwenden;
    bool bei_alle;
};

// Created on first use; the vector's order is the registration order, and branches run in that
// order.
std::vector<Zweig>& zweige()
{
    static std::vector<Zweig> liste;
    return liste;
}

std::function<void()>& modulwechsel()
{
    static std::function<void()> f;
    return f;
}

// An exact target name runs every branch of that name whatever its bei_alle; "Alle" runs only the
// branches with bei_alle set.
void setzen(Textziel art, const QString& ziel)
{
    // Registrations whose window has gone are dropped first.
    auto& liste = zweige();
    std::erase_if(liste, [](const Zweig& z) { return z.hat_besitzer && !z.besitzer; });

    const bool alle = ziel == u"Alle";
    ini::Stapel stapel; // one commit for all write-backs of this application
    // Copy: a branch may create windows that register further branches.
    const std::vector<Zweig> jetzt = liste;
    for (const Zweig& z : jetzt) {
        // The owner check is repeated here because an earlier branch in this loop may destroy
        // another branch's window. Branches registered during the loop are not in the copy and do
        // not run until the next call.
        if (z.art != art || (z.hat_besitzer && !z.besitzer))
            continue;
        if (alle ? z.bei_alle : z.name == ziel)
            z.anwenden();
    }
}

// Qt's translation of its own texts for the program's language (none is
// needed for English). Without the translations package the dialogs stay
// English.
void qt_texte_laden(const char* code)
{
    // The translator is parented to the application, and the QPointer notices its deletion.
    // Because geladen starts as "en", a first request for English does nothing.
    static QPointer<QTranslator> uebersetzer;
    static QString geladen = QStringLiteral("en");
    auto* app = QCoreApplication::instance();
    const QString gewuenscht = QLatin1String(code);
    // Without an application, geladen stays unchanged, so a later call with an application tries
    // again.
    if (!app || gewuenscht == geladen)
        return;
    if (!uebersetzer)
        uebersetzer = new QTranslator(app);
    // The old translation is removed before loading. For "en", or when the load fails, none is
    // installed, and Qt's texts fall back to English.
    QCoreApplication::removeTranslator(uebersetzer);
    geladen = gewuenscht;
    if (gewuenscht != u"en"
        && uebersetzer->load(QStringLiteral("qtbase_") + gewuenscht, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(uebersetzer);
}

} // namespace

const Sprachangaben* Sprachangaben_zu(const QString& sprache)
{
    for (const Sprachangaben& s : sprachen) {
        if (sprache == QLatin1String(s.sprache))
            return &s;
    }
    return nullptr;
}

bool Sprache_setzen(const QString& sprache)
{
    // Sprache changes even for an unknown name; from then on, Sprachtext picks an empty default
    // for every missing text.
    Mod_Variablen::Sprache = sprache;
    const Sprachangaben* s = Sprachangaben_zu(sprache);
    if (!s)
        return false;
    Mod_Variablen::Sprachdatei = QLatin1String(s->datei);
    Mod_Variablen::Hilfedatei = QLatin1String(s->hilfe);
    Mod_Variablen::Update_Seite = QLatin1String(s->update_seite);
    qt_texte_laden(s->qt_sprache);
    return true;
}

void Textziel_registrieren(Textziel art, const QString& name, QObject* besitzer, std::function<void()> anwenden,
                           bool bei_alle)
{
    zweige().push_back({art, name, besitzer, besitzer != nullptr, std::move(anwenden), bei_alle});
}

void Programmtexte_setzen(const QString& ziel)
{
    setzen(Textziel::Programm, ziel);
}

void Modultexte_setzen(const QString& ziel)
{
    setzen(Textziel::Modul, ziel);
}

void Modulwechsel_festlegen(std::function<void()> f)
{
    modulwechsel() = std::move(f);
}

void Texte_neu_laden()
{
    ini::Stapel stapel;
    Programmtexte_setzen(QStringLiteral("Alle"));
    Modultexte_setzen(QStringLiteral("Alle"));
    if (modulwechsel())
        modulwechsel()();
}

void Sprache_wechseln(const QString& sprache)
{
    Sprache_setzen(sprache);
    // The texts are reapplied even when Sprache_setzen refused the name.
    Texte_neu_laden();
}

void Textziele_zuruecksetzen()
{
    zweige().clear();
    modulwechsel() = nullptr;
}

} // namespace plmk
