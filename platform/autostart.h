#pragma once
#include <QString>
#include <QStringList>

namespace plmk::plattform {

// The session's autostart entries: $XDG_CONFIG_HOME/autostart/<name>.desktop.

// Path of the entry file for a value name.
QString autostart_datei(const QString& name);

// Writes the entry that starts the command (program path and arguments) at
// login. Returns false when it could not be written.
bool autostart_eintragen(const QString& name, const QStringList& befehl);

// Removes the entry. A missing entry is fine.
bool autostart_entfernen(const QString& name);

// The Exec value for a command, quoted by the Desktop Entry rules.
QString exec_zeile(const QStringList& befehl);

} // namespace plmk::plattform
