// A stand-in for the system's CAPI driver library, loaded by the tests with
// dlopen exactly as the real one is: the four calls and the installation
// check, plus a few calls of its own through which the test queues messages
// and reads what was put.

#include <cstring>
#include <deque>
#include <vector>

namespace {
using Bytes = std::vector<unsigned char>;
std::deque<Bytes> eingang;
std::vector<Bytes> gesendet;
unsigned char puffer[4096];
unsigned installiert = 0;
unsigned werte[3];
unsigned registriert = 0;
} // namespace

extern "C" {

__attribute__((visibility("default"))) unsigned capi20_isinstalled()
{
    return installiert;
}

__attribute__((visibility("default"))) unsigned capi20_register(unsigned verbindungen, unsigned bloecke,
                                                                unsigned blockgroesse, unsigned* appl_id)
{
    werte[0] = verbindungen;
    werte[1] = bloecke;
    werte[2] = blockgroesse;
    registriert = 0x0A0B;
    *appl_id = registriert;
    return 0;
}

__attribute__((visibility("default"))) unsigned capi20_release(unsigned appl_id)
{
    if (appl_id != registriert)
        return 0x1101;
    registriert = 0;
    return 0;
}

__attribute__((visibility("default"))) unsigned capi20_put_message(unsigned appl_id, unsigned char* n)
{
    if (appl_id != registriert)
        return 0x1101;
    gesendet.emplace_back(n, n + (n[0] | (n[1] << 8)));
    return 0;
}

#ifndef OHNE_GET
__attribute__((visibility("default"))) unsigned capi20_get_message(unsigned appl_id, unsigned char** n)
{
    if (appl_id != registriert)
        return 0x1101;
    if (eingang.empty())
        return 0x1104;
    std::memset(puffer, 0xEE, sizeof puffer);
    std::memcpy(puffer, eingang.front().data(), eingang.front().size());
    eingang.pop_front();
    *n = puffer;
    return 0;
}
#endif

// The test's side.
__attribute__((visibility("default"))) void test_einreihen(const unsigned char* n, unsigned laenge)
{
    eingang.emplace_back(n, n + laenge);
}
__attribute__((visibility("default"))) unsigned test_gesendet(unsigned i, unsigned char* ziel, unsigned max)
{
    if (i >= gesendet.size() || gesendet[i].size() > max)
        return 0;
    std::memcpy(ziel, gesendet[i].data(), gesendet[i].size());
    return unsigned(gesendet[i].size());
}
__attribute__((visibility("default"))) unsigned test_wert(unsigned i)
{
    return werte[i];
}
__attribute__((visibility("default"))) void test_installiert(unsigned wert)
{
    installiert = wert;
}
}
