// A clock inside the program: setting it moves only the program's time.

#include "uhr.h"

namespace plmk::plattform {

namespace {

class Simuliert final : public Uhr {
public:
    QDateTime jetzt() const override { return QDateTime::currentDateTime().addMSecs(m_versatz); }
    qint64 monoton_ms() const override { return Startzeit_ms(); }
    bool simuliert() const override { return true; }
    bool verstellen(qint64 ms, QString*) override
    {
        m_versatz += ms;
        return true;
    }

private:
    qint64 m_versatz = 0;
};

} // namespace

Uhr& Simulierte_Uhr()
{
    static Simuliert uhr;
    return uhr;
}

} // namespace plmk::plattform
