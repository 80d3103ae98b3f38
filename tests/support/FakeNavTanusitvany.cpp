#include "support/FakeNavTanusitvany.h"

#include <QDateTime>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace {

// Turns an OpenSSL free function into an empty deleter type, so the unique_ptr aliases below store
// no function pointer.
template <typename T, void (*F)(T*)>
struct Torlo {
    void operator()(T* p) const { F(p); }
};
using Kulcs = std::unique_ptr<EVP_PKEY, Torlo<EVP_PKEY, EVP_PKEY_free>>;
using Tan = std::unique_ptr<X509, Torlo<X509, X509_free>>;
using Bio = std::unique_ptr<BIO, Torlo<BIO, BIO_free_all>>;

void ellenoriz(bool ok, const char* mi)
{
    if (!ok)
        throw std::runtime_error(std::string("tanúsítvány: ") + mi);
}

void kiterjesztes(X509* x, int nid, const char* ertek)
{
    X509V3_CTX ctx;
    // Issuer and subject are both x because the certificate signs itself.
    X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, ertek);
    ellenoriz(ext != nullptr, "kiterjesztés");
    // X509_add_ext stores a copy of the extension, so the local one is freed afterwards.
    X509_add_ext(x, ext, -1);
    X509_EXTENSION_free(ext);
}

QByteArray bioSzoveg(BIO* b)
{
    char* adat = nullptr;
    // The pointer refers to the BIO's own buffer, which has no terminator; the QByteArray copies
    // exactly n bytes before the BIO is freed.
    const long n = BIO_get_mem_data(b, &adat);
    return QByteArray(adat, int(n));
}

} // namespace

FakeNavTanusitvany FakeNavTanusitvany::keszit()
{
    Kulcs kulcs(EVP_EC_gen("P-256"));
    ellenoriz(kulcs != nullptr, "kulcs");
    Tan x(X509_new());
    ellenoriz(x != nullptr, "X509_new");
    // Version field 2 means X.509 v3, which is required for the extensions added below.
    X509_set_version(x.get(), 2);
    // Taking the serial from the current second gives certificates made in different seconds
    // different serials.
    ASN1_INTEGER_set(X509_get_serialNumber(x.get()), long(QDateTime::currentSecsSinceEpoch()));
    // Validity starts one hour in the past and ends one day ahead, which tolerates small clock
    // differences.
    X509_gmtime_adj(X509_getm_notBefore(x.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x.get()), 24 * 3600);
    X509_set_pubkey(x.get(), kulcs.get());
    X509_NAME* nev = X509_get_subject_name(x.get());
    X509_NAME_add_entry_by_txt(nev, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Making the issuer name equal to the subject name is what marks the certificate as
    // self-signed.
    X509_set_issuer_name(x.get(), nev);
    kiterjesztes(x.get(), NID_basic_constraints, "critical,CA:TRUE");
    kiterjesztes(x.get(), NID_key_usage, "critical,digitalSignature,keyCertSign");
    kiterjesztes(x.get(), NID_subject_alt_name, "IP:127.0.0.1");
    ellenoriz(X509_sign(x.get(), kulcs.get(), EVP_sha256()) > 0, "aláírás");

    Bio tanBio(BIO_new(BIO_s_mem()));
    Bio kulcsBio(BIO_new(BIO_s_mem()));
    ellenoriz(PEM_write_bio_X509(tanBio.get(), x.get()) == 1, "PEM");
    ellenoriz(PEM_write_bio_PrivateKey(kulcsBio.get(), kulcs.get(), nullptr, nullptr, 0, nullptr,
                                       nullptr)
                  == 1,
              "PEM kulcs");
    FakeNavTanusitvany t;
    t.pem = bioSzoveg(tanBio.get());
    // Qt parses the PEM again; a null result in either object is caught by the check below.
    t.tanusitvany = QSslCertificate(t.pem, QSsl::Pem);
    t.kulcs = QSslKey(bioSzoveg(kulcsBio.get()), QSsl::Ec, QSsl::Pem);
    ellenoriz(!t.tanusitvany.isNull() && !t.kulcs.isNull(), "Qt betöltés");
    return t;
}
