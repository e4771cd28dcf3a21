#include "cd_mischer.h"

#include <utility>

namespace plmk::plattform {

namespace {

class Null_Mischer final : public Cd_Mischer {
public:
    bool vorhanden() override { return false; }
    Cd_Pegel pegel() override { return m_pegel; }
    void pegel_setzen(const Cd_Pegel& pegel) override { m_pegel = pegel; }
    bool stumm() override { return m_stumm; }
    void stumm_setzen(bool stumm) override { m_stumm = stumm; }

private:
    Cd_Pegel m_pegel;
    bool m_stumm = false;
};

} // namespace

Cd_Mischer& Null_Cd_Mischer()
{
    static Null_Mischer mischer;
    return mischer;
}

} // namespace plmk::plattform
