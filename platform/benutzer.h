#pragma once
#include <QString>

namespace plmk::plattform {

// Login name of the user the process runs as.
QString benutzername();

} // namespace plmk::plattform
