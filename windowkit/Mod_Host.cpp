#include "Mod_Host.h"

#include <QWidget>
#include <QWindow>

#include <vector>

namespace plmk {

namespace {

Hostdienste* host = nullptr;

std::vector<std::function<void()>>& autorun_aufgaben()
{
    static std::vector<std::function<void()>> a;
    return a;
}

std::vector<std::function<void()>>& ende_aufgaben()
{
    static std::vector<std::function<void()>> a;
    return a;
}

} // namespace

void Host_setzen(Hostdienste* dienste)
{
    host = dienste;
}

QWidget* Host_Hauptfenster()
{
    return host ? host->Hauptfenster() : nullptr;
}

QWidget* Host_Hauptfenster_holen()
{
    return host ? host->Hauptfenster_holen() : nullptr;
}

void Hauptfenster_hervorholen()
{
    if (host)
        host->Hauptfenster_hervorholen();
}

void Hauptfenster_verbergen()
{
    if (host)
        host->Hauptfenster_verbergen();
}

void Hauptfenster_wieder_zeigen()
{
    if (host)
        host->Hauptfenster_wieder_zeigen();
}

bool Hauptfenster_auf_dem_Schirm()
{
    const QWidget* h = Host_Hauptfenster();
    return h && h->windowHandle() && h->windowHandle()->isExposed();
}

Modulfenster* Host_Modulfenster(const QString& schluessel)
{
    return host ? host->Modulfenster_holen(schluessel) : nullptr;
}

bool Programm_endet()
{
    return host && host->Programm_endet();
}

void Bei_Autorun(std::function<void()> aufgabe)
{
    autorun_aufgaben().push_back(std::move(aufgabe));
}

void Beim_Programm_Ende(std::function<void()> aufgabe)
{
    ende_aufgaben().push_back(std::move(aufgabe));
}

void Autorun_Aufgaben_ausfuehren()
{
    for (const auto& aufgabe : autorun_aufgaben())
        aufgabe();
}

void Ende_Aufgaben_ausfuehren()
{
    for (const auto& aufgabe : ende_aufgaben())
        aufgabe();
}

void Host_Aufgaben_vergessen()
{
    autorun_aufgaben().clear();
    ende_aufgaben().clear();
}

} // namespace plmk
