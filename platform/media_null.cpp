// The sound service without a sound server: the program goes on in silence.

#include "media.h"

namespace plmk::plattform {

namespace {
struct Null_Klang : Mediengeraet {
    qint64 senden(const Medienbefehl&) override { return 0; }
};
} // namespace

Mediengeraet& Null_Klanggeraet()
{
    static Null_Klang geraet;
    return geraet;
}

} // namespace plmk::plattform
